#include "tivax/forms/loading.h"

#include "tivax/forms/guide.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/window_parts.h"
#include "tivax/model/institution.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace tivax {

TForm3* Form3 = nullptr;
QImage* GraphBitmap = nullptr;

QImage* UseGraphBitmap() {
    if (!GraphBitmap) {
        GraphBitmap = new QImage(1600, 1200, QImage::Format_RGB32);
        GraphBitmap->fill(Qt::white);
        GraphBitmap->setDotsPerMeterX(3780);
        GraphBitmap->setDotsPerMeterY(3780);
    }
    return GraphBitmap;
}

PictureCaptions PutPictureCaptions(QWidget* over) {
    const auto caption = [over](const QString& text, QFont font, const QString& colour, QRect where,
                                Qt::Alignment align) {
        // An institution's own, longer names get a smaller face rather than being cut off.
        while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > where.width())
            font.setPointSize(font.pointSize() - 1);
        auto* label = new QLabel(text, over);
        label->setFont(font);
        parts::SetTextColour(label, QColor(colour));
        label->setAlignment(align | Qt::AlignVCenter);
        label->setGeometry(where);
        return label;
    };
    const QString arial = QStringLiteral("Arial");
    PictureCaptions c;
    c.Title = caption(QStringLiteral("Лабораторный комплекс"), platform::MakeFont(arial, 15, true),
                      QStringLiteral("white"), QRect(16, 6, 370, 26), Qt::AlignLeft);
    c.Course = caption(QStringLiteral("«%1»").arg(CourseTitle), platform::MakeFont(arial, 10, true, true),
                       QStringLiteral("#f3d98f"), QRect(16, 32, 370, 20), Qt::AlignLeft);
    c.Institution = caption(InstitutionName, platform::MakeFont(arial, 8, true), QStringLiteral("#12305f"),
                            QRect(150, 159, 196, 16), Qt::AlignRight);
    c.CityYear = caption(QStringLiteral("%1, %2").arg(InstitutionCity, ComplexYear), platform::MakeFont(arial, 8),
                         QStringLiteral("#3b5680"), QRect(150, 176, 196, 16), Qt::AlignRight);
    return c;
}

TForm3::TForm3() : platform::Form(QStringLiteral("Загрузка..."), platform::Borderless | platform::FixedSize) {
    SetClientSize(401, 201);

    ImageMain = new QLabel(this);
    ImageMain->setGeometry(0, 0, 401, 201);
    // Read past Qt's pixmap cache, so that it leaves memory at the hand-over.
    ImageMain->setPixmap(platform::LoadOwnPicture(QStringLiteral(":/images/loading.png")));

    ImageBlue = QPixmap(QStringLiteral(":/images/blue1.png"));
    ImageBlue2 = QPixmap(QStringLiteral(":/images/blue2.png"));
    ImageBlue3 = QPixmap(QStringLiteral(":/images/blue3.png"));
    ImageGreen = QPixmap(QStringLiteral(":/images/green.png"));
    ImageLeft = QPixmap(QStringLiteral(":/images/header_left.png"));
    ImageMiddle = QPixmap(QStringLiteral(":/images/header_middle.png"));
    ImageRight = QPixmap(QStringLiteral(":/images/header_right.png"));

    Captions = PutPictureCaptions(this);

    Image1 = new QLabel(this);
    Image1->setGeometry(16, 160, 32, 32);
    Label1 = new QLabel(QStringLiteral("Загрузка..."), this);
    Label1->setFont(platform::MakeFont(QStringLiteral("Courier New"), 10, true));
    parts::SetTextColour(Label1, QColor(0x12, 0x30, 0x5f));
    Label1->setGeometry(54, 166, 140, 20);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, [this] { platform::RunHandler(nullptr, [this] { Timer1Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(150);
    connect(Timer2, &QTimer::timeout, this, [this] { platform::RunHandler(nullptr, [this] { Timer2Timer(); }); });

    // At creation, the program's folder and the timers; the graphs' bitmap is made
    // at its first use (UseGraphBitmap).
    QString dir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
    ProgramDir = dir;
    Timer1->start();
    Timer2->start();
    CenterOnScreen();
}

TForm3::~TForm3() {
    // FormDestroy
    delete GraphBitmap;
    GraphBitmap = nullptr;
}

void TForm3::Timer2Timer() {
    spinFrame_ = (spinFrame_ + 1) % 3;
    const QPixmap& frame = spinFrame_ == 0 ? ImageBlue : spinFrame_ == 1 ? ImageBlue2 : ImageBlue3;
    Image1->setPixmap(frame);
}

void TForm3::Timer1Timer() {
    Timer1->stop();
    Timer2->stop();
    hide();
    // Never shown again: its picture goes, and so do its window-system window and
    // the backing store that holds its pixels (both are made anew should it be
    // shown). The about box decodes the picture for itself when it is shown.
    ImageMain->clear();
    destroy();
    Form1->Show();
    SetGuideStep(4, -1);
    Form2->Show();
}

void TForm3::FormClose() {
    // The loading window is the application's main window: closing it ends the program.
    // exit, not quit: quit first asks every window to close, and the secondary windows refuse.
    QCoreApplication::exit(0);
}

} // namespace tivax
