// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinBoxAccessible.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

// Lets assistive technology read and operate a spin box both as a number and as editable text.
// Value requests go to the box itself, through its properties and its step functions, while text,
// cursor, selection and editing requests are passed on to the accessible interface of the line
// edit inside it. That interface is looked up anew for each request and not stored; when it cannot
// be had, queries return a neutral result and changes do nothing. Whatever is not handled here
// goes to the general widget interface.
SpinBoxAccessible::SpinBoxAccessible(QAbstractSpinBox *box)
    : QAccessibleWidget(box, QAccessible::SpinBox)
{
}

// Returns null for other class names, so that Qt can go on to another factory or class name. The
// new interface is handed to the caller.
QAccessibleInterface *SpinBoxAccessible::create(const QString &className, QObject *object)
{
    // the class name is the object's own or one it derives from: it is a spin box
    if (className != QLatin1String("QSpinBox") && className != QLatin1String("QDoubleSpinBox"))
        return nullptr;
    return new SpinBoxAccessible(static_cast<QAbstractSpinBox *>(object));
}

// The cast holds because the constructor accepts nothing but a spin box.
QAbstractSpinBox *SpinBoxAccessible::box() const
{
    return static_cast<QAbstractSpinBox *>(widget());
}

QAccessibleInterface *SpinBoxAccessible::line() const
{
    // the box's one line edit is a direct child of it
    auto *edit = box()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    // Qt creates the edit's interface on the first query and returns the registered one
    // afterwards.
    return edit ? QAccessible::queryAccessibleInterface(edit) : nullptr;
}

// Null when either the edit or its text interface is missing, so callers need just one check.
QAccessibleTextInterface *SpinBoxAccessible::lineText() const
{
    QAccessibleInterface *iface = line();
    return iface ? iface->textInterface() : nullptr;
}

// The counterpart of lineText() for the functions that change text.
QAccessibleEditableTextInterface *SpinBoxAccessible::lineEditable() const
{
    QAccessibleInterface *iface = line();
    return iface ? iface->editableTextInterface() : nullptr;
}

QString SpinBoxAccessible::text(QAccessible::Text t) const
{
    // The text as shown, with prefix and suffix: a box at 50 with the suffix " %" gives "50 %"
    // here, whereas currentValue() gives the bare number 50.
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void SpinBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The value is written through the edit, as if it were typed text; without an edit the request
    // is dropped.
    if (QAccessibleInterface *iface = line())
        iface->setText(t, text);
}

void *SpinBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Each interface is a separate base class with its own address inside the object, so each
    // needs its own cast before it becomes a void pointer.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList SpinBoxAccessible::actionNames() const
{
    // The two step actions are added to those of the widget, and doAction must recognise the same
    // names.
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
}

void SpinBoxAccessible::doAction(const QString &actionName)
{
    // stepUp and stepDown keep to the box's range and its wrapping setting, so no limits are
    // checked here.
    if (actionName == increaseAction())
        box()->stepUp();
    else if (actionName == decreaseAction())
        box()->stepDown();
    else
        QAccessibleWidget::doAction(actionName);
}

QVariant SpinBoxAccessible::currentValue() const
{
    // Read by property name because the common base class has no value function; this way one
    // class serves whole-number and decimal boxes, and the variant carries the right type.
    return box()->property("value");
}

void SpinBoxAccessible::setCurrentValue(const QVariant &value)
{
    // The property's setter converts the variant to the box's number type and limits it to the
    // range: 150 in a box from 0 to 100 becomes 100.
    box()->setProperty("value", value);
}

QVariant SpinBoxAccessible::maximumValue() const
{
    return box()->property("maximum");
}

QVariant SpinBoxAccessible::minimumValue() const
{
    return box()->property("minimum");
}

QVariant SpinBoxAccessible::minimumStepSize() const
{
    // The step is a property of the two concrete box classes too, hence the lookup by name.
    return box()->property("singleStep");
}

void SpinBoxAccessible::addSelection(int startOffset, int endOffset)
{
    if (QAccessibleTextInterface *text = lineText())
        text->addSelection(startOffset, endOffset);
}

QString SpinBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Both offsets are written on either path, so the caller does not read unset variables.
    if (QAccessibleTextInterface *text = lineText())
        return text->attributes(offset, startOffset, endOffset);
    *startOffset = *endOffset = 0;
    return QString();
}

int SpinBoxAccessible::cursorPosition() const
{
    QAccessibleTextInterface *text = lineText();
    // With no text interface there is no text, and position 0 is the one place a cursor could be.
    return text ? text->cursorPosition() : 0;
}

QRect SpinBoxAccessible::characterRect(int offset) const
{
    QAccessibleTextInterface *text = lineText();
    return text ? text->characterRect(offset) : QRect();
}

int SpinBoxAccessible::selectionCount() const
{
    QAccessibleTextInterface *text = lineText();
    return text ? text->selectionCount() : 0;
}

int SpinBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    QAccessibleTextInterface *text = lineText();
    // -1 says that no character lies at the point; 0 would name the first one.
    return text ? text->offsetAtPoint(point) : -1;
}

// The offsets are cleared before the call, so they hold an empty range if there is no edit to ask.
void SpinBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (QAccessibleTextInterface *text = lineText())
        text->selection(selectionIndex, startOffset, endOffset);
}

QString SpinBoxAccessible::text(int startOffset, int endOffset) const
{
    QAccessibleTextInterface *text = lineText();
    return text ? text->text(startOffset, endOffset) : QString();
}

// This and the next two functions preset both offsets to -1, which marks that no piece of text was
// found, and the edit's interface then overwrites them.
QString SpinBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    QAccessibleTextInterface *text = lineText();
    return text ? text->textBeforeOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString SpinBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    QAccessibleTextInterface *text = lineText();
    return text ? text->textAfterOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString SpinBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    *startOffset = *endOffset = -1;
    QAccessibleTextInterface *text = lineText();
    return text ? text->textAtOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

// Selections belong to the edit alone; the box keeps no copy that would need updating.
void SpinBoxAccessible::removeSelection(int selectionIndex)
{
    if (QAccessibleTextInterface *text = lineText())
        text->removeSelection(selectionIndex);
}

void SpinBoxAccessible::setCursorPosition(int position)
{
    if (QAccessibleTextInterface *text = lineText())
        text->setCursorPosition(position);
}

void SpinBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (QAccessibleTextInterface *text = lineText())
        text->setSelection(selectionIndex, startOffset, endOffset);
}

// Counts the edit's whole text, prefix and suffix included: "50 %" has 4 characters. Offsets in
// the other text functions count the same way.
int SpinBoxAccessible::characterCount() const
{
    QAccessibleTextInterface *text = lineText();
    return text ? text->characterCount() : 0;
}

void SpinBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    if (QAccessibleTextInterface *text = lineText())
        text->scrollToSubstring(startIndex, endIndex);
}

// Editing goes through the editable interface, not the plain text one, which offers no way to
// change characters.
void SpinBoxAccessible::deleteText(int startOffset, int endOffset)
{
    if (QAccessibleEditableTextInterface *text = lineEditable())
        text->deleteText(startOffset, endOffset);
}

// The offset includes a prefix: in "$50", offset 0 lies before the sign and the digits start at 1.
void SpinBoxAccessible::insertText(int offset, const QString &text)
{
    if (QAccessibleEditableTextInterface *edit = lineEditable())
        edit->insertText(offset, text);
}

// Handed over as one replacement, so the edit's interface decides how the old range gives way to
// the new text.
void SpinBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (QAccessibleEditableTextInterface *edit = lineEditable())
        edit->replaceText(startOffset, endOffset, text);
}
