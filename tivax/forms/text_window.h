#pragma once
// The text window: the course guidelines and the lab task texts, in a
// fixed-pitch font, beside any other window.
#include "platform/form.h"

class QPlainTextEdit;
class QPushButton;

namespace tivax {

class TForm19 : public platform::Form {
    Q_OBJECT
public:
    TForm19();

    void Button1Click();
    void FormResize();
    // The memo, made the first time it is needed, as the quick hint's is.
    QPlainTextEdit* Memo1();

    QPushButton* Button1 = nullptr;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* memo_ = nullptr;  // none until Memo1 first makes it
};

extern TForm19* Form19;

// Shows text 63 + n of LabTexts (n 0..3: the guidelines, the tasks of labs 1 to 3);
// a text of blanks and control characters only leaves the window empty.
void ShowHelpText(int n);

} // namespace tivax
