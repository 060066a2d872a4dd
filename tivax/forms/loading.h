#pragma once
// The loading window: shown first, hands over to the main window after two
// seconds, and holds the pictures other windows copy. Closing it ends the program.
#include "platform/form.h"

#include <QImage>

class QLabel;
class QTimer;

namespace tivax {

// The one off-screen bitmap the graphs are drawn into: null until its first use,
// since its 7.5 MB would otherwise be touched by every start.
extern QImage* GraphBitmap;
// Makes GraphBitmap (1600 x 1200, white, 96 dpi) unless it exists; returns it.
QImage* UseGraphBitmap();

// The names that go over the main picture, which carries no text of its own: the complex
// with the course's title on the band at the top, the institution and the year beside the
// emblem at the foot. Put on `over` with the picture at its top left corner; the about box,
// which shows the same picture, may put them over its copy too.
struct PictureCaptions {
    QLabel* Title = nullptr;
    QLabel* Course = nullptr;
    QLabel* Institution = nullptr;
    QLabel* CityYear = nullptr;
};
PictureCaptions PutPictureCaptions(QWidget* over);

class TForm3 : public platform::Form {
    Q_OBJECT
public:
    TForm3();
    ~TForm3() override;

    void Timer1Timer();
    void Timer2Timer();
    int SpinFrame() const { return spinFrame_; }

    QLabel* ImageMain = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    PictureCaptions Captions;
    QPixmap ImageBlue, ImageBlue2, ImageBlue3, ImageGreen;
    QPixmap ImageLeft, ImageMiddle, ImageRight;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void FormClose() override;

private:
    int spinFrame_ = 0;
};

extern TForm3* Form3;

} // namespace tivax
