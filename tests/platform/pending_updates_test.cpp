#include "platform/form.h"
#include "platform/pending_updates.h"
#include "support/whole_paints.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A window of nested frames, as a report of framed cells: the window holds
// the outer frame, which holds the inner frame, which holds the value. When
// shown by the program it changes the value's text and shows or hides the
// note beside it, as a report fills itself, and delivers what that posted.
class NestedWindow : public platform::Form {
public:
    NestedWindow() : platform::Form(QStringLiteral("nested")) {
        outer = new QFrame(this);
        inner = new QFrame(outer);
        value = new QLabel(QStringLiteral("1"), inner);
        note = new QLabel(QStringLiteral("a note"), inner);
        auto* innerLayout = new QVBoxLayout(inner);
        innerLayout->addWidget(value);
        innerLayout->addWidget(note);
        (new QVBoxLayout(outer))->addWidget(inner);
        (new QVBoxLayout(this))->addWidget(outer);
    }

    QFrame* outer;
    QFrame* inner;
    QLabel* value;
    QLabel* note;
    QString nextValue;
    bool noteShown = true;

protected:
    void FormActivate() override {
        value->setText(nextValue);
        note->setVisible(noteShown);
        platform::DeliverPendingUpdates(this);
    }
};

void Settle() {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

using testing_support::WholePaints;

TEST(DeliverPendingUpdates, AWindowWhoseControlsChangedOnItsReturnIsPaintedWholeOnce) {
    struct Case {
        const char* what;
        QString value;
        bool noteShown;
    };
    const Case cases[] = {
        {"a longer value", QStringLiteral("1234567890123456789012345678901234567890"), true},
        {"a shorter value", QStringLiteral("2"), true},
        {"the note hidden", QStringLiteral("2"), false},
        {"the note shown and a longer value", QStringLiteral("12345678901234567890123456789012345678901234567890"),
         true},
    };
    NestedWindow window;
    window.nextValue = QStringLiteral("1");
    window.MakeVisible();
    Settle();
    WholePaints paints(&window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.Close();
        Settle();
        window.nextValue = c.value;
        window.noteShown = c.noteShown;
        paints.count = 0;
        // Shown again from inside the run of the modal window that took its
        // place, as that window closes: the window system's exposure can then
        // come before the events the showing posted.
        platform::Form cover(QStringLiteral("cover"));
        cover.resize(200, 100);
        const auto hook = platform::SetModalHook([&window](platform::Form* modal) {
            window.MakeVisible();
            modal->Close();
        });
        cover.ShowModal();
        platform::SetModalHook(hook);
        Settle();
        EXPECT_EQ(paints.count, 1);
        EXPECT_EQ(window.value->text(), c.value);
        EXPECT_EQ(window.note->isVisible(), c.noteShown);
    }
}

// Notes the widgets that receive a layout request, in their order.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets) widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) order.push_back(watched);
        return false;
    }
    std::vector<QObject*> order;
};

TEST(DeliverPendingUpdates, LayoutRequestsReachTheInnerWidgetsFirst) {
    NestedWindow window;
    window.nextValue = QStringLiteral("1");
    window.MakeVisible();
    Settle();
    // A longer value asks its frame to lay out again, whose new size asks the
    // frame around it, and that one the window: all within the one call.
    window.value->setText(QStringLiteral("a value much longer than the one before it"));
    LayoutRequests requests({&window, window.outer, window.inner});
    platform::DeliverPendingUpdates(&window);
    EXPECT_EQ(requests.order, (std::vector<QObject*>{window.inner, window.outer, &window}));
}

} // namespace
