// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowZoom.h"

#include "BevelPanel.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

qreal g_programZoom = 1;

// the zoom a window follows
const char *const ZoomProperty = "quorvelZoom";
// what a window or control had at zoom 1
const char *const BaseFont = "quorvelBaseFont";
const char *const BaseOwnFont = "quorvelBaseOwnFont";
const char *const BaseGeometry = "quorvelBaseGeometry";
const char *const BasePixelSize = "quorvelBasePixelSize";

int pixelSizeOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont zoomedFont(QFont font, qreal zoom)
{
    font.setPixelSize(WindowZoom::fontPixels(pixelSizeOf(font), zoom));
    return font;
}

// Whether the controls of this widget stand where the program placed them
// (and are to be zoomed with it), rather than where the widget lays them out
// itself.
bool holdsPlacedControls(const QWidget *w)
{
    if (w->layout())
        return false;
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox *>(w)
           || qobject_cast<const BevelPanel *>(w) || w->isWindow();
}

void collectPlaced(QWidget *container, QList<QWidget *> &placed)
{
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        placed << w;
        if (holdsPlacedControls(w))
            collectPlaced(w, placed);
    }
}

} // namespace

qreal WindowZoom::program()
{
    return g_programZoom;
}

void WindowZoom::setProgram(qreal zoom)
{
    g_programZoom = zoom > 0 ? zoom : 1;
}

qreal WindowZoom::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant zoom = w->property(ZoomProperty);
        if (zoom.isValid())
            return zoom.toReal();
    }
    return 1;
}

QFont WindowZoom::fontAtOwnSize(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QVariant base = window->property(BaseFont);
    QFont font = base.isValid() ? base.value<QFont>() : window->font();
    // its size set outright, so that a painter on the zoomed window does not
    // take the window's size for it
    font.setPixelSize(pixelSizeOf(font));
    return font;
}

QFont WindowZoom::ownFont(const QWidget *widget)
{
    QFont font = widget->font();
    const QVariant own = widget->property(BasePixelSize);
    if (own.isValid()) {
        font.setPixelSize(own.toInt());
        return font;
    }
    const QVariant base = widget->window()->property(BaseFont);
    if (base.isValid() && !widget->testAttribute(Qt::WA_SetFont))
        font.setPixelSize(pixelSizeOf(base.value<QFont>()));
    return font;
}

int WindowZoom::fontPixels(int pixels, qreal zoom)
{
    // rounded down: a text grows a little faster than its size, and must
    // still fit the box it fits at x1
    return std::max(1, static_cast<int>(pixels * zoom + 0.001));
}

int WindowZoom::scaled(int length, qreal zoom)
{
    return qRound(length * zoom);
}

QRect WindowZoom::scaled(const QRect &r, qreal zoom)
{
    const int left = qRound(r.x() * zoom);
    const int top = qRound(r.y() * zoom);
    const int right = qRound((r.x() + r.width()) * zoom);
    const int bottom = qRound((r.y() + r.height()) * zoom);
    return QRect(left, top, right - left, bottom - top);
}

void WindowZoom::apply(QWidget *window, qreal zoom)
{
    if (!window->property(BaseFont).isValid()) {
        if (zoom == 1 && !window->property(ZoomProperty).isValid())
            return; // never zoomed: nothing to restore
        window->setProperty(BaseOwnFont, window->testAttribute(Qt::WA_SetFont));
        window->setProperty(BaseFont, window->font());
    }
    window->setProperty(ZoomProperty, zoom);
    const QFont base = window->property(BaseFont).value<QFont>();
    if (zoom == 1) {
        // the font it had, inherited again where it was inherited
        window->setFont(window->property(BaseOwnFont).toBool() ? base : QFont());
    } else {
        window->setFont(zoomedFont(base, zoom));
    }
    // the style's sizes are asked for anew
    QEvent change(QEvent::StyleChange);
    QApplication::sendEvent(window, &change);
    for (QWidget *child : window->findChildren<QWidget *>()) {
        QEvent childChange(QEvent::StyleChange);
        QApplication::sendEvent(child, &childChange);
    }
}

void WindowZoom::scaleFixedLayout(QWidget *window, const QSize &clientSize, qreal zoom)
{
    if (zoom == 1 && !window->property(ZoomProperty).isValid())
        return; // never zoomed: exactly as laid out
    QList<QWidget *> placed;
    collectPlaced(window, placed);
    for (QWidget *w : std::as_const(placed)) {
        if (w->property(BaseGeometry).isValid())
            continue;
        // taken while the window is still at its own size
        w->setProperty(BaseGeometry, w->geometry());
        if (w->testAttribute(Qt::WA_SetFont))
            w->setProperty(BasePixelSize, pixelSizeOf(w->font()));
    }
    if (!window->property(BaseFont).isValid())
        window->setProperty(BaseFont, window->font());
    window->setProperty(ZoomProperty, zoom);
    window->setFont(zoomedFont(window->property(BaseFont).value<QFont>(), zoom));
    window->setFixedSize(scaled(clientSize.width(), zoom), scaled(clientSize.height(), zoom));

    const int line = std::max(1, static_cast<int>(zoom));
    for (QWidget *w : std::as_const(placed)) {
        const QVariant base = w->property(BaseGeometry);
        if (!base.isValid())
            continue;
        const QVariant px = w->property(BasePixelSize);
        if (px.isValid()) {
            QFont f = w->font();
            f.setPixelSize(fontPixels(px.toInt(), zoom));
            w->setFont(f);
        }
        w->setGeometry(scaled(base.toRect(), zoom));
        if (auto *panel = qobject_cast<BevelPanel *>(w))
            panel->setLineWidth(line);
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() && label->pixmap().isNull()) {
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
            // a text that has grown past its box's edge moves back inside it
            const int beyond = label->x() + label->width() - label->parentWidget()->width();
            if (beyond > 0)
                label->move(std::max(0, label->x() - beyond), label->y());
        }
        QEvent change(QEvent::StyleChange);
        QApplication::sendEvent(w, &change);
    }
}
