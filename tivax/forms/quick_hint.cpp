/*
 * Runs a borderless, stay-on-top hint window with two raised bevels, a right-aligned caption, an
 * "X" button that closes it and a read-only memo that is made only when first asked for.
 * ShowQuickHint places the window near the cursor only if it is hidden, shows it, then loads
 * LabTexts[index] through ShowInMemo. ShowInMemo makes line ends uniform and scrolls to the top.
 * FormResize lays out every part from the current size. resizeEvent runs it only once Label1
 * exists, because a resize can arrive during construction before the children are made. The memo
 * helpers are also used by the text window.
 */
#include "tivax/forms/quick_hint.h"

#include "tivax/model/texts_file.h"
#include "platform/fonts.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tivax {

TForm15* Form15 = nullptr;

namespace {
// The starting size, and also the minimum size.
constexpr int kWidth = 273;
constexpr int kHeight = 212;

QFrame* MakeBevel(QWidget* parent) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(1);
    // Presses on the frame reach the window, which drags itself.
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}
} // namespace

QPlainTextEdit* MakeTextMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Made after its window was shown, a child stays hidden unless told.
    if (parent->isVisible()) memo->show();
    return memo;
}

// "\r\n" is replaced before lone '\r', so one Windows line end gives one break and not two. For
// example, "a\r\nb\rc" becomes "a\nb\nc".
void ShowInMemo(QPlainTextEdit* memo, const QString& text) {
    memo->clear();
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->appendPlainText(lines);
    memo->moveCursor(QTextCursor::Start);
    memo->ensureCursorVisible();
}

void ShowQuickHint(int index) {
    // Placed so that the cursor rests over the "X" button.
    if (!Form15->isVisible()) Form15->move(QCursor::pos() - QPoint(16, 16));
    Form15->Show();
    // Only a damaged work file brings an index without a text.
    ShowInMemo(Form15->Memo1(), index >= 0 && index < kTextCount ? LabTexts[index] : QString());
}

TForm15::TForm15()
    : platform::Form(QStringLiteral("Подсказка"), platform::Borderless | platform::StayOnTop | platform::DragByBody) {
    setMinimumSize(kWidth, kHeight);
    Bevel1 = MakeBevel(this);
    Bevel2 = MakeBevel(this);

    Label1 = new QLabel(QStringLiteral("Быстрая подсказка"), this);
    Label1->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 17, 17);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setText(QStringLiteral("X"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 7, true));
    SpeedButton1->setGeometry(1, 1, 15, 15);
    platform::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });

    // The memo does not exist yet, so this lays out only the bevels and the caption.
    resize(kWidth, kHeight);
    FormResize();
}

QPlainTextEdit* TForm15::Memo1() {
    if (!memo_) {
        memo_ = MakeTextMemo(this);
        // This puts it below the caption strip. FormResize then sizes it to the window.
        memo_->move(12, 36);
        FormResize();
    }
    return memo_;
}

void TForm15::FormShow() { Memo1(); }

void TForm15::SpeedButton1Click() { Close(); }

// At 273 x 212, Bevel2 is 265 x 204 at (4,4), the label is 229 wide, and the memo is 249 x 145 at
// (12,36). That leaves margins of 12 px at the right and 31 px at the bottom.
void TForm15::FormResize() {
    const int w = width(), h = height();
    Bevel1->setGeometry(0, 0, w, h);
    Bevel2->setGeometry(4, 4, w - 8, h - 8);
    Label1->setGeometry(32, 8, w - 44, 17);
    if (memo_) memo_->resize(w - 24, h - 67);
}

void TForm15::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    if (Label1) FormResize();
}

} // namespace tivax
