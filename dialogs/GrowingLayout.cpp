// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowingLayout.h"

#include "BevelPanel.h"
#include "WindowZoom.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtMath>

#include <algorithm>

namespace {

QString shownText(QString text)
{
    // "&&" stands for one "&", a lone "&" marks the access key
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Whether the controls of this widget stand where the program placed them,
// rather than where the widget lays them out itself.
bool holdsItsOwnPlaces(const QWidget *w)
{
    if (w->layout())
        return false;
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox *>(w)
           || qobject_cast<const BevelPanel *>(w);
}

bool showsPicture(const QLabel *label)
{
    return !label->pixmap().isNull();
}

// The width that a control's text needs at the window's own size; 0 for a
// control whose content scrolls, wraps or keeps its size (boxes, pictures).
int textWidthNeeded(const QWidget *w)
{
    const QFontMetrics own(WindowZoom::ownFont(w));
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (showsPicture(label) || label->wordWrap() || label->text().isEmpty())
            return 0;
        // as the label measures itself
        const QMargins margins = label->contentsMargins();
        const QRect text = own.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextShowMnemonic, label->text());
        return text.width() + margins.left() + margins.right() + 2 * label->margin();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return 0;
        return own.horizontalAdvance(shownText(button->text())) + 8;
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return 0;
        return own.horizontalAdvance(shownText(group->title())) + 16;
    }
    return 0;
}

// The height a wrapped text needs at the window's own size in a box that wide.
int wrappedHeightNeeded(const QLabel *label, int width)
{
    const QMargins margins = label->contentsMargins();
    const int inside = std::max(1, width - margins.left() - margins.right() - 2 * label->margin());
    const QRect text = QFontMetrics(WindowZoom::ownFont(label))
                           .boundingRect(QRect(0, 0, inside, 20000),
                                         Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic, label->text());
    return text.height() + margins.top() + margins.bottom() + 2 * label->margin();
}

// The height a single-line text needs at the window's own size: its line
// as laid out, which is taller than the font's own where a fallback font
// (a CJK face for Chinese or Japanese) draws some of its characters; 0 for
// a picture or an empty text.
int lineHeightNeeded(const QLabel *label)
{
    if (showsPicture(label) || label->wordWrap() || label->text().isEmpty())
        return 0;
    const QMargins margins = label->contentsMargins();
    const QRect text = QFontMetrics(WindowZoom::ownFont(label))
                           .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextShowMnemonic, label->text());
    return text.height() + margins.top() + margins.bottom() + 2 * label->margin();
}

// Whether a control keeps its own size wherever the rest grows: buttons,
// number boxes and pictures do; a text, a box that scrolls and a frame
// round other controls take the room they are given.
bool keepsItsSize(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return showsPicture(label) && !(label->alignment() & Qt::AlignHCenter);
    return false;
}

bool holdsOthers(const QWidget *w)
{
    return qobject_cast<const QGroupBox *>(w) || qobject_cast<const BevelPanel *>(w)
           || w->metaObject() == &QWidget::staticMetaObject;
}

// A text that stands at its box's left stands at its right once mirrored,
// in whatever direction its own letters run (a file name, a number, an
// English text under -reverse).
void alignAsMirrored(QLabel *label, bool mirrored)
{
    const char *const OwnAlignment = "quorvelOwnAlignment";
    if (!label->property(OwnAlignment).isValid())
        label->setProperty(OwnAlignment, int(label->alignment()));
    const Qt::Alignment own(label->property(OwnAlignment).toInt());
    const Qt::Alignment across = own & Qt::AlignHorizontal_Mask;
    if (!mirrored || !(across == Qt::AlignLeft || across == Qt::AlignLeading)) {
        label->setAlignment(own);
        return;
    }
    label->setAlignment((own & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight | Qt::AlignAbsolute);
}

bool spansMeet(int aStart, int aEnd, int bStart, int bEnd)
{
    return aStart < bEnd && bStart < aEnd;
}

} // namespace

const char *const GrowingLayout::MirroredProperty = "quorvelMirrored";

int GrowingLayout::Insertions::map(int position) const
{
    int room = 0;
    for (auto it = at.begin(); it != at.end() && it->first <= position; ++it)
        room += it->second;
    return position + room;
}

GrowingLayout::GrowingLayout(QWidget *window)
    : m_window(window)
{
}

void GrowingLayout::addRowButton(QAbstractButton *button, QDialogButtonBox::ButtonRole role)
{
    m_row.append({button, role});
}

void GrowingLayout::collect(QWidget *container, int parent)
{
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        Item item;
        item.widget = w;
        item.parent = parent;
        item.own = w->geometry();
        // a text that has grown past its box's edge is placed as far as the
        // edge, and given the room beyond as it needs it
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap())
            item.own.setRight(std::min(item.own.right(), container->width() - 1));
        item.rigid = keepsItsSize(w);
        for (const auto &rowButton : std::as_const(m_row))
            item.rowButton = item.rowButton || rowButton.first == w;
        m_items.push_back(item);
        if (holdsItsOwnPlaces(w))
            collect(w, int(m_items.size()) - 1);
    }
}

void GrowingLayout::takeOwnPlaces()
{
    if (m_taken)
        return;
    m_taken = true;
    collect(m_window, -1);
}

int GrowingLayout::parentRight(int i) const
{
    const int parent = m_items[i].parent;
    return parent < 0 ? m_windowDesign.width() : m_items[parent].design.x() + m_items[parent].design.width();
}

int GrowingLayout::parentBottom(int i) const
{
    const int parent = m_items[i].parent;
    return parent < 0 ? m_windowDesign.height() : m_items[parent].design.y() + m_items[parent].design.height();
}

GrowingLayout::Limit GrowingLayout::limitRight(int i, qreal zoom) const
{
    const Item &item = m_items[i];
    const QRect &d = item.design;
    Limit limit{parentRight(i), 0};
    for (int j = 0; j < int(m_items.size()); ++j) {
        const Item &other = m_items[j];
        if (j == i || other.parent != item.parent || other.rowButton || !other.widget || other.widget->isHidden())
            continue;
        const QRect &o = other.design;
        // a text may touch a neighbouring text's edge, as a drawn layout
        // lets it, but keeps a small gap before a box or a button
        if (o.x() > d.x() && spansMeet(d.y(), d.y() + d.height(), o.y(), o.y() + o.height()) && o.x() < limit.edge)
            limit = {o.x(), qobject_cast<const QLabel *>(other.widget.data()) ? qCeil(zoom) : -qRound(LabelGap * zoom)};
    }
    return limit;
}

int GrowingLayout::limitBelow(int i, const std::vector<QRect> &mapped) const
{
    const Item &item = m_items[i];
    const QRect &d = item.design;
    int limit = parentBottom(i);
    for (int j = 0; j < int(m_items.size()); ++j) {
        const Item &other = m_items[j];
        if (j == i || other.parent != item.parent || !other.widget || other.widget->isHidden())
            continue;
        const QRect &o = other.design;
        if (o.y() > d.y()
            && spansMeet(mapped[i].x(), mapped[i].x() + mapped[i].width(), mapped[j].x(), mapped[j].x() + mapped[j].width()))
            limit = std::min(limit, o.y());
    }
    return limit;
}

int GrowingLayout::lenderFor(int i) const
{
    const Item &item = m_items[i];
    const QRect &d = item.design;
    int lender = -1;
    for (int j = 0; j < int(m_items.size()); ++j) {
        const Item &other = m_items[j];
        if (j == i || other.parent != item.parent || !other.widget || other.widget->isHidden())
            continue;
        const QRect &o = other.design;
        if (o.x() + o.width() <= d.x() + 1 && spansMeet(d.y(), d.y() + d.height(), o.y(), o.y() + o.height())
            && (lender < 0 || o.x() > m_items[lender].design.x()))
            lender = j;
    }
    if (lender < 0)
        return -1;
    const QWidget *w = m_items[lender].widget;
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ? lender : -1;
}

int GrowingLayout::slideRoom(int i, qreal zoom) const
{
    const Item &item = m_items[i];
    if (!qobject_cast<QLabel *>(item.widget.data()))
        return 0;
    const QRect &d = item.design;
    int free = d.x() - (item.parent < 0 ? 0 : m_items[item.parent].design.x());
    for (int j = 0; j < int(m_items.size()); ++j) {
        const Item &other = m_items[j];
        if (j == i || other.parent != item.parent || !other.widget || other.widget->isHidden())
            continue;
        const QRect &o = other.design;
        if (o.x() < d.x() && spansMeet(d.y(), d.y() + d.height(), o.y(), o.y() + o.height()))
            free = std::min(free, d.x() - (o.x() + o.width()));
    }
    return std::clamp(free, 0, qRound(2 * zoom));
}

std::vector<QRect> GrowingLayout::mappedRects(const Insertions &x, const Insertions &y) const
{
    std::vector<QRect> mapped;
    mapped.reserve(m_items.size());
    for (const Item &item : m_items) {
        const QRect &d = item.design;
        const int left = x.map(d.x());
        const int top = y.map(d.y());
        const int width = item.rigid ? d.width() : x.map(d.x() + d.width()) - left;
        const int height = item.rigid ? d.height() : y.map(d.y() + d.height()) - top;
        mapped.emplace_back(left, top, width, height);
    }
    return mapped;
}

QSize GrowingLayout::arrange(const QSize &own, qreal zoom)
{
    takeOwnPlaces();
    // laid out at the window's own size, in the texts' own fonts; a zoom
    // scales the whole, as it scales a window that keeps its places
    const QSize atOwnSize = arrangeAtOwnSize(own);
    const QSize window(WindowZoom::scaled(atOwnSize.width(), zoom), WindowZoom::scaled(atOwnSize.height(), zoom));
    const bool mirrored = m_window->layoutDirection() == Qt::RightToLeft;
    for (const Item &item : m_items) {
        if (!item.widget)
            continue;
        const QRect parent = item.parent < 0 ? QRect(QPoint(), atOwnSize) : m_items[item.parent].placed;
        QRect inParent = WindowZoom::scaled(item.placed.translated(-parent.topLeft()), zoom);
        const int parentWidth = item.parent < 0 ? window.width() : WindowZoom::scaled(parent, zoom).width();
        if (auto *label = qobject_cast<QLabel *>(item.widget.data());
            label && zoom != 1 && !label->wordWrap() && label->pixmap().isNull()) {
            // a text grows a little faster than its size: it takes its own
            // room at the zoom, back inside its box where it passed the edge
            inParent.setWidth(std::max(inParent.width(), label->sizeHint().width()));
            inParent.setHeight(std::max(inParent.height(), label->sizeHint().height()));
            const int beyond = inParent.x() + inParent.width() - parentWidth;
            if (beyond > 0)
                inParent.moveLeft(std::max(0, inParent.x() - beyond));
        }
        if (mirrored)
            inParent.moveLeft(parentWidth - inParent.x() - inParent.width());
        item.widget->setGeometry(inParent);
        item.widget->setProperty(MirroredProperty, mirrored);
        if (auto *label = qobject_cast<QLabel *>(item.widget.data()))
            alignAsMirrored(label, mirrored);
    }
    return window;
}

QSize GrowingLayout::arrangeAtOwnSize(const QSize &own)
{
    const qreal zoom = 1;
    m_windowDesign = own;
    const int n = int(m_items.size());
    for (Item &item : m_items) {
        const QPoint origin = item.parent < 0 ? QPoint() : m_items[item.parent].design.topLeft();
        item.design = item.own.translated(origin);
    }
    std::vector<int> needs(n, 0);
    for (int i = 0; i < n; ++i)
        if (m_items[i].widget && !m_items[i].widget->isHidden())
            needs[i] = textWidthNeeded(m_items[i].widget);
    // a single-line text's box reaches no further than its neighbour: what
    // it needs beyond, it is given
    for (int i = 0; i < n; ++i) {
        auto *label = qobject_cast<QLabel *>(m_items[i].widget.data());
        if (!label || label->wordWrap() || m_items[i].rowButton)
            continue;
        QRect &d = m_items[i].design;
        const int edge = limitRight(i, zoom).edge;
        if (d.x() + d.width() > edge)
            d.setWidth(std::max(0, edge - d.x()));
    }

    // Across: each text that passes the nearest control on its right (or its
    // box's edge) moves that control, and all beyond it, along.
    Insertions across;
    std::vector<Limit> limits(n);
    // a button widened into a box on its left: the box and how much
    std::map<int, std::pair<int, int>> borrows;
    QList<int> row;
    for (int i = 0; i < n; ++i)
        if (m_items[i].rowButton && m_items[i].widget && !m_items[i].widget->isHidden())
            row << i;
    for (int round = 0; round < 8; ++round) {
        bool grown = false;
        for (int i = 0; i < n; ++i) {
            const Item &item = m_items[i];
            if (needs[i] == 0 || item.rowButton)
                continue;
            const QRect &d = item.design;
            // a box's caption needs the box as wide; another text the room
            // up to its neighbour
            const Limit limit = holdsOthers(item.widget) ? Limit{d.x() + d.width(), 0} : limitRight(i, zoom);
            limits[i] = limit;
            const int deficit = needs[i] - (across.map(limit.edge) + limit.touch - across.map(d.x()));
            // a button takes what it needs from a box on its left that can
            // spare it (a list a quarter narrower), as a row laid out in a
            // fixed width would; keeping its gap to the neighbour on its right
            if (deficit > 0 && borrows.count(i) == 0 && keepsItsSize(item.widget) && needs[i] > d.width()) {
                const int lender = lenderFor(i);
                const int wanted = across.map(d.x()) + needs[i] + std::max(0, limit.edge - d.x() - d.width())
                                   - across.map(limit.edge);
                if (lender >= 0 && wanted <= m_items[lender].design.width() / 4) {
                    borrows[i] = {lender, std::max(0, wanted)};
                    continue;
                }
            }
            if (borrows.count(i) != 0)
                continue;
            // a pixel or two a text finds on its left, unless its neighbour
            // has been moved along already for another; more it is given
            const bool moved = across.at.count(limit.edge) != 0;
            if (deficit > 0 && (moved || deficit > slideRoom(i, zoom))) {
                // and a margin: a few pixels before the neighbour, as much
                // as on its left before its box's edge
                const int parentLeft = item.parent < 0 ? 0 : m_items[item.parent].design.x();
                const int margin = holdsOthers(item.widget) ? 0
                                   : limit.touch > 0        ? limit.touch + qRound(4 * zoom)
                                   : limit.touch < 0        ? 0 // the gap is in the deficit already
                                                            : std::min(d.x() - parentLeft, qRound(8 * zoom));
                across.add(limit.edge, deficit + margin);
                grown = true;
            }
        }
        // the row of buttons needs the window as wide, with its margins
        if (!row.isEmpty()) {
            int buttons = 0;
            int rightmost = 0;
            int leftmost = m_windowDesign.width();
            for (int i : std::as_const(row)) {
                const QRect &d = m_items[i].design;
                buttons += std::max(d.width(), needs[i]);
                rightmost = std::max(rightmost, d.x() + d.width());
                leftmost = std::min(leftmost, d.x());
            }
            const int margin = std::max(0, m_windowDesign.width() - rightmost);
            const int gaps = row.size() > 1 ? rowGap(row) * (int(row.size()) - 1) : 0;
            const int wanted = std::min(margin, leftmost) + buttons + gaps + margin;
            const int width = across.map(m_windowDesign.width());
            if (wanted > width) {
                across.add(contentRight(), wanted - width);
                grown = true;
            }
        }
        if (!grown)
            break;
    }

    // Down: a wrapped text that needs more lines than its place holds, or a
    // line whose font is taller than its box, moves what lies below it down.
    Insertions down;
    for (int round = 0; round < 8; ++round) {
        const std::vector<QRect> mapped = mappedRects(across, down);
        bool grown = false;
        for (int i = 0; i < n; ++i) {
            auto *label = qobject_cast<QLabel *>(m_items[i].widget.data());
            if (!label || label->isHidden() || label->text().isEmpty())
                continue;
            const int need = label->wordWrap() ? wrappedHeightNeeded(label, mapped[i].width()) : lineHeightNeeded(label);
            if (need == 0)
                continue;
            const QRect &d = m_items[i].design;
            // the neighbour below moves down; a text may run over it as far
            // as it did as built
            const int edge = limitBelow(i, mapped);
            const int touch = std::max(0, d.y() + d.height() - edge);
            const int room = down.map(edge) - down.map(d.y());
            // as built it may run over by a little; once it grows, it has its own room
            if (need > room + touch) {
                down.add(edge, need - room);
                grown = true;
            }
        }
        if (!grown)
            break;
    }

    std::vector<QRect> placed = mappedRects(across, down);
    const QSize window(across.map(m_windowDesign.width()), down.map(m_windowDesign.height()));
    for (int i = 0; i < n; ++i) {
        const Item &item = m_items[i];
        if (needs[i] > 0 && !holdsOthers(item.widget)) {
            placed[i].setWidth(std::max(placed[i].width(), needs[i]));
            // a text a little too long for the room to its right moves back
            // into the room on its left
            const int beyond = placed[i].x() + needs[i] - (across.map(limits[i].edge) + limits[i].touch);
            if (beyond > 0 && qobject_cast<QLabel *>(item.widget.data()))
                placed[i].moveLeft(placed[i].x() - beyond);
        }
        if (auto *label = qobject_cast<QLabel *>(item.widget.data()); label && !label->isHidden())
            placed[i].setHeight(std::max(placed[i].height(), label->wordWrap()
                                                                 ? wrappedHeightNeeded(label, placed[i].width())
                                                                 : lineHeightNeeded(label)));
    }
    // a line grown taller keeps its middle where it was built (beside its
    // box's middle), where the room above it is free
    const std::vector<QRect> before = mappedRects(across, down);
    for (int i = 0; i < n; ++i) {
        auto *label = qobject_cast<QLabel *>(m_items[i].widget.data());
        const int grown = placed[i].height() - before[i].height();
        if (!label || label->isHidden() || label->wordWrap() || grown < 2)
            continue;
        const QRect raised = placed[i].translated(0, -(grown / 2));
        const int parentTop = m_items[i].parent < 0 ? 0 : placed[m_items[i].parent].y();
        // as far into a neighbour above as it ran as built, no further
        const auto into = [](const QRect &a, const QRect &b) { return a.intersects(b) ? a.intersected(b).height() : 0; };
        bool free = raised.y() >= parentTop;
        for (int j = 0; free && j < n; ++j)
            free = j == i || m_items[j].parent != m_items[i].parent || !m_items[j].widget || m_items[j].widget->isHidden()
                   || into(raised, placed[j]) <= into(placed[i], placed[j]);
        if (free)
            placed[i] = raised;
    }
    for (const auto &[button, lent] : borrows) {
        const auto [lender, room] = lent;
        placed[lender].setWidth(placed[lender].width() - room);
        placed[button].moveLeft(placed[button].x() - room);
    }
    placeRow(row, needs, placed, window.width());
    for (int i = 0; i < n; ++i)
        m_items[i].placed = placed[i];
    return window;
}

int GrowingLayout::rowGap(const QList<int> &row) const
{
    QList<QRect> byPlace;
    for (int i : row)
        byPlace << m_items[i].design;
    std::sort(byPlace.begin(), byPlace.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
    int gap = byPlace.size() > 1 ? byPlace[1].x() - byPlace[0].x() - byPlace[0].width() : 0;
    for (int k = 2; k < byPlace.size(); ++k)
        gap = std::min(gap, byPlace[k].x() - byPlace[k - 1].x() - byPlace[k - 1].width());
    return std::max(0, gap);
}

int GrowingLayout::contentRight() const
{
    int right = 0;
    for (const Item &item : m_items)
        if (item.parent < 0 && !item.rowButton && item.widget && !item.widget->isHidden())
            right = std::max(right, item.design.x() + item.design.width());
    return right > 0 ? std::min(right, m_windowDesign.width()) : m_windowDesign.width();
}

void GrowingLayout::placeRow(const QList<int> &row, const std::vector<int> &needs, std::vector<QRect> &placed,
                             int windowWidth) const
{
    if (row.isEmpty())
        return;
    QList<QPair<QAbstractButton *, QDialogButtonBox::ButtonRole>> buttons;
    int rightmost = 0;
    for (int i : row) {
        rightmost = std::max(rightmost, m_items[i].design.x() + m_items[i].design.width());
        for (const auto &b : m_row)
            if (b.first == m_items[i].widget)
                buttons << b;
    }
    const int margin = std::max(0, m_windowDesign.width() - rightmost);
    const int gap = rowGap(row);
    // laid from the right-hand edge leftwards, as the platform orders them
    // from left to right; mirrored afterwards with everything else
    QList<QAbstractButton *> order = platformOrder(buttons, Qt::LeftToRight);
    int right = windowWidth - margin;
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        for (int i : row) {
            if (m_items[i].widget != *it)
                continue;
            QRect &r = placed[i];
            r.setWidth(std::max(m_items[i].design.width(), needs[i]));
            r.moveLeft(right - r.width());
            right = r.x() - gap;
        }
    }
}

QList<QAbstractButton *> GrowingLayout::platformOrder(
    const QList<QPair<QAbstractButton *, QDialogButtonBox::ButtonRole>> &buttons, Qt::LayoutDirection direction)
{
    // a button box of the same roles, never shown, says the order
    QDialogButtonBox box(Qt::Horizontal);
    QList<QPair<QPushButton *, QAbstractButton *>> standIns;
    for (const auto &[button, role] : buttons)
        standIns.append({box.addButton(button->text(), role), button});
    QList<QAbstractButton *> order;
    QLayout *layout = box.layout();
    for (int k = 0; layout && k < layout->count(); ++k) {
        QWidget *w = layout->itemAt(k)->widget();
        for (const auto &[standIn, button] : std::as_const(standIns))
            if (standIn == w)
                order << button;
    }
    // whatever the box left out keeps its place after the rest
    for (const auto &[standIn, button] : std::as_const(standIns))
        if (!order.contains(button))
            order << button;
    if (direction == Qt::RightToLeft)
        std::reverse(order.begin(), order.end());
    return order;
}
