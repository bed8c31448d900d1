// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardColours.h"
#include "ColourVision.h"
#include "Pictures.h"
#include "QtTestClasses.h"

#include <QtTest>

#include <cmath>

using namespace ColourVision;

namespace {

const char *const kColourNames[BallCodeCount] = {
    "", "black", "blue", "green", "violet", "red", "brown", "pale cyan-grey", "orange",
};

struct Sight {
    Vision vision;
    const char *name;
    double least; // the smallest difference every pair of balls keeps
};

const Sight kSights[] = {
    {Vision::Normal, "normal", 20},
    {Vision::Protanopia, "protan", 10},
    {Vision::Deuteranopia, "deutan", 10},
    {Vision::Tritanopia, "tritan", 10},
};

// The colour a player takes in from a ball: the mean, in linear light, of the
// pixels within half the radius of the middle of the resting ball at ratio 1
// (its sphere is 13 pixels wide, centred on (8, 8.5)). The middle shows the
// body's own colour, clear of the glint and of the darkened rim, which are
// alike for every colour; the mean is taken in linear light because the eye
// mixes light, not pixel values. The flat balls are measured the same way.
Vec3 bodyColour(int code, BallSet set = BallSet::Glossy)
{
    const QImage image = ballPicture(BallPose::Rest, code, 1, false, set).toImage();
    const double cx = 8, cy = 8.5, reach = 6.5 / 2;
    Vec3 sum{};
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > reach * reach)
                continue;
            const Vec3 rgb = linearRgb(image.pixelColor(x, y));
            for (int i = 0; i < 3; ++i)
                sum[i] += rgb[i];
            ++count;
        }
    for (double &v : sum)
        v /= count;
    return sum;
}

// WCAG 2.1 relative luminance of a linear colour.
double luminance(const Vec3 &rgb)
{
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

} // namespace

class TestBallColours : public QObject
{
    Q_OBJECT

private slots:
    void colourDifferenceMatchesThePublishedPairs_data();
    void colourDifferenceMatchesThePublishedPairs();
    void labMatchesReferenceColours();
    void simulationsKeepGreysGrey();
    void everyPairOfBallsDiffersForEveryVision_data();
    void everyPairOfBallsDiffersForEveryVision();
    void everyBallStandsOutOnTheWhiteCell_data();
    void everyBallStandsOutOnTheWhiteCell();
    void everyBallsEdgeStandsOffItsCell_data();
    void everyBallsEdgeStandsOffItsCell();
};

// The CIEDE2000 code gives the values that Sharma, Wu and Dalal (2005,
// Table 1) publish for their test pairs, hue wrap-round and near-black pairs
// included.
void TestBallColours::colourDifferenceMatchesThePublishedPairs_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");
    QTest::newRow("pair 1") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("pair 7") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
    QTest::newRow("pair 9") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0009 << 7.1792;
    QTest::newRow("pair 11") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0011 << 7.2195;
    QTest::newRow("pair 13") << 50.0 << -0.001 << 2.49 << 50.0 << 0.0009 << -2.49 << 4.8045;
    QTest::newRow("pair 17") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
    QTest::newRow("pair 19") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
    QTest::newRow("pair 25") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387 << 1.2644;
    QTest::newRow("pair 28") << 35.0831 << -44.1164 << 3.7933 << 35.0232 << -40.0716 << 1.5901 << 1.8645;
    QTest::newRow("pair 31") << 90.8027 << -2.0831 << 1.4410 << 91.1528 << -1.6435 << 0.0447 << 1.4441;
    QTest::newRow("pair 33") << 6.7747 << -0.2908 << -2.4247 << 5.8714 << -0.0985 << -2.2286 << 0.6377;
    QTest::newRow("pair 34") << 2.0776 << 0.0795 << -1.1350 << 0.9033 << -0.0636 << -0.5514 << 0.9082;
}

void TestBallColours::colourDifferenceMatchesThePublishedPairs()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);
    const Vec3 first{l1, a1, b1}, second{l2, a2, b2};
    QVERIFY2(std::fabs(deltaE2000(first, second) - expected) < 1e-4,
             qPrintable(QString::number(deltaE2000(first, second), 'f', 6)));
    QVERIFY(std::fabs(deltaE2000(second, first) - expected) < 1e-4);
}

// sRGB red, blue and mid grey land on their well-known CIELAB (D65) values.
void TestBallColours::labMatchesReferenceColours()
{
    struct Case {
        QColor rgb;
        Vec3 lab;
    };
    const Case cases[] = {
        {QColor(255, 0, 0), {53.2408, 80.0925, 67.2032}},
        {QColor(0, 0, 255), {32.2970, 79.1875, -107.8602}},
        {QColor(128, 128, 128), {53.5850, 0, 0}},
    };
    for (const Case &c : cases) {
        const Vec3 got = lab(linearRgb(c.rgb));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::fabs(got[i] - c.lab[i]) < 0.01, qPrintable(c.rgb.name()));
    }
}

// Every published simulation matrix leaves a grey as it is (each row sums to
// 1), which catches a digit mistyped from the paper's table.
void TestBallColours::simulationsKeepGreysGrey()
{
    for (const Sight &sight : kSights)
        for (const Vec3 &row : visionMatrix(sight.vision))
            QVERIFY2(std::fabs(row[0] + row[1] + row[2] - 1) < 2e-6, sight.name);
}

// The glossy and the flat balls are measured alike.
static void addSets()
{
    QTest::addColumn<int>("set");
    QTest::newRow("glossy") << int(BallSet::Glossy);
    QTest::newRow("flat") << int(BallSet::Flat);
}

void TestBallColours::everyPairOfBallsDiffersForEveryVision_data()
{
    addSets();
}

// Measured on the drawn balls, every pair of the eight colours differs by at
// least 20 (CIEDE2000) in normal vision and at least 10 for red-blind,
// green-blind and blue-blind players as Machado et al. simulate them. The
// table of all pairs is printed for the record.
void TestBallColours::everyPairOfBallsDiffersForEveryVision()
{
    QFETCH(int, set);
    std::array<Vec3, BallCodeCount> body{};
    for (int code = 1; code < BallCodeCount; ++code)
        body[std::size_t(code)] = bodyColour(code, BallSet(set));

    qInfo("| pair | normal | protan | deutan | tritan |");
    qInfo("|---|---:|---:|---:|---:|");
    QStringList failures;
    for (int a = 1; a < BallCodeCount; ++a)
        for (int b = a + 1; b < BallCodeCount; ++b) {
            const QString pair = QStringLiteral("%1 / %2").arg(kColourNames[a], kColourNames[b]);
            QString line = QStringLiteral("| %1 |").arg(pair);
            for (const Sight &sight : kSights) {
                const double d = difference(sight.vision, body[std::size_t(a)], body[std::size_t(b)]);
                line += QStringLiteral(" %1 |").arg(d, 0, 'f', 1);
                if (d < sight.least)
                    failures << QStringLiteral("%1 %2: %3").arg(pair, sight.name).arg(d, 0, 'f', 1);
            }
            qInfo("%s", qPrintable(line));
        }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

// Against the white cell every ball keeps a contrast of at least 2:1 (WCAG
// 2.1 ratio); the pale cyan-grey ball, the faintest, is the one this guards.
void TestBallColours::everyBallStandsOutOnTheWhiteCell_data()
{
    addSets();
}

void TestBallColours::everyBallStandsOutOnTheWhiteCell()
{
    QFETCH(int, set);
    for (int code = 1; code < BallCodeCount; ++code) {
        const double ratio = 1.05 / (luminance(bodyColour(code, BallSet(set))) + 0.05);
        QVERIFY2(ratio >= 2.0, qPrintable(QStringLiteral("%1: %2:1").arg(kColourNames[code]).arg(ratio, 0, 'f', 2)));
    }
}

// How far a ball's edge stands off its cell, as a player sees it: along
// rays from the middle of the resting ball outwards (across its sides and
// its top, clear of the shadow below it), the pixels within 2.5 pixels
// inside the last one that differs from the cell; the most contrasting of
// them counts for the ray, and the ball counts as its weakest ray.
static double edgeContrast(const QImage &image, const QColor &cell, qreal dpr)
{
    const double cx = 8 * dpr, cy = 8.5 * dpr;
    double weakest = 21;
    for (int degrees = 180; degrees <= 360; degrees += 15) {
        const double a = degrees * M_PI / 180;
        std::vector<double> along;
        for (double r = 0; r < 8 * dpr; r += 0.5) {
            const int x = int(cx + r * std::cos(a)), y = int(cy + r * std::sin(a));
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                break;
            along.push_back(BoardColours::contrast(image.pixelColor(x, y), cell));
        }
        int last = -1;
        for (int i = 0; i < int(along.size()); ++i)
            if (along[std::size_t(i)] > 1.15)
                last = i;
        double best = 1;
        for (int i = last; i >= 0 && i > last - int(5 * dpr); --i)
            best = std::max(best, along[std::size_t(i)]);
        weakest = std::min(weakest, best);
    }
    return weakest;
}

void TestBallColours::everyBallsEdgeStandsOffItsCell_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QColor>("cell");
    const std::pair<const char *, QColor> cells[] = {
        {"white", QColor(255, 255, 255)},
        {"Breeze Dark", QColor(27, 30, 32)},
        {"dark grey", QColor(60, 60, 60)},
        {"light grey", QColor(200, 200, 200)},
    };
    const std::pair<const char *, BallSet> sets[] = {
        {"glossy", BallSet::Glossy}, {"flat", BallSet::Flat}, {"shapes", BallSet::Shapes}};
    for (const auto &[setName, set] : sets)
        for (const auto &[cellName, colour] : cells)
            QTest::addRow("%s on %s", setName, cellName) << int(set) << colour;
}

// On a light cell and a dark one, every ball's edge stands off the cell by
// at least 3:1, by its own colour or by its halo. The figures are printed
// for the record.
void TestBallColours::everyBallsEdgeStandsOffItsCell()
{
    QFETCH(int, set);
    QFETCH(QColor, cell);
    QStringList figures, failures;
    for (const qreal dpr : {1.0, 2.0}) {
        for (int code = 1; code < BallCodeCount; ++code) {
            const QImage image = ballPicture(BallPose::Rest, code, dpr, false, BallSet(set), cell).toImage();
            const double ratio = edgeContrast(image, cell, dpr);
            if (dpr == 2.0)
                figures << QStringLiteral("%1 %2").arg(kColourNames[code]).arg(ratio, 0, 'f', 2);
            if (ratio < BoardColours::LeastBallContrast)
                failures << QStringLiteral("%1 at %2: %3:1").arg(kColourNames[code]).arg(dpr).arg(ratio, 0, 'f', 2);
        }
    }
    qInfo("%s", qPrintable(figures.join(QStringLiteral(", "))));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

QUORVEL_TEST_CLASS(TestBallColours)
#include "BallColoursTest.moc"
