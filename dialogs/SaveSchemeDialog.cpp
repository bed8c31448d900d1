// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveSchemeDialog.h"

#include "HelpTopics.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

SaveSchemeDialog::SaveSchemeDialog(QWidget *parent)
    : DialogFrame(std::max(148, captionWidth(tr("Save setup scheme"))), 78, HelpTopic::SetupSchemes, parent)
{
    //: the title of the small dialog that names a setup scheme, opened by "Save as..." in Game Setup
    setWindowTitle(tr("Save setup scheme"));
    // as wide as its caption needs, the box and the buttons stretching with it
    const int w = minimumWidth();

    //: the label above the box of the scheme's name
    QLabel *nameLabel = placeLabel(tr("Save this setup scheme as..."), this, 4, 8, w - 12, 13);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));

    m_nameBox = new QComboBox(this);
    m_nameBox->setObjectName(QStringLiteral("nameBox"));
    m_nameBox->setGeometry(4, 28, w - 11, 21);
    m_nameBox->setEditable(true);
    // the name is taken exactly as typed: no completion that could change its letter case
    m_nameBox->setCompleter(nullptr);
    m_nameBox->setInsertPolicy(QComboBox::NoInsert);
    // the label names the box for a screen reader, and the box's own text
    // field, which takes the focus
    nameLabel->setBuddy(m_nameBox);
    m_nameBox->lineEdit()->setAccessibleName(nameLabel->text());

    m_okButton = addOkButton(QRect(w - 116, 54, 53, 21));
    m_cancelButton = addCancelButton(QRect(w - 60, 54, 53, 21));

    setTabOrder(m_nameBox, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
}

void SaveSchemeDialog::setSchemeNames(const QStringList &names)
{
    m_schemeNames = names;
}

void SaveSchemeDialog::setName(const QString &name)
{
    m_nameBox->setEditText(name);
}

QString SaveSchemeDialog::name() const
{
    return m_nameBox->currentText();
}

void SaveSchemeDialog::fillNames()
{
    const QString kept = name();
    m_nameBox->clear();
    m_nameBox->addItems(m_schemeNames);
    m_nameBox->setCurrentIndex(-1);
    m_nameBox->setEditText(kept);
}

void SaveSchemeDialog::showEvent(QShowEvent *event)
{
    DialogFrame::showEvent(event);
    if (!event->spontaneous()) {
        fillNames();
        m_nameBox->setFocus();
        m_nameBox->lineEdit()->selectAll();
    }
}
