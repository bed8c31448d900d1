#pragma once

#include "TForm1.h"
#include "TForm2.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"

#include <QString>

// Names, style and icon of the application, before any window exists.
void setUpApplication();

// The six windows of the program, created in their order (the main window
// first: the others copy its pictures), wired to one another and to the
// help. The Save setup scheme dialog belongs to the Game Setup dialog.
struct ProgramWindows
{
    ProgramWindows(const QString &settingsFile, const QString &programDir);

    TForm1 form1;
    TForm2 form2;
    TForm4 form4;
    TForm5 form5;
    TForm6 form6;
};
