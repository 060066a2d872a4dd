#pragma once
// The quick hint: a small borderless window that shows a hint or a variant task
// next to the windows of the labs, without disabling any of them.
#include "platform/form.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace tivax {

class TForm15 : public platform::Form {
    Q_OBJECT
public:
    TForm15();

    void SpeedButton1Click();
    void FormResize();
    // The memo, made the first time it is asked for: a text editor costs memory a
    // window that may never be shown need not hold from the start.
    QPlainTextEdit* Memo1();

    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* memo_ = nullptr;  // none until Memo1 first makes it
};

extern TForm15* Form15;

// Shows text index of LabTexts in the quick hint window; an index without a
// text shows an empty hint.
void ShowQuickHint(int index);

// A read-only memo that wraps at its width, with a vertical scroll bar always shown.
QPlainTextEdit* MakeTextMemo(QWidget* parent);
// Puts a text into a read-only memo with the caret at its start, so it shows
// from its top.
void ShowInMemo(QPlainTextEdit* memo, const QString& text);

} // namespace tivax
