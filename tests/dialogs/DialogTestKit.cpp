// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestKit.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QtMath>

#include "Translations.h"

#include "EngineTestAccess.h"
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>

// Helpers for the dialog tests: a settings store in a file of its own beside an engine whose state
// can be set directly, and functions that act as the user would. ModalAnswer polls on a timer
// because a modal dialog blocks the test's own code while its event loop still delivers timer
// events. The object must therefore exist before the dialog is opened.
StoreAndEngine::StoreAndEngine()
    : store(std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("Quorvel.ini")))),
      engine(hooks, random, clock)
{
}

// The last four bytes-or-counts follow the order put, get, colours, balls. Put, get and colours
// are narrowed to 8 bits, so they must lie within 0 to 255; 256 would become 0.
void StoreAndEngine::setSetup(int width, int height, int put, int get, int colors, int initBalls)
{
    testState(engine).BWidth = width;
    testState(engine).BHeight = height;
    testState(engine).NPut = static_cast<uint8_t>(put);
    testState(engine).NGet = static_cast<uint8_t>(get);
    testState(engine).NColors = static_cast<uint8_t>(colors);
    testState(engine).InitBalls = initBalls;
}

void StoreAndEngine::writeScheme(int n, const QString &name, int width, int height, int get, int put, int colors,
                                 int initBalls)
{
    const QString section = QStringLiteral("Setup%1").arg(n);
    store->WriteText(section, QStringLiteral("Name"), name);
    store->WriteInteger(section, QStringLiteral("Width"), width);
    store->WriteInteger(section, QStringLiteral("Height"), height);
    store->WriteInteger(section, QStringLiteral("Get"), get);
    store->WriteInteger(section, QStringLiteral("Put"), put);
    store->WriteInteger(section, QStringLiteral("Colors"), colors);
    store->WriteInteger(section, QStringLiteral("InitBalls"), initBalls);
}

// With 500 polls 10 milliseconds apart, a window has about five seconds to appear, be answered and
// close.
ModalAnswer::ModalAnswer(std::function<bool(QWidget *)> tryAnswer)
    : m_tryAnswer(std::move(tryAnswer)), m_pollsLeft(500)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
    m_timer.start(10);
}

void ModalAnswer::poll()
{
    // While tryAnswer returns false the window is offered again at the next poll, so an answer can
    // wait for a control to be ready. Once it returns true it is not called again.
    if (!m_seen) {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && m_tryAnswer(modal)) {
            m_seen = true;
            m_answered = modal;
        }
    }
    if (m_seen && (!m_answered || !m_answered->isVisible())) {
        m_timer.stop();
        return;
    }
    if (--m_pollsLeft > 0)
        return;
    // nothing came to answer, or the answer left its window open: close what is
    // open so that the test fails instead of hanging
    m_timer.stop();
    m_stuck = true;
    while (QWidget *stuck = QApplication::activeModalWidget()) {
        qWarning("closing a modal window left open: %s", stuck->metaObject()->className());
        stuck->close();
        // A window that refuses to close stays the active one, and without this the loop would
        // never end.
        if (QApplication::activeModalWidget() == stuck)
            break;
    }
}

void typeFileName(QFileDialog *dialog, const QString &name)
{
    // the proposed file stands selected in the list until the typing reaches it
    if (auto *list = dialog->findChild<QListView *>(QStringLiteral("listView")))
        list->selectionModel()->clearSelection();
    auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // A failure here returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY(box);
    box->setText(name);
}

void typeInto(QSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

void clickArrows(QSpinBox *box, int times)
{
    // where the style draws the arrow, as a player's pointer finds it
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_All;
    option.frame = true;
    option.buttonSymbols = box->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QStyle::SubControl arrow = times >= 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    const QPoint at = box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box).center();
    for (int i = 0; i < std::abs(times); ++i)
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
}

bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

QString loadProgramTranslations()
{
    return loadTranslations(QStringLiteral(QUORVEL_RUNTIME_DIR));
}

static QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Texts that do not fit their control, as "name: text". At a zoom, a
// single-line text's height is that of its ink: a font's line grows faster
// than its size.
QStringList clippedTexts(QWidget *dialog, qreal zoom)
{
    QStringList clipped;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        const QString text = withoutAccessKey(label->text());
        const QFontMetrics fm(label->font());
        const int height = zoom == 1 ? fm.height() : fm.tightBoundingRect(text).height();
        // a line is as tall as it is laid out: taller than its own font's
        // height where a fallback font (a CJK face) draws some of it
        const int lineHeight = text.isEmpty() || !label->pixmap().isNull() ? 0 : label->sizeHint().height();
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : fm.horizontalAdvance(text) <= label->width() && height <= label->height() + 1
                                                  && lineHeight <= label->height();
        if (!fits)
            clipped << label->objectName() + QStringLiteral(": ") + text;
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        const QFontMetrics fm(button->font());
        if (fm.horizontalAdvance(withoutAccessKey(button->text())) + 8 > button->width())
            clipped << QStringLiteral("button: ") + button->text();
    }
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>()) {
        const QFontMetrics fm(box->font());
        if (fm.horizontalAdvance(box->title()) + 16 > box->width())
            clipped << QStringLiteral("group: ") + box->title();
    }
    return clipped;
}

// The part of a control that its content takes: a label's text, wrapped or not.
static QRect inkRect(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QFontMetrics fm(label->font());
        if (label->wordWrap())
            return QRect(label->pos(), QSize(label->width(), label->heightForWidth(label->width())));
        // where the text stands in its box: at its left, its right (a left
        // alignment right to left) or its centre
        const int advance = fm.horizontalAdvance(withoutAccessKey(label->text()));
        const Qt::Alignment shown = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        int x = label->x();
        if (shown & Qt::AlignRight)
            x = label->x() + label->width() - advance;
        else if (shown & Qt::AlignHCenter)
            x = label->x() + (label->width() - advance) / 2;
        return QRect(QPoint(x, label->y()), QSize(advance, fm.height()));
    }
    return w->geometry();
}

// Whether a single-line text ends (or, mirrored, begins) at or over a box
// or a button beside it in its row, with not a pixel between.
static bool touchesItsBox(QWidget *text, QWidget *box, qreal zoom)
{
    auto *label = qobject_cast<QLabel *>(text);
    if (!label || label->wordWrap() || !label->pixmap().isNull() || withoutAccessKey(label->text()).isEmpty()
        || !(qobject_cast<QAbstractButton *>(box) || qobject_cast<QAbstractSpinBox *>(box)
             || qobject_cast<QComboBox *>(box) || qobject_cast<QLineEdit *>(box) || qobject_cast<QAbstractSlider *>(box))
        || !box->isVisibleTo(box->window()))
        return false;
    const QRect ink = inkRect(label);
    const QRect other = box->geometry();
    if (ink.top() > other.bottom() || other.top() > ink.bottom())
        return false;
    const int gap = qFloor(zoom);
    if (ink.center().x() < other.center().x())
        return other.left() - ink.right() - 1 < gap;
    return ink.left() - other.right() - 1 < gap;
}

// Controls of one parent that run into each other, as "a / b"; zoom: the
// size the dialog is shown at.
QStringList overlaps(QWidget *parent, qreal zoom)
{
    QStringList found;
    QList<QWidget *> controls;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            controls << w;
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            // a button laid on a box's border by one pixel of the layout is
            // part of the design
            const QRect common = inkRect(controls[i]).intersected(inkRect(controls[j]));
            const int slack = qCeil(zoom);
            if (common.width() > slack && common.height() > slack)
                found << controls[i]->objectName() + " / " + controls[j]->objectName();
            else if (touchesItsBox(controls[i], controls[j], zoom) || touchesItsBox(controls[j], controls[i], zoom))
                found << controls[i]->objectName() + " touches " + controls[j]->objectName();
        }
        if (!QRect(QPoint(0, 0), parent->size()).contains(inkRect(controls[i])))
            found << controls[i]->objectName() + " leaves its parent";
        // the parts of a text box (viewport, scroll bars) are laid out by Qt itself
        if (!qobject_cast<QAbstractScrollArea *>(controls[i]))
            found << overlaps(controls[i], zoom);
    }
    return found;
}

// Names every control after its member, for readable failures.
void nameControls(QWidget *dialog)
{
    int n = 0;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            w->setObjectName(QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className())).arg(
                qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : QString::number(n++)));
    }
}

