/*
 * Asks for a scheme name in an editable combo box. The caller sets the names and the proposed text
 * first; showing the dialog moves the names into the drop-down, and name() gives back the text of
 * the box.
 */
#include "TForm3.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
constexpr int HelpSetup = 45;
}

TForm3::TForm3(QWidget *parent) : DialogFrame(148, 78, HelpSetup, parent)
{
    setWindowTitle(QStringLiteral("Save setup scheme"));

    Label1 = placeLabel(QStringLiteral("Save this setup scheme as..."), this, 4, 8, 136, 13);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(4, 28, 137, 21);
    ComboBox1->setEditable(true);
    // the name is taken exactly as typed: no completion that could change its letter case
    ComboBox1->setCompleter(nullptr);
    // Enter would otherwise add the typed text to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);

    Button1 = addOkButton(QRect(32, 54, 53, 21));
    Button2 = addCancelButton(QRect(88, 54, 53, 21));

    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, Button2);
}

void TForm3::setSchemeNames(const QStringList &names)
{
    m_schemeNames = names;
}

void TForm3::setName(const QString &name)
{
    ComboBox1->setEditText(name);
}

QString TForm3::name() const
{
    return ComboBox1->currentText();
}

void TForm3::FormShow()
{
    // Clearing the combo box also empties its text, and adding items to an empty one selects the
    // first, so the name is kept aside and put back last.
    const QString kept = name();
    ComboBox1->clear();
    ComboBox1->addItems(m_schemeNames);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(kept);
}

void TForm3::showEvent(QShowEvent *event)
{
    DialogFrame::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
        ComboBox1->setFocus();
        ComboBox1->lineEdit()->selectAll();
    }
}
