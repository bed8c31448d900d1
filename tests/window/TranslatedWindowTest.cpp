// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the language the environment asks for, as the program
// loads it at start: its texts fit their panels, every menu keeps its access
// keys apart, and the names that are not texts stay as they are.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "HelpViewer.h"
#include "MainMenu.h"
#include "SavedGameFile.h"
#include "Translations.h"

#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

class TestTranslatedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelTextsFit();
    void accessKeysUniqueInEachMenu();
    void captionIsTheProgramsName();
    void savedGameErrorsPauseAndHelpSpeakTheLanguage();
};

namespace {

QStringList clippedLabels(QWidget *panels)
{
    QStringList clipped;
    for (QLabel *label : panels->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics fm(label->font());
        if (fm.horizontalAdvance(label->text()) > label->width())
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
    }
    return clipped;
}

QChar accessKey(const QString &text)
{
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1).toLower() : QChar();
}

} // namespace

void TestTranslatedWindow::initTestCase()
{
    const QString language = loadTranslations(QStringLiteral(QUORVEL_RUNTIME_DIR));
    const QString wanted = qEnvironmentVariable("QUORVEL_TEST_LANGUAGE");
    if (!wanted.isEmpty())
        QCOMPARE(language, wanted);
}

// The widest setup, the best result and the bonus all fit the width of
// their panels.
void TestTranslatedWindow::panelTextsFit()
{
    Rig rig;
    rig.start();
    StatusPanels *panels = rig.window->panels();
    panels->showSetup(10, 10, 8, 5, 10);
    panels->ShowScore(99999);
    panels->ShowBestResult(99999);
    QStringList clipped = clippedLabels(panels);
    panels->ShowBonus(9999);
    clipped << clippedLabels(panels);
    panels->endBonus(99999);
    clipped << clippedLabels(panels);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    if (qEnvironmentVariable("QUORVEL_TEST_LANGUAGE") == QStringLiteral("de"))
        QCOMPARE(panels->setupSizeLabel()->text(), QStringLiteral("10x10 / 8 Farben"));
}

// Within the menu bar and within each menu no two entries share an access
// key, also while the game is paused and the pause entry reads "Resume play".
void TestTranslatedWindow::accessKeysUniqueInEachMenu()
{
    Rig rig;
    rig.start();
    MainMenu *menu = rig.window->menu();
    auto texts = [](const QList<QAction *> &actions) {
        QStringList entries;
        for (QAction *a : actions)
            if (!a->isSeparator())
                entries << a->text();
        return entries;
    };
    QList<QStringList> groups{texts(rig.window->menuBar()->actions()), texts(menu->optionsMenu->actions()),
                              texts(menu->helpMenu->actions()), texts(menu->gameMenu->actions()),
                              texts(menu->ballSetMenu->actions())};
    const QString pause = menu->pauseAction->text();
    menu->pauseAction->trigger();
    QVERIFY(menu->pauseAction->text() != pause);
    groups << texts(menu->gameMenu->actions());
    for (const QStringList &entries : groups) {
        QMap<QChar, QString> keys;
        for (const QString &text : entries) {
            const QChar key = accessKey(text);
            QVERIFY2(!key.isNull(), qPrintable(text));
            QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + QStringLiteral(" / ") + text));
            keys.insert(key, text);
        }
    }
}

// The window's caption is the program's name in every language.
void TestTranslatedWindow::captionIsTheProgramsName()
{
    Rig rig;
    rig.start();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Quorvel"));
}

// A damaged saved game is refused in the program's language, with the bytes
// it cannot show written as escapes; the paused board and the help speak it
// too.
void TestTranslatedWindow::savedGameErrorsPauseAndHelpSpeakTheLanguage()
{
    const QString language = qEnvironmentVariable("QUORVEL_TEST_LANGUAGE");
    const QString help = HelpViewer::helpFileIn(QStringLiteral(QUORVEL_RUNTIME_DIR "/"), programLanguage());
    QVERIFY2(help.endsWith(language.isEmpty() ? QStringLiteral("/Quorv.html") : QStringLiteral("/Quorv_%1.html").arg(language)),
             qPrintable(help));
    // the texts below are known word for word in English and German
    if (!language.isEmpty() && language != QStringLiteral("de"))
        return;
    const bool german = language == QStringLiteral("de");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto refusal = [&](const QByteArray &bytes) {
        const QString path = dir.filePath(QStringLiteral("bad.qvs"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("(not written)");
        file.write(bytes);
        file.close();
        try {
            loadSavedGame(path);
        } catch (const SavedGameError &e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(loaded)");
    };
    QCOMPARE(refusal("garbage\x01\xff\r\n"),
             german ? QStringLiteral("'garbage\\x01\\xFF' ist keine gültige ganze Zahl")
                    : QStringLiteral("'garbage\\x01\\xFF' is not a valid integer value"));
    QCOMPARE(refusal("0\r\n0\r\n-1\r\n9\r\n12\r\n"),
             german ? QStringLiteral("Die Spielfeldbreite 12 liegt außerhalb des erlaubten Bereichs (3 bis 10)")
                    : QStringLiteral("Board width 12 is out of range (3 to 10)"));
    QCOMPARE(refusal("0\r\n0\r\n"), german ? QStringLiteral("Das gespeicherte Spiel endet nach 2 Zeilen zu früh")
                                              : QStringLiteral("List index out of bounds (2)"));
    QCOMPARE(QCoreApplication::translate("BoardView", "Paused"),
             german ? QStringLiteral("Pause") : QStringLiteral("Paused"));
}

QUORVEL_TEST_CLASS(TestTranslatedWindow)
#include "TranslatedWindowTest.moc"
