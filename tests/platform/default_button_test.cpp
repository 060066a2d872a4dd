#include "platform/default_button.h"
#include "platform/form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a field and two buttons, "ok" its default button unless a case
// says otherwise; a window does Enter for its focused button from its creation.
struct Window {
    platform::Form form{QStringLiteral("probe")};
    QLineEdit* field = new QLineEdit(&form);
    QPushButton* ok = Button("ok", 10);
    QPushButton* other = Button("other", 100);

    QPushButton* Button(const char* name, int x) {
        auto* b = new QPushButton(QString::fromLatin1(name), &form);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 40, 80, 25);
        return b;
    }
    std::vector<QPushButton*> Defaults() const {
        std::vector<QPushButton*> defaults;
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (b->isDefault()) defaults.push_back(b);
        return defaults;
    }
    // The names of the buttons one Return in the focused control clicks.
    QStringList PressedByEnter(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QStringList pressed;
        for (QPushButton* b : form.findChildren<QPushButton*>())
            QObject::connect(b, &QPushButton::clicked, &form, [&pressed, b] { pressed << b->objectName(); });
        QTest::keyClick(form.focusWidget(), Qt::Key_Return, modifiers);
        return pressed;
    }
};

} // namespace

// The button drawn as the default is the one Enter presses, whatever happened
// to the focus and the buttons.
TEST(DefaultButton, IsTheButtonEnterPresses) {
    struct Case { const char* name; bool named; std::function<void(Window&)> act; const char* presses; bool beforeShowing = false; };
    const std::vector<Case> cases = {
        {"focus in a field", true, [](Window& w) { w.field->setFocus(); }, "ok"},
        {"focus on another button", true, [](Window& w) { w.other->setFocus(); }, "other"},
        {"focus back in the field", true, [](Window& w) { w.other->setFocus(); w.field->setFocus(); }, "ok"},
        {"default button disabled", true, [](Window& w) { w.field->setFocus(); w.ok->setEnabled(false); }, nullptr},
        {"default button hidden", true, [](Window& w) { w.field->setFocus(); w.ok->hide(); }, nullptr},
        {"default button shown again", true, [](Window& w) { w.field->setFocus(); w.ok->hide(); w.ok->show(); }, "ok"},
        {"focused button disabled while hidden", true,
         [](Window& w) { w.other->setFocus(); w.form.hide(); w.other->setEnabled(false); w.form.show(); }, "ok"},
        {"button made later", true,
         [](Window& w) {
             QPushButton* later = w.Button("later", 190);
             later->show();
             later->setFocus();
         },
         "later"},
        {"no default button, focus in a field", false, [](Window& w) { w.field->setFocus(); }, nullptr},
        {"no default button, focus on a button", false, [](Window& w) { w.other->setFocus(); }, "other"},
        {"no default button, focus on a button before the first showing", false, [](Window& w) { w.other->setFocus(); },
         "other", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        if (c.named) platform::PressOnEnter(&w.form, w.ok);
        if (c.beforeShowing) c.act(w);
        w.form.show();
        if (!c.beforeShowing) c.act(w);
        const std::vector<QPushButton*> defaults = w.Defaults();
        if (c.presses) {
            ASSERT_EQ(defaults.size(), 1u);
            EXPECT_EQ(defaults[0]->objectName(), QString::fromLatin1(c.presses));
        } else {
            EXPECT_TRUE(defaults.empty());
        }
        EXPECT_EQ(w.PressedByEnter(), c.presses ? QStringList{QString::fromLatin1(c.presses)} : QStringList{});
    }
}

// Ctrl+Return does what it did before the frame followed the focus: the named
// button clicks itself when focused, a button drawn as the default only for
// its focus does not, nor does any button while a field has the focus.
TEST(DefaultButton, EnterWithAModifierClicksOnlyTheFocusedNamedButton) {
    struct Case { const char* name; std::function<QWidget*(Window&)> focus; const char* presses; };
    const std::vector<Case> cases = {
        {"named button focused", [](Window& w) { return w.ok; }, "ok"},
        {"other button focused", [](Window& w) { return w.other; }, nullptr},
        {"field focused", [](Window& w) { return w.field; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        platform::PressOnEnter(&w.form, w.ok);
        w.form.show();
        c.focus(w)->setFocus();
        EXPECT_EQ(w.PressedByEnter(Qt::ControlModifier),
                  c.presses ? QStringList{QString::fromLatin1(c.presses)} : QStringList{});
    }
}
