// SPDX-License-Identifier: GPL-3.0-or-later
// The scalable icon that the build writes is the drawing of the 256-pixel
// icon: rendered at 256 pixels it looks like that PNG, and it stays one
// picture at any size.
#include "Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>
#include <cstdlib>

namespace {

QImage rendered(QSvgRenderer &svg, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, side, side));
    return image;
}

// The mean and the largest difference of two pictures of one size, over the
// four channels of every pixel (0 to 255).
void differences(const QImage &a, const QImage &b, double *mean, int *largest)
{
    double sum = 0;
    *largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                sum += std::abs(d);
                *largest = std::max(*largest, std::abs(d));
            }
        }
    *mean = sum / (4.0 * a.width() * a.height());
}

} // namespace

class TestScalableIcon : public QObject
{
    Q_OBJECT

private slots:
    void isTheDrawingOfTheLargestIcon();
};

void TestScalableIcon::isTheDrawingOfTheLargestIcon()
{
    QSvgRenderer svg(QStringLiteral(QUORVEL_SCALABLE_ICON));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 256, 256));

    double mean = 0;
    int largest = 0;
    differences(rendered(svg, 256), iconImage(256), &mean, &largest);
    qInfo("the SVG at 256 px against the PNG: mean difference %.2f, largest %d", mean, largest);
    QVERIFY2(mean < 1.0, qPrintable(QStringLiteral("mean difference %1").arg(mean)));

    // at 512 pixels it is the same picture, only finer: scaled back down it
    // matches the 256-pixel rendering
    const QImage large = rendered(svg, 512).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    differences(large, rendered(svg, 256), &mean, &largest);
    QVERIFY2(mean < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
}

QTEST_GUILESS_MAIN(TestScalableIcon)
#include "ScalableIconTest.moc"
