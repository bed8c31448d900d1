// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen wide enough for every size but too short for most
// of them (1000 x 300, see short-screen.json): a stored size that does not
// fit comes down until the whole window fits, in height as much as in width;
// the stored size stays for a larger screen, and a size the player picks
// afterwards is the one stored.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "MainMenu.h"

#include <QAction>
#include <QFile>
#include <QScreen>
#include <QSettings>

class TestShortScreen : public QObject
{
    Q_OBJECT

private slots:
    void aStoredSizeTooTallComesDownToFit();
};

namespace {

void storeSize(Rig &rig, int percent)
{
    QSettings file(rig.storeFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("Size"), percent);
}

QString storedSize(const Rig &rig)
{
    return QSettings(rig.storeFile(), QSettings::IniFormat).value(QStringLiteral("Size")).toString();
}

} // namespace

void TestShortScreen::aStoredSizeTooTallComesDownToFit()
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(room.size(), QSize(1000, 300));

    Rig rig;
    storeSize(rig, 300);
    rig.start();
    const QSize shown = rig.window->frameGeometry().size();
    QVERIFY2(shown.width() <= room.width() && shown.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 at ×%3").arg(shown.width()).arg(shown.height()).arg(rig.window->zoom())));
    QVERIFY(rig.window->zoom() < 3);
    rig.window->close();
    QCOMPARE(storedSize(rig), QStringLiteral("300"));

    // at the next start the player picks a size of their own
    Rig again;
    QFile::remove(again.storeFile());
    QVERIFY(QFile::copy(rig.storeFile(), again.storeFile()));
    again.start();
    QCOMPARE(again.window->zoom(), rig.window->zoom());
    again.window->menu()->sizeActions.at(1)->trigger();
    QCOMPARE(again.window->zoom(), 1.5);
    again.window->close();
    QCOMPARE(storedSize(again), QStringLiteral("150"));
}

QUORVEL_TEST_CLASS(TestShortScreen)
#include "ShortScreenTest.moc"
