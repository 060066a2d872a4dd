/*
 * Tests InputBox and MessageDlg two ways. ScriptedDialogs records each shown dialog and supplies
 * scripted answers. Real Qt boxes are run through their modal loop by a polling timer that acts
 * once the box is up. Also tests DisplayedLines, which turns carriage returns into shown line
 * breaks.
 */
#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using testing_support::ScriptedDialogs;
using testing_support::ShownDialog;

namespace {

// The queue answers in order. A string is returned as typed, even an empty one, while nullopt acts
// as Cancel and gives the default. Once the queue is used up, the default comes back. All four
// calls are recorded.
TEST(InputBox, ScriptedAnswersInOrderAndCancelGivesTheDefault) {
    ScriptedDialogs dialogs;
    dialogs.AnswerInputs({QStringLiteral("0,25"), std::nullopt, QString()});
    EXPECT_EQ(platform::InputBox("Размер", "Введите размер", "0,5"), QStringLiteral("0,25"));
    EXPECT_EQ(platform::InputBox("Размер", "Введите размер", "0,5"), QStringLiteral("0,5"));
    EXPECT_EQ(platform::InputBox("Размер", "Введите размер", "0,5"), QString());  // typed empty
    EXPECT_EQ(platform::InputBox("Размер", "Введите размер", "0,7"), QStringLiteral("0,7"));  // unanswered
    ASSERT_EQ(dialogs.shown.size(), 4u);
    const ShownDialog& d = dialogs.shown.back();
    EXPECT_EQ(d.kind, ShownDialog::Kind::Input);
    EXPECT_EQ(d.title, QStringLiteral("Размер"));
    EXPECT_EQ(d.text, QStringLiteral("Введите размер"));
    EXPECT_EQ(d.defaultText, QStringLiteral("0,7"));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// Drives the real input box once it is up: `act` types or presses a button.
QString RealInputBox(const std::function<void(QInputDialog*)>& act) {
    // InputBox blocks in a modal loop, so a 10 ms timer polls for the active modal widget. acted
    // makes act run only once, though the timer keeps firing until the box closes. The box's
    // title, label and default text are checked before acting.
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || acted) return;
        acted = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Размер"));
        EXPECT_EQ(box->labelText(), QStringLiteral("Введите размер"));
        EXPECT_EQ(box->findChild<QLineEdit*>()->text(), QStringLiteral("0,5"));
        act(box);
    });
    poll.start(10);
    return platform::InputBox("Размер", "Введите размер", "0,5");
}

// Clicks the chosen standard button in the box's own button box.
void Press(QInputDialog* box, QDialogButtonBox::StandardButton which) {
    box->findChild<QDialogButtonBox*>()->button(which)->click();
}

TEST(InputBox, RealBoxGivesTheTypedTextOnOkAndTheDefaultOnCancel) {
    EXPECT_EQ(RealInputBox([](QInputDialog* box) {
                  box->findChild<QLineEdit*>()->setText(QStringLiteral("0,3"));
                  Press(box, QDialogButtonBox::Ok);
              }),
              QStringLiteral("0,3"));
    EXPECT_EQ(RealInputBox([](QInputDialog* box) {
                  box->findChild<QLineEdit*>()->setText(QStringLiteral("0,3"));
                  Press(box, QDialogButtonBox::Cancel);
              }),
              QStringLiteral("0,5"));
    // Rejecting the box directly gives the default, just as Cancel does.
    EXPECT_EQ(RealInputBox([](QInputDialog* box) { box->reject(); }), QStringLiteral("0,5"));
}

// Drives the real message box once it is up; `seen` gets its text and buttons.
platform::MsgResult RealMessage(const QString& text, platform::MsgButtons buttons,
                                const std::function<void(QMessageBox*)>& act, QString* seen = nullptr,
                                QStringList* captions = nullptr) {
    // The same polling as RealInputBox. seen and captions, when given, receive the box's text and
    // button captions before act runs.
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || acted) return;
        acted = true;
        if (seen) *seen = box->text();
        if (captions)
            for (QAbstractButton* b : box->buttons()) *captions << b->text();
        act(box);
    });
    poll.start(10);
    return platform::MessageDlg(text, platform::MsgIcon::Question, buttons);
}

// On a missing caption it records a failure and still returns the first button, so act can close
// the box and end the modal loop.
QAbstractButton* Captioned(QMessageBox* box, const QString& caption) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption) return b;
    ADD_FAILURE() << caption.toStdString();
    return box->buttons().constFirst();
}

TEST(MessageBox, OkCancelAnswersCancelToEscAndTheCloseBox) {
    using platform::MsgButtons;
    using platform::MsgResult;
    QStringList captions;
    EXPECT_EQ(RealMessage("Выйти?", MsgButtons::OkCancel, [](QMessageBox* box) { Captioned(box, "OK")->click(); },
                          nullptr, &captions),
              MsgResult::Ok);
    // Sorted so the check does not depend on the order the box lays its buttons out.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"OK", QStringLiteral("Отмена")}));
    EXPECT_EQ(RealMessage("Выйти?", MsgButtons::OkCancel,
                          [](QMessageBox* box) { Captioned(box, QStringLiteral("Отмена"))->click(); }),
              MsgResult::Cancel);
    EXPECT_EQ(RealMessage("Выйти?", MsgButtons::OkCancel,
                          [](QMessageBox* box) {
                              QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                              QApplication::sendEvent(box, &esc);
                          }),
              MsgResult::Cancel);
    EXPECT_EQ(RealMessage("Выйти?", MsgButtons::OkCancel, [](QMessageBox* box) { box->close(); }), MsgResult::Cancel);

    // With nothing scripted, the OK/Cancel question is answered Cancel.
    ScriptedDialogs dialogs;  // unscripted: Cancel
    EXPECT_EQ(platform::MessageDlg("Выйти?", platform::MsgIcon::Question, MsgButtons::OkCancel), MsgResult::Cancel);
}

TEST(MessageBox, ACarriageReturnBreaksTheShownLine) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"a\rb", "a\nb"}, {"a\r\nb", "a\nb"}, {"a\r\rb", "a\n\nb"}, {"a\nb", "a\nb"}, {"a\n\rb", "a\n\nb"}, {"ab\r", "ab\n"},
    };
    // A "\r\n" pair becomes one "\n" and a lone "\r" becomes "\n". So "a\n\rb" gives a kept "\n"
    // plus a converted "\r", which is two breaks.
    for (const auto& c : cases) EXPECT_EQ(platform::DisplayedLines(c.given).toStdString(), c.shown) << c.given;

    QString seen;
    RealMessage(QStringLiteral("Дефицит: 1,0$\r  Берете кредит?"), platform::MsgButtons::YesNo,
                [](QMessageBox* box) { box->close(); }, &seen);
    EXPECT_EQ(seen, QStringLiteral("Дефицит: 1,0$\n  Берете кредит?"));
    // The record keeps the text as given: "\r" is converted only for display.
    ScriptedDialogs dialogs;  // the text is recorded as given
    platform::ShowMessage(QStringLiteral("a\rb"));
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("a\rb")});
}

} // namespace
