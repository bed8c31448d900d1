// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "QtTestClasses.h"
#include "RenderedBlock.h"
#include "RenderedPictures.h"

#include <QtEndian>
#include <QtTest>

namespace {

using Kind = RenderedPictures::Kind;

// Gives the picture that the block's copy must equal: a ball is always the resting, glossy one on
// the ballCell colour, and the logo ignores the index. A kind outside the three cases gives a null
// image.
QImage drawn(Kind kind, int index, qreal scale)
{
    switch (kind) {
    case Kind::Ball:
        return drawnBallPicture(BallPose::Rest, index, scale, false, BallSet::Glossy, RenderedPictures::ballCell());
    case Kind::Place: return drawnPlacePicture(index, scale);
    case Kind::Logo: return drawnLogoPicture(scale);
    }
    return QImage();
}

// QImage equality also compares the format, and a pixmap may turn into an image of another one, so
// both sides are brought to premultiplied ARGB32 before they are compared.
QImage pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The pictures that a start copies from the block the build rendered are
// those the program's own code draws, pixel for pixel; whatever the block
// does not hold, or holds damaged, is drawn.
class TestRenderedPictures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row, so a row that puts its own block in use
    // does not leave it to the next one.
    void init() { useRenderedPictures(); }
    void cleanup() { RenderedPictures::use(nullptr, 0); }

    void everyRenderedPictureIsTheDrawnOne();
    void thePicturesShownComeFromTheBlockOrAreDrawnTheSame_data();
    void thePicturesShownComeFromTheBlockOrAreDrawnTheSame();
    void aDamagedBlockGivesNothing_data();
    void aDamagedBlockGivesNothing();
};

void TestRenderedPictures::everyRenderedPictureIsTheDrawnOne()
{
    for (qreal scale : RenderedPictures::scales()) {
        QList<QPair<Kind, int>> pictures{{Kind::Logo, 0}};
        // Ball codes start at 1 here; code 0 is compared only through ballPicture, in the next
        // test.
        for (int code = 1; code < BallCodeCount; ++code)
            pictures.append({Kind::Ball, code});
        for (int index = 0; index < PlaceCount; ++index)
            pictures.append({Kind::Place, index});
        for (const auto &[kind, index] : pictures) {
            const QImage rendered = RenderedPictures::find(kind, index, scale);
            const QString what = QStringLiteral("kind %1, index %2 at %3").arg(int(kind)).arg(index).arg(scale);
            // Checked before the comparison, so that a missing picture is reported as missing and
            // not as a wrong drawing.
            QVERIFY2(!rendered.isNull(), qPrintable(what + QStringLiteral(" is not in the block")));
            // Image equality does not look at the device pixel ratio, so it needs a check of its
            // own.
            QCOMPARE(rendered.devicePixelRatio(), scale);
            QVERIFY2(rendered == drawn(kind, index, scale), qPrintable(what + QStringLiteral(" differs from its drawing")));
        }
    }
}

void TestRenderedPictures::thePicturesShownComeFromTheBlockOrAreDrawnTheSame_data()
{
    // The second column says whether find must hold the logo at that scale; the picture
    // comparisons have to pass with either value.
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("rendered");
    QTest::newRow("x1") << 1.0 << true;
    QTest::newRow("x1.5") << 1.5 << true;
    QTest::newRow("x4") << 4.0 << true;
    QTest::newRow("x1.25, between the presets") << 1.25 << false;
    QTest::newRow("x6, a preset on a screen of ratio 2") << 6.0 << false;
}

void TestRenderedPictures::thePicturesShownComeFromTheBlockOrAreDrawnTheSame()
{
    QFETCH(qreal, scale);
    QFETCH(bool, rendered);
    // Without this check every row could pass by drawing alone, and nothing would show that the
    // block was used.
    QCOMPARE(!RenderedPictures::find(Kind::Logo, 0, scale).isNull(), rendered);
    QCOMPARE(pixels(logoPicture(scale)), drawnLogoPicture(scale));
    QCOMPARE(pixels(placePicture(2, scale)), drawnPlacePicture(2, scale));
    for (int code = 0; code < BallCodeCount; ++code) {
        QCOMPARE(pixels(ballPicture(BallPose::Rest, code, scale)),
                 drawnBallPicture(BallPose::Rest, code, scale, false, BallSet::Glossy, Qt::white));
    }
    // the looks the block does not hold are drawn as they are asked for
    const QColor dark(30, 30, 34);
    // Each of these four calls departs from the resting glossy ball on white in one argument: the
    // flag, the set, the colour, then the pose. A lookup that overlooked that argument would
    // return the held picture and fail here.
    QCOMPARE(pixels(ballPicture(BallPose::Rest, 5, scale, true)),
             drawnBallPicture(BallPose::Rest, 5, scale, true, BallSet::Glossy, Qt::white));
    QCOMPARE(pixels(ballPicture(BallPose::Rest, 5, scale, false, BallSet::Flat)),
             drawnBallPicture(BallPose::Rest, 5, scale, false, BallSet::Flat, Qt::white));
    QCOMPARE(pixels(ballPicture(BallPose::Rest, 1, scale, false, BallSet::Glossy, dark)),
             drawnBallPicture(BallPose::Rest, 1, scale, false, BallSet::Glossy, dark));
    QCOMPARE(pixels(ballPicture(BallPose::Up, 5, scale)),
             drawnBallPicture(BallPose::Up, 5, scale, false, BallSet::Glossy, Qt::white));
}

void TestRenderedPictures::aDamagedBlockGivesNothing_data()
{
    QTest::addColumn<QString>("damage");
    // The names are matched as text in the test, so a new one needs a branch there. The row "none"
    // is the control: it shows that the packed block can be read, without which the null results
    // would prove nothing.
    for (const char *damage : {"none", "magic", "version", "count beyond the block", "width", "offset beyond the block",
                               "length beyond the block", "length short of the pixels", "cut short"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
}

void TestRenderedPictures::aDamagedBlockGivesNothing()
{
    QFETCH(QString, damage);
    const QImage logo = drawnLogoPicture(1.5);
    QByteArray block = RenderedPictures::pack({{Kind::Ball, 3, 1.5, drawnBallPicture(BallPose::Rest, 3, 1.5, false,
                                                                                      BallSet::Glossy, Qt::white)},
                                               {Kind::Logo, 0, 1.5, logo}});
    // the logo's record is the second: magic, version and count take 12
    // bytes, each record 20 (kind, index, scale, width, height, offset, length)
    uchar *bytes = reinterpret_cast<uchar *>(block.data());
    // The record starts at byte 32. Kind, index and scale share its first 4 bytes, so width is at
    // byte 36, height at 40, offset at 44 and length at 48.
    uchar *record = bytes + 12 + 20;
    // Both values are read before any damage, since later branches work from them. They are
    // little-endian in the block on every host.
    const quint32 offset = qFromLittleEndian<quint32>(record + 12);
    const quint32 length = qFromLittleEndian<quint32>(record + 16);
    // Each row spoils one thing and leaves the rest whole, so a failure points at one check.
    // Offsets count from the start of the block: with offset 1000 and length 400, "cut short"
    // keeps 1399 bytes and loses just the last byte of the logo.
    if (damage == "magic")
        bytes[0] = 'X';
    else if (damage == "version")
        qToLittleEndian<quint32>(99, bytes + 4);
    else if (damage == "count beyond the block")
        qToLittleEndian<quint32>(0xffffffffu, bytes + 8);
    else if (damage == "width")
        qToLittleEndian<quint32>(qFromLittleEndian<quint32>(record + 4) + 1, record + 4);
    else if (damage == "offset beyond the block")
        qToLittleEndian<quint32>(quint32(block.size()), record + 12);
    else if (damage == "length beyond the block")
        qToLittleEndian<quint32>(length + 1, record + 16);
    else if (damage == "length short of the pixels")
        qToLittleEndian<quint32>(length - 4, record + 16);
    else if (damage == "cut short")
        block.truncate(qsizetype(offset + length - 1));

    // The pointer and size are asked for again because truncating may have changed them.
    const QImage found = RenderedPictures::findIn(reinterpret_cast<const uchar *>(block.constData()), block.size(),
                                                  Kind::Logo, 0, 1.5);
    if (damage == "none")
        QCOMPARE(found, logo);
    else
        QVERIFY(found.isNull());
    // a block in use that fails gives the drawn picture
    RenderedPictures::use(reinterpret_cast<const uchar *>(block.constData()), block.size());
    // The expected picture is the same for every row, whole block or damaged: damage may cost the
    // copy, but must not change what is shown.
    QCOMPARE(pixels(logoPicture(1.5)), logo);
}

QUORVEL_TEST_CLASS(TestRenderedPictures)
#include "RenderedPicturesTest.moc"
