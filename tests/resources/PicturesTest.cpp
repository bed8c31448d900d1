// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QtTest>

#include <cmath>

namespace {

const QList<BallPose> kPoses = {BallPose::Rest, BallPose::Up, BallPose::Down};

double distance(const QColor &a, const QColor &b)
{
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return std::sqrt(dr * dr + dg * dg + db * db);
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
QImage markMask(BallPose pose, int code, qreal dpr)
{
    const QImage plain = ballPicture(pose, code, dpr).toImage();
    const QImage marked = ballPicture(pose, code, dpr, true).toImage();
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
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void TestPictures::ballShowsItsColourInTheMiddleAndWhiteCorners()
{
    QFETCH(qreal, dpr);
    for (BallPose pose : kPoses)
        for (int code = 1; code < BallCodeCount; ++code) {
            const QImage image = ballPicture(pose, code, dpr).toImage();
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

// The raised ball stands higher than the one at rest, the squashed one is
// wider and lower: the first row with colour in it tells.
void TestPictures::posesDiffer()
{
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
        const QImage rest = ballPicture(BallPose::Rest, code, 2).toImage();
        const QImage up = ballPicture(BallPose::Up, code, 2).toImage();
        const QImage down = ballPicture(BallPose::Down, code, 2).toImage();
        QVERIFY(firstColouredRow(up) < firstColouredRow(rest));
        QVERIFY(firstColouredRow(down) > firstColouredRow(rest));
        QVERIFY(colouredWidth(down) > colouredWidth(rest));
    }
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
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void TestPictures::symbolsMarkEveryBall()
{
    QFETCH(qreal, dpr);
    const int margin = qRound(2 * dpr);
    for (BallPose pose : kPoses)
        for (int code = 1; code < BallCodeCount; ++code) {
            const QImage plain = ballPicture(pose, code, dpr).toImage();
            const QImage marked = ballPicture(pose, code, dpr, true).toImage();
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
}

QTEST_MAIN(TestPictures)
#include "PicturesTest.moc"
