#pragma once

#include "DialogFrame.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QShowEvent;

// The "Save setup scheme" dialog: a name box into which the player types a
// name or picks one of the existing schemes' names.
class TForm3 : public DialogFrame
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    // The names that the drop-down list offers; taken each time the dialog opens.
    void setSchemeNames(const QStringList &names);
    // The text of the name box. A name set before opening stays in the box.
    void setName(const QString &name);
    QString name() const;

    // Fills the drop-down list with the scheme names, keeping the name in the box.
    void FormShow();

    QLabel *Label1;
    QComboBox *ComboBox1;
    QPushButton *Button1;
    QPushButton *Button2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList m_schemeNames;
};
