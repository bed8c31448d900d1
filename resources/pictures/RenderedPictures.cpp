// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderedPictures.h"

#include "Pictures.h"

#include <QtEndian>

#include <cstring>

namespace {

// The block: a header, one record for each picture, then the pictures'
// pixels, at the offsets their records give, each on a 16-byte boundary.
// Numbers are little endian.
constexpr char Magic[4] = {'Q', 'V', 'P', 'X'};
// findIn refuses a block with any other number here, so a change to the record layout needs a new
// one.
constexpr quint32 Version = 1;
constexpr qsizetype Alignment = 16;
constexpr qsizetype HeaderSize = 12; // magic, version, count
// One byte each for kind and index, two for the scale, then four numbers of four bytes: 1 + 1 + 2
// + 16 = 20.
constexpr qsizetype RecordSize = 20; // kind, index, scale, width, height, offset, length

const uchar *g_block = nullptr;
qsizetype g_blockSize = 0;

// Scales are stored and compared as whole hundredths, 1.5 as 150, so a match never rests on
// comparing floating-point numbers.
quint16 scaleCode(qreal scale)
{
    return quint16(qRound(scale * 100));
}

quint32 readU32(const uchar *at)
{
    return qFromLittleEndian<quint32>(at);
}

} // namespace

const QList<qreal> &RenderedPictures::scales()
{
    static const QList<qreal> list{1.0, 1.5, 2.0, 3.0, 4.0};
    return list;
}

QSize RenderedPictures::deviceSize(Kind kind, qreal scale)
{
    QSize logical;
    switch (kind) {
    case Kind::Ball: logical = QSize(BallSide, BallSide); break;
    case Kind::Place: logical = QSize(PlaceWidth, PlaceHeight); break;
    case Kind::Logo: logical = QSize(LogoWidth, LogoHeight); break;
    }
    // Halves round up: the 75 x 85 logo at 1.5 is 112.5 x 127.5, which gives 113 x 128.
    return QSize(qMax(1, qRound(logical.width() * scale)), qMax(1, qRound(logical.height() * scale)));
}

void RenderedPictures::use(const uchar *block, qsizetype size)
{
    g_block = block;
    g_blockSize = size;
}

QImage RenderedPictures::find(Kind kind, int index, qreal scale)
{
    return findIn(g_block, g_blockSize, kind, index, scale);
}

QImage RenderedPictures::findIn(const uchar *block, qsizetype size, Kind kind, int index, qreal scale)
{
    if (!block || size < HeaderSize || std::memcmp(block, Magic, sizeof Magic) != 0 || readU32(block + 4) != Version)
        return QImage();
    const quint32 count = readU32(block + 8);
    // Dividing the room left by the record size, rather than multiplying the count, cannot
    // overflow, and it keeps every record read below inside the block.
    if (count > quint32((size - HeaderSize) / RecordSize))
        return QImage();
    const QSize expected = deviceSize(kind, scale);
    for (quint32 i = 0; i < count; ++i) {
        const uchar *record = block + HeaderSize + qsizetype(i) * RecordSize;
        // The first record that matches decides: if its size or length fails the checks below, the
        // result is a null image and no later record is tried.
        if (record[0] != quint8(kind) || record[1] != index || qFromLittleEndian<quint16>(record + 2) != scaleCode(scale))
            continue;
        const quint32 width = readU32(record + 4);
        const quint32 height = readU32(record + 8);
        const quint32 offset = readU32(record + 12);
        const quint32 length = readU32(record + 16);
        // The offset is tested against the size before it is subtracted from it, since the
        // unsigned difference would otherwise wrap round to a huge number.
        if (width != quint32(expected.width()) || height != quint32(expected.height()) || offset > quint64(size)
            || length != quint64(width) * height * 4 || length > quint64(size) - offset)
            return QImage();
        // copied out of the block once, where a picture drawn would be
        // drawn into a new image too
        QImage image(expected, QImage::Format_ARGB32_Premultiplied);
        // Equal byte counts mean the image's rows have no padding, so one copy can fill them all.
        if (image.isNull() || image.sizeInBytes() != qsizetype(length))
            return QImage();
        std::memcpy(image.bits(), block + offset, size_t(length));
        image.setDevicePixelRatio(scale);
        return image;
    }
    return QImage();
}

QByteArray RenderedPictures::pack(const QList<Entry> &entries)
{
    QByteArray header(HeaderSize + entries.size() * RecordSize, '\0');
    // Padding the header puts the first picture on a boundary: two records make 12 + 40 = 52
    // bytes, padded to 64.
    header.resize((header.size() + Alignment - 1) / Alignment * Alignment, '\0');
    QByteArray data;
    uchar *h = reinterpret_cast<uchar *>(header.data());
    std::memcpy(h, Magic, sizeof Magic);
    qToLittleEndian<quint32>(Version, h + 4);
    qToLittleEndian<quint32>(quint32(entries.size()), h + 8);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        const QImage image = e.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        uchar *record = h + HeaderSize + i * RecordSize;
        record[0] = quint8(e.kind);
        record[1] = quint8(e.index);
        qToLittleEndian<quint16>(scaleCode(e.scale), record + 2);
        qToLittleEndian<quint32>(quint32(image.width()), record + 4);
        qToLittleEndian<quint32>(quint32(image.height()), record + 8);
        // Offsets count from the start of the block, so this is taken before the picture's own
        // pixels are appended.
        qToLittleEndian<quint32>(quint32(header.size() + data.size()), record + 12);
        qToLittleEndian<quint32>(quint32(pixels.size()), record + 16);
        data += pixels;
        // The padding is not part of the recorded length: a logo at scale 1 has 25500 bytes and
        // takes up 25504.
        data.resize((data.size() + Alignment - 1) / Alignment * Alignment, '\0');
    }
    return header + data;
}
