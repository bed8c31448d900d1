// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

// Lets a screen reader read, select and edit a line edit through Qt's accessible text interfaces.
// Reading goes through shownText, which gives the text only in normal echo mode, so the count, the
// pieces and the character rectangles all treat a hidden password as empty text. Inserting and
// deleting are both cases of replaceText, which holds the guards for editing. Offsets count
// QString units from 0, and an end offset is one past the last character. No state is kept here:
// each call asks the widget afresh.
LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QAccessibleInterface *LineEditAccessible::create(const QString &className, QObject *object)
{
    // Null leaves the object to the other factories.
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    // the class name is the object's own or one it derives from: it is a
    // line edit, the program's own or a spin box's or a combo box's
    return new LineEditAccessible(static_cast<QLineEdit *>(object));
}

QLineEdit *LineEditAccessible::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::shownText() const
{
    // Any echo mode but Normal counts as hidden, so not even the length gets out through
    // characterCount.
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shownText();
    QString text = QAccessibleWidget::text(t);
    // A box without a name of its own is announced by its placeholder.
    if (t == QAccessible::Name && text.isEmpty())
        text = edit()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Only the value is the line edit's text; names and descriptions stay with the base class.
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!edit()->isReadOnly())
        edit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    if (edit()->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast must come before the turn into void*: with several bases, each interface lies at
    // its own address within the object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit has one selection at most, so adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // no attributes anywhere: one run over the whole text
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QString text = shownText();
    // The offset just past the last character has no rectangle either.
    if (offset < 0 || offset >= text.size())
        return QRect();
    const QFontMetrics metrics(edit()->font());
    // where the text begins inside the frame; a text scrolled sideways is
    // not followed
    const QRect inside = edit()->contentsRect().marginsRemoved(edit()->textMargins());
    const int x = inside.left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const int width = metrics.horizontalAdvance(text.at(offset));
    // Centred by height: 21 pixels inside with a font 13 high puts the top 4 pixels down.
    const QRect local(x, inside.top() + (inside.height() - metrics.height()) / 2, width, metrics.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    // The point comes in screen coordinates, while the line edit wants its own.
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + edit()->selectionLength();
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString text = shownText();
    const int start = std::clamp(startOffset, 0, int(text.size()));
    // A negative end means the end of the text: for "hello", 1 and -1 give "ello". An end before
    // the start gives an empty string.
    const int end = endOffset < 0 ? int(text.size()) : std::clamp(endOffset, start, int(text.size()));
    return text.mid(start, end - start);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    if (boundaryType != QAccessible::WordBoundary && boundaryType != QAccessible::SentenceBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    // Words and sentences are found here: Qt's own search never returns at
    // the end of the text, nor where the text begins with something that is
    // no word ("/home").
    const QString text = shownText();
    const int count = int(text.size());
    // The interface's special offsets: -2 stands for the cursor and -1 for the end of the text.
    // They are resolved before the range check, which would refuse them.
    if (offset == -2)
        offset = cursorPosition();
    if (offset == -1)
        offset = count;
    *startOffset = *endOffset = -1;
    if (count == 0 || offset < 0 || offset > count)
        return QString();
    // at the end, the last word or sentence
    offset = std::min(offset, count - 1);
    const QTextBoundaryFinder::BoundaryReasons edges = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(
        boundaryType == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, text);
    // the piece begins where a word (or the space after it) begins at or
    // before the offset, and ends where the next one begins
    finder.setPosition(offset);
    int start = offset;
    // In "ab cd", offset 4 steps back to 3, where "cd" begins; offset 2 is an edge already and
    // stays. With no boundary left the finder gives -1, which becomes 0 and ends the loop.
    while (start > 0 && !(finder.boundaryReasons() & edges))
        start = std::max(int(finder.toPreviousBoundary()), 0);
    finder.setPosition(start);
    int end = start;
    // Steps at least once, since start may itself be an edge. From 2 in "ab cd" it stops at 3, so
    // the space is a piece of its own.
    do
        end = int(finder.toNextBoundary());
    while (end > 0 && end < count && !(finder.boundaryReasons() & edges));
    // The finder gives -1 when no boundary follows; the piece then runs to the end of the text.
    if (end <= start || end > count)
        end = count;
    *startOffset = start;
    *endOffset = end;
    return text.mid(start, end - start);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // QLineEdit takes a length, not an end: 2 to 5 becomes start 2, length 3.
    edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(shownText().size());
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The line edit scrolls to keep its cursor in view. The start is visited last, so that it is
    // what stays visible, and the cursor is left there.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    // An empty range removes nothing; an offset past the end appends.
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // A hidden text is refused as well, since offsets into it mean nothing to a reader that sees
    // it as empty.
    if (edit()->isReadOnly() || edit()->echoMode() != QLineEdit::Normal)
        return;
    QString now = edit()->text();
    const int start = std::clamp(startOffset, 0, int(now.size()));
    // Clamped from start up, so the length is never negative: "abcd" with 1, 3 and "X" becomes
    // "aXd".
    const int end = std::clamp(endOffset, start, int(now.size()));
    now.replace(start, end - start, text);
    edit()->setText(now);
}
