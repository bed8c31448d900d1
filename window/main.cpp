#include "HelpViewer.h"
#include "Pictures.h"
#include "SettingsStore.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"
#include "StatusPanels.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Bramwick"));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));
    QApplication::setWindowIcon(windowIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // the main window alone ends the program, even with the help open
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programDir = QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

    TForm1 form1(SettingsStore::defaultPath(), programDir);
    TForm2 form2(*form1.settings(), form1.engine(), &form1);
    TForm4 form4({form1.panels()->placePicture(0), form1.panels()->placePicture(1), form1.panels()->placePicture(2)},
                 &form1);
    TForm5 form5(&form1);
    TForm6 form6(form1.panels()->logo(), [&form1](int topic) { form1.helpViewer()->showTopic(topic); }, &form1);
    form1.attachDialogs(&form2, form2.Form3(), &form4, &form5, &form6);
    auto showTopic = [&form1](int topic) { form1.helpViewer()->showTopic(topic); };
    QObject::connect(&form2, &DialogFrame::helpRequested, showTopic);
    QObject::connect(form2.Form3(), &DialogFrame::helpRequested, showTopic);
    QObject::connect(&form4, &TForm4::helpRequested, showTopic);
    QObject::connect(&form5, &DialogFrame::helpRequested, showTopic);

    if (!form1.FormShow())
        return 0;
    form1.show();
    return app.exec();
}
