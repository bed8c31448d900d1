// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program keeps in its settings file, written through the
// program's own commands and read back with a plain INI reader by the stored
// names: the file's names and texts are a format that other copies of the
// program read, so no change of the code may change them.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "MainMenu.h"
#include <QSpinBox>
#include "SaveSchemeDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>

// Sets options, a scheme, a best result and a saved game through the window's menu and dialogs,
// closes the window, then reads the settings file and compares it with lists written out by hand.
// It is one long test whose halves depend on each other: each action in the first half sets a
// value expected in the second, so a changed step needs its expected value changed too. Each
// dialog's answer is set up before the action that opens the dialog. Names are compared as well as
// values, so a name too many fails just like a missing one.
class TestStoredNames : public QObject
{
    Q_OBJECT

private slots:
    void everyValueUnderItsStoredName();
};

namespace {

void setNumber(QSpinBox *box, int value)
{
    // Selecting the old number first makes the typed digits replace it; without that they would be
    // added to the text already in the box.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

} // namespace

void TestStoredNames::everyValueUnderItsStoredName()
{
    Rig rig;
    // the sounds and the music beside the program, so that both options are on
    const QDir built(QStringLiteral(QUORVEL_RUNTIME_DIR));
    for (const QString &name : built.entryList({QStringLiteral("Sound*.wav"), QStringLiteral("Clouds.mid")}))
        QVERIFY(QFile::copy(built.filePath(name), rig.program.filePath(name)));
    rig.start();
    // Music is expected as 0 and Sound as 1 further down, which takes both options being
    // available; otherwise the test ends here as skipped, before any stored value is compared.
    if (!rig.window->menu()->musicAction->isEnabled() || !rig.window->menu()->soundAction->isEnabled())
        QSKIP("no audio output or sound font here for the players");
    const QString music = rig.program.filePath(QStringLiteral("Clouds.mid"));

    // options: "Show next" and "Music" off, "Sound" stays on
    rig.window->menu()->showNextAction->trigger();
    rig.window->menu()->musicAction->trigger();
    rig.window->menu()->symbolsAction->trigger();
    rig.window->menu()->showPathAction->trigger();
    rig.window->menu()->sizeActions.at(2)->trigger(); // x2
    // The ball set is stored as its index, 2, while the size at the same index above is stored as
    // a percentage, 200.
    rig.window->menu()->ballSetActions.at(2)->trigger(); // shapes
    rig.session->setLastGameFile(rig.store.filePath(QStringLiteral("last.qvs")));
    rig.window->menu()->continueGameAction->trigger();

    // a game saved: its folder is kept
    const QString savedGame = rig.store.filePath(QStringLiteral("kept.qvs"));
    // Set up before the trigger, because the check for the saved file runs as soon as the trigger
    // returns, and the dialog has to be answered by then.
    whenShown<QFileDialog>([savedGame](QFileDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(savedGame);
        // QFileDialog makes accept() protected, while QDialog has it public; the call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog *>(d)->accept();
    });
    rig.window->menu()->saveAction->trigger();
    QVERIFY(QFile::exists(savedGame));

    // preferences: the music file and the speed, stored on OK
    whenShown<PreferencesDialog>([music](PreferencesDialog *d) {
        // The three sliders get different values, so that a mix-up of names would show: 30 is
        // expected under Anim Speed, 40 under Sound Volume and 65 under Music Volume.
        d->setMusicFile(music);
        d->speedSlider()->setValue(30);
        d->effectsVolumeSlider()->setValue(40);
        d->musicVolumeSlider()->setValue(65);
        d->okButton()->click();
    });
    rig.window->menu()->preferencesAction->trigger();

    // game setup: a scheme saved under a name, then the setup applied
    whenShown<GameSetupDialog>([](GameSetupDialog *d) {
        setNumber(d->widthBox(), 7);
        setNumber(d->heightBox(), 8);
        setNumber(d->putBox(), 4);
        setNumber(d->getBox(), 4);
        setNumber(d->colorsBox(), 7);
        setNumber(d->initialBox(), 10);
        // This answer is set up inside the outer one, since the second dialog opens from the click
        // on "save as" while the setup dialog is still open.
        whenShown<SaveSchemeDialog>([](SaveSchemeDialog *s) {
            s->nameBox()->setEditText(QStringLiteral("Tall"));
            s->okButton()->click();
        });
        d->saveAsButton()->click();
        d->okButton()->click();
    });
    rig.window->menu()->gameSetupAction->trigger();
    // The setup must be in force before the game ends, because the results are looked up in groups
    // named after it.
    QCOMPARE(rig.e().state().BWidth, 7);

    // a best result with a name
    testState(rig.e()).Score = 77;
    testState(rig.e()).Rank = 1;
    whenShown<BestResultsDialog>([](BestResultsDialog *d) {
        d->nameBox(1)->setText(QStringLiteral("Ann"));
        d->okButton()->click();
    });
    rig.session->GameOver();

    // Taken while the window is still open, to compare with Left and Top.
    const QPoint where = rig.window->pos();
    rig.window->close();

    QSettings file(rig.storeFile(), QSettings::IniFormat);
    // In the order that sort() gives, which is case-sensitive with capitals before small letters:
    // BWidth comes before Ball Set, and MIDI Music before Maximized. A new name has to go in at
    // its sorted place.
    const QStringList topNames{QStringLiteral("Anim Speed"), QStringLiteral("BHeight"),     QStringLiteral("BWidth"),
                               QStringLiteral("Ball Set"),   QStringLiteral("Continue Game"), QStringLiteral("Full Screen"),
                               QStringLiteral("InitBalls"),  QStringLiteral("Left"),        QStringLiteral("MIDI Music"),
                               QStringLiteral("Maximized"),
                               QStringLiteral("Music"),      QStringLiteral("Music Volume"), QStringLiteral("NColors"),     QStringLiteral("NGet"),
                               QStringLiteral("NPut"),       QStringLiteral("Saved Games Folder"),
                               QStringLiteral("Setup Scheme"), QStringLiteral("Show Next"), QStringLiteral("Show Path"),
                               QStringLiteral("Size"),       QStringLiteral("Sound"),      QStringLiteral("Sound Volume"),      QStringLiteral("Symbols"),     QStringLiteral("Tones"),
                               QStringLiteral("Top")};
    QStringList keys = file.childKeys();
    keys.sort();
    QCOMPARE(keys, topNames);
    // Full Screen and Maximized are missing here: for these two only the name is checked, not the
    // value.
    const std::pair<const char *, QString> top[] = {
        {"Anim Speed", "30"}, {"BHeight", "8"},   {"BWidth", "7"},    {"InitBalls", "10"},
        {"Ball Set", "2"},    {"Continue Game", "1"},
        {"Left", QString::number(where.x())},     {"MIDI Music", music},
        {"Music", "0"},       {"Music Volume", "65"}, {"NColors", "7"},   {"NGet", "4"},      {"NPut", "4"},
        {"Saved Games Folder", rig.store.path()},
        {"Setup Scheme", "0"}, {"Show Next", "0"}, {"Show Path", "0"}, {"Size", "200"}, {"Sound", "1"}, {"Sound Volume", "40"}, {"Symbols", "1"},
        {"Tones", "0"}, {"Top", QString::number(where.y())}};
    for (const auto &[name, value] : top)
        QCOMPARE(file.value(QString::fromLatin1(name)).toString(), value);

    QStringList groups = file.childGroups();
    groups.sort();
    // The digits follow the setup entered above: width 7, height 8, 4 and 4 for put and get, 7
    // colours. The 10 initial balls are not part of the name.
    QCOMPARE(groups, (QStringList{QStringLiteral("HS78447"), QStringLiteral("Setup0"), QStringLiteral("Statistics78447")}));

    file.beginGroup(QStringLiteral("Setup0"));
    // a section made by the program carries an empty marker value
    const std::pair<const char *, const char *> scheme[] = {{".section", ""}, {"Colors", "7"}, {"Get", "4"}, {"Height", "8"},
                                                            {"InitBalls", "10"}, {"Name", "Tall"}, {"Put", "4"},
                                                            {"Width", "7"}};
    // The count catches a key too many, which the loop over the expected names cannot see.
    QCOMPARE(file.childKeys().size(), int(std::size(scheme)));
    for (const auto &[name, value] : scheme)
        QCOMPARE(file.value(QString::fromLatin1(name)).toString(), QString::fromLatin1(value));
    file.endGroup();

    file.beginGroup(QStringLiteral("HS78447"));
    // Places count from 0 in the file but from 1 in the program: rank 1 with 77 points and the
    // name from nameBox(1) are stored as High Score0 and HS Player0.
    const std::pair<const char *, const char *> table[] = {
        {"High Score0", "77"}, {"High Score1", "0"},      {"High Score2", "0"},
        {"HS Player0", "Ann"}, {"HS Player1", "Nobody"}, {"HS Player2", "Nobody"}};
    QCOMPARE(file.childKeys().size(), int(std::size(table)));
    for (const auto &[name, value] : table)
        QCOMPARE(file.value(QString::fromLatin1(name)).toString(), QString::fromLatin1(value));
    file.endGroup();

    // the game that ended, in the statistics of its setup
    file.beginGroup(QStringLiteral("Statistics78447"));
    // After a single game the best, the total and the scores all come to the same 77.
    const std::pair<const char *, const char *> statistics[] = {
        {"Best", "77"}, {"Best Streak", "0"}, {"Games", "1"}, {"Scores", "77"}, {"Total", "77"}};
    QCOMPARE(file.childKeys().size(), int(std::size(statistics)));
    for (const auto &[name, value] : statistics)
        QCOMPARE(file.value(QString::fromLatin1(name)).toString(), QString::fromLatin1(value));
    file.endGroup();
}

QUORVEL_TEST_CLASS(TestStoredNames)
#include "EngineTestAccess.h"
#include "StoredNamesTest.moc"
