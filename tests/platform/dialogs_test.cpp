#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using testing_support::ScriptedDialogs;
using testing_support::ShownDialog;

namespace {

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
    EXPECT_EQ(RealInputBox([](QInputDialog* box) { box->reject(); }), QStringLiteral("0,5"));
}

} // namespace
