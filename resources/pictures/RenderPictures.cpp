// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the pictures that the window's first frame shows, at the preset
// sizes, into the block that the program carries:
//   quorvel_renderpictures OUTPUT
// It draws with the program's own code on Qt's offscreen platform.

#include "Look.h"
#include "Pictures.h"
#include "RenderedPictures.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel_renderpictures OUTPUT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // the logo's name is drawn in the program's font, which the program
    // depends on: another font here would give a logo that the program,
    // drawing it, would not
    const QString family = QFontInfo(Look::font(17, true, true)).family();
    if (family != Look::font(17).family()) {
        std::fprintf(stderr, "quorvel_renderpictures: the font %s is not installed (fonts-liberation2), %s stands in\n",
                     qPrintable(Look::font(17).family()), qPrintable(family));
        return 1;
    }

    using Kind = RenderedPictures::Kind;
    QList<RenderedPictures::Entry> entries;
    for (qreal scale : RenderedPictures::scales()) {
        for (int code = 1; code < BallCodeCount; ++code)
            entries.append({Kind::Ball, code, scale,
                            drawnBallPicture(BallPose::Rest, code, scale, false, BallSet::Glossy,
                                             RenderedPictures::ballCell())});
        for (int index = 0; index < PlaceCount; ++index)
            entries.append({Kind::Place, index, scale, drawnPlacePicture(index, scale)});
        entries.append({Kind::Logo, 0, scale, drawnLogoPicture(scale)});
    }

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(RenderedPictures::pack(entries)) < 0 || !out.commit()) {
        std::fprintf(stderr, "quorvel_renderpictures: cannot write %s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
