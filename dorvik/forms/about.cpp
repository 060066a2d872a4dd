/*
 * Builds the about box in its constructor. A gradient fills the whole window, and a raised frame
 * over it holds, in one vertical layout, the title, a rule, the authors, a picture, a second rule,
 * the version line and the OK button. The frame's height comes from that layout at a fixed width,
 * and the window's client area and the gradient are sized from that height so all three match.
 */
#include "dorvik/forms/about.h"

#include "dorvik/forms/picture_text.h"
#include "dorvik/model/credits.h"
#include "platform/fonts.h"
#include "platform/gradient.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvik {

TForm011* Form011 = nullptr;

namespace {
// The gradient's two colours, passed in this order to GradientBackground.
const QColor kCream(255, 248, 220);
const QColor kDarkGrey(72, 72, 72);
// The window's fixed outer width; the height follows from the layout.
constexpr int kWidth = 400;
// Dark text for the upper bands and light text for the lower, darker ones.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kLightInk(0xf4, 0xf4, 0xf4);

// A sunken horizontal rule owned by parent, used between the sections.
QFrame* Line(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}
} // namespace

TForm011::TForm011()
    : platform::Form(QStringLiteral("Об авторах"), platform::kDialogStyles) {
    Image2 = new platform::GradientBackground(kCream, kDarkGrey, this);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto* layout = new QVBoxLayout(Bevel1);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    const QFont plain = platform::MakeFont(QStringLiteral("MS Sans Serif"), 9);
    // The text of CourseTitle() in guillemets, with ComplexName() on a second line below it.
    Label1 = PictureText(Bevel1, QStringLiteral("«%1»\n%2").arg(CourseTitle(), ComplexName()),
                  platform::MakeFont(QStringLiteral("Times New Roman"), 16, true), kInk);
    Line1 = Line(Bevel1);
    Label2 = PictureText(Bevel1, QStringLiteral("Авторы :"), platform::MakeFont(QStringLiteral("MS Sans Serif"), 9, true),
                  kInk);
    Label3 = PictureText(Bevel1, Authors().join(QLatin1Char('\n')), plain, kInk);
    Image1 = new QLabel(Bevel1);
    Image1->setPixmap(QPixmap(QStringLiteral(":/dorvik/telescope.png")));
    Image1->setAlignment(Qt::AlignCenter);
    Line2 = Line(Bevel1);
    // The lower bands are dark: light text there.
    Label4 = PictureText(Bevel1, VersionLine(), plain, kLightInk);
    Button1 = new QPushButton(QStringLiteral("&ОK"), Bevel1);
    Button1->setMinimumWidth(90);
    platform::OnClick(Button1, [this] { Button1Click(); });
    // Added in this order, so the layout stacks them top to bottom; the casts give the initializer
    // list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Line1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Image1), static_cast<QWidget*>(Line2),
                       static_cast<QWidget*>(Label4)})
        layout->addWidget(w);
    // Added on its own so it keeps its width and sits centred instead of stretching across the
    // frame.
    layout->addWidget(Button1, 0, Qt::AlignHCenter);

    constexpr int margin = 10;
    // 400 - 2 * 10 = 380, which leaves a 10-pixel margin on each side of the frame.
    const int innerWidth = kWidth - 2 * margin;
    // heightForWidth gives -1 when the layout's height does not depend on its width; the size
    // hint's height is used then.
    const int innerHeight = layout->heightForWidth(innerWidth) > 0 ? layout->heightForWidth(innerWidth)
                                                                    : layout->sizeHint().height();
    Bevel1->setGeometry(margin, margin, innerWidth, innerHeight);
    // The frame plus the margin above and below, so a 300-high frame gives a 320-high client area.
    SetClientSize(kWidth, innerHeight + 2 * margin);
    Image2->setGeometry(0, 0, kWidth, innerHeight + 2 * margin);
    // Centred only after sizing, because the position depends on the final size.
    CenterOnScreen();
}

void TForm011::Button1Click() { Close(); }

} // namespace dorvik
