#include "DialogFrame.h"

#include "Look.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

DialogFrame::DialogFrame(int clientWidth, int clientHeight, int helpContext, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_helpContext(helpContext),
      m_reportError(&DialogFrame::showErrorBox)
{
    setModal(true);
    setFont(dialogFont());
    setFixedSize(clientWidth, clientHeight);
}

void DialogFrame::setErrorReporter(ErrorReporter reporter)
{
    m_reportError = reporter ? std::move(reporter) : ErrorReporter(&DialogFrame::showErrorBox);
}

QFont DialogFrame::dialogFont()
{
    return Look::windowFont();
}

QString DialogFrame::withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void DialogFrame::showErrorBox(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorvel"), withFullStop(message),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DialogFrame::askYesNo(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox question(icon, caption, text, QMessageBox::NoButton, parent);
    question.setTextFormat(Qt::PlainText);
    QPushButton *yes = question.addButton(tr("&Yes"), QMessageBox::YesRole);
    QPushButton *no = question.addButton(tr("&No"), QMessageBox::NoRole);
    question.setDefaultButton(yes);
    question.setEscapeButton(no);
    question.exec();
    return question.clickedButton() == yes;
}

QPushButton *DialogFrame::addOkButton(const QRect &place)
{
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(place);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    return ok;
}

QPushButton *DialogFrame::addCancelButton(const QRect &place)
{
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(place);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return cancel;
}

QLabel *DialogFrame::placeLabel(const QString &text, QWidget *parent, int x, int y, int width, int height,
                                bool wordWrap)
{
    auto *label = new QLabel(parent);
    label->setGeometry(x, y, width, height);
    label->setWordWrap(wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLabelText(label, text);
    return label;
}

void DialogFrame::setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    if (!label->wordWrap())
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

void DialogFrame::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        centreOnScreen();
    QDialog::showEvent(event);
}

void DialogFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(helpTopicNow());
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogFrame::centreOnScreen()
{
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // the frame is centred; its size is the client's until the window system tells its margins
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}
