#include "tivax/forms/text_window.h"

#include "tivax/forms/quick_hint.h"
#include "tivax/model/texts_file.h"
#include "platform/fonts.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace tivax {

TForm19* Form19 = nullptr;

namespace {
constexpr int kFirstHelpText = 63;

bool HasVisibleCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 32; });
}
} // namespace

void ShowHelpText(int n) {
    const int index = kFirstHelpText + n;
    QString text;
    if (index >= kFirstHelpText && index < kTextCount && HasVisibleCharacters(LabTexts[index])) text = LabTexts[index];
    ShowInMemo(Form19->Memo1(), text);
    Form19->Show();
    Form19->Memo1()->moveCursor(QTextCursor::Start);
}

TForm19::TForm19()
    : platform::Form(QStringLiteral("Методические указания, задание"), platform::StayOnTop | platform::NoMinimize) {
    setMinimumSize(300, 200);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->resize(75, 25);
    platform::OnClick(Button1, [this] { Button1Click(); });
    // The window is 601 x 380 with its frame; these are its client measures.
    resize(593, 353);
    FormResize();
}

QPlainTextEdit* TForm19::Memo1() {
    if (!memo_) {
        memo_ = MakeTextMemo(this);
        memo_->setFont(platform::MakeFont(QStringLiteral("Fixedsys"), 9));
        memo_->move(8, 8);
        // The text comes before the button and takes the focus at the first showing.
        setTabOrder(memo_, Button1);
        memo_->setFocus();
        FormResize();
    }
    return memo_;
}

void TForm19::FormShow() { Memo1(); }

void TForm19::Button1Click() { Close(); }

void TForm19::FormResize() {
    // The memo fills the window; the button stays at the bottom right.
    if (memo_) memo_->resize(width() - 16, height() - 52);
    Button1->move(width() - 83, height() - 37);
}

void TForm19::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    if (Button1) FormResize();
}

} // namespace tivax
