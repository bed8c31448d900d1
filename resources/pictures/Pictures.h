// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>

class QPainter;

// Every picture of the program is drawn here in code, at the device pixel
// ratio asked for, so it stays sharp on high-density screens; those that the
// first frame shows come from the pictures the build rendered with this
// code (RenderedPictures) when it rendered them at that ratio. Sizes are in
// logical pixels; a picture drawn at ratio dpr has dpr times as many device
// pixels and carries dpr as its device pixel ratio.

// The three faces of a ball: at rest, raised (the top of a jump, drawn higher
// and slightly stretched) and squashed (flattened against the bottom).
enum class BallPose { Rest, Up, Down };

// How the balls look: the glossy shaded spheres, flat discs with a strong
// outline (clear on a dark desktop and in print-like contrast), or a shape of
// its own for every colour, which tells the colours apart without colour.
// The numbers are the stored ones.
enum class BallSet { Glossy = 0, Flat = 1, Shapes = 2 };
inline constexpr int BallSetCount = 3;

inline constexpr int BallSide = 16;
// Code 0 is the all-white picture, codes 1 to 8 are the colours.
inline constexpr int BallCodeCount = 9;

inline constexpr int PlaceWidth = 82;
inline constexpr int PlaceHeight = 36;
// 0 place 1 (red), 1 place 2 (orange), 2 place 3 (yellow), 3 no place (green).
inline constexpr int PlaceCount = 4;

inline constexpr int LogoWidth = 75;
inline constexpr int LogoHeight = 85;

// The About box's second picture fills its panel inside the bevels.
inline constexpr int PromoWidth = 76;
inline constexpr int PromoHeight = 86;

// The middle colour of ball code 1 to 8 (black, blue, green, violet, red,
// brown, pale cyan-grey, orange); white for any other code.
QColor ballColor(int code);

// The ball of a cell code in a pose and set: 16 x 16, opaque on white. With
// symbols set a glossy or flat ball carries its colour's mark (1 square,
// 2 ring, 3 plus, 4 cross, 5 dot, 6 bar, 7 diamond, 8 triangle), so that
// colours are told apart by shape as well; the shapes need no mark. In the
// shapes set the colours are 1 square, 2 circle, 3 triangle, 4 diamond,
// 5 star, 6 cross, 7 hexagon and 8 heart. Code 0, and any code outside 1 to
// 8, gives the all-white picture.
// The picture stands on a cell of the colour given; a ball whose edge stands
// off that colour by less than 3:1 has a halo that does.
QPixmap ballPicture(BallPose pose, int code, qreal dpr, bool symbols = false, BallSet set = BallSet::Glossy,
                    const QColor &cell = Qt::white);

// A place picture, 82 x 36: a shaded ellipse filling the picture, transparent
// outside it. An index outside 0 to 3 gives a fully transparent picture.
QPixmap placePicture(int index, qreal dpr);

// The program's logo, 75 x 85, opaque. Needs a running QGuiApplication (text).
QPixmap logoPicture(qreal dpr);

// The ball, place and logo pictures as the code draws them, never taken from
// the rendered ones: what the build renders them with.
QImage drawnBallPicture(BallPose pose, int code, qreal dpr, bool symbols, BallSet set, const QColor &cell);
QImage drawnPlacePicture(int index, qreal dpr);
QImage drawnLogoPicture(qreal dpr);

// The About box's picture of a small board with a line being completed,
// 76 x 86, opaque, its balls in the set given.
QPixmap promoPicture(qreal dpr, BallSet set = BallSet::Glossy);

// The program's icon as a square image side x side device pixels, transparent
// around its rounded tile. Needs no application object.
QImage iconImage(int side);

// Paints the icon on the painter's 256-unit square (0, 0 to 256, 256), as it
// is drawn for a side of side pixels: a small icon has bolder lines and
// larger balls, and no grid. The scalable icon is the drawing for 256.
void drawIcon(QPainter &p, int side);

// The window icon with its drawn sizes 16, 24, 32, 48, 64, 128 and 256.
QIcon windowIcon();

// The main window's picture lists: the balls at rest, raised and squashed,
// on the board's cell colour, and the four place pictures, each drawn when
// first asked for at the pixel ratio asked for (and again only when the
// ratio or the cell colour changes). A code or index outside its list gives
// an empty picture, which draws nothing. The references returned stay valid
// for the lifetime of the lists, but a change of ratio, cell colour or look
// empties what they show until that picture is fetched again.
class PictureLists
{
public:
    const QPixmap &ball(BallPose pose, int code, qreal dpr);
    const QPixmap &place(int index, qreal dpr);

    // Whether the balls carry their colours' marks; off at first. A change
    // redraws the balls, so every ball fetched afterwards shows it;
    // pictures copied out earlier (a label's pixmap) keep the old look until
    // fetched again.
    void setSymbols(bool on);
    bool symbols() const { return m_symbols; }
    // The set the balls are drawn in; glossy at first. A change redraws the
    // balls, as a change of symbols does.
    void setBallSet(BallSet set);
    BallSet ballSet() const { return m_set; }

private:
    // the lists at that ratio and the cells' colour now: what was drawn
    // for others is forgotten
    void ensure(qreal dpr);
    void forgetBalls();

    qreal m_ratio = 0;
    bool m_symbols = false;
    BallSet m_set = BallSet::Glossy;
    std::array<std::array<QPixmap, BallCodeCount>, 3> m_balls;
    std::array<QPixmap, PlaceCount> m_places;
    // the cells' colour the balls stand on: the board's, from the palette
    QColor m_cell;
    QPixmap m_none;
};
