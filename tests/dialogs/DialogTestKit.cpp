// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestKit.h"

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

StoreAndEngine::StoreAndEngine()
    : store(std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("Quorvel.ini")))),
      engine(hooks, random, clock)
{
}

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

ModalAnswer::ModalAnswer(std::function<bool(QWidget *)> tryAnswer)
    : m_tryAnswer(std::move(tryAnswer)), m_pollsLeft(500)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
    m_timer.start(10);
}

void ModalAnswer::poll()
{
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
