// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

// The pictures that the window's first frame shows (the balls at rest in the
// glossy set on a white cell, the place pictures and the logo), rendered by
// the build at the window's preset sizes for a pixel ratio of 1 and kept in
// the program as one block (quorvel_rendered_block, which the program hands
// over with use()), so that a start copies them instead of drawing them.
// Each is stored as its premultiplied ARGB pixels (in the machine's own
// order: the build that renders them runs where the program does), not
// compressed, since unpacking them would cost much of what drawing them
// costs, beside its size; a picture whose stored size or length do not
// make the size its scale gives is not used, and the caller draws it
// instead.
class RenderedPictures
{
public:
    enum class Kind : quint8 { Ball = 0, Place = 1, Logo = 2 };

    // The scales the block holds, in device pixels per logical pixel.
    static const QList<qreal> &scales();
    // The cell colour the balls are rendered on.
    static QColor ballCell() { return QColor(255, 255, 255); }

    // The block to look in from now on: not copied, it must stay (the
    // program's own lies in its read-only data). None at first.
    static void use(const uchar *block, qsizetype size);

    // The picture of that kind (a ball's colour code 1 to 8, a place's
    // index 0 to 3, the logo's 0) rendered at scale, carrying scale as its
    // device pixel ratio, from the block in use; a null image when it holds
    // none.
    static QImage find(Kind kind, int index, qreal scale);
    // The same, looked up in a block given as bytes.
    static QImage findIn(const uchar *block, qsizetype size, Kind kind, int index, qreal scale);

    // The device size of a picture of that kind at scale, as the drawing
    // functions make it.
    static QSize deviceSize(Kind kind, qreal scale);

    // A block of pictures, as the build writes it.
    struct Entry
    {
        Kind kind;
        int index;
        qreal scale;
        QImage image; // Format_ARGB32_Premultiplied
    };
    static QByteArray pack(const QList<Entry> &entries);
};
