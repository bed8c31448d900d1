#include "Program.h"

#include "HelpViewer.h"
#include "Pictures.h"
#include "StatusPanels.h"
#include "TForm3.h"

#include <QApplication>
#include <QStyleFactory>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Bramwick"));
    QApplication::setDesktopFileName(QStringLiteral("org.bramwick.Quorvel"));
    QApplication::setWindowIcon(windowIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // the main window alone ends the program, even with the help open
    QApplication::setQuitOnLastWindowClosed(false);
}

ProgramWindows::ProgramWindows(const QString &settingsFile, const QString &programDir)
    : form1(settingsFile, programDir)
    , form2(*form1.settings(), form1.engine(), &form1)
    , form4({form1.panels()->placePicture(0), form1.panels()->placePicture(1), form1.panels()->placePicture(2)},
            &form1)
    , form5(&form1)
    , form6(form1.panels()->logo(), [this](int topic) { form1.helpViewer()->showTopic(topic); }, &form1)
{
    form1.attachDialogs(&form2, &form4, &form5, &form6);
    auto showTopic = [this](int topic) { form1.helpViewer()->showTopic(topic); };
    QObject::connect(&form2, &DialogFrame::helpRequested, &form1, showTopic);
    QObject::connect(form2.Form3(), &DialogFrame::helpRequested, &form1, showTopic);
    QObject::connect(&form4, &TForm4::helpRequested, &form1, showTopic);
    QObject::connect(&form5, &DialogFrame::helpRequested, &form1, showTopic);
}
