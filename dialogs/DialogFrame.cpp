// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFrame.h"

#include "Look.h"
#include "WindowZoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

// Centres a window's frame over its parent's window, within that window's
// screen (on the primary screen without a parent, or while the parent is
// hidden); its size is the client's until the window system tells its margins.
void centreOverParent(QWidget *window)
{
    QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    const QPoint centre = parent && parent->isVisible() ? parent->frameGeometry().center() : area.center();
    QPoint at(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2);
    // wholly on the screen where it fits
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    window->move(at);
}

// A message box that opens centred over its window, as the dialogs do, and
// hands the keyboard back to its window when it closes.
class CentredMessageBox : public QMessageBox
{
public:
    CentredMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                      QWidget *parent)
        : QMessageBox(icon, title, text, buttons, parent)
    {
        const qreal zoom = WindowZoom::program();
        WindowZoom::apply(this, zoom);
        if (zoom == 1)
            return;
        // the icon fetched again at the zoomed size
        setIcon(icon);
    }

protected:
    void hideEvent(QHideEvent *event) override
    {
        QMessageBox::hideEvent(event);
        DialogFrame::reactivateParent(this);
    }

    void showEvent(QShowEvent *event) override
    {
        // The box wraps its text at a width of its own in pixels, whatever
        // the font: at a zoom the text may be as wide as at x1, zoom times.
        const qreal zoom = WindowZoom::of(this);
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (zoom != 1 && label && !event->spontaneous()) {
            int widest = 0;
            for (const QString &line : text().split(QLatin1Char('\n')))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            // and no wider than the box may grow (the screen's width less
            // 480, 1000 at most), beside its icon
            const QScreen *screen = this->screen();
            const int boxLimit = std::min(screen ? screen->availableGeometry().width() - 480 : 1000, 1000);
            const int room = boxLimit - iconPixmap().deviceIndependentSize().toSize().width() - qRound(60 * zoom);
            label->setMinimumWidth(std::max(0, std::min({widest + 2, qRound(500 * zoom), room})));
        }
        // the box takes its size as it is shown, before it is placed
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            centreOverParent(this);
    }
};

} // namespace

DialogFrame::DialogFrame(int clientWidth, int clientHeight, int helpContext, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_layout(this),
      m_clientSize(clientWidth, clientHeight),
      m_helpContext(helpContext)
{
    setModal(true);
    setFont(dialogFont());
    setFixedSize(clientWidth, clientHeight);
}

QFont DialogFrame::dialogFont()
{
    return Look::windowFont();
}

int DialogFrame::captionWidth(const QString &caption)
{
    const QFontMetrics title(Look::font(15, true));
    return title.horizontalAdvance(caption) + 4 * 24 + 2 * 12;
}

QString DialogFrame::withFullStop(const QString &message)
{
    if (message.isEmpty())
        return message;
    // the sentence marks of other scripts ("。", "؟") end a sentence as "." does
    const QChar last = message.back();
    if (last.unicode() > 0x7f && last.isPunct())
        return message;
    if (last > QLatin1Char('.'))
        //: the full stop added to an error message that ends without one; the language's own ("。" in Chinese)
        return message + tr(".");
    return message;
}

void DialogFrame::showErrorBox(QWidget *parent, const QString &message)
{
    CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Quorvel"), withFullStop(message),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DialogFrame::askYesNo(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    return ask(parent, icon, caption, text, true);
}

bool DialogFrame::askBeforeErasing(QWidget *parent, const QString &text)
{
    //: the title of a question asked before something is erased
    return ask(parent, QMessageBox::Question, tr("Confirm"), text, false);
}

bool DialogFrame::ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
                      bool yesByDefault)
{
    CentredMessageBox question(icon, caption, text, QMessageBox::NoButton, parent);
    question.setTextFormat(Qt::PlainText);
    //: a button of a question; & marks the access key
    QPushButton *yes = question.addButton(tr("&Yes"), QMessageBox::YesRole);
    //: a button of a question; & marks the access key
    QPushButton *no = question.addButton(tr("&No"), QMessageBox::NoRole);
    question.setDefaultButton(yesByDefault ? yes : no);
    question.setEscapeButton(no);
    question.exec();
    return question.clickedButton() == yes;
}

QPushButton *DialogFrame::addOkButton(const QRect &place)
{
    //: the button that confirms a dialog
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(place);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_layout.addRowButton(ok, QDialogButtonBox::AcceptRole);
    m_okButton = ok;
    return ok;
}

QPushButton *DialogFrame::addCancelButton(const QRect &place)
{
    //: the button that closes a dialog and leaves everything as it was
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(place);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_layout.addRowButton(cancel, QDialogButtonBox::RejectRole);
    m_hasCancel = true;
    return cancel;
}

void DialogFrame::addRowButton(QPushButton *button, QDialogButtonBox::ButtonRole role)
{
    m_layout.addRowButton(button, role);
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
    if (label->wordWrap())
        return;
    const int width = std::max(label->width(), label->sizeHint().width());
    // once laid out mirrored, it grows the way its text runs: towards the left
    if (label->property(GrowingLayout::MirroredProperty).toBool())
        label->move(label->x() + label->width() - width, label->y());
    label->resize(width, label->height());
}

void DialogFrame::relayout()
{
    const QSize before = size();
    setFixedSize(m_layout.arrange(m_clientSize, m_zoom));
    // a dialog that grew as it opened stays centred
    if (size() != before && isVisible())
        centreOverParent(this);
}

void DialogFrame::applyZoom(qreal zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    WindowZoom::scaleFixedLayout(this, m_clientSize, zoom);
    zoomChanged(zoom);
}

void DialogFrame::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // the places as built, before any zoom moves them
        m_layout.takeOwnPlaces();
        applyZoom(WindowZoom::program());
        relayout();
        centreOverParent(this);
    }
    QDialog::showEvent(event);
}

void DialogFrame::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    reactivateParent(this);
}

void DialogFrame::reactivateParent(QWidget *dialog)
{
    QWidget *parent = dialog->parentWidget();
    if (!parent)
        return;
    QWidget *window = parent->window();
    if (window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
}

void DialogFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(helpTopicNow());
        return;
    }
    // a dialog with nothing to cancel closes on Esc as its OK closes it
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !m_hasCancel && m_okButton) {
        if (m_okButton->isEnabled())
            m_okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
