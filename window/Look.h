#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The fonts and colours of the program's windows. Liberation Sans stands in
// for both Arial and "MS Sans Serif"; its metrics fit the fixed layouts.
namespace Look {

inline QFont font(int pixelSize, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The windows' font: "MS Sans Serif" at 11 pixels.
inline QFont windowFont() { return font(11); }

inline QColor buttonFace() { return QColor(0xd4, 0xd0, 0xc8); }
inline QColor highlight() { return QColor(0xff, 0xff, 0xff); }
inline QColor shadow() { return QColor(0x80, 0x80, 0x80); }
inline QColor darkShadow() { return QColor(0x40, 0x40, 0x40); }
inline QColor silver() { return QColor(0xc0, 0xc0, 0xc0); }

} // namespace Look
