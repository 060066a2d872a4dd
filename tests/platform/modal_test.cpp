/*
 * Tests the modal runs of platform::Form. ShowModal runs a window until it closes, and ModalScript
 * supplies one step per run, each called with the window that opened. The steps nest: a step that
 * opens another modal window waits inside until that inner run ends. The tests cover nested and
 * deferred closes, FormClose running once per run, close-query refusals, the close box, show and
 * activation counts, disabling of other windows, application exit, reopening a running window, and
 * the failures the script double reports by itself.
 */
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/guard.h"
#include "support/modal_script.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Form;
using testing_support::ModalScript;

// A window that counts its handlers and logs them, with optional actions inside.
class Probe : public Form {
public:
    // log is optional. When given, each FormClose appends "<caption> closed" so tests can check
    // the order of events.
    explicit Probe(const QString& caption, std::vector<std::string>* log = nullptr, unsigned styles = platform::StyleNone)
        : Form(caption, styles), log_(log) {}

    int shows = 0;
    int activations = 0;
    int queries = 0;
    int closes = 0;
    // Each refusal uses up one. With 1, the first query refuses and the next one accepts.
    int refusals = 0;                   // close queries still to refuse
    std::function<void()> onClose;

protected:
    void FormShow() override { ++shows; }
    void FormActivate() override { ++activations; }
    bool FormCloseQuery() override {
        ++queries;
        if (refusals == 0) return true;
        --refusals;
        return false;
    }
    void FormClose() override {
        ++closes;
        if (log_) log_->push_back(windowTitle().toStdString() + " closed");
        // Runs after the count and the log entry, so a nested Close issued here sees the close
        // already in progress.
        if (onClose) onClose();
    }

private:
    std::vector<std::string>* log_;
};

// A hides itself and runs B inside its own step. A's run survives the hiding and the event
// processing inside B's step. Showing A again runs FormShow a second time, so shows ends at 2.
TEST(ModalRun, ASelfHidingWindowKeepsItsRunWhileItOpensTheNextOne) {
    ModalScript script;
    Probe a(QStringLiteral("A"));
    Probe b(QStringLiteral("B"));
    script
        .Then([&](Form*) {
            a.hide();
            b.ShowModal();
            // Back in A's step after B's run ended. A is still in its run and still hidden.
            EXPECT_TRUE(a.InModalRun());
            EXPECT_TRUE(a.isHidden());
            EXPECT_EQ(a.closes, 0);
            a.MakeVisible();
            a.Close();
        })
        .Then([&](Form* window) {
            EXPECT_EQ(window, &b);
            EXPECT_TRUE(a.InModalRun());
            EXPECT_EQ(Form::InnermostModal(), &b);
            QCoreApplication::processEvents();
            EXPECT_TRUE(a.InModalRun());
            b.Close();
        });
    a.ShowModal();
    EXPECT_FALSE(a.InModalRun());
    EXPECT_FALSE(Form::AnyModalRun());
    EXPECT_TRUE(a.isHidden());
    EXPECT_EQ(a.closes, 1);
    EXPECT_EQ(a.shows, 2);
}

// A Close of A during B's run returns false and leaves A visible. A closes only after B has closed
// and A's step has returned, as the log shows.
TEST(ModalRun, ACloseAskedDuringANestedRunWaitsForItAndForTheOpeningHandler) {
    ModalScript script;
    std::vector<std::string> log;
    Probe a(QStringLiteral("A"), &log);
    Probe b(QStringLiteral("B"), &log);
    script
        .Then([&](Form*) {
            b.ShowModal();
            log.push_back("handler returns");
        })
        .Then([&](Form*) {
            EXPECT_FALSE(a.Close());
            EXPECT_TRUE(a.isVisible());
            b.Close();
        });
    a.ShowModal();
    EXPECT_EQ(log, (std::vector<std::string>{"B closed", "handler returns", "A closed"}));
}

// Each run gets two Close calls, a close event and a Close from inside FormClose. Still only one
// close query and one FormClose happen per run, over two runs.
TEST(ModalRun, FormCloseRunsOncePerRunWhateverIsAskedMeanwhile) {
    ModalScript script;
    Probe a(QStringLiteral("A"));
    a.onClose = [&] { EXPECT_FALSE(a.Close()); };
    for (int run = 1; run <= 2; ++run) {
        script.Then([&](Form*) {
            a.Close();
            a.Close();
            QCloseEvent box;
            QCoreApplication::sendEvent(&a, &box);
        });
        a.ShowModal();
        EXPECT_EQ(a.closes, run);
        EXPECT_EQ(a.queries, run);
    }
    // Outside a run a close inside FormClose does nothing more either.
    a.Show();
    // Outside a run, Close succeeds, and the Close nested in FormClose adds nothing, so the count
    // rises only to 3.
    EXPECT_TRUE(a.Close());
    EXPECT_EQ(a.closes, 3);
}

// The first Close is refused at the end of the step, so the run goes on and uses the next step.
// That step sees A still visible and unclosed.
TEST(ModalRun, ACloseQueryRefusingAtTheEndKeepsTheRunGoing) {
    ModalScript script;
    Probe a(QStringLiteral("A"));
    a.refusals = 1;
    bool resumed = false;
    script.Then([&](Form*) { a.Close(); }).Then([&](Form* window) {
        resumed = true;
        EXPECT_EQ(window, &a);
        EXPECT_TRUE(a.isVisible());
        EXPECT_EQ(a.closes, 0);
        a.Close();
    });
    a.ShowModal();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(a.queries, 2);
    EXPECT_EQ(a.closes, 1);
}

// A close event to A during B's run does not mark A's run as ending, unlike a Close call would.
// The close event sent after B's run ends closes A.
TEST(ModalRun, TheCloseBoxEndsARunButNotWhileANestedOneGoesOn) {
    ModalScript script;
    Probe a(QStringLiteral("A"));
    Probe b(QStringLiteral("B"));
    script
        .Then([&](Form*) {
            b.ShowModal();
            QCloseEvent toA;
            QCoreApplication::sendEvent(&a, &toA);
        })
        .Then([&](Form*) {
            QCloseEvent toA;
            QCoreApplication::sendEvent(&a, &toA);
            EXPECT_FALSE(a.ModalRunEnding());
            QCloseEvent toB;
            QCoreApplication::sendEvent(&b, &toB);
        });
    a.ShowModal();
    EXPECT_EQ(b.closes, 1);
    EXPECT_EQ(a.closes, 1);
    EXPECT_TRUE(script.Done());
}

// The cases run in order on the same A, so each expected count adds to the one before. Show always
// runs FormShow. MakeVisible does so only for a hidden window, and a message box or modal window
// over A adds no activation.
TEST(ModalRun, ShowAndActivationCounts) {
    testing_support::ScriptedDialogs dialogs;
    ModalScript script;
    Probe a(QStringLiteral("A"));
    Probe b(QStringLiteral("B"));
    struct Case {
        const char* what;
        std::function<void()> act;
        int shows;
        int activations;
    };
    const std::vector<Case> cases = {
        {"made visible", [&] { a.MakeVisible(); }, 1, 1},
        {"made visible again", [&] { a.MakeVisible(); }, 1, 1},
        {"a message box over it", [] { platform::ShowMessage(QStringLiteral("text")); }, 1, 1},
        {"a modal window over it", [&] {
             script.Then([&](Form*) { b.Close(); });
             b.ShowModal();
         }, 1, 1},
        {"hidden", [&] { a.hide(); }, 1, 1},
        {"made visible after hiding", [&] { a.MakeVisible(); }, 2, 2},
        {"shown while visible", [&] { a.Show(); }, 3, 2},
        {"shown after hiding", [&] { a.hide(); a.Show(); }, 4, 3},
        {"shown modally after hiding", [&] {
             a.hide();
             script.Then([&](Form*) { a.Close(); });
             a.ShowModal();
         }, 5, 4},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(a.shows, c.shows) << c.what;
        EXPECT_EQ(a.activations, c.activations) << c.what;
    }
    EXPECT_EQ(b.shows, 1);
    EXPECT_EQ(b.activations, 1);
}

TEST(ModalRun, OtherWindowsAreDisabledForTheRunAndEnabledAfterIt) {
    ModalScript script;
    Probe a(QStringLiteral("A"));
    Probe b(QStringLiteral("B"));
    Probe other(QStringLiteral("other"));
    auto* field = new QLineEdit(&other);
    new QLineEdit(&other);
    Probe shownLater(QStringLiteral("shown later"));
    Probe offByItself(QStringLiteral("off by itself"));
    other.MakeVisible();
    // Focus is set before the run, so the test can check that it returns to this field afterwards.
    field->setFocus();
    offByItself.MakeVisible();
    offByItself.setEnabled(false);
    script
        .Then([&](Form*) {
            EXPECT_FALSE(other.isEnabled());
            EXPECT_TRUE(other.IsDisabledByModality());
            EXPECT_TRUE(a.isEnabled());
            // A window made visible during the run is left enabled.
            shownLater.MakeVisible();
            EXPECT_TRUE(shownLater.isEnabled());
            b.ShowModal();
            EXPECT_TRUE(a.isEnabled());
            EXPECT_FALSE(other.isEnabled());
            a.Close();
        })
        .Then([&](Form*) {
            // Inside B's run, A and the window shown during A's run are disabled as well. Only B
            // stays enabled.
            EXPECT_FALSE(a.isEnabled());
            EXPECT_FALSE(other.isEnabled());
            EXPECT_FALSE(shownLater.isEnabled());
            EXPECT_TRUE(b.isEnabled());
            b.Close();
        });
    a.ShowModal();
    EXPECT_TRUE(other.isEnabled());
    EXPECT_FALSE(other.IsDisabledByModality());
    EXPECT_EQ(other.focusWidget(), field);
    EXPECT_TRUE(shownLater.isEnabled());
    // A window disabled before the run stays disabled after it, because only the windows the run
    // disabled are enabled again.
    EXPECT_FALSE(offByItself.isEnabled());
}

// Exiting the application from B's step ends B's run, then A's, then the event loop with code 7.
// No FormClose runs, and both windows end hidden.
TEST(ModalRun, TheApplicationLeavingEndsEveryRunAndTheMainLoop) {
    ModalScript script;
    Probe a(QStringLiteral("A"));
    Probe b(QStringLiteral("B"));
    bool handlerReturned = false;
    script.Then([&](Form*) {
        b.ShowModal();
        // Set only if A's step goes on after B's run was ended by the exit.
        handlerReturned = true;
    }).Then([&](Form*) { QCoreApplication::exit(7); });
    // Deferred so that A's run starts inside the exec() below.
    QTimer::singleShot(0, &a, [&] { a.ShowModal(); });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_TRUE(handlerReturned);
    EXPECT_FALSE(Form::AnyModalRun());
    EXPECT_TRUE(a.isHidden());
    EXPECT_TRUE(b.isHidden());
    EXPECT_EQ(a.closes + b.closes, 0);
}

TEST(ModalRun, OpeningAWindowAgainInItsOwnRunIsAnErrorAndTheRunGoesOn) {
    testing_support::ScriptedDialogs dialogs;
    ModalScript script;
    Probe a(QStringLiteral("A"));
    script.Then([&](Form*) {
        // Calling ShowModal on a window already in its own run raises an error, which Guarded
        // catches. The run continues, and FormShow is not called again.
        EXPECT_FALSE(platform::Guarded([&] { a.ShowModal(); }));
        EXPECT_TRUE(a.InModalRun());
        a.Close();
    });
    a.ShowModal();
    EXPECT_EQ(dialogs.Errors().size(), 1u);
    EXPECT_EQ(a.shows, 1);
    EXPECT_EQ(a.closes, 1);
}

// With no step queued, the run fails the test with the window's caption and is ended without
// calling FormClose.
TEST(ModalScriptDouble, ARunWithoutAStepFailsTheTestAndIsEnded) {
    Probe a(QStringLiteral("Без шага"));
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            a.ShowModal();
        },
        "modal window without a step: Без шага");
    EXPECT_FALSE(a.InModalRun());
    EXPECT_TRUE(a.isHidden());
    EXPECT_EQ(a.closes, 0);
}

// A step that leaves its window open fails the test and ends the run. Steps that are never used
// are reported, with their count, when the script is destroyed.
TEST(ModalScriptDouble, AStepLeavingItsWindowOpenAndStepsLeftOverFail) {
    Probe a(QStringLiteral("A"));
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.Then([](Form*) {});
            a.ShowModal();
        },
        "modal window left open by its step: A");
    EXPECT_FALSE(a.InModalRun());
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.Then([](Form*) {});
        },
        "1 modal step(s) left unused");
}

} // namespace
