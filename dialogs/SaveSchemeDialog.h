// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"

#include <QStringList>

class QComboBox;
class QPushButton;
class QShowEvent;

// The "Save setup scheme" dialog: a name box into which the player types a
// name or picks one of the existing schemes' names.
class SaveSchemeDialog : public DialogFrame
{
    Q_OBJECT

public:
    explicit SaveSchemeDialog(QWidget *parent = nullptr);

    // The names that the drop-down list offers; taken each time the dialog opens.
    void setSchemeNames(const QStringList &names);
    // The text of the name box. A name set before opening stays in the box.
    void setName(const QString &name);
    QString name() const;

    // Fills the drop-down list with the scheme names, keeping the name in the box.
    void fillNames();

    QComboBox *nameBox() const { return m_nameBox; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList m_schemeNames;
    QComboBox *m_nameBox;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
