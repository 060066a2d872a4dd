/*
 * Tests how platform::Form handles modality, close requests, its show handler and guarded
 * handlers. ProbeForm counts its FormShow and FormClose calls. When given an owner, it disables
 * that owner on show and enables it again on close, so several windows can hold one owner disabled
 * at once. The tests drive real Qt close events and Form's own Show and Close, then check
 * visibility, enabled state and the error texts that ScriptedDialogs records.
 */
#include "platform/form.h"
#include "platform/guard.h"
#include "platform/numeric.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A Form whose handlers can be steered by its public fields. Tests set failInShow before Show and
// refuseClose before Close.
class ProbeForm : public platform::Form {
public:
    // owner_ may be null. In that case the handlers touch no other window.
    explicit ProbeForm(unsigned styles = platform::StyleNone, ProbeForm* owner = nullptr)
        : platform::Form(QStringLiteral("probe"), styles), owner_(owner) {}

    int shows = 0;
    int closes = 0;
    bool failInShow = false;
    bool refuseClose = false;

protected:
    void FormShow() override {
        ++shows;
        // The owner is disabled before the throw, so it stays disabled even when the show handler
        // fails.
        if (owner_) DisableOwner(owner_);
        // Thrown after the count and the disabling. The test expects Form to report this text and
        // still show the window.
        if (failInShow) throw platform::ConvertError(QStringLiteral("broken show"));
    }
    // Returning false vetoes the close, so FormClose does not run.
    bool FormCloseQuery() override { return !refuseClose; }
    void FormClose() override {
        ++closes;
        // Hands back only this window's hold on the owner. The owner comes back only when no
        // window still holds it.
        if (owner_) EnableOwner(owner_);
    }

private:
    ProbeForm* owner_;
};

// Two windows disable one owner. Closing the first leaves the second's hold, so the owner stays
// disabled until both have closed.
TEST(Modality, OwnerStaysDisabledUntilEveryWindowThatDisabledItHasClosed) {
    ProbeForm owner;
    ProbeForm first(platform::StyleNone, &owner);
    ProbeForm second(platform::StyleNone, &owner);
    owner.Show();
    first.Show();
    second.Show();
    EXPECT_FALSE(owner.isEnabled());
    first.Close();
    EXPECT_FALSE(owner.isEnabled());
    second.Close();
    EXPECT_TRUE(owner.isEnabled());
}

// stranger never disabled the owner, so its EnableOwner call is ignored. Only modal's close
// releases the owner.
TEST(Modality, AnEnableFromAWindowNotInTheSetDoesNothing) {
    ProbeForm owner;
    ProbeForm modal(platform::StyleNone, &owner);
    ProbeForm stranger;
    modal.Show();
    stranger.EnableOwner(&owner);
    EXPECT_FALSE(owner.isEnabled());
    modal.Close();
    EXPECT_TRUE(owner.isEnabled());
}

// modal is destroyed at the end of the inner scope without Close being called. Its hold on the
// owner must still go.
TEST(Modality, ADestroyedWindowReleasesItsOwner) {
    ProbeForm owner;
    {
        ProbeForm modal(platform::StyleNone, &owner);
        modal.Show();
        EXPECT_FALSE(owner.isEnabled());
    }
    EXPECT_TRUE(owner.isEnabled());
}

// A disabled window and a window styled NoCloseBox both ignore a close event. The enabled modal
// window accepts one, runs FormClose and so releases its owner.
TEST(CloseRequests, RefusedForADisabledWindowAndForOneWithoutCloseBox) {
    ProbeForm owner;
    ProbeForm modal(platform::StyleNone, &owner);
    owner.Show();
    modal.Show();
    QCloseEvent toOwner;
    QCoreApplication::sendEvent(&owner, &toOwner);
    EXPECT_TRUE(owner.isVisible());
    // The owner got the close event while disabled, so FormClose did not run.
    EXPECT_EQ(owner.closes, 0);

    ProbeForm boxless(platform::NoCloseBox);
    boxless.Show();
    QCloseEvent toBoxless;
    QCoreApplication::sendEvent(&boxless, &toBoxless);
    EXPECT_TRUE(boxless.isVisible());

    QCloseEvent toModal;
    QCoreApplication::sendEvent(&modal, &toModal);
    EXPECT_FALSE(modal.isVisible());
    EXPECT_EQ(modal.closes, 1);
    EXPECT_TRUE(owner.isEnabled());
}

TEST(CloseRequests, CloseQueryCanRefuse) {
    ProbeForm form;
    form.Show();
    // Set after Show, so only the close query sees it. Close reports the refusal by returning
    // false.
    form.refuseClose = true;
    EXPECT_FALSE(form.Close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.closes, 0);
}

// ScriptedDialogs records error messages, and the test reads them back through Errors().
TEST(ShowHandler, AnErrorIsReportedAndTheWindowShownAllTheSame) {
    testing_support::ScriptedDialogs dialogs;
    ProbeForm form;
    form.failInShow = true;
    form.Show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.Errors(), QStringList{QStringLiteral("broken show")});
}

// showMinimized and showNormal are plain Qt calls. The counts show they neither run FormShow again
// nor count as a close.
TEST(ShowHandler, MinimiseAndRestoreDoNotRunTheHandlers) {
    ProbeForm form;
    form.Show();
    form.showMinimized();
    form.showNormal();
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.closes, 0);
}

// Dividing an Ext by zero raises an error inside the lambda. Guarded returns false and the line
// after the division never runs.
TEST(Guard, AnErrorEndsTheHandlerAndTheProgramGoesOn) {
    testing_support::ScriptedDialogs dialogs;
    bool after = false;
    const bool ok = platform::Guarded([&] {
        (void)(platform::Ext(1.0L) / platform::Ext(0.0L));
        after = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(after);
    // Exactly one error is reported for the one failure.
    ASSERT_EQ(dialogs.Errors().size(), 1);
    // A body that raises nothing makes Guarded return true, so the earlier failure leaves no
    // lasting state.
    EXPECT_TRUE(platform::Guarded([] {}));
}

} // namespace

namespace {

// A window disabled only by modality keeps its enabled-looking palette. A child disabled by its
// own call stays grey, and DisabledOnlyByModality tells the two apart.
TEST(Modality, ADisabledWindowKeepsItsLookButItsOwnDisabledControlsStayGrey) {
    ProbeForm owner;
    auto* label = new QLabel(QStringLiteral("text"), &owner);
    auto* greyed = new QLabel(QStringLiteral("off"), &owner);
    greyed->setEnabled(false);
    const QColor normal = label->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor grey = greyed->palette().color(QPalette::Disabled, QPalette::WindowText);
    // If the style drew both colours alike, the checks below could not tell the looks apart.
    ASSERT_NE(normal, grey);

    ProbeForm modal(platform::StyleNone, &owner);
    modal.Show();
    ASSERT_FALSE(label->isEnabled());
    // label is disabled here, yet it keeps the active text colour.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), normal);
    EXPECT_EQ(greyed->palette().color(QPalette::WindowText), grey);
    EXPECT_TRUE(platform::DisabledOnlyByModality(label));
    EXPECT_FALSE(platform::DisabledOnlyByModality(greyed));

    modal.Close();
    // After the owner is re-enabled, label's disabled colour group is the grey one again. Its
    // palette is no longer held at the active look.
    EXPECT_EQ(label->palette().color(QPalette::Disabled, QPalette::WindowText), grey);
    EXPECT_FALSE(platform::DisabledOnlyByModality(label));
}

} // namespace
