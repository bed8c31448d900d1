// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "BoardColours.h"
#include "Look.h"
#include "RenderedPictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Where some players see two hues as one, the colours still differ in
// lightness or strength: blue is lighter and stronger than violet, brown much
// darker than red, and green stands apart from red in lightness for red-blind
// and in strength for green-blind players.
const std::array<QColor, BallCodeCount> kBallColors = {
    QColor(255, 255, 255), // 0: no ball
    QColor(38, 39, 44),    // black
    QColor(12, 90, 253),   // blue
    QColor(27, 146, 66),   // green
    QColor(144, 64, 156),  // violet
    QColor(253, 33, 13),   // red
    QColor(113, 44, 9),    // brown
    QColor(121, 161, 171), // pale cyan-grey
    QColor(250, 143, 20),  // orange
};

const std::array<QColor, PlaceCount> kPlaceColors = {
    QColor(230, 55, 45),  // place 1
    QColor(245, 150, 35), // place 2
    QColor(245, 220, 45), // place 3
    QColor(70, 180, 80),  // no place
};

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// An image of w x h logical pixels at ratio dpr, filled with fill.
QImage canvas(int w, int h, qreal dpr, const QColor &fill)
{
    if (!(dpr > 0))
        dpr = 1;
    QImage image(qMax(1, qRound(w * dpr)), qMax(1, qRound(h * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(fill);
    return image;
}

QFont pictureFont(int pixelSize, bool bold, bool italic = false)
{
    QFont font = Look::font(pixelSize, bold, italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A soft elliptic shadow on the ground, darkest in its middle.
void drawShadow(QPainter &p, const QRectF &rect, int alpha)
{
    if (rect.isEmpty())
        return;
    p.save();
    p.translate(rect.center());
    p.scale(rect.width() / 2, rect.height() / 2);
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(0.6, QColor(0, 0, 0, alpha / 2));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

// A shaded sphere (an ellipsoid when the rectangle is not square): light
// comes from the upper left, the rim darkens, a small highlight glints and a
// thin darker edge keeps the outline crisp on white. The glint stays small
// and high, clear of the mark that a ball may carry.
void drawSphere(QPainter &p, const QRectF &rect, const QColor &base)
{
    const QColor light = mix(base, Qt::white, base.lightnessF() < 0.3 ? 0.45 : 0.6);
    const QColor dark = mix(base, Qt::black, 0.5);

    p.save();
    p.translate(rect.center());
    p.scale(rect.width() / 2, rect.height() / 2);
    QRadialGradient body(QPointF(0, 0), 1.05, QPointF(-0.38, -0.45));
    body.setColorAt(0.0, light);
    body.setColorAt(0.3, mix(base, Qt::white, 0.15));
    body.setColorAt(0.72, base);
    body.setColorAt(1.0, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 1, 1);

    // light thrown back from the ground brightens the lower rim a little
    QRadialGradient bounce(QPointF(0.15, 0.95), 0.7);
    bounce.setColorAt(0, QColor(255, 255, 255, 55));
    bounce.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(bounce);
    p.drawEllipse(QPointF(0, 0), 1, 1);

    const QPointF glintAt(-0.44, -0.52);
    const qreal glintSize = 0.27;
    QRadialGradient glint(glintAt, glintSize);
    glint.setColorAt(0, QColor(255, 255, 255, 235));
    glint.setColorAt(0.45, QColor(255, 255, 255, 120));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawEllipse(glintAt, glintSize, glintSize * 0.78);
    p.restore();

    QColor edge = mix(base, Qt::black, 0.6);
    edge.setAlpha(210);
    p.setPen(QPen(edge, 0.7));
    p.setBrush(Qt::NoBrush);
    const qreal inset = 0.35;
    p.drawEllipse(rect.adjusted(inset, inset, -inset, -inset));
}

// The mark that a colour carries when symbols are on, on a ball of radius 1
// centred on the origin. Colours that some players confuse (red, brown, green
// and orange; blue and violet; blue, green and pale cyan-grey; violet, red
// and brown) carry marks of different kinds, not a shape and its turned twin.
struct Mark {
    QPainterPath path;
    bool filled = true;
    bool darkInk = false; // for the light balls; light ink on the others
};

Mark ballMark(int code)
{
    Mark mark;
    QPainterPath &path = mark.path;
    switch (code) {
    case 1: // square
        path.addRect(QRectF(-0.36, -0.36, 0.72, 0.72));
        break;
    case 2: // ring
        path.addEllipse(QPointF(0, 0), 0.4, 0.4);
        mark.filled = false;
        break;
    case 3: // plus
        path.moveTo(-0.48, 0);
        path.lineTo(0.48, 0);
        path.moveTo(0, -0.48);
        path.lineTo(0, 0.48);
        mark.filled = false;
        mark.darkInk = true;
        break;
    case 4: // cross
        path.moveTo(-0.36, -0.36);
        path.lineTo(0.36, 0.36);
        path.moveTo(-0.36, 0.36);
        path.lineTo(0.36, -0.36);
        mark.filled = false;
        break;
    case 5: // dot
        path.addEllipse(QPointF(0, 0), 0.28, 0.28);
        break;
    case 6: // bar
        path.addRect(QRectF(-0.5, -0.14, 1.0, 0.28));
        break;
    case 7: // diamond
        path.moveTo(0, -0.56);
        path.lineTo(0.5, 0);
        path.lineTo(0, 0.56);
        path.lineTo(-0.5, 0);
        path.closeSubpath();
        mark.darkInk = true;
        break;
    case 8: // triangle
        path.moveTo(0, -0.46);
        path.lineTo(0.46, 0.36);
        path.lineTo(-0.46, 0.36);
        path.closeSubpath();
        mark.darkInk = true;
        break;
    default:
        break;
    }
    return mark;
}

// The mark of a colour drawn on a sphere filling rect, a little below and
// right of the middle, clear of the glint. Lines keep their width when the
// ball is squashed.
void drawMark(QPainter &p, const QRectF &rect, int code)
{
    const Mark mark = ballMark(code);
    if (mark.path.isEmpty())
        return;
    // on a squashed ball the glint comes down to the middle: the mark keeps
    // to the right of it, at the middle's height
    const bool squashed = rect.height() < rect.width() * 0.8;
    QTransform toBall;
    toBall.translate(rect.center().x() + rect.width() * (squashed ? 0.08 : 0.04),
                     rect.center().y() + rect.height() * (squashed ? 0.0 : 0.08));
    // the mark keeps its shape on a stretched or squashed ball, as large as
    // the narrower side allows
    const qreal radius = std::min(rect.width(), rect.height()) / 2;
    toBall.scale(radius, radius);
    const QPainterPath path = toBall.map(mark.path);

    const QColor ink = mark.darkInk ? QColor(25, 25, 30, 230) : QColor(255, 255, 255, 240);
    p.save();
    if (!mark.darkInk) {
        // A light mark is edged in the ball's own dark shade, so that on a
        // small ball it never runs into the glint or the lit side.
        QColor edge = mix(ballColor(code), Qt::black, 0.55);
        edge.setAlpha(220);
        p.setPen(QPen(edge, mark.filled ? 1.3 : 2.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (mark.filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
    } else {
        p.setPen(QPen(ink, 1.35, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(path);
    p.restore();
}

// A flat disc of the ball's colour with a strong dark outline and no
// shading: its colour reads the same all over, and the outline keeps it
// apart from the cell and from its neighbours.
void drawFlatBall(QPainter &p, const QRectF &rect, const QColor &base)
{
    const qreal pen = std::max(1.2, std::min(rect.width(), rect.height()) * 0.12);
    p.setPen(QPen(mix(base, Qt::black, 0.78), pen));
    p.setBrush(base);
    p.drawEllipse(rect.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}

// The outline of a colour's shape in the shapes set, within the square from
// (-1, -1) to (1, 1). Each colour has an outline of its own kind, so that
// the shapes are told apart by outline alone.
QPainterPath shapeOutline(int code)
{
    QPainterPath path;
    auto polygon = [&path](int corners, qreal outer, qreal inner, qreal turn) {
        const int points = inner > 0 ? corners * 2 : corners;
        for (int i = 0; i < points; ++i) {
            const qreal r = (inner > 0 && i % 2 == 1) ? inner : outer;
            const qreal a = turn + 2 * M_PI * i / points;
            const QPointF at(r * std::sin(a), -r * std::cos(a));
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        path.closeSubpath();
    };
    switch (code) {
    case 1: // square
        path.addRect(QRectF(-0.8, -0.8, 1.6, 1.6));
        break;
    case 2: // circle, inside the hexagon's sides so that the two differ
        path.addEllipse(QPointF(0, 0), 0.82, 0.82);
        break;
    case 3: // triangle, point up
        path.moveTo(0, -0.98);
        path.lineTo(0.98, 0.82);
        path.lineTo(-0.98, 0.82);
        path.closeSubpath();
        break;
    case 4: // diamond
        polygon(4, 1.0, 0, 0);
        break;
    case 5: // five-pointed star
        polygon(5, 1.02, 0.46, 0);
        break;
    case 6: { // cross of two bars
        const qreal a = 0.3, b = 0.9;
        const QPointF corners[] = {{-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a}, {a, a},
                                   {a, b},   {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}};
        path.addPolygon(QPolygonF(QList<QPointF>(std::begin(corners), std::end(corners))));
        path.closeSubpath();
        break;
    }
    case 7: // hexagon, flat sides left and right
        polygon(6, 1.02, 0, 0);
        break;
    case 8: // heart
        path.moveTo(0, 0.92);
        path.cubicTo(-0.35, 0.6, -1.0, 0.2, -1.0, -0.3);
        path.cubicTo(-1.0, -0.75, -0.6, -0.95, -0.45, -0.95);
        path.cubicTo(-0.2, -0.95, -0.05, -0.8, 0, -0.55);
        path.cubicTo(0.05, -0.8, 0.2, -0.95, 0.45, -0.95);
        path.cubicTo(0.6, -0.95, 1.0, -0.75, 1.0, -0.3);
        path.cubicTo(1.0, 0.2, 0.35, 0.6, 0, 0.92);
        path.closeSubpath();
        break;
    default:
        break;
    }
    return path;
}

// A colour's shape filling rect (stretched or squashed with it), in the
// colour with a dark outline and a light rim inside it, so that a dark shape
// still shows its outline.
void drawShape(QPainter &p, const QRectF &rect, int code)
{
    const qreal pen = std::max(1.1, std::min(rect.width(), rect.height()) * 0.1);
    QTransform toRect;
    toRect.translate(rect.center().x(), rect.center().y());
    toRect.scale(rect.width() / 2 - pen / 2, rect.height() / 2 - pen / 2);
    const QPainterPath path = toRect.map(shapeOutline(code));
    const QColor base = ballColor(code);
    p.setPen(QPen(mix(base, Qt::black, 0.72), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(base);
    p.drawPath(path);
}

// The colour of a ball's outer edge in its set: what meets the cell.
QColor rimColour(int code, BallSet set)
{
    const QColor base = ballColor(code);
    switch (set) {
    case BallSet::Glossy: return mix(base, Qt::black, 0.6);
    case BallSet::Flat: return mix(base, Qt::black, 0.78);
    case BallSet::Shapes: return mix(base, Qt::black, 0.72);
    }
    return base;
}

// A ring of the halo's colour just outside the ball's outline, so that a
// ball whose edge is about as dark (or as light) as its cell stands off it.
void drawHalo(QPainter &p, const QPainterPath &outline, const QColor &halo, qreal outlinePen)
{
    p.save();
    p.setPen(QPen(halo, outlinePen + 2 * 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(halo);
    p.drawPath(outline);
    p.restore();
}

// Draws a ball with its shadow into a 16 x 16 square at the painter's origin,
// in its set, with its colour's mark when symbols is set, and a halo of that
// colour around it when it is valid.
void drawBall(QPainter &p, BallPose pose, int code, bool symbols, BallSet set, const QColor &halo = QColor())
{
    QRectF sphere;
    switch (pose) {
    case BallPose::Rest:
        if (set == BallSet::Glossy)
            drawShadow(p, QRectF(2.5, 14.2, 11, 1.8), 100);
        sphere = QRectF(1.5, 2, 13, 13);
        break;
    case BallPose::Up:
        if (set == BallSet::Glossy)
            drawShadow(p, QRectF(4.5, 14.3, 7, 1.5), 60);
        sphere = QRectF(2.25, 0, 11.5, 13.2);
        break;
    case BallPose::Down:
        if (set == BallSet::Glossy)
            drawShadow(p, QRectF(0.5, 14.3, 15, 1.7), 110);
        sphere = QRectF(0.5, 5.4, 15, 10.2);
        break;
    }
    if (halo.isValid() && set != BallSet::Shapes) {
        QPainterPath round;
        round.addEllipse(sphere);
        drawHalo(p, round, halo, 0);
    }
    switch (set) {
    case BallSet::Glossy:
        drawSphere(p, sphere, ballColor(code));
        break;
    case BallSet::Flat:
        drawFlatBall(p, sphere, ballColor(code));
        break;
    case BallSet::Shapes: {
        // a shape has corners where a ball is round: it takes more of the
        // square, and its squashed pose the whole width
        const QRectF shapeRects[] = {QRectF(1, 1.5, 14, 14), QRectF(2, 0, 12, 13.5), QRectF(0, 5.6, 16, 10)};
        const QRectF rect = shapeRects[static_cast<int>(pose)];
        if (halo.isValid()) {
            // within the square: the halo takes the room the shape gives up
            const QRectF inner = rect.adjusted(1.2, 1.2, -1.2, -1.2);
            const qreal pen = std::max(1.1, std::min(inner.width(), inner.height()) * 0.1);
            QTransform toRect;
            toRect.translate(inner.center().x(), inner.center().y());
            toRect.scale(inner.width() / 2 - pen / 2, inner.height() / 2 - pen / 2);
            drawHalo(p, toRect.map(shapeOutline(code)), halo, pen);
            drawShape(p, inner, code);
            return;
        }
        drawShape(p, rect, code);
        return;
    }
    }
    if (symbols)
        drawMark(p, sphere, code);
}

// A ball of the given diameter centred on c, for the logo, promo and icon.
void drawBallAt(QPainter &p, const QPointF &c, qreal diameter, int code, BallSet set = BallSet::Glossy)
{
    const qreal r = diameter / 2;
    const QRectF rect(c.x() - r, c.y() - r, diameter, diameter);
    switch (set) {
    case BallSet::Glossy:
        drawShadow(p, QRectF(c.x() - r * 0.8, c.y() + r * 0.78, r * 1.6, r * 0.32), 70);
        drawSphere(p, rect, ballColor(code));
        break;
    case BallSet::Flat:
        drawFlatBall(p, rect, ballColor(code));
        break;
    case BallSet::Shapes:
        drawShape(p, rect, code);
        break;
    }
}

} // namespace

QColor ballColor(int code)
{
    if (code < 1 || code >= BallCodeCount)
        return kBallColors[0];
    return kBallColors[std::size_t(code)];
}

QImage drawnBallPicture(BallPose pose, int code, qreal dpr, bool symbols, BallSet set, const QColor &cell)
{
    QImage image = canvas(BallSide, BallSide, dpr, cell);
    if (code >= 1 && code < BallCodeCount) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawBall(p, pose, code, symbols, set, BoardColours::halo(rimColour(code, set), cell));
    }
    return image;
}

QPixmap ballPicture(BallPose pose, int code, qreal dpr, bool symbols, BallSet set, const QColor &cell)
{
    if (pose == BallPose::Rest && !symbols && set == BallSet::Glossy && cell == RenderedPictures::ballCell()
        && code >= 1 && code < BallCodeCount) {
        QImage rendered = RenderedPictures::find(RenderedPictures::Kind::Ball, code, dpr);
        if (!rendered.isNull())
            return QPixmap::fromImage(std::move(rendered));
    }
    return QPixmap::fromImage(drawnBallPicture(pose, code, dpr, symbols, set, cell));
}

QPixmap placePicture(int index, qreal dpr)
{
    if (index >= 0 && index < PlaceCount) {
        QImage rendered = RenderedPictures::find(RenderedPictures::Kind::Place, index, dpr);
        if (!rendered.isNull())
            return QPixmap::fromImage(std::move(rendered));
    }
    return QPixmap::fromImage(drawnPlacePicture(index, dpr));
}

QImage drawnPlacePicture(int index, qreal dpr)
{
    QImage image = canvas(PlaceWidth, PlaceHeight, dpr, Qt::transparent);
    if (index < 0 || index >= PlaceCount)
        return image;

    const QColor base = kPlaceColors[std::size_t(index)];
    const QRectF rect(0.5, 0.5, PlaceWidth - 1.0, PlaceHeight - 1.0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.save();
    p.translate(rect.center());
    p.scale(rect.width() / 2, rect.height() / 2);
    QRadialGradient body(QPointF(0, -0.25), 1.25, QPointF(-0.15, -0.6));
    body.setColorAt(0.0, mix(base, Qt::white, 0.65));
    body.setColorAt(0.45, mix(base, Qt::white, 0.2));
    body.setColorAt(0.8, base);
    body.setColorAt(1.0, mix(base, Qt::black, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 1, 1);

    // a broad sheen across the upper half
    QLinearGradient sheen(QPointF(0, -1), QPointF(0, 0));
    sheen.setColorAt(0, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(QPointF(0, -0.45), 0.78, 0.5);
    p.restore();

    QColor edge = mix(base, Qt::black, 0.45);
    edge.setAlpha(220);
    p.setPen(QPen(edge, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rect);
    return image;
}

QPixmap logoPicture(qreal dpr)
{
    QImage rendered = RenderedPictures::find(RenderedPictures::Kind::Logo, 0, dpr);
    if (!rendered.isNull())
        return QPixmap::fromImage(std::move(rendered));
    return QPixmap::fromImage(drawnLogoPicture(dpr));
}

QImage drawnLogoPicture(qreal dpr)
{
    QImage image = canvas(LogoWidth, LogoHeight, dpr, Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QLinearGradient sky(QPointF(0, 0), QPointF(0, LogoHeight));
    sky.setColorAt(0, QColor(232, 240, 255));
    sky.setColorAt(1, QColor(190, 208, 240));
    p.fillRect(QRectF(0, 0, LogoWidth, LogoHeight), sky);

    // an arch of five balls over the name
    const std::array<int, 5> arch = {5, 8, 3, 2, 4};
    for (std::size_t i = 0; i < arch.size(); ++i) {
        const qreal t = (qreal(i) - 2) / 2; // -1 .. 1
        const QPointF c(37.5 + t * 26, 30 - (1 - t * t) * 14);
        drawBallAt(p, c, 14, arch[i]);
    }

    const QString name = QStringLiteral("Quorvel");
    const QFont font = pictureFont(17, true, true);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const qreal textWidth = fm.horizontalAdvance(name);
    const QPointF origin((LogoWidth - textWidth) / 2, 62);
    QPainterPath text;
    text.addText(origin, font, name);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    QLinearGradient ink(QPointF(0, origin.y() - fm.ascent()), QPointF(0, origin.y()));
    ink.setColorAt(0, QColor(40, 70, 170));
    ink.setColorAt(1, QColor(20, 35, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(text);

    // three small balls underline the name
    const std::array<int, 3> row = {3, 3, 3};
    for (std::size_t i = 0; i < row.size(); ++i)
        drawBallAt(p, QPointF(25 + qreal(i) * 12.5, 75), 9, row[i]);
    return image;
}

QPixmap promoPicture(qreal dpr, BallSet set)
{
    QImage image = canvas(PromoWidth, PromoHeight, dpr, Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    constexpr int cells = 5;
    constexpr qreal cell = 14;
    const QPointF board(3, 3);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    for (int i = 1; i < cells; ++i) {
        const qreal x = board.x() + i * cell;
        const qreal y = board.y() + i * cell;
        p.drawLine(QPointF(x, board.y()), QPointF(x, board.y() + cells * cell));
        p.drawLine(QPointF(board.x(), y), QPointF(board.x() + cells * cell, y));
    }
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(board, QSizeF(cells * cell, cells * cell)));

    auto centre = [&](int col, int row) {
        return board + QPointF((col + 0.5) * cell, (row + 0.5) * cell);
    };
    // a diagonal of five green balls glows as it completes
    p.save();
    p.setClipRect(QRectF(board, QSizeF(cells * cell, cells * cell)));
    QColor glow(255, 225, 60, 150);
    p.setPen(QPen(glow, 12.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre(0, cells - 1), centre(cells - 1, 0));
    glow.setAlpha(90);
    p.setPen(QPen(glow, 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre(0, cells - 1), centre(cells - 1, 0));
    p.restore();
    for (int i = 0; i < cells; ++i)
        drawBallAt(p, centre(i, cells - 1 - i), 11.5, 3, set);
    const std::array<std::array<int, 3>, 6> others = {{
        {0, 0, 5}, {2, 0, 2}, {3, 2, 8}, {0, 2, 4}, {4, 3, 5}, {2, 4, 7},
    }};
    for (const auto &b : others)
        drawBallAt(p, centre(b[0], b[1]), 11.5, b[2], set);

    const QFont font = pictureFont(10, true);
    p.setFont(font);
    p.setPen(QColor(30, 110, 40));
    //: written below the About box's picture of five balls in a line; a few short words
    p.drawText(QRectF(0, 73.5, PromoWidth, 12), Qt::AlignCenter, QCoreApplication::translate("Pictures", "Five in a row!"));
    return QPixmap::fromImage(image);
}

QImage iconImage(int side)
{
    side = qMax(1, side);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 256.0, side / 256.0);
    drawIcon(p, side);
    return image;
}

void drawIcon(QPainter &p, int side)
{

    const QRectF tile(10, 10, 236, 236);
    QLinearGradient face(tile.topLeft(), tile.bottomRight());
    face.setColorAt(0, QColor(250, 252, 255));
    face.setColorAt(1, QColor(196, 212, 240));
    p.setPen(QPen(QColor(70, 95, 150), side <= 24 ? 14 : 8));
    p.setBrush(face);
    p.drawRoundedRect(tile, 44, 44);

    if (side >= 32) {
        p.setPen(QPen(QColor(120, 140, 185, 110), 4));
        for (int i = 1; i < 3; ++i) {
            const qreal at = tile.left() + i * tile.width() / 3;
            p.drawLine(QPointF(at, tile.top() + 16), QPointF(at, tile.bottom() - 16));
            const qreal y = tile.top() + i * tile.height() / 3;
            p.drawLine(QPointF(tile.left() + 16, y), QPointF(tile.right() - 16, y));
        }
    }

    // a line of three on the rising diagonal
    const std::array<int, 3> colours = {5, 3, 2};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const qreal step = tile.width() / 3;
        const QPointF c(tile.left() + (qreal(i) + 0.5) * step, tile.bottom() - (qreal(i) + 0.5) * step);
        drawBallAt(p, c, side <= 32 ? 84 : 70, colours[i]);
    }
}

QIcon windowIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(iconImage(side)));
    return icon;
}

void PictureLists::setSymbols(bool on)
{
    if (on == m_symbols)
        return;
    m_symbols = on;
    forgetBalls();
}

void PictureLists::setBallSet(BallSet set)
{
    if (set == m_set)
        return;
    m_set = set;
    forgetBalls();
}

void PictureLists::forgetBalls()
{
    for (auto &pose : m_balls)
        for (QPixmap &ball : pose)
            ball = QPixmap();
}

void PictureLists::ensure(qreal dpr)
{
    const QColor cell = BoardColours::cell();
    if (dpr == m_ratio && cell == m_cell)
        return;
    const bool ratioChanged = dpr != m_ratio;
    m_ratio = dpr;
    m_cell = cell;
    forgetBalls();
    if (!ratioChanged)
        return;
    for (QPixmap &place : m_places)
        place = QPixmap();
}

const QPixmap &PictureLists::ball(BallPose pose, int code, qreal dpr)
{
    if (code < 0 || code >= BallCodeCount)
        return m_none;
    ensure(dpr);
    QPixmap &ball = m_balls[static_cast<std::size_t>(pose)][static_cast<std::size_t>(code)];
    if (ball.isNull())
        ball = ballPicture(pose, code, m_ratio, m_symbols, m_set, m_cell);
    return ball;
}

const QPixmap &PictureLists::place(int index, qreal dpr)
{
    if (index < 0 || index >= PlaceCount)
        return m_none;
    ensure(dpr);
    QPixmap &place = m_places[static_cast<std::size_t>(index)];
    if (place.isNull())
        place = placePicture(index, m_ratio);
    return place;
}
