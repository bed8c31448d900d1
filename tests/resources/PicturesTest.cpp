// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "QtTestClasses.h"

#include <QtTest>

#include <cmath>

namespace {

const QList<BallPose> kPoses = {BallPose::Rest, BallPose::Up, BallPose::Down};
const QList<BallSet> kSets = {BallSet::Glossy, BallSet::Flat, BallSet::Shapes};

double distance(const QColor &a, const QColor &b)
{
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// The pixels that a picture covers: those far from the white of the cell.
QImage coverage(const QImage &image)
{
    QImage mask(image.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixelColor(x, y), Qt::white) > 120)
                mask.setPixel(x, y, 1);
    return mask;
}

// Of the pixels that either mask covers, the share that only one covers.
double apart(const QImage &a, const QImage &b)
{
    int either = 0, one = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int ia = a.pixelIndex(x, y), ib = b.pixelIndex(x, y);
            either += ia | ib;
            one += ia ^ ib;
        }
    return either > 0 ? double(one) / either : 0;
}

// The mean colour of the 2 x 2 logical pixels whose top-left is (x, y).
QColor meanColour(const QImage &image, int x, int y, qreal dpr)
{
    const int x0 = qRound(x * dpr), y0 = qRound(y * dpr), n = qRound(2 * dpr);
    int r = 0, g = 0, b = 0;
    for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx) {
            const QColor c = image.pixelColor(x0 + dx, y0 + dy);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    const int count = n * n;
    return QColor(r / count, g / count, b / count);
}

// The pixels that a ball's mark covers: where the ball with symbols differs
// from the plain ball by at least half the strongest difference, so that the
// mark's outline does not depend on how far its ink stands from the ball.
QImage markMask(BallPose pose, int code, qreal dpr, BallSet set = BallSet::Glossy)
{
    const QImage plain = ballPicture(pose, code, dpr, false, set).toImage();
    const QImage marked = ballPicture(pose, code, dpr, true, set).toImage();
    double strongest = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            strongest = qMax(strongest, distance(plain.pixelColor(x, y), marked.pixelColor(x, y)));
    QImage mask(plain.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (strongest > 0 && distance(plain.pixelColor(x, y), marked.pixelColor(x, y)) >= strongest / 2)
                mask.setPixel(x, y, 1);
    return mask;
}

QList<QPoint> corners(const QImage &image)
{
    const int w = image.width() - 1, h = image.height() - 1;
    return {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)};
}

} // namespace

Q_DECLARE_METATYPE(BallSet)

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void sizesAreLogicalAndScaleWithTheRatio_data();
    void sizesAreLogicalAndScaleWithTheRatio();
    void whitePictureIsAllWhite();
    void ballShowsItsColourInTheMiddleAndWhiteCorners_data();
    void ballShowsItsColourInTheMiddleAndWhiteCorners();
    void posesDiffer();
    void shapesDifferInOutline();
    void symbolsLeaveTheShapesAlone();
    void codesOutsideTheColoursGiveTheWhitePicture();
    void placePicturesAreEllipsesOfTheirColour();
    void placeIndexOutsideTheListGivesAnEmptyPicture();
    void iconIsARoundedTileAtEverySize();
    void symbolsMarkEveryBall_data();
    void symbolsMarkEveryBall();
    void symbolsDifferFromEachOther();
    void symbolsLeaveTheWhitePictureWhite();
    void marksStandApartFromTheGlintAtOwnSize();
    void pictureListsRedrawTheBallsWhenSymbolsChange();
};

// Every picture keeps its logical size and carries the ratio it was drawn at,
// with ratio times as many device pixels (rounded at a fractional ratio).
void TestPictures::sizesAreLogicalAndScaleWithTheRatio_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
}

void TestPictures::sizesAreLogicalAndScaleWithTheRatio()
{
    QFETCH(qreal, dpr);
    auto check = [dpr](const QPixmap &pm, int w, int h) {
        QCOMPARE(pm.devicePixelRatio(), dpr);
        QCOMPARE(pm.size(), QSize(qRound(w * dpr), qRound(h * dpr)));
        if (dpr == std::floor(dpr))
            QCOMPARE(pm.deviceIndependentSize(), QSizeF(w, h));
    };
    for (BallPose pose : kPoses)
        for (int code = 0; code < BallCodeCount; ++code)
            check(ballPicture(pose, code, dpr), 16, 16);
    for (int i = 0; i < PlaceCount; ++i)
        check(placePicture(i, dpr), 82, 36);
    check(logoPicture(dpr), 75, 85);
    check(promoPicture(dpr), 76, 86);
}

void TestPictures::whitePictureIsAllWhite()
{
    for (qreal dpr : {1.0, 2.0})
        for (BallPose pose : kPoses) {
            const QImage image = ballPicture(pose, 0, dpr).toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QCOMPARE(image.pixel(x, y), qRgba(255, 255, 255, 255));
        }
}

// In every pose the middle of the ball is nearer to its own colour than to any
// other of the eight, and the picture's corners are the white background.
void TestPictures::ballShowsItsColourInTheMiddleAndWhiteCorners_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<BallSet>("set");
    for (qreal dpr : {1.0, 2.0})
        for (BallSet set : kSets)
            QTest::addRow("x%g set %d", dpr, int(set)) << dpr << set;
}

void TestPictures::ballShowsItsColourInTheMiddleAndWhiteCorners()
{
    QFETCH(qreal, dpr);
    QFETCH(BallSet, set);
    for (BallPose pose : kPoses)
        for (int code = 1; code < BallCodeCount; ++code) {
            const QImage image = ballPicture(pose, code, dpr, false, set).toImage();
            const QColor middle = meanColour(image, 8, 8, dpr);
            int nearest = 0;
            for (int other = 1; other < BallCodeCount; ++other)
                if (nearest == 0 || distance(middle, ballColor(other)) < distance(middle, ballColor(nearest)))
                    nearest = other;
            QVERIFY2(nearest == code, qPrintable(QStringLiteral("pose %1 code %2 looks like %3 (%4)")
                                                     .arg(int(pose)).arg(code).arg(nearest).arg(middle.name())));
            for (const QPoint &corner : corners(image))
                QCOMPARE(image.pixel(corner), qRgba(255, 255, 255, 255));
            QVERIFY(!image.hasAlphaChannel() || image.pixelColor(image.width() / 2, image.height() / 2).alpha() == 255);
        }
}

// In every set the raised ball stands higher than the one at rest, the
// squashed one is wider and lower: the first row with colour in it tells.
void TestPictures::posesDiffer()
{
  for (BallSet set : kSets) {
    auto firstColouredRow = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (distance(image.pixelColor(x, y), Qt::white) > 120)
                    return y;
        return -1;
    };
    auto colouredWidth = [](const QImage &image) {
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (distance(image.pixelColor(x, y), Qt::white) > 120) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        return right - left + 1;
    };
    for (int code = 1; code < BallCodeCount; ++code) {
        const QImage rest = ballPicture(BallPose::Rest, code, 2, false, set).toImage();
        const QImage up = ballPicture(BallPose::Up, code, 2, false, set).toImage();
        const QImage down = ballPicture(BallPose::Down, code, 2, false, set).toImage();
        const QByteArray where = QStringLiteral("set %1 code %2").arg(int(set)).arg(code).toLatin1();
        QVERIFY2(firstColouredRow(up) < firstColouredRow(rest), where);
        QVERIFY2(firstColouredRow(down) > firstColouredRow(rest), where);
        QVERIFY2(colouredWidth(down) > colouredWidth(rest), where);
    }
  }
}

// The shapes tell the colours apart without colour: of the pixels that
// either of two shapes covers, at every pose, more than a tenth belong to
// one alone (the square and the circle, the most alike, keep about 0.2);
// the flat balls, by contrast, all share one outline.
void TestPictures::shapesDifferInOutline()
{
    for (BallPose pose : kPoses) {
        QList<QImage> shapes, flat;
        for (int code = 1; code < BallCodeCount; ++code) {
            shapes << coverage(ballPicture(pose, code, 4, false, BallSet::Shapes).toImage());
            flat << coverage(ballPicture(pose, code, 4, false, BallSet::Flat).toImage());
        }
        for (int a = 0; a < shapes.size(); ++a)
            for (int b = a + 1; b < shapes.size(); ++b) {
                const double share = apart(shapes[a], shapes[b]);
                QVERIFY2(share > 0.1, qPrintable(QStringLiteral("pose %1: shapes %2 and %3 differ in %4")
                                                     .arg(int(pose)).arg(a + 1).arg(b + 1).arg(share)));
                QVERIFY(apart(flat[a], flat[b]) < 0.05);
            }
    }
}

// Symbols mark the glossy and the flat balls; the shapes carry none, since
// they are marks themselves.
void TestPictures::symbolsLeaveTheShapesAlone()
{
    for (BallPose pose : kPoses)
        for (int code = 1; code < BallCodeCount; ++code)
            QCOMPARE(ballPicture(pose, code, 2, true, BallSet::Shapes).toImage(),
                     ballPicture(pose, code, 2, false, BallSet::Shapes).toImage());
}

void TestPictures::codesOutsideTheColoursGiveTheWhitePicture()
{
    const QImage white = ballPicture(BallPose::Rest, 0, 1).toImage();
    for (int code : {-1, 9, 10, 1000})
        QCOMPARE(ballPicture(BallPose::Rest, code, 1).toImage(), white);
    QCOMPARE(ballColor(9), QColor(Qt::white));
}

// Places 1, 2, 3 and no place: red, orange, yellow, green ellipses, opaque in
// the middle and transparent in the corners, where the panel shows through.
void TestPictures::placePicturesAreEllipsesOfTheirColour()
{
    const int hueFrom[PlaceCount] = {0, 20, 45, 90};
    const int hueTo[PlaceCount] = {12, 40, 62, 150};
    for (qreal dpr : {1.0, 2.0})
        for (int i = 0; i < PlaceCount; ++i) {
            const QImage image = placePicture(i, dpr).toImage();
            QVERIFY(image.hasAlphaChannel());
            for (const QPoint &corner : corners(image))
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
            // the ellipse touches the middle of every side
            QVERIFY(qAlpha(image.pixel(image.width() / 2, 0)) > 0);
            QVERIFY(qAlpha(image.pixel(0, image.height() / 2)) > 0);
            const QColor middle = image.pixelColor(image.width() / 2, image.height() * 2 / 3);
            QCOMPARE(middle.alpha(), 255);
            QVERIFY2(middle.hsvHue() >= hueFrom[i] && middle.hsvHue() <= hueTo[i],
                     qPrintable(QStringLiteral("picture %1 has hue %2").arg(i).arg(middle.hsvHue())));
            QVERIFY(middle.hsvSaturation() > 100);
        }
}

void TestPictures::placeIndexOutsideTheListGivesAnEmptyPicture()
{
    for (int index : {-1, 4, 99}) {
        const QImage image = placePicture(index, 1).toImage();
        QCOMPARE(image.size(), QSize(82, 36));
        QCOMPARE(qAlpha(image.pixel(41, 18)), 0);
    }
}

void TestPictures::iconIsARoundedTileAtEverySize()
{
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage image = iconImage(side);
        QCOMPARE(image.size(), QSize(side, side));
        for (const QPoint &corner : corners(image))
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
    }
    const QList<QSize> sizes = windowIcon().availableSizes();
    for (int side : {16, 32, 48, 64, 128, 256})
        QVERIFY(sizes.contains(QSize(side, side)));
}

// With symbols on, every colour's ball carries a clear mark inside the ball,
// in every pose and at every ratio.
void TestPictures::symbolsMarkEveryBall_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<BallSet>("set");
    for (qreal dpr : {1.0, 2.0})
        for (BallSet set : {BallSet::Glossy, BallSet::Flat})
            QTest::addRow("x%g set %d", dpr, int(set)) << dpr << set;
}

void TestPictures::symbolsMarkEveryBall()
{
    QFETCH(qreal, dpr);
    QFETCH(BallSet, set);
    const int margin = qRound(2 * dpr);
    for (BallPose pose : kPoses)
        for (int code = 1; code < BallCodeCount; ++code) {
            const QImage plain = ballPicture(pose, code, dpr, false, set).toImage();
            const QImage marked = ballPicture(pose, code, dpr, true, set).toImage();
            int changed = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    if (distance(plain.pixelColor(x, y), marked.pixelColor(x, y)) <= 100)
                        continue;
                    ++changed;
                    QVERIFY2(x >= margin && y >= margin && x < plain.width() - margin && y < plain.height() - margin,
                             qPrintable(QStringLiteral("pose %1 code %2 at %3,%4").arg(int(pose)).arg(code).arg(x).arg(y)));
                }
            QVERIFY2(changed >= 5 * dpr * dpr,
                     qPrintable(QStringLiteral("pose %1 code %2: %3 pixels").arg(int(pose)).arg(code).arg(changed)));
        }
}

// No two colours carry the same mark. Drawn large enough to show its shape,
// the same mark on two balls would cover nearly the same pixels; of the
// pixels that either of two marks covers, more than a fifth belongs to one
// alone (the square and the diamond, the most alike, keep about 0.3).
void TestPictures::symbolsDifferFromEachOther()
{
    constexpr qreal dpr = 4;
    for (BallPose pose : kPoses) {
        QList<QImage> masks;
        for (int code = 1; code < BallCodeCount; ++code)
            masks << markMask(pose, code, dpr);
        for (int a = 0; a < masks.size(); ++a)
            for (int b = a + 1; b < masks.size(); ++b) {
                int either = 0, one = 0;
                for (int y = 0; y < masks[a].height(); ++y)
                    for (int x = 0; x < masks[a].width(); ++x) {
                        const int ia = masks[a].pixelIndex(x, y), ib = masks[b].pixelIndex(x, y);
                        either += ia | ib;
                        one += ia ^ ib;
                    }
                QVERIFY2(one > either * 0.2,
                         qPrintable(QStringLiteral("pose %1: marks of %2 and %3 share %4 of %5 pixels")
                                        .arg(int(pose)).arg(a + 1).arg(b + 1).arg(either - one).arg(either)));
            }
    }
}

// At the balls' own size (16 x 16 pixels, x1) every mark stands apart from
// the ball's glint, the blue ball's ring above all: of the light pixels of
// the ball with its mark (lighter than halfway from the ball's colour to
// white), those that join the glint, side by side or corner to corner,
// include none of the mark's.
void TestPictures::marksStandApartFromTheGlintAtOwnSize()
{
    for (BallPose pose : kPoses)
        for (int code = 1; code < BallCodeCount; ++code) {
            const QImage plain = ballPicture(pose, code, 1).toImage();
            const QImage marked = ballPicture(pose, code, 1, true).toImage();
            const QImage mark = markMask(pose, code, 1);
            const int w = plain.width(), h = plain.height();
            // the glint: the lightest pixel of the plain ball that lies
            // inside it (no white around it)
            QPoint glint;
            qreal lightest = -1;
            for (int y = 1; y < h - 1; ++y)
                for (int x = 1; x < w - 1; ++x) {
                    bool inside = true;
                    for (const QPoint &d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                        inside = inside && distance(plain.pixelColor(x + d.x(), y + d.y()), Qt::white) > 60;
                    if (inside && plain.pixelColor(x, y).lightnessF() > lightest) {
                        lightest = plain.pixelColor(x, y).lightnessF();
                        glint = QPoint(x, y);
                    }
                }
            QVERIFY(lightest > 0);
            const qreal light = (ballColor(code).lightnessF() + 1) / 2;
            QList<QPoint> todo{glint};
            QSet<int> joined{glint.y() * w + glint.x()};
            int markPixels = 0;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                markPixels += mark.pixelIndex(p);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || joined.contains(q.y() * w + q.x()))
                            continue;
                        const QColor c = marked.pixelColor(q);
                        if (c.lightnessF() >= light && c != QColor(Qt::white)) {
                            joined.insert(q.y() * w + q.x());
                            todo << q;
                        }
                    }
            }
            QVERIFY2(markPixels == 0, qPrintable(QStringLiteral("pose %1 code %2: the glint runs into %3 pixels of the mark")
                                                     .arg(int(pose)).arg(code).arg(markPixels)));
        }
}

void TestPictures::symbolsLeaveTheWhitePictureWhite()
{
    for (BallPose pose : kPoses) {
        QCOMPARE(ballPicture(pose, 0, 1, true).toImage(), ballPicture(pose, 0, 1).toImage());
        QCOMPARE(ballPicture(pose, 9, 1, true).toImage(), ballPicture(pose, 0, 1).toImage());
    }
}

// Switching symbols redraws the cached balls of every pose at once, at the
// ratio in use, and leaves the place pictures alone; switching back restores
// the plain balls.
void TestPictures::pictureListsRedrawTheBallsWhenSymbolsChange()
{
    PictureLists lists;
    QVERIFY(!lists.symbols());
    const QImage place = lists.place(1, 2).toImage();
    QCOMPARE(lists.ball(BallPose::Rest, 4, 2).toImage(), ballPicture(BallPose::Rest, 4, 2).toImage());

    lists.setSymbols(true);
    QVERIFY(lists.symbols());
    for (BallPose pose : kPoses)
        for (int code = 0; code < BallCodeCount; ++code)
            QCOMPARE(lists.ball(pose, code, 2).toImage(), ballPicture(pose, code, 2, true).toImage());
    QCOMPARE(lists.place(1, 2).toImage(), place);
    // a new ratio draws the balls with their marks too
    QCOMPARE(lists.ball(BallPose::Up, 6, 1).toImage(), ballPicture(BallPose::Up, 6, 1, true).toImage());

    lists.setSymbols(false);
    for (BallPose pose : kPoses)
        QCOMPARE(lists.ball(pose, 6, 1).toImage(), ballPicture(pose, 6, 1).toImage());

    // a set chosen redraws the balls in it at once, keeping the symbols option
    lists.setSymbols(true);
    lists.setBallSet(BallSet::Flat);
    QCOMPARE(lists.ballSet(), BallSet::Flat);
    for (BallPose pose : kPoses)
        QCOMPARE(lists.ball(pose, 3, 1).toImage(), ballPicture(pose, 3, 1, true, BallSet::Flat).toImage());
    lists.setBallSet(BallSet::Shapes);
    QCOMPARE(lists.ball(BallPose::Down, 5, 1).toImage(), ballPicture(BallPose::Down, 5, 1, false, BallSet::Shapes).toImage());
}

QUORVEL_TEST_CLASS(TestPictures)
#include "PicturesTest.moc"
