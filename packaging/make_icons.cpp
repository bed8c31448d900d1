// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon in the folder layout of the hicolor icon theme:
// <folder>/<side>x<side>/apps/<name>.png for every side given, and for the
// word "scalable" <folder>/scalable/apps/<name>.svg, the same drawing as the
// largest PNG (the one for 256 pixels) through Qt's SVG generator.
#include "Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeSvg(const QString &file)
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(256, 256));
    generator.setViewBox(QRect(0, 0, 256, 256));
    generator.setTitle(QStringLiteral("Quorvel"));
    generator.setDescription(QStringLiteral("The icon of Quorvel, a puzzle game of lines"));
    QPainter p;
    if (!p.begin(&generator))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    drawIcon(p, 256);
    if (!p.end())
        return false;
    // Two touches to what the generator writes: the size in pixels, as
    // icons give it, rather than millimetres at 72 dpi; and no font on the
    // groups, since the icon has no text (the generator writes the
    // painter's unset font, of size -1, on each).
    QByteArray data = svg.data();
    const QByteArray size = QByteArrayLiteral("width=\"90.3111mm\" height=\"90.3111mm\"");
    if (!data.contains(size)) {
        std::fprintf(stderr, "the SVG generator wrote an unexpected size\n");
        return false;
    }
    data.replace(size, QByteArrayLiteral("width=\"256\" height=\"256\""));
    const QByteArray noFont =
        QByteArrayLiteral("font-family=\"\" font-size=\"-1\" font-weight=\"400\" font-style=\"normal\" \n");
    data.replace(noFont, QByteArray());
    if (data.contains("font-size")) {
        std::fprintf(stderr, "the SVG generator wrote a font\n");
        return false;
    }
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(data) == data.size() && out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <icon name> <side>|scalable...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const QString size = QString::fromLocal8Bit(argv[i]);
        if (size == QLatin1String("scalable")) {
            const QString dir = QStringLiteral("%1/scalable/apps").arg(folder);
            const QString file = QStringLiteral("%1/%2.svg").arg(dir, name);
            if (!QDir().mkpath(dir) || !writeSvg(file)) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
                return 1;
            }
            continue;
        }
        bool ok = false;
        const int side = size.toInt(&ok);
        if (!ok || side < 16 || side > 1024) {
            std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!QDir().mkpath(dir) || !iconImage(side).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
