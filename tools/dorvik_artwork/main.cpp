// Draws the pictures of dorvik: the splash (a desktop computer with keyboard and mouse,
// a disc drive and a printer on a pale blue ground), the about box's radio telescope
// under a starry sky, and the business game's three paper backgrounds and emblem.
// Usage: dorvik_artwork <output folder>. The pictures carry no text: the splash
// window writes the names over the free upper part of its picture.
#include "../picture_files.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <iterator>
#include <cstdio>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The warm grey plastic of the machines, light from the upper left.
const QColor kPlasticLight(0xf3, 0xef, 0xe4);
const QColor kPlasticMid(0xdc, 0xd5, 0xc3);
const QColor kPlasticDark(0xa9, 0xa1, 0x8c);
const QColor kPlasticEdge(0x6f, 0x69, 0x5a);
const QColor kSlot(0x3a, 0x38, 0x33);

QPen Edge(double width = 1.0) { return QPen(kPlasticEdge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A box of the plastic: a lit top face, a front face and a line of light along the top edge.
void PlasticBox(QPainter& p, const QRectF& front, double topDepth) {
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.left() + topDepth, front.top() - topDepth);
    top.lineTo(front.right() + topDepth, front.top() - topDepth);
    top.lineTo(front.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.right() + topDepth, front.top() - topDepth);
    side.lineTo(front.right() + topDepth, front.bottom() - topDepth);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    p.setPen(Edge());
    p.setBrush(Vertical(front.top() - topDepth, front.top(), kPlasticLight, kPlasticMid));
    p.drawPath(top);
    p.setBrush(Vertical(front.top(), front.bottom(), kPlasticDark, kPlasticEdge.lighter(130)));
    p.drawPath(side);
    p.setBrush(Vertical(front.top(), front.bottom(), kPlasticLight, kPlasticMid));
    p.drawRect(front);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.drawLine(QPointF(front.left() + 1.5, front.top() + 1.5), QPointF(front.right() - 1.5, front.top() + 1.5));
}

// A soft shadow on the desk under an object.
void Shadow(QPainter& p, const QRectF& r) {
    QRadialGradient g(r.center(), r.width() / 2.0);
    g.setColorAt(0.0, QColor(20, 45, 80, 80));
    g.setColorAt(1.0, QColor(20, 45, 80, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(r.center());
    p.scale(1.0, r.height() / r.width());
    p.drawEllipse(QPointF(0, 0), r.width() / 2.0, r.width() / 2.0);
    p.restore();
}

void Led(QPainter& p, QPointF at, const QColor& colour) {
    QRadialGradient g(at, 2.4);
    g.setColorAt(0.0, colour.lighter(160));
    g.setColorAt(1.0, colour.darker(120));
    p.setPen(QPen(colour.darker(200), 0.6));
    p.setBrush(g);
    p.drawEllipse(at, 1.8, 1.8);
}

// ---- splash ---------------------------------------------------------------------

constexpr int kSplashWidth = 541;
constexpr int kSplashHeight = 277;
constexpr double kDeskBack = 214.0;  // where the desk meets the wall

void Room(QPainter& p) {
    // The wall: pale blue, lighter above, where the window writes the names.
    p.fillRect(QRectF(0, 0, kSplashWidth, kDeskBack),
               Vertical(0, kDeskBack, QColor(0xee, 0xf6, 0xfd), QColor(0xbf, 0xdb, 0xf2)));
    // A faint grid of lines low on the wall, like a drawing board.
    const QLinearGradient fade = Vertical(110, kDeskBack, QColor(0x8c, 0xb6, 0xdc, 0), QColor(0x8c, 0xb6, 0xdc, 90));
    p.setPen(QPen(QBrush(fade), 1.0));
    for (int x = 12; x < kSplashWidth; x += 24) p.drawLine(QPointF(x + 0.5, 110), QPointF(x + 0.5, kDeskBack));
    for (int y = 118; y < kDeskBack; y += 24) p.drawLine(QPointF(0, y + 0.5), QPointF(kSplashWidth, y + 0.5));
    // The desk: its top in light blue-grey, then its front edge.
    p.fillRect(QRectF(0, kDeskBack, kSplashWidth, 52),
               Vertical(kDeskBack, kDeskBack + 52, QColor(0x9f, 0xb9, 0xd3), QColor(0xc8, 0xda, 0xea)));
    p.fillRect(QRectF(0, kDeskBack, kSplashWidth, 1), QColor(0x7d, 0x9a, 0xb8));
    p.fillRect(QRectF(0, kDeskBack + 52, kSplashWidth, kSplashHeight - kDeskBack - 52),
               Vertical(kDeskBack + 52, kSplashHeight, QColor(0x6f, 0x8d, 0xad), QColor(0x4f, 0x6b, 0x8a)));
    p.fillRect(QRectF(0, kDeskBack + 52, kSplashWidth, 1), QColor(0xe4, 0xee, 0xf7));
}

void Printer(QPainter& p) {
    Shadow(p, QRectF(22, 222, 152, 20));
    // The fan-fold paper behind, with its rows of feed holes and faint printed lines.
    const QRectF sheet(58, 150, 84, 50);
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xb0), 1.0));
    p.setBrush(Vertical(sheet.top(), sheet.bottom(), Qt::white, QColor(0xe9, 0xee, 0xf2)));
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb4, 0xbe, 0xca));
    for (double y = sheet.top() + 5; y < sheet.bottom() - 2; y += 7) {
        p.drawEllipse(QPointF(sheet.left() + 4, y), 1.4, 1.4);
        p.drawEllipse(QPointF(sheet.right() - 4, y), 1.4, 1.4);
    }
    p.setPen(QPen(QColor(0x90, 0xa8, 0xc8), 1.2));
    const double widths[] = {58, 50, 28, 24};
    for (int i = 0; i < 4; ++i) {
        const double y = sheet.top() + 8 + i * 7;
        p.drawLine(QPointF(sheet.left() + 12, y), QPointF(sheet.left() + 12 + widths[i], y));
    }
    // A small bar chart printed beside the last lines.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5d, 0x86, 0xc0));
    const double bars[] = {5, 9, 7, 12};
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(sheet.right() - 32 + i * 6, sheet.top() + 33 - bars[i], 4, bars[i]));

    // The body: a low box with a sloping lid and the paper slot.
    PlasticBox(p, QRectF(30, 196, 126, 36), 9);
    p.setPen(Edge());
    p.setBrush(Vertical(190, 200, kPlasticMid, kPlasticDark));
    QPainterPath lid;
    lid.moveTo(44, 196);
    lid.lineTo(50, 188);
    lid.lineTo(146, 188);
    lid.lineTo(150, 196);
    lid.closeSubpath();
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(kSlot);
    p.drawRoundedRect(QRectF(54, 189.5, 88, 3), 1.5, 1.5);
    // The platen knob at the side and the panel at the front.
    p.setPen(Edge());
    p.setBrush(Vertical(196, 212, QColor(0x70, 0x6c, 0x62), QColor(0x38, 0x36, 0x32)));
    p.drawRoundedRect(QRectF(159, 198, 6, 14), 2, 2);
    p.setBrush(QColor(0xc6, 0xbf, 0xab));
    p.drawRoundedRect(QRectF(38, 204, 110, 6), 2, 2);
    p.setPen(QPen(kSlot, 1.0));
    p.drawLine(QPointF(44, 220), QPointF(128, 220));
    Led(p, QPointF(136, 221), QColor(0x3c, 0xd0, 0x3c));
    Led(p, QPointF(143, 221), QColor(0xf0, 0xa0, 0x20));
}

void Screen(QPainter& p, const QRectF& s) {
    QLinearGradient glass(s.topLeft(), s.bottomRight());
    glass.setColorAt(0.0, QColor(0x1b, 0x4f, 0x9c));
    glass.setColorAt(1.0, QColor(0x0c, 0x25, 0x55));
    p.setPen(QPen(QColor(0x20, 0x22, 0x26), 1.0));
    p.setBrush(glass);
    p.drawRoundedRect(s, 5, 5);
    // A chart on the screen: a grid, bars and a rising curve.
    p.save();
    p.setClipRect(s.adjusted(3, 3, -3, -3));
    p.setPen(QPen(QColor(0x6f, 0xa8, 0xe8, 90), 0.8));
    for (double x = s.left() + 10; x < s.right() - 4; x += 12) p.drawLine(QPointF(x, s.top() + 8), QPointF(x, s.bottom() - 8));
    for (double y = s.top() + 10; y < s.bottom() - 4; y += 10) p.drawLine(QPointF(s.left() + 6, y), QPointF(s.right() - 6, y));
    const double base = s.bottom() - 9;
    const double heights[] = {12, 20, 16, 28, 24, 36};
    for (int i = 0; i < 6; ++i) {
        const QRectF bar(s.left() + 12 + i * 11.5, base - heights[i], 7, heights[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(Vertical(bar.top(), bar.bottom(), QColor(0x8d, 0xe8, 0x7a), QColor(0x2f, 0x9a, 0x3a)));
        p.drawRect(bar);
    }
    QPainterPath curve;
    curve.moveTo(s.left() + 10, base - 8);
    curve.cubicTo(s.left() + 40, base - 14, s.left() + 55, base - 40, s.right() - 10, s.top() + 12);
    p.setPen(QPen(QColor(0xff, 0xd8, 0x4a), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.restore();
    // The glare of the glass.
    QLinearGradient glare(s.topLeft(), QPointF(s.left() + s.width() * 0.5, s.top() + s.height() * 0.6));
    glare.setColorAt(0.0, QColor(255, 255, 255, 70));
    glare.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glare);
    p.drawRoundedRect(s, 5, 5);
}

void Computer(QPainter& p) {
    Shadow(p, QRectF(184, 222, 190, 22));
    // The system unit, flat on the desk, with its drive bays and switch.
    const QRectF unit(190, 190, 166, 38);
    PlasticBox(p, unit, 9);
    p.setPen(Edge(0.8));
    p.setBrush(Vertical(unit.top(), unit.bottom(), kPlasticMid, kPlasticDark.lighter(115)));
    p.drawRect(QRectF(282, 196, 62, 11));
    p.drawRect(QRectF(282, 210, 62, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(kSlot);
    p.drawRoundedRect(QRectF(290, 200.5, 40, 2.5), 1, 1);
    p.drawRoundedRect(QRectF(290, 214.5, 40, 2.5), 1, 1);
    p.setPen(Edge(0.8));
    p.setBrush(QColor(0x8a, 0x84, 0x74));
    p.drawRect(QRectF(334, 212, 6, 6));
    p.setPen(QPen(kPlasticDark, 1.0));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(200 + i * 6, 200), QPointF(200 + i * 6, 218));
    Led(p, QPointF(254, 214), QColor(0x3c, 0xd0, 0x3c));
    Led(p, QPointF(262, 214), QColor(0xf0, 0x50, 0x30));
    p.setPen(Edge(0.8));
    p.setBrush(Vertical(206, 222, QColor(0x9a, 0x94, 0x84), QColor(0x5e, 0x59, 0x4e)));
    p.drawRoundedRect(QRectF(240, 206, 8, 14), 2, 2);

    // The monitor on top: stand, body and screen.
    p.setPen(Edge());
    p.setBrush(Vertical(176, 182, kPlasticMid, kPlasticDark));
    p.drawRoundedRect(QRectF(240, 174, 56, 8), 3, 3);
    p.drawRect(QRectF(258, 166, 20, 10));
    const QRectF body(210, 104, 118, 66);
    QPainterPath back;  // the tube's housing behind the face
    back.moveTo(body.right(), body.top() + 4);
    back.lineTo(body.right() + 10, body.top() + 10);
    back.lineTo(body.right() + 10, body.bottom() - 6);
    back.lineTo(body.right(), body.bottom());
    back.closeSubpath();
    p.setBrush(Vertical(body.top(), body.bottom(), kPlasticDark, kPlasticEdge.lighter(130)));
    p.drawPath(back);
    p.setBrush(Vertical(body.top(), body.bottom(), kPlasticLight, kPlasticMid));
    p.drawRoundedRect(body, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.drawLine(QPointF(body.left() + 6, body.top() + 1.5), QPointF(body.right() - 6, body.top() + 1.5));
    Screen(p, body.adjusted(9, 7, -9, -11));
    Led(p, QPointF(body.right() - 9, body.bottom() - 5), QColor(0x3c, 0xd0, 0x3c));
}

void Keyboard(QPainter& p) {
    Shadow(p, QRectF(178, 244, 182, 16));
    // A slab in perspective: the back edge narrower than the front.
    QPainterPath slab;
    slab.moveTo(196, 234);
    slab.lineTo(344, 234);
    slab.lineTo(354, 254);
    slab.lineTo(186, 254);
    slab.closeSubpath();
    p.setPen(Edge());
    p.setBrush(Vertical(234, 254, kPlasticLight, kPlasticMid));
    p.drawPath(slab);
    p.setBrush(Vertical(254, 258, kPlasticDark, kPlasticEdge));
    QPainterPath front;
    front.moveTo(186, 254);
    front.lineTo(354, 254);
    front.lineTo(353, 258);
    front.lineTo(187, 258);
    front.closeSubpath();
    p.drawPath(front);
    // Four rows of keys and the space bar, each row following the slab's slant.
    p.setPen(QPen(QColor(0x8a, 0x84, 0x74), 0.6));
    for (int row = 0; row < 4; ++row) {
        const double t0 = (row + 0.25) / 5.0, t1 = (row + 0.95) / 5.0;
        const double y0 = 234 + 20 * t0, y1 = 234 + 20 * t1;
        const double left0 = 196 - 10 * t0 + 4, right0 = 344 + 10 * t0 - 4;
        const double left1 = 196 - 10 * t1 + 4, right1 = 344 + 10 * t1 - 4;
        const int keys = 15;
        for (int k = 0; k < keys; ++k) {
            const double a = (k + 0.1) / keys, b = (k + 0.9) / keys;
            QPolygonF key;
            key << QPointF(left0 + (right0 - left0) * a, y0) << QPointF(left0 + (right0 - left0) * b, y0)
                << QPointF(left1 + (right1 - left1) * b, y1) << QPointF(left1 + (right1 - left1) * a, y1);
            p.setBrush(Vertical(y0, y1, QColor(0xfb, 0xf9, 0xf3), QColor(0xd2, 0xcb, 0xb8)));
            p.drawPolygon(key);
        }
    }
    const double t0 = 4.25 / 5.0, t1 = 4.9 / 5.0;
    QPolygonF space;
    space << QPointF(236 - 10 * t0, 234 + 20 * t0) << QPointF(306 + 10 * t0, 234 + 20 * t0)
          << QPointF(306 + 10 * t1, 234 + 20 * t1) << QPointF(236 - 10 * t1, 234 + 20 * t1);
    p.drawPolygon(space);
}

void Mouse(QPainter& p) {
    // The cord from the system unit to the mouse.
    QPainterPath cord;
    cord.moveTo(356, 222);
    cord.cubicTo(372, 226, 366, 240, 384, 242);
    p.setPen(QPen(QColor(0x55, 0x52, 0x4a), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    Shadow(p, QRectF(374, 250, 30, 10));
    const QRectF body(377, 240, 18, 16);
    p.setPen(Edge());
    QRadialGradient shade(body.center() - QPointF(3, 4), 14);
    shade.setColorAt(0.0, kPlasticLight);
    shade.setColorAt(1.0, kPlasticDark);
    p.setBrush(shade);
    p.drawEllipse(body);
    p.setPen(QPen(kPlasticEdge, 0.8));
    p.drawLine(QPointF(body.center().x(), body.top() + 0.5), QPointF(body.center().x(), body.top() + 6));
    p.drawArc(body.adjusted(1, 3, -1, -6), 200 * 16, 140 * 16);
}

void Diskette(QPainter& p, const QPointF& at, double angle, const QColor& colour) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(1.0, 0.45);  // lying on the desk
    const QRectF d(-15, -15, 30, 30);
    p.setPen(QPen(colour.darker(200), 1.2));
    p.setBrush(colour);
    p.drawRect(d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc9, 0xcf, 0xd6));
    p.drawRect(QRectF(-7, -15, 14, 10));  // the metal shutter
    p.setBrush(QColor(0x5a, 0x60, 0x68));
    p.drawRect(QRectF(-2, -13, 4, 6));
    p.setBrush(QColor(0xf4, 0xf4, 0xf0));
    p.drawRect(QRectF(-11, 1, 22, 12));  // the label, left blank
    p.restore();
}

void DiscDrive(QPainter& p) {
    Shadow(p, QRectF(400, 222, 124, 22));
    const QRectF box(408, 196, 100, 32);
    PlasticBox(p, box, 9);
    // The slot with its lever, and the busy light.
    p.setPen(Edge(0.8));
    p.setBrush(Vertical(box.top(), box.bottom(), kPlasticMid, kPlasticDark.lighter(115)));
    p.drawRect(QRectF(418, 203, 80, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kSlot);
    p.drawRoundedRect(QRectF(426, 209, 54, 3), 1.5, 1.5);
    p.setPen(Edge(0.8));
    p.setBrush(Vertical(205, 217, QColor(0x9a, 0x94, 0x84), QColor(0x5e, 0x59, 0x4e)));
    p.drawRoundedRect(QRectF(484, 205, 8, 12), 2, 2);
    Led(p, QPointF(424, 223), QColor(0xf0, 0x50, 0x30));
    // The cable to the system unit along the desk's back.
    QPainterPath cable;
    cable.moveTo(408, 220);
    cable.cubicTo(390, 218, 380, 214, 362, 214);
    p.setPen(QPen(QColor(0x66, 0x70, 0x7c), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    // Two diskettes on the desk in front of it.
    Diskette(p, QPointF(438, 247), -8, QColor(0x30, 0x5c, 0xa8));
    Diskette(p, QPointF(478, 250), 12, QColor(0x3a, 0x3e, 0x46));
}

QImage Splash() {
    QImage image(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Room(p);
    Printer(p);
    DiscDrive(p);
    Computer(p);
    Keyboard(p);
    Mouse(p);
    return image;
}

// ---- about box: radio telescope --------------------------------------------------

constexpr int kSkyWidth = 200;
constexpr int kSkyHeight = 140;

void Sky(QPainter& p) {
    p.fillRect(QRectF(0, 0, kSkyWidth, kSkyHeight),
               Vertical(0, kSkyHeight, QColor(0x03, 0x06, 0x1a), QColor(0x1c, 0x2d, 0x62)));
    // The band of the Milky Way, across from the lower left to the upper right.
    p.save();
    p.translate(100, 70);
    p.rotate(-32);
    QLinearGradient band(0, -26, 0, 26);
    band.setColorAt(0.0, QColor(120, 140, 200, 0));
    band.setColorAt(0.5, QColor(150, 165, 220, 46));
    band.setColorAt(1.0, QColor(120, 140, 200, 0));
    p.fillRect(QRectF(-140, -26, 280, 52), band);
    p.restore();
    // Stars, the same ones at every run.
    std::mt19937 random(1957);
    std::uniform_real_distribution<double> x(0, kSkyWidth), y(0, kSkyHeight - 22), unit(0, 1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 190; ++i) {
        const QPointF at(x(random), y(random));
        const double size = 0.25 + std::pow(unit(random), 3.0) * 1.1;
        const int alpha = 110 + static_cast<int>(unit(random) * 145);
        const int tint = static_cast<int>(unit(random) * 3);
        const QColor colour = tint == 0 ? QColor(255, 240, 215, alpha) : tint == 1 ? QColor(210, 225, 255, alpha)
                                                                               : QColor(255, 255, 255, alpha);
        p.setBrush(colour);
        p.drawEllipse(at, size, size);
    }
    // A few bright stars with a glow and rays.
    const QPointF bright[] = {{22, 18}, {152, 14}, {181, 52}, {58, 46}, {120, 30}};
    for (const QPointF& at : bright) {
        QRadialGradient glow(at, 5.0);
        glow.setColorAt(0.0, QColor(255, 255, 255, 220));
        glow.setColorAt(1.0, QColor(200, 215, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(at, 5.0, 5.0);
        p.setPen(QPen(QColor(230, 238, 255, 150), 0.6));
        p.drawLine(at - QPointF(5.5, 0), at + QPointF(5.5, 0));
        p.drawLine(at - QPointF(0, 5.5), at + QPointF(0, 5.5));
        p.setPen(Qt::NoPen);
    }
}

void Ground(QPainter& p) {
    QPainterPath hills;
    hills.moveTo(0, 124);
    hills.cubicTo(30, 114, 58, 118, 84, 121);
    hills.cubicTo(120, 125, 150, 110, 200, 117);
    hills.lineTo(200, 140);
    hills.lineTo(0, 140);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(110, 140, QColor(0x10, 0x17, 0x2c), QColor(0x05, 0x08, 0x10)));
    p.drawPath(hills);
    // The horizon's faint glow.
    p.setBrush(Vertical(104, 122, QColor(70, 90, 150, 0), QColor(70, 90, 150, 40)));
    p.drawRect(QRectF(0, 104, kSkyWidth, 14));
}

// The dish faces up and to the left; the moonlight comes from the upper right.
void Telescope(QPainter& p) {
    const QColor metalLight(0xe8, 0xed, 0xf4), metal(0xa9, 0xb4, 0xc6), metalDark(0x4e, 0x5a, 0x70);
    const QColor line(0x1e, 0x25, 0x34);

    // The pedestal and the yoke that holds the dish.
    QPainterPath tower;
    tower.moveTo(97, 86);
    tower.lineTo(109, 86);
    tower.lineTo(117, 127);
    tower.lineTo(89, 127);
    tower.closeSubpath();
    QLinearGradient towerShade(89, 0, 117, 0);
    towerShade.setColorAt(0.0, metalDark);
    towerShade.setColorAt(0.7, metal);
    towerShade.setColorAt(1.0, metalLight);
    p.setPen(QPen(line, 0.8));
    p.setBrush(towerShade);
    p.drawPath(tower);
    p.setBrush(Vertical(124, 131, metal, metalDark));
    p.drawRect(QRectF(82, 125, 42, 5));
    p.setPen(QPen(metalDark, 0.7));
    for (double y = 95; y < 125; y += 7) p.drawLine(QPointF(96 - (y - 86) * 0.1, y), QPointF(110 + (y - 86) * 0.1, y));
    p.setPen(QPen(line, 0.8));
    p.setBrush(Vertical(78, 92, metal, metalDark));
    p.drawRoundedRect(QRectF(92, 78, 22, 13), 3, 3);

    // The dish in its own frame: the rim an ellipse round the origin, the sky towards -y.
    p.save();
    p.translate(99, 66);
    p.rotate(-24);
    const double a = 48, b = 19, depth = 13;
    // The back of the bowl.
    QPainterPath back;
    back.moveTo(-a, 0);
    back.cubicTo(-a, b * 1.25 + depth, a, b * 1.25 + depth, a, 0);
    back.closeSubpath();
    QLinearGradient backShade(-a, 0, a, 0);
    backShade.setColorAt(0.0, metalDark);
    backShade.setColorAt(0.75, metal);
    backShade.setColorAt(1.0, metalLight);
    p.setPen(QPen(line, 0.9));
    p.setBrush(backShade);
    p.drawPath(back);
    // The inside, lit on the far side, with the panel rings and ribs.
    QLinearGradient inside(0, -b, 0, b);
    inside.setColorAt(0.0, metalDark.lighter(115));
    inside.setColorAt(0.55, metal);
    inside.setColorAt(1.0, metalLight);
    p.setBrush(inside);
    p.drawEllipse(QPointF(0, 0), a, b);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5c, 0x68, 0x80, 150), 0.6));
    for (double k : {0.33, 0.66}) p.drawEllipse(QPointF(0, b * 0.12 * (1 - k)), a * k, b * k);
    for (int i = 0; i < 12; ++i) {
        const double t = i * kPi / 6.0;
        p.drawLine(QPointF(0, b * 0.12), QPointF(a * std::cos(t), b * std::sin(t)));
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.drawArc(QRectF(-a, -b, 2 * a, 2 * b), 200 * 16, 150 * 16);  // the rim's lit lower edge
    // The feed at the focus on three struts.
    const QPointF focus(0, -34);
    p.setPen(QPen(metalLight, 1.1, Qt::SolidLine, Qt::RoundCap));
    for (double t : {kPi * 0.95, kPi * 0.05, kPi * 0.5})
        p.drawLine(QPointF(a * 0.92 * std::cos(t), b * 0.92 * std::sin(t)), focus);
    p.setPen(QPen(line, 0.8));
    p.setBrush(Vertical(focus.y() - 4, focus.y() + 5, metalLight, metal));
    p.drawRoundedRect(QRectF(focus.x() - 3.5, focus.y() - 5, 7, 9), 1.5, 1.5);
    p.restore();

    // A faint beam of the signal, coming in from the sky.
    p.setPen(QPen(QColor(140, 200, 255, 60), 0.8, Qt::DashLine));
    p.drawLine(QPointF(88, 34), QPointF(44, 4));
}

void Moon(QPainter& p) {
    const QPointF centre(170, 26);
    QRadialGradient glow(centre, 18);
    glow.setColorAt(0.0, QColor(255, 248, 220, 90));
    glow.setColorAt(1.0, QColor(255, 248, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 18, 18);
    QPainterPath moon;
    moon.addEllipse(centre, 7.5, 7.5);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(-3.6, -2.2), 6.8, 6.8);
    p.setBrush(QColor(0xfb, 0xf3, 0xd6));
    p.drawPath(moon.subtracted(bite));
}

QImage RadioTelescope() {
    QImage image(kSkyWidth, kSkyHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Sky(p);
    Moon(p);
    Ground(p);
    Telescope(p);
    return image;
}


// The business game's backgrounds: a pale gradient from top to bottom under a
// light pattern, so the windows' framed texts stay easy to read over them.
QImage GameGround(int width, int height, const QColor& top, const QColor& bottom) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), Vertical(0, height, top, bottom));
    return image;
}

// The decision blank: ruled writing paper with its margin line.
QImage RuledPaper() {
    QImage image = GameGround(640, 480, QColor(231, 237, 247), QColor(195, 208, 230));
    QPainter p(&image);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.0));
    for (int y = 24; y < image.height(); y += 24) p.drawLine(0, y, image.width(), y);
    p.setPen(QPen(QColor(220, 120, 130, 140), 1.0));
    p.drawLine(49, 0, 49, image.height());
    return image;
}

// The environment window: squared paper.
QImage SquaredPaper() {
    QImage image = GameGround(640, 480, QColor(222, 237, 229), QColor(169, 205, 189));
    QPainter p(&image);
    p.setPen(QPen(QColor(255, 255, 255, 140), 2.0));
    for (int y = 32; y < image.height(); y += 32) p.drawLine(0, y, image.width(), y);
    for (int x = 32; x < image.width(); x += 32) p.drawLine(x, 0, x, image.height());
    return image;
}

// The quarterly report: ruled paper with a faint rising sales line.
QImage SalesPaper() {
    QImage image = GameGround(800, 600, QColor(245, 239, 221), QColor(230, 219, 188));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.0));
    for (int y = 40; y < image.height(); y += 40) p.drawLine(0, y, image.width(), y);
    const QPointF line[] = {{0, 520}, {120, 470}, {240, 490}, {360, 400}, {480, 420}, {600, 300},
                            {720, 320}, {800, 240}};
    p.setPen(QPen(QColor(170, 150, 100, 110), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line, static_cast<int>(std::size(line)));
    return image;
}

// The report's emblem: a chip with pins on every side and a rising arrow on it,
// on a clear ground.
QImage ChipEmblem() {
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor pin(0x91, 0x9c, 0xad);
    p.setPen(Qt::NoPen);
    p.setBrush(pin);
    for (int i = 0; i < 5; ++i) {
        const double at = 30 + i * 17;
        p.drawRoundedRect(QRectF(at, 8, 9, 20), 2, 2);
        p.drawRoundedRect(QRectF(at, 100, 9, 20), 2, 2);
        p.drawRoundedRect(QRectF(8, at + 1, 20, 9), 2, 2);
        p.drawRoundedRect(QRectF(100, at + 1, 20, 9), 2, 2);
    }
    p.setBrush(QColor(0x2f, 0x4f, 0x6f));
    p.drawRoundedRect(QRectF(24, 24, 80, 80), 8, 8);
    const QColor arrow(0xf0, 0xb0, 0x30);
    p.setPen(QPen(arrow, 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF rise[] = {{38, 84}, {58, 64}, {68, 74}, {88, 50}};
    p.drawPolyline(rise, static_cast<int>(std::size(rise)));
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    const QPointF head[] = {{96, 38}, {94, 62}, {74, 44}};
    p.drawPolygon(head, 3);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    return WritePictures(argc, argv, {
        {"splash.png", Splash()},
        {"telescope.png", RadioTelescope()},
        {"decision_blank.png", RuledPaper()},
        {"game_environment.png", SquaredPaper()},
        {"game_report.png", SalesPaper()},
        {"emblem.png", ChipEmblem()},
    });
}
