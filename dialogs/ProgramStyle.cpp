// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramStyle.h"

#include "ExtensionIcon.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {
// where the caption starts, and the room on either side of its text
constexpr int CaptionIndent = 6;
constexpr int CaptionPadding = 2;

// A menu item of a zoomed menu as it is at the menu's own size.
QStyleOptionMenuItem itemAtOwnSize(const QStyleOptionMenuItem &item, qreal zoom, const QWidget *menu)
{
    QStyleOptionMenuItem own = item;
    own.font = WindowZoom::fontAtOwnSize(menu);
    own.fontMetrics = QFontMetrics(own.font);
    own.maxIconWidth = qRound(item.maxIconWidth / zoom);
    own.reservedShortcutWidth = qRound(item.reservedShortcutWidth / zoom);
    own.rect = QRect(0, 0, qRound(item.rect.width() / zoom), qRound(item.rect.height() / zoom));
    return own;
}

bool isZoomedMenu(const QStyleOption *option, const QWidget *widget, qreal zoom)
{
    return zoom != 1 && qobject_cast<const QMenu *>(widget) && qstyleoption_cast<const QStyleOptionMenuItem *>(option);
}
} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ProgramStyle::install()
{
    QApplication::setStyle(new ProgramStyle);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    const qreal zoom = WindowZoom::of(widget);
    return zoom == 1 ? size : qRound(size * zoom);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    const QSize zoomed = QProxyStyle::sizeFromContents(type, option, size, widget);
    const qreal zoom = WindowZoom::of(widget);
    if (type != CT_MenuItem || !isZoomedMenu(option, widget, zoom))
        return zoomed;
    // the item as at its own size, zoom times as large, and never too small
    // for its text at the zoomed font
    const QStyleOptionMenuItem own =
        itemAtOwnSize(*qstyleoption_cast<const QStyleOptionMenuItem *>(option), zoom, widget);
    const QSize ownSize = QProxyStyle::sizeFromContents(type, &own, size / zoom, nullptr);
    return QSize(qMax(zoomed.width(), qRound(ownSize.width() * zoom)),
                 qMax(zoomed.height(), qRound(ownSize.height() * zoom)));
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const qreal zoom = WindowZoom::of(widget);
    if (element != CE_MenuItem || !isZoomedMenu(option, widget, zoom)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // drawn as at its own size, under a painter that makes it zoom times as large
    const QStyleOptionMenuItem own =
        itemAtOwnSize(*qstyleoption_cast<const QStyleOptionMenuItem *>(option), zoom, widget);
    painter->save();
    painter->translate(option->rect.topLeft());
    painter->scale(zoom, zoom);
    // some texts (the shortcut) are drawn in the painter's font
    painter->setFont(own.font);
    QProxyStyle::drawControl(element, &own, painter, nullptr);
    painter->restore();
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const qreal zoom = WindowZoom::of(widget);
    switch (element) {
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        if (zoom != 1) {
            // the style draws these at one size: drawn as at the window's own
            // size, that many times as large
            QStyleOption own = *option;
            own.rect = QRect(0, 0, qRound(option->rect.width() / zoom), qRound(option->rect.height() / zoom));
            painter->save();
            painter->translate(option->rect.topLeft());
            painter->scale(zoom, zoom);
            QProxyStyle::drawPrimitive(element, &own, painter, nullptr);
            painter->restore();
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // drawn at any size, so they need no larger copies for a zoom either
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new ExtensionIcon(Qt::Horizontal));
    if (icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new ExtensionIcon(Qt::Vertical));
    const QIcon own = QProxyStyle::standardIcon(icon, option, widget);
    const qreal zoom = WindowZoom::of(widget);
    if (zoom == 1 || own.isNull())
        return own;
    // the style's icons come at a few sizes only: larger ones for the zoom
    QIcon larger;
    for (const QSize &size : own.availableSizes()) {
        const QPixmap pixmap = own.pixmap(size);
        larger.addPixmap(pixmap);
        larger.addPixmap(pixmap.scaled(size * zoom, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return larger;
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                   const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = box->rect;
    const int textHeight = box->fontMetrics.height();
    switch (sub) {
    case SC_GroupBoxFrame:
        // the frame line runs through the middle of the caption
        return r.adjusted(0, textHeight / 2, 0, 0);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return QRect();
        const qreal zoom = WindowZoom::of(widget);
        const int textWidth = box->fontMetrics.horizontalAdvance(box->text) + 2 * WindowZoom::scaled(CaptionPadding, zoom);
        // at the box's leading edge: its right, right to left
        return visualRect(box->direction, r,
                          QRect(r.left() + WindowZoom::scaled(CaptionIndent, zoom), r.top(), textWidth, textHeight));
    }
    case SC_GroupBoxContents:
        return r.adjusted(2, textHeight + 2, -2, -2);
    case SC_GroupBoxCheckBox:
        return QRect();
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const qreal zoom = WindowZoom::of(widget);
    if (zoom != 1 && (control == CC_ComboBox || control == CC_ScrollBar || control == CC_Slider)) {
        // drawn as at the window's own size, that many times as large: the
        // style draws their arrows and handles at one size
        painter->save();
        painter->translate(option->rect.topLeft());
        painter->scale(zoom, zoom);
        const QRect own(0, 0, qRound(option->rect.width() / zoom), qRound(option->rect.height() / zoom));
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            QStyleOptionComboBox at = *combo;
            at.rect = own;
            QProxyStyle::drawComplexControl(control, &at, painter, nullptr);
        } else if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            QStyleOptionSlider at = *slider;
            at.rect = own;
            QProxyStyle::drawComplexControl(control, &at, painter, nullptr);
        } else {
            QStyleOptionComplex at = *option;
            at.rect = own;
            QProxyStyle::drawComplexControl(control, &at, painter, nullptr);
        }
        painter->restore();
        return;
    }
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);

    // an etched frame (a dark line with a light one inside it), with a gap
    // where the caption stands; drawn here because Fusion's own frame leaves
    // a caption's height above itself
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    painter->save();
    QRegion outside(box->rect);
    outside -= label;
    painter->setClipRegion(outside);
    const int line = std::max(1, static_cast<int>(WindowZoom::of(widget)));
    if (line == 1) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(box->palette.color(QPalette::Mid));
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
        painter->setPen(box->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
    } else {
        // the same etching, its lines as wide as the window's bevels
        auto outline = [painter, line](const QRect &r, const QColor &colour) {
            painter->fillRect(QRect(r.left(), r.top(), r.width(), line), colour);
            painter->fillRect(QRect(r.left(), r.bottom() - line + 1, r.width(), line), colour);
            painter->fillRect(QRect(r.left(), r.top(), line, r.height()), colour);
            painter->fillRect(QRect(r.right() - line + 1, r.top(), line, r.height()), colour);
        };
        outline(frame.adjusted(0, 0, -line, -line), box->palette.color(QPalette::Mid));
        outline(frame.adjusted(line, line, 0, 0), box->palette.color(QPalette::Light));
    }
    painter->restore();

    if (!label.isEmpty()) {
        const QColor textColor = box->textColor.isValid() ? box->textColor : box->palette.color(QPalette::WindowText);
        painter->save();
        painter->setPen(textColor);
        proxy()->drawItemText(painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                              box->state & State_Enabled, box->text, QPalette::NoRole);
        painter->restore();
    }
}
