// Draws the pictures of tivax: the loading picture (also the about box's background),
// the gear wheel icons, the window header strip and the speed-button glyphs.
// Usage: tivax_artwork <output folder>. The pictures carry no text: the names of the
// course and the institution are put over them by the windows at run time.
#include "../picture_files.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHubToHole = 1.85;  // hub radius over axle hole radius
constexpr double kWebToRoot = 0.78;  // radius of the groove between rim and web over the root radius

struct Shades {
    QColor light, dark, outline;
};
const Shades kBlueGear{QColor(0x9c, 0xc6, 0xf5), QColor(0x1f, 0x52, 0x9e), QColor(0x10, 0x33, 0x6a)};
const Shades kGreenGear{QColor(0xa6, 0xe6, 0x8a), QColor(0x2a, 0x86, 0x2a), QColor(0x17, 0x55, 0x18)};
const Shades kSteelGear{QColor(0xf4, 0xf7, 0xfb), QColor(0x8a, 0x9f, 0xbd), QColor(0x46, 0x5c, 0x7e)};

// The navy of the title areas; white text reads on every part of it.
const QColor kNavyTop(0x2f, 0x61, 0xa6);
const QColor kNavyBottom(0x12, 0x30, 0x60);
const QColor kNavyEdge(0x0b, 0x22, 0x49);
const QColor kGold(0xd9, 0xa8, 0x44);

QPointF Polar(QPointF centre, double radius, double degrees) {
    const double a = degrees * kPi / 180.0;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

struct Gear {
    QPointF centre;
    double tipRadius;
    double rootRadius;
    int teeth;
    double phase;  // direction of the first tooth's middle, degrees, y pointing down
    double holeRadius;
    int windows = 0;  // round cut-outs in the web of a large wheel
};

// Teeth narrower at the tip than at the root, arcs between them; holes by the odd-even rule.
QPainterPath GearPath(const Gear& g) {
    const double pitch = 360.0 / g.teeth;
    QPolygonF outline;
    const auto arc = [&](double radius, double from, double to, int steps) {
        for (int s = 0; s <= steps; ++s) outline << Polar(g.centre, radius, from + (to - from) * s / steps);
    };
    for (int i = 0; i < g.teeth; ++i) {
        const double a = g.phase + i * pitch;
        arc(g.rootRadius, a - 0.5 * pitch, a - 0.27 * pitch, 3);
        arc(g.tipRadius, a - 0.16 * pitch, a + 0.16 * pitch, 4);
        arc(g.rootRadius, a + 0.27 * pitch, a + 0.5 * pitch, 3);
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(outline);
    path.closeSubpath();
    path.addEllipse(g.centre, g.holeRadius, g.holeRadius);
    if (g.windows > 0) {
        const double hub = g.holeRadius * kHubToHole, web = g.rootRadius * kWebToRoot;
        const double ringRadius = (hub + web) / 2.0;
        const double windowRadius = (web - hub) / 2.0 * 0.62;
        for (int w = 0; w < g.windows; ++w)
            path.addEllipse(Polar(g.centre, ringRadius, g.phase + 90.0 + w * 360.0 / g.windows), windowRadius,
                            windowRadius);
    }
    return path;
}

// A lit metal wheel: light from the upper left, a groove where the rim meets the web,
// a raised hub round the axle hole.
void DrawGear(QPainter& p, const Gear& g, const Shades& s, bool shadow) {
    const QPainterPath path = GearPath(g);
    const double line = std::max(0.9, g.tipRadius / 18.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 30, 60, 45));
        p.drawPath(path.translated(g.tipRadius / 22.0 + 1.0, g.tipRadius / 16.0 + 1.2));
    }
    QLinearGradient body(g.centre + QPointF(-g.tipRadius, -g.tipRadius), g.centre + QPointF(g.tipRadius, g.tipRadius));
    body.setColorAt(0.0, s.light);
    body.setColorAt(1.0, s.dark);
    p.setBrush(body);
    p.setPen(QPen(s.outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);

    // The groove between rim and web; on an icon it would only blur the wheel.
    if (g.tipRadius >= 20.0) {
        const double web = g.rootRadius * kWebToRoot;
        QColor groove = s.outline;
        groove.setAlpha(120);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(groove, line));
        p.drawEllipse(g.centre, web, web);
        QColor shine = Qt::white;
        shine.setAlpha(110);
        p.setPen(QPen(shine, line * 0.8));
        const double r = web - line;
        p.drawArc(QRectF(g.centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), 30 * 16, 180 * 16);
    }

    // The hub, a ring round the hole.
    const double hub = g.holeRadius * kHubToHole;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(g.centre, hub, hub);
    ring.addEllipse(g.centre, g.holeRadius, g.holeRadius);
    QRadialGradient hubShade(g.centre - QPointF(hub * 0.4, hub * 0.4), hub * 1.6);
    hubShade.setColorAt(0.0, s.light.lighter(110));
    hubShade.setColorAt(1.0, s.dark);
    p.setBrush(hubShade);
    p.setPen(QPen(s.outline, line * 0.9));
    p.drawPath(ring);
    p.restore();
}

// Two wheels in mesh: the second one's tooth gaps face the first one's teeth.
Gear MeshedWith(const Gear& big, int teeth, double directionDegrees, double holeRadius, int windows) {
    const double module = (big.tipRadius + big.rootRadius) / big.teeth;  // pitch diameter per tooth
    const double depth = big.tipRadius - big.rootRadius;
    const double pitchRadius = module * teeth / 2.0;
    const double bigPitch = (big.tipRadius + big.rootRadius) / 2.0;
    Gear small;
    small.centre = Polar(big.centre, bigPitch + pitchRadius, directionDegrees);
    small.tipRadius = pitchRadius + depth / 2.0;
    small.rootRadius = pitchRadius - depth / 2.0;
    small.teeth = teeth;
    // Where the big wheel meets the line of centres it shows phase + k * pitch; the small one
    // shows a gap there when its tooth middles sit half a pitch off the opposite direction.
    const double bigPitchAngle = 360.0 / big.teeth;
    const double bigOffset = std::remainder(directionDegrees - big.phase, bigPitchAngle) / bigPitchAngle;
    const double smallPitchAngle = 360.0 / teeth;
    small.phase = directionDegrees + 180.0 + (0.5 - bigOffset) * smallPitchAngle;
    small.holeRadius = holeRadius;
    small.windows = windows;
    return small;
}

QImage Transparent(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The navy strip of the window headers and the loading picture's title area.
void NavyStrip(QPainter& p, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, kNavyTop);
    g.setColorAt(1.0, kNavyBottom);
    p.fillRect(r, g);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(0x55, 0x86, 0xc8));
}

// ---- gear wheel icons -------------------------------------------------------------

QImage GearIcon(const Shades& s, double turn) {
    QImage image = Transparent(32, 32);
    QPainter p(&image);
    DrawGear(p, Gear{{16.0, 16.0}, 15.2, 11.4, 8, -90.0 + turn, 3.4}, s, false);
    return image;
}

// ---- header strip -----------------------------------------------------------------

constexpr int kHeaderHeight = 57;

QImage HeaderBackground(int width) {
    QImage image(width, kHeaderHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    NavyStrip(p, image.rect());
    p.fillRect(QRect(0, kHeaderHeight - 1, width, 1), kNavyEdge);
    return image;
}

QImage HeaderLeft() {
    QImage image = HeaderBackground(10);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 1, kHeaderHeight), kNavyEdge);
    p.fillRect(QRect(2, 6, 2, kHeaderHeight - 12), kGold);
    return image;
}

QImage HeaderRight() {
    QImage image = HeaderBackground(127);
    QPainter p(&image);
    const Gear big{{99.0, 29.0}, 23.0, 18.6, 12, -90.0, 4.2, 5};
    DrawGear(p, big, kSteelGear, true);
    DrawGear(p, MeshedWith(big, 8, 168.0, 3.0, 0), kBlueGear, true);
    p.fillRect(QRect(126, 0, 1, kHeaderHeight), kNavyEdge);
    return image;
}

// ---- loading picture ---------------------------------------------------------------

constexpr int kBandHeight = 60;

// Traces of a printed circuit, faint, leading away from the wheels.
void CircuitTraces(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor trace(0xc9, 0xd8, 0xec);
    p.setPen(QPen(trace, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QList<QPolygonF> paths = {
        QPolygonF({{258, 84}, {236, 84}, {226, 94}, {186, 94}}),
        QPolygonF({{252, 104}, {232, 104}, {224, 112}, {160, 112}}),
        QPolygonF({{262, 124}, {244, 124}, {236, 132}, {206, 132}}),
        QPolygonF({{300, 140}, {300, 144}, {290, 144}}),
    };
    for (const QPolygonF& path : paths) {
        p.drawPolyline(path);
        p.setBrush(QColor(0xf6, 0xf9, 0xfd));
        p.drawEllipse(path.last(), 2.6, 2.6);
        p.setBrush(Qt::NoBrush);
    }
    p.restore();
}

// An invented emblem: a seal ring round a chip.
void Emblem(QPainter& p, QPointF c, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(c - QPointF(radius * 0.35, radius * 0.35), radius * 1.5);
    disc.setColorAt(0.0, QColor(0x3a, 0x6d, 0xb5));
    disc.setColorAt(1.0, kNavyBottom);
    p.setBrush(disc);
    p.setPen(QPen(kNavyEdge, 1.0));
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.2));
    p.drawEllipse(c, radius - 2.2, radius - 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (int i = 0; i < 24; ++i) p.drawEllipse(Polar(c, radius - 5.2, i * 15.0), 0.85, 0.85);
    const double inner = radius - 7.8;
    QRadialGradient face(c - QPointF(inner * 0.3, inner * 0.3), inner * 1.4);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, QColor(0xd6, 0xe3, 0xf3));
    p.setBrush(face);
    p.setPen(QPen(kGold.darker(130), 0.8));
    p.drawEllipse(c, inner, inner);

    // The chip: a body with three legs on each side and a gold core.
    const double half = inner * 0.46;
    const double leg = inner * 0.24;
    p.setPen(QPen(kNavyBottom, 1.3, Qt::SolidLine, Qt::FlatCap));
    for (int k = -1; k <= 1; ++k) {
        const double t = k * half * 0.6;
        p.drawLine(QPointF(c.x() + t, c.y() - half), QPointF(c.x() + t, c.y() - half - leg));
        p.drawLine(QPointF(c.x() + t, c.y() + half), QPointF(c.x() + t, c.y() + half + leg));
        p.drawLine(QPointF(c.x() - half, c.y() + t), QPointF(c.x() - half - leg, c.y() + t));
        p.drawLine(QPointF(c.x() + half, c.y() + t), QPointF(c.x() + half + leg, c.y() + t));
    }
    p.setPen(QPen(kNavyEdge, 0.8));
    p.setBrush(kNavyBottom);
    p.drawRoundedRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(c.x() - half * 0.42, c.y() - half * 0.42, half * 0.84, half * 0.84));
    p.restore();
}

QImage Loading() {
    constexpr int w = 401, h = 201;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);

    // A light body, so that dark text reads anywhere below the title area.
    QLinearGradient body(0, kBandHeight, 0, h);
    body.setColorAt(0.0, Qt::white);
    body.setColorAt(1.0, QColor(0xdb, 0xe6, 0xf3));
    p.fillRect(QRect(0, kBandHeight, w, h - kBandHeight), body);
    NavyStrip(p, QRect(0, 0, w, kBandHeight));
    // A large wheel, barely lighter than the band, behind the right end of the title area.
    p.save();
    p.setClipRect(QRect(0, 0, w, kBandHeight));
    p.setOpacity(0.08);
    DrawGear(p, Gear{{372.0, 18.0}, 64.0, 55.0, 20, -90.0, 14.0, 0}, kSteelGear, false);
    p.restore();
    p.fillRect(QRect(0, kBandHeight, w, 2), kGold);

    CircuitTraces(p);
    const Gear big{{347.0, 106.0}, 37.0, 30.5, 16, -90.0, 6.0, 6};
    DrawGear(p, big, kBlueGear, true);
    DrawGear(p, MeshedWith(big, 10, 197.0, 4.5, 0), kSteelGear, true);

    // The foot: a rule above the loading line and the institution's line with its emblem.
    p.fillRect(QRect(12, 151, w - 24, 1), QColor(0xb4, 0xc6, 0xde));
    p.fillRect(QRect(12, 152, w - 24, 1), Qt::white);
    Emblem(p, QPointF(372.0, 176.0), 20.0);

    p.setPen(kNavyEdge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, w - 1, h - 1));
    return image;
}

// ---- speed-button glyphs ----------------------------------------------------------

constexpr int kGlyph = 22;

QImage Glyph(const std::function<void(QPainter&)>& draw) {
    QImage image = Transparent(kGlyph, kGlyph);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

QPainterPath Outline(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

QImage NewDocument() {
    return Glyph([](QPainter& p) {
        const QPen edge(QColor(0x4a, 0x5a, 0x70), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        const QPainterPath sheet = Outline({{4.5, 1.5}, {13.5, 1.5}, {18.5, 6.5}, {18.5, 20.5}, {4.5, 20.5}});
        p.setPen(edge);
        p.setBrush(Vertical(1, 21, Qt::white, QColor(0xe3, 0xea, 0xf3)));
        p.drawPath(sheet);
        p.setBrush(QColor(0xc8, 0xd3, 0xe2));
        p.drawPath(Outline({{13.5, 1.5}, {13.5, 6.5}, {18.5, 6.5}}));
        // A spark in the corner: the sheet is new.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf5, 0xc2, 0x2b));
        QPolygonF spark;
        for (int i = 0; i < 8; ++i) spark << Polar(QPointF(6.5, 5.0), i % 2 == 0 ? 4.2 : 1.3, -90.0 + i * 45.0);
        p.drawPolygon(spark);
    });
}

QImage OpenFolder() {
    return Glyph([](QPainter& p) {
        const QPen edge(QColor(0x8a, 0x5a, 0x0c), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(edge);
        p.setBrush(Vertical(5, 19, QColor(0xe8, 0xb0, 0x3a), QColor(0xc4, 0x86, 0x14)));
        p.drawPath(Outline({{1.5, 5.5}, {7.0, 5.5}, {9.0, 7.5}, {17.5, 7.5}, {17.5, 18.5}, {1.5, 18.5}}));
        p.setPen(QPen(QColor(0x7a, 0x86, 0x96), 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 9));
        p.setPen(QPen(QColor(0xa8, 0xb8, 0xcc), 1.0));
        p.drawLine(QPointF(7.5, 5.5), QPointF(12.5, 5.5));
        p.drawLine(QPointF(7.5, 7.5), QPointF(12.5, 7.5));
        p.setPen(edge);
        p.setBrush(Vertical(10, 19, QColor(0xff, 0xe8, 0x8e), QColor(0xf0, 0xb4, 0x30)));
        p.drawPath(Outline({{4.5, 10.5}, {21.0, 10.5}, {17.5, 18.5}, {1.5, 18.5}}));
    });
}

// One diskette in a 16-unit square at (x, y), drawn `size` pixels wide.
void Diskette(QPainter& p, double x, double y, double size) {
    p.save();
    p.translate(x, y);
    p.scale(size / 16.0, size / 16.0);
    const double pen = 16.0 / size;  // one pixel whatever the size
    const QPainterPath body = Outline({{0.5, 0.5}, {13.5, 0.5}, {15.5, 2.5}, {15.5, 15.5}, {0.5, 15.5}});
    p.setPen(QPen(QColor(0x0e, 0x26, 0x4c), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Vertical(0, 16, QColor(0x5d, 0x93, 0xdc), QColor(0x22, 0x4f, 0x96)));
    p.drawPath(body);
    // The metal shutter with its window.
    p.setPen(QPen(QColor(0x55, 0x62, 0x74), pen * 0.8));
    p.setBrush(Vertical(0, 6, QColor(0xf2, 0xf4, 0xf7), QColor(0xb8, 0xc0, 0xcb)));
    p.drawRect(QRectF(3.5, 0.5, 9.0, 5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2c, 0x3a, 0x4e));
    p.drawRect(QRectF(9.0, 1.5, 2.2, 3.5));
    // The label.
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xbc), pen * 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 8.5, 11.0, 7.0));
    p.setPen(QPen(QColor(0x8c, 0xb0, 0xe0), pen));
    p.drawLine(QPointF(4.0, 11.0), QPointF(12.0, 11.0));
    p.drawLine(QPointF(4.0, 13.5), QPointF(12.0, 13.5));
    p.restore();
}

QImage SaveOne() {
    return Glyph([](QPainter& p) { Diskette(p, 3.0, 3.0, 16.0); });
}

QImage SaveSeveral() {
    return Glyph([](QPainter& p) {
        Diskette(p, 0.0, 0.0, 14.0);
        Diskette(p, 8.0, 8.0, 14.0);
    });
}

QImage Person() {
    return Glyph([](QPainter& p) {
        QPainterPath bust;
        bust.moveTo(2.5, 21.0);
        bust.cubicTo(2.5, 14.0, 6.0, 12.5, 11.0, 12.5);
        bust.cubicTo(16.0, 12.5, 19.5, 14.0, 19.5, 21.0);
        bust.closeSubpath();
        p.setPen(QPen(QColor(0x14, 0x37, 0x6b), 1.0));
        p.setBrush(Vertical(12, 21, QColor(0x6a, 0x9e, 0xe4), QColor(0x24, 0x55, 0x9e)));
        p.drawPath(bust);
        // Collar.
        p.setPen(QPen(Qt::white, 1.2));
        p.drawLine(QPointF(9.0, 13.2), QPointF(11.0, 16.0));
        p.drawLine(QPointF(13.0, 13.2), QPointF(11.0, 16.0));
        // Head and hair.
        QRadialGradient skin(QPointF(10.0, 6.0), 6.0);
        skin.setColorAt(0.0, QColor(0xfb, 0xdf, 0xc0));
        skin.setColorAt(1.0, QColor(0xe2, 0xa8, 0x78));
        p.setPen(QPen(QColor(0x7a, 0x4e, 0x2a), 1.0));
        p.setBrush(skin);
        p.drawEllipse(QPointF(11.0, 7.0), 4.4, 4.9);
        QPainterPath hair;
        hair.moveTo(6.6, 6.6);
        hair.cubicTo(6.4, 2.0, 15.6, 2.0, 15.4, 6.6);
        hair.cubicTo(13.5, 4.6, 9.5, 4.4, 6.6, 6.6);
        p.setBrush(QColor(0x5a, 0x3a, 0x1e));
        p.drawPath(hair);
    });
}

QImage Printer() {
    return Glyph([](QPainter& p) {
        const QPen paperEdge(QColor(0x78, 0x84, 0x94), 1.0);
        p.setPen(paperEdge);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 11.0, 8.0));
        p.setPen(QPen(QColor(0x44, 0x4e, 0x5a), 1.0));
        p.setBrush(Vertical(8, 17, QColor(0xf0, 0xf2, 0xf5), QColor(0x96, 0xa0, 0xac)));
        p.drawRoundedRect(QRectF(1.5, 7.5, 19.0, 9.0), 2.0, 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x44, 0x50));
        p.drawRect(QRectF(4.0, 12.5, 14.0, 1.5));
        p.setBrush(QColor(0x3c, 0xd0, 0x3c));
        p.drawEllipse(QPointF(17.0, 10.2), 1.1, 1.1);
        // The printed sheet coming out.
        p.setPen(paperEdge);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 13.5, 11.0, 7.0));
        p.setPen(QPen(QColor(0x8c, 0xa4, 0xc4), 1.0));
        p.drawLine(QPointF(7.5, 16.0), QPointF(14.5, 16.0));
        p.drawLine(QPointF(7.5, 18.0), QPointF(12.5, 18.0));
    });
}

QImage Go() {
    return Glyph([](QPainter& p) {
        const QPainterPath arrow = Outline({{5.5, 3.0}, {19.5, 11.0}, {5.5, 19.0}});
        QLinearGradient fill(5, 3, 12, 19);
        fill.setColorAt(0.0, QColor(0x9c, 0xec, 0x78));
        fill.setColorAt(1.0, QColor(0x22, 0x92, 0x22));
        p.setPen(QPen(QColor(0x15, 0x5e, 0x18), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(arrow);
        QColor shine = Qt::white;
        shine.setAlpha(120);
        p.setPen(QPen(shine, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7.0, 6.0), QPointF(7.0, 12.0));
    });
}

} // namespace

int main(int argc, char** argv) {
    // A third of a tooth per frame, so that the three frames in turn make the wheel spin.
    constexpr double kThirdOfTooth = 360.0 / 8 / 3;
    return WritePictures(argc, argv, {
        {"loading.png", Loading()},
        {"blue1.png", GearIcon(kBlueGear, 0.0)},
        {"blue2.png", GearIcon(kBlueGear, kThirdOfTooth)},
        {"blue3.png", GearIcon(kBlueGear, 2 * kThirdOfTooth)},
        {"green.png", GearIcon(kGreenGear, 0.0)},
        {"header_left.png", HeaderLeft()},
        {"header_middle.png", HeaderBackground(8)},
        {"header_right.png", HeaderRight()},
        {"btn_new.png", NewDocument()},
        {"btn_open.png", OpenFolder()},
        {"btn_save.png", SaveOne()},
        {"btn_saveas.png", SaveSeveral()},
        {"btn_person.png", Person()},
        {"btn_printer.png", Printer()},
        {"btn_go.png", Go()},
    });
}
