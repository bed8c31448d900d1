<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../dialogs/AboutBox.cpp" line="+38"/>
        <source>About Quorvel</source>
        <extracomment>the title of the About box</extracomment>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line them up, watch them go, and keep the board clear!</source>
        <extracomment>About box: the game&apos;s motto, in a narrow column of a few short lines</extracomment>
        <translation>Aufreihen, verschwinden sehen und das Spielfeld frei halten!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ver.%1 %2</source>
        <extracomment>About box: %1 the version number, %2 the year of the release; a narrow label, &quot;Ver.&quot; is short for version</extracomment>
        <translation>Version %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See help for details</source>
        <extracomment>About box: a narrow label below the picture</extracomment>
        <translation>Mehr in der Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvel — a game of lines, made by a small independent team</source>
        <extracomment>About box: two short lines below the pictures</extracomment>
        <translation>Quorvel — ein Reihenspiel von einem kleinen, unabhängigen Team</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free software for the Linux desktop: no account, no network, just the game.</source>
        <extracomment>About box: two or three short lines above the notes</extracomment>
        <translation>Freie Software für den Linux-Desktop: kein Konto, kein Netz, nur das Spiel.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Press F1 for the rules.
Options, schemes and best results
stay in your own settings file.
Thank you for playing!

© 2026 Bramwick. Free software
under the GNU GPL v3 or later,
with no warranty.

The game&apos;s music is recorded with
the Fluid (R3) Mono sound font,
© Frank Wen, Michael Cowgill
and others, MIT license.</source>
        <extracomment>About box: the notes, in a narrow box; break the lines where they fit about 35 characters</extracomment>
        <translation>F1 zeigt die Spielregeln.
Optionen, Schemata und Bestenlisten
bleiben in Ihrer eigenen Einstellungsdatei.
Danke fürs Spielen!

© 2026 Bramwick. Freie Software
unter der GNU GPL v3 oder später,
ohne jede Gewährleistung.

Die Musik des Spiels ist mit dem
Soundfont Fluid (R3) Mono aufgenommen,
© Frank Wen, Michael Cowgill
und andere, MIT-Lizenz.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>translator-credits</source>
        <extracomment>About box: the names of this translation&apos;s translators, one per line, after a line such as &quot;Translated by&quot; in your language; they are shown below the notes. Leave it unfinished, or empty, when there is no one to name.</extracomment>
        <translation>Deutsche Übersetzung:
das Quorvel-Team von Bramwick</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Notes</source>
        <extracomment>About box: the box of notes (rules, licence, music) as a screen reader names it</extracomment>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <location filename="../dialogs/BestResultsDialog.cpp" line="+23"/>
        <location line="+11"/>
        <location line="+126"/>
        <source>Best results</source>
        <extracomment>the title of the dialog Game &gt; Best results: the three best scores of this board setup
----------
the large heading at the top of the best results</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>&amp;Reset</source>
        <extracomment>Best results at the end of a game: erases the best results of this setup; &amp; marks the access key</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Game over</source>
        <extracomment>the title of the best results when they open at the end of a game</extracomment>
        <translation>Spielende</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Name at place %1</source>
        <extracomment>the name box of a row of the best results, as a screen reader names it; %1 the place (1 to 3)</extracomment>
        <translation>Name auf Platz %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Erase the best results of this setup?</source>
        <extracomment>asked before the best results of this board setup are erased</extracomment>
        <translation>Die Bestenliste dieses Spielaufbaus löschen?</translation>
    </message>
    <message numerus="yes">
        <location line="+62"/>
        <source>The best results of the setup %1x%2 / %n colors, Put: %3 / Get: %4.</source>
        <extracomment>below the best results: %1 the board&apos;s width, %2 its height, the count its colors, %3 the balls put after each move, %4 the balls in a line that leaves the board</extracomment>
        <translation>
            <numerusform>Die Bestenliste des Spielaufbaus %1x%2 / %n Farbe, Neu: %3 / Reihe: %4.</numerusform>
            <numerusform>Die Bestenliste des Spielaufbaus %1x%2 / %n Farben, Neu: %3 / Reihe: %4.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Your score: %1. A new best result: place 1!</source>
        <extracomment>at the end of a game, below the best results; %1 the score</extracomment>
        <translation>Ihre Punktzahl: %1. Ein neuer Bestwert: Platz 1!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score: %1. It takes place %2 of the best results.</source>
        <extracomment>at the end of a game, below the best results; %1 the score, %2 its place (2 or 3)</extracomment>
        <translation>Ihre Punktzahl: %1. Sie erreicht Platz %2 der Bestenliste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your score: %1. It reached no place in the best results.</source>
        <extracomment>at the end of a game, below the best results; %1 the score</extracomment>
        <translation>Ihre Punktzahl: %1. Sie erreicht keinen Platz in der Bestenliste.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nobody</source>
        <extracomment>the name of a place of the best results that no one has taken yet</extracomment>
        <translation>Niemand</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Place %1, %2, %3.</source>
        <extracomment>a row of the best results read out: %1 the place (1 to 3), %2 the player&apos;s name, %3 the score</extracomment>
        <translation>Platz %1, %2, %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your score %1 takes place %2.</source>
        <extracomment>the name box of the new best result, read out: %1 the score, %2 the place (1 to 3)</extracomment>
        <translation>Ihre Punktzahl %1 erreicht Platz %2.</translation>
    </message>
</context>
<context>
    <name>BoardKeys</name>
    <message>
        <location filename="../window/BoardKeys.cpp" line="+103"/>
        <source>No cell %1 on this board.</source>
        <extracomment>%1 what the player typed as the name of a cell to jump to (&quot;K12&quot;)</extracomment>
        <translation>Kein Feld %1 auf diesem Spielfeld.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No ball here.</source>
        <extracomment>said when the player asks for the next ball of the color under the cursor on an empty cell</extracomment>
        <translation>Hier liegt keine Kugel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No other ball.</source>
        <extracomment>said when the cursor is asked to jump to the next ball and there is none</extracomment>
        <translation>Keine andere Kugel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No other %1 ball.</source>
        <extracomment>said when no other ball of the cursor&apos;s color stands on the board; %1 the color (&quot;red&quot;)</extracomment>
        <translation>Keine andere Kugel in %1.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Go to cell given up.</source>
        <extracomment>said when the player stops typing the name of a cell to jump to</extracomment>
        <translation>Feldwahl abgebrochen.</translation>
    </message>
</context>
<context>
    <name>BoardOverview</name>
    <message>
        <location filename="../window/BoardOverview.cpp" line="+24"/>
        <source>empty</source>
        <extracomment>a row, column or diagonal without a ball, after its name (&quot;Row 5, empty.&quot;)</extracomment>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <location line="+101"/>
        <source>%n empty</source>
        <extracomment>the number of empty cells in a row, column or diagonal, after its balls (&quot;Row 5, red C, 7 empty.&quot;)
----------
after the balls counted by color: the number of empty cells on the board</extracomment>
        <translation>
            <numerusform>%n leer</numerusform>
            <numerusform>%n leer</numerusform>
        </translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Row %1</source>
        <extracomment>the name of a row of the board read out; %1 its number</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Column %1</source>
        <extracomment>the name of a column of the board read out; %1 its letter</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Diagonal %1</source>
        <extracomment>a diagonal of one cell read out, in a board corner; %1 the cell (&quot;A5&quot;)</extracomment>
        <translation>Diagonale %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal %1 to %2</source>
        <extracomment>the name of a diagonal read out; %1 and %2 the cells at its ends (&quot;A1 to E5&quot;)</extracomment>
        <translation>Diagonale %1 bis %2</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>%1, %n balls, %2.</source>
        <extracomment>the balls of one color read out: %1 the color (&quot;Red&quot;, first letter capital), the count how many, %2 their cells (&quot;A1, C3&quot;)</extracomment>
        <translation>
            <numerusform>%1, %n Kugel, %2.</numerusform>
            <numerusform>%1, %n Kugeln, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Score %1, best result %2, %3.</source>
        <extracomment>%1 the score, %2 the best result of this setup, %3 the place the score takes (&quot;place 2&quot; or &quot;no place&quot;)</extracomment>
        <translation>Punkte %1, Bestwert %2, %3.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Next</source>
        <extracomment>the next balls read out when none is known yet (&quot;Next.&quot;)</extracomment>
        <translation>Nächste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next %1.</source>
        <extracomment>the colors of the next balls read out, one word each without commas (&quot;Next red blue green.&quot;); %1 the colors</extracomment>
        <translation>Nächste %1.</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <location filename="../window/BoardView.cpp" line="+582"/>
        <source>Paused</source>
        <extracomment>written across the board while the game is paused</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../window/BoardAccessible.cpp" line="+160"/>
        <source>Board</source>
        <extracomment>the board of cells, as a screen reader names it</extracomment>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../window/CommandLine.cpp" line="+20"/>
        <source>Line up colored balls to clear them from the board.</source>
        <extracomment>the program&apos;s description in its --help output</extracomment>
        <translation>Farbige Kugeln in Reihen legen und so das Spielfeld räumen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A saved game (.qvs) to open.</source>
        <extracomment>the one argument in the --help output: a file to open</extracomment>
        <translation>Ein gespeichertes Spiel (.qvs), das geöffnet wird.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only one saved game can be opened.</source>
        <extracomment>written to the terminal when more than one file is given on the command line</extracomment>
        <translation>Es kann nur ein gespeichertes Spiel geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>CommandReports</name>
    <message>
        <location filename="../window/CommandReports.cpp" line="+29"/>
        <source>Next balls on.</source>
        <extracomment>said when the option Options &gt; Show next (the colors of the next balls) is switched on</extracomment>
        <translation>Die nächsten Kugeln werden gezeigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next balls off.</source>
        <extracomment>said when the option Options &gt; Show next (the colors of the next balls) is switched off</extracomment>
        <translation>Die nächsten Kugeln werden nicht mehr gezeigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music on.</source>
        <extracomment>said when the option Options &gt; Music is switched on</extracomment>
        <translation>Musik an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Music off.</source>
        <extracomment>said when the option Options &gt; Music is switched off</extracomment>
        <translation>Musik aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound on.</source>
        <extracomment>said when the option Options &gt; Sound (the sound effects) is switched on</extracomment>
        <translation>Klänge an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound off.</source>
        <extracomment>said when the option Options &gt; Sound (the sound effects) is switched off</extracomment>
        <translation>Klänge aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbols on balls on.</source>
        <extracomment>said when the option Options &gt; Symbols on balls is switched on</extracomment>
        <translation>Symbole auf den Kugeln an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbols on balls off.</source>
        <extracomment>said when the option Options &gt; Symbols on balls is switched off</extracomment>
        <translation>Symbole auf den Kugeln aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue last game on.</source>
        <extracomment>said when the option Options &gt; Continue last game (kept for the next start) is switched on</extracomment>
        <translation>Das letzte Spiel wird beim nächsten Start fortgesetzt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue last game off.</source>
        <extracomment>said when the option Options &gt; Continue last game (kept for the next start) is switched off</extracomment>
        <translation>Das letzte Spiel wird nicht mehr fortgesetzt.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Paused.</source>
        <extracomment>said when the game is paused</extracomment>
        <translation>Pause.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Playing again.</source>
        <extracomment>said when the paused game goes on</extracomment>
        <translation>Es geht weiter.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Size %Ln percent.</source>
        <extracomment>said when the window&apos;s size changes; the count is the size in percent of the smallest (100, 150, 200 …)</extracomment>
        <translation>
            <numerusform>Größe %Ln Prozent.</numerusform>
            <numerusform>Größe %Ln Prozent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DemoPlayer</name>
    <message>
        <location filename="../window/DemoPlayer.cpp" line="+62"/>
        <source>Demo. Press any key to stop.</source>
        <extracomment>said when the game starts to play by itself (Game &gt; Demo)</extracomment>
        <translation>Vorführung. Eine beliebige Taste beendet sie.</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../dialogs/DialogFrame.cpp" line="+123"/>
        <source>.</source>
        <extracomment>the full stop added to an error message that ends without one; the language&apos;s own (&quot;。&quot; in Chinese)</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Yes</source>
        <extracomment>a button of a question; &amp; marks the access key</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;No</source>
        <extracomment>a button of a question; &amp; marks the access key</extracomment>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <extracomment>the button that confirms a dialog</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <extracomment>the button that closes a dialog and leaves everything as it was</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Confirm</source>
        <extracomment>the title of a question asked before something is erased</extracomment>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../dialogs/ErrorGuard.cpp" line="+20"/>
        <source>Unexpected failure</source>
        <extracomment>a fault of the program that it has no words for</extracomment>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../dialogs/FileDialogs.cpp" line="+23"/>
        <source>Quorvel saved game (*.qvs)</source>
        <extracomment>a file type in the file dialogs; the pattern in brackets stays as it is</extracomment>
        <translation>Gespeichertes Quorvel-Spiel (*.qvs)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load saved game</source>
        <extracomment>the title of the file dialog of Game &gt; Load</extracomment>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <location filename="../window/GameCommands.cpp" line="+84"/>
        <source>Resume &amp;play</source>
        <extracomment>the menu entry Game &gt; Pause while the game is paused; &amp; marks the access key</extracomment>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Pause</source>
        <extracomment>the menu entry Game &gt; Pause; &amp; marks the access key</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Game saved.</source>
        <extracomment>said when the game has been written to the file chosen</extracomment>
        <translation>Spiel gespeichert.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%1x%2 / %n colors, put %3, get %4</source>
        <extracomment>the board setup in the statistics: %1 the board&apos;s width, %2 its height, the count its colors, %3 the balls put after each move, %4 the balls in a line that leaves the board</extracomment>
        <translation>
            <numerusform>%1x%2 / %n Farbe, neu %3, Reihe %4</numerusform>
            <numerusform>%1x%2 / %n Farben, neu %3, Reihe %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../window/GameStart.cpp" line="+30"/>
        <source>Game loaded. Score %1, %n balls.</source>
        <extracomment>said when a saved game is loaded: %1 its score, the count the balls on its board</extracomment>
        <translation>
            <numerusform>Spiel geladen. Punkte %1, %n Kugel.</numerusform>
            <numerusform>Spiel geladen. Punkte %1, %n Kugeln.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The last game cannot be continued: %1
A new game begins.</source>
        <extracomment>the game kept from the last run cannot be read; %1 why</extracomment>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden: %1
Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last game cannot be continued: %1
The file is kept as %2.
A new game begins.</source>
        <extracomment>the game kept from the last run cannot be read; %1 why, %2 the path the file was moved to</extracomment>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden: %1
Die Datei ist als %2 aufbewahrt.
Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>New game. %1.</source>
        <extracomment>said when a game starts: %1 the balls on the board and their cells (&quot;red D5, blue C3&quot;)</extracomment>
        <translation>Neues Spiel. %1.</translation>
    </message>
    <message>
        <location filename="../window/GameEnd.cpp" line="+45"/>
        <source>Game over. Score %1, %2.</source>
        <extracomment>said when the board is full: %1 the score, %2 the place it takes (&quot;place 2&quot; or &quot;no place&quot;)</extracomment>
        <translation>Spielende. Punkte %1, %2.</translation>
    </message>
    <message>
        <location filename="../window/BoardInput.cpp" line="+117"/>
        <source>%1 put down.</source>
        <extracomment>said when the chosen ball is put down again without moving; %1 the ball and its cell (&quot;red D5&quot;)</extracomment>
        <translation>%1 abgelegt.</translation>
    </message>
    <message>
        <location filename="../window/GameEnd.cpp" line="+37"/>
        <source>Game over</source>
        <extracomment>the title of the message at the end of a game played with hints</extracomment>
        <translation>Spielende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score: %1.
A game played with hints does not enter the best results.</source>
        <extracomment>%1 the score</extracomment>
        <translation>Punkte: %1.
Ein Spiel mit Tipps kommt nicht in die Bestenliste.</translation>
    </message>
</context>
<context>
    <name>GameSetupDialog</name>
    <message>
        <location filename="../dialogs/GameSetupDialog.cpp" line="+80"/>
        <source>Game Setup</source>
        <extracomment>the title of the dialog Options &gt; Game setup: the board size, the balls and the colors</extracomment>
        <translation>Spielaufbau</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+11"/>
        <location line="+5"/>
        <source>Scheme</source>
        <extracomment>the list of setup schemes (named board setups) as a screen reader names it
----------
Game Setup: the title of the group of setup schemes, board setups kept under a name</extracomment>
        <translation>Schema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sa&amp;ve as...</source>
        <extracomment>Game Setup: keeps the setup shown under a name; a narrow button; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>Spei&amp;chern...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete</source>
        <extracomment>Game Setup: deletes the chosen setup scheme; a narrow button; &amp; marks the access key</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dimensions</source>
        <extracomment>Game Setup: the title of the group of the board&apos;s width and height</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets the dimensions of game board</source>
        <extracomment>Game Setup: a hint in the group of the board&apos;s width and height</extracomment>
        <translation>Legt die Größe des Spielfelds fest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Width</source>
        <extracomment>Game Setup: the board&apos;s width in cells; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Height</source>
        <extracomment>Game Setup: the board&apos;s height in cells; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <extracomment>Game Setup: the title of the group of the numbers of balls and colors</extracomment>
        <translation>Kugeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets the number of balls to put on game step</source>
        <extracomment>Game Setup: the hint above the number of balls put after each move; three short lines at most</extracomment>
        <translation>Kugeln, die jeder Zug neu aufs Spielfeld bringt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of balls you need to put in line to get them out of board</source>
        <extracomment>Game Setup: the hint above the length of a line that leaves the board; three short lines at most</extracomment>
        <translation>So viele Kugeln in einer Reihe verlassen das Spielfeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Put</source>
        <extracomment>the balls put on the board each move; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Get</source>
        <extracomment>the balls in a line that leave the board; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Reihe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sets the number of ball colors </source>
        <extracomment>Game Setup: the hint above the number of colors; two short lines at most (the English ends in a blank, which a translation need not keep)</extracomment>
        <translation>Anzahl der Farben der Kugeln</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sets the number of balls to put initially</source>
        <extracomment>Game Setup: the hint above the number of balls on the board when a game starts; two short lines at most</extracomment>
        <translation>Kugeln auf dem Spielfeld zu Beginn des Spiels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;olors</source>
        <extracomment>Game Setup: the number of ball colors; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Initially</source>
        <extracomment>the balls on the board when a game starts; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>of %1</source>
        <extracomment>after the number of initial balls: %1 the number of cells; a few characters only</extracomment>
        <translation>/ %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>The scheme &quot;%1&quot; is no longer stored: another copy of Quorvel deleted it</source>
        <extracomment>%1 the name of the setup scheme; two copies of the game ran at once</extracomment>
        <translation>Das Schema „%1“ ist nicht mehr gespeichert: eine andere Kopie von Quorvel hat es gelöscht</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Delete the setup scheme &quot;%1&quot;?</source>
        <extracomment>%1 the name of the setup scheme</extracomment>
        <translation>Das Schema „%1“ löschen?</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Scheme, none chosen</source>
        <extracomment>the list of setup schemes as a screen reader names it, while it shows none</extracomment>
        <translation>Schema, keines gewählt</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../window/HelpViewer.cpp" line="+67"/>
        <source>&amp;Back</source>
        <extracomment>a button of the help window: the page read before; &amp; marks the access key</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <extracomment>a button of the help window: the page left with Back; &amp; marks the access key</extracomment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel Help</source>
        <extracomment>the title of the help window</extracomment>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Contents</source>
        <extracomment>a button of the help window: the table of contents; &amp; marks the access key</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>a button of the help window</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The help file %1 cannot be found.</source>
        <extracomment>%1 the help file&apos;s path</extracomment>
        <translation>Die Hilfedatei %1 ist nicht zu finden.</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Help text</source>
        <extracomment>the help window&apos;s text, as a screen reader names it</extracomment>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>HintCommands</name>
    <message>
        <location filename="../window/HintCommands.cpp" line="+24"/>
        <source>Hint: %1 %2 to %3</source>
        <extracomment>the move the hint suggests, &quot;Hint: red C5 to C8&quot;: %1 the ball&apos;s color, %2 its cell, %3 the cell to move it to</extracomment>
        <translation>Tipp: %1 von %2 nach %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No move to suggest.</source>
        <extracomment>said when the hint finds no move at all</extracomment>
        <translation>Kein Zug vorzuschlagen.</translation>
    </message>
</context>
<context>
    <name>KeptGameFile</name>
    <message>
        <location filename="../persistence/KeptGameFile.cpp" line="+37"/>
        <source>its folder is a link or not a folder</source>
        <extracomment>why the game kept for the next start cannot be written or read</extracomment>
        <translation>ihr Ordner ist ein Verweis oder kein Ordner</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why</extracomment>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot delete file %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why</extracomment>
        <translation>Die Datei %1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../window/MainMenu.cpp" line="+34"/>
        <source>&amp;Game</source>
        <extracomment>the first menu of the menu bar; &amp; marks the access key, unique in the menu bar</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Restart</source>
        <extracomment>Game menu: begins a new game; &amp; marks the access key, unique in its menu</extracomment>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Pause</source>
        <extracomment>Game menu: pauses the game (the entry becomes &quot;Resume &amp;play&quot;); &amp; marks the access key</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <extracomment>Game menu: takes the last move back; &amp; marks the access key</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Load...</source>
        <extracomment>Game menu: opens a saved game from a file; &amp; marks the access key</extracomment>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save...</source>
        <extracomment>Game menu: saves the game to a file; &amp; marks the access key</extracomment>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Best results...</source>
        <extracomment>Game menu: the three best scores of this board setup; &amp; marks the access key</extracomment>
        <translation>Best&amp;enliste...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pre&amp;ferences...</source>
        <extracomment>Game menu: the music file, the speed of animation and the volume; &amp; marks the access key</extracomment>
        <translation>Einstell&amp;ungen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>Game menu: quits the program; &amp; marks the access key</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options</source>
        <extracomment>the second menu of the menu bar; &amp; marks the access key, unique in the menu bar</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;next</source>
        <extracomment>Options menu, on or off: shows the colors of the next balls (else the board setup); &amp; marks the access key</extracomment>
        <translation>&amp;Nächste Kugeln zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Music</source>
        <extracomment>Options menu, on or off: the background music; &amp; marks the access key</extracomment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound</source>
        <extracomment>Options menu, on or off: the sound effects; &amp; marks the access key</extracomment>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ymbols on balls</source>
        <extracomment>Options menu, on or off: a mark of its color on each ball; &amp; marks the access key</extracomment>
        <translation>&amp;Symbole auf Kugeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;path</source>
        <extracomment>Options menu, on or off: shows the way the chosen ball would take; &amp; marks the access key</extracomment>
        <translation>&amp;Weg zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tones</source>
        <extracomment>Options menu, on or off: a tone at each step of the keyboard&apos;s cursor (its pitch the row, its place between left and right the column) and one when a line vanishes; &amp; marks the access key</extracomment>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>×%1</source>
        <extracomment>Size submenu: a window size, %1 the factor (1, 1.5, 2 …) written as a decimal number of the language</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Game setup...</source>
        <extracomment>Options menu: the dialog of the board size, balls and colors; &amp; marks the access key</extracomment>
        <translation>S&amp;pielaufbau...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <extracomment>the third menu of the menu bar; &amp; marks the access key, unique in the menu bar</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contents</source>
        <extracomment>Help menu: the help&apos;s table of contents; &amp; marks the access key</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <extracomment>Help menu: the program&apos;s name, version and notes; &amp; marks the access key</extracomment>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Si&amp;ze</source>
        <extracomment>Options menu: a submenu of the window sizes; &amp; marks the access key</extracomment>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Larger</source>
        <extracomment>Size submenu: the next larger window size; &amp; marks the access key</extracomment>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Smaller</source>
        <extracomment>Size submenu: the next smaller window size; &amp; marks the access key</extracomment>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>S&amp;tatistics...</source>
        <extracomment>Game menu: the games played and their scores for this board setup; &amp; marks the access key</extracomment>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Ball set</source>
        <extracomment>Options menu: a submenu of the ways the balls are drawn; &amp; marks the access key</extracomment>
        <translation>&amp;Aussehen der Kugeln</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Glossy balls</source>
        <extracomment>Ball set submenu: balls drawn with a shine; &amp; marks the access key</extracomment>
        <translation>&amp;Glänzende Kugeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Flat balls</source>
        <extracomment>Ball set submenu: balls drawn flat with a strong outline; &amp; marks the access key</extracomment>
        <translation>F&amp;lache Kugeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Shapes</source>
        <extracomment>Ball set submenu: each color drawn as a shape of its own; &amp; marks the access key</extracomment>
        <translation>&amp;Formen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Continue last game</source>
        <extracomment>Options menu, on or off: keeps the game when the window closes; &amp; marks the access key</extracomment>
        <translation>Letztes Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Full screen</source>
        <extracomment>Options menu, on or off: the window fills the screen; &amp; marks the access key</extracomment>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>&amp;Hint</source>
        <extracomment>Game menu: shows a good move for a moment; &amp; marks the access key</extracomment>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Demo</source>
        <extracomment>Game menu: the game plays by itself until a key is pressed; &amp; marks the access key</extracomment>
        <translation>&amp;Vorführung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../window/MainWindow.cpp" line="+214"/>
        <source>Warning</source>
        <extracomment>the title of the question asked at start on a screen of few colors</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your display preferences are set to less than 16 bit color.
Quorvel requires at least 16 bit color (64K colors).
Do you really want to start Quorvel?</source>
        <extracomment>asked at start on a screen of few colors; 64K is 65,536 colors</extracomment>
        <translation>Ihre Anzeige ist auf weniger als 16 Bit Farbtiefe eingestellt.
Quorvel braucht mindestens 16 Bit Farbtiefe (64K Farben).
Möchten Sie Quorvel trotzdem starten?</translation>
    </message>
    <message>
        <location filename="../window/SoundStart.cpp" line="+114"/>
        <source>%1
The music is off until the program starts again or Preferences names a music file that can be played</source>
        <extracomment>%1 why the music file the player chose cannot be played; Preferences is the dialog of that name</extracomment>
        <translation>%1
Die Musik bleibt aus, bis das Programm neu startet oder in den Einstellungen eine Musikdatei gewählt wird, die sich abspielen lässt</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Quorvel cannot play sound: %1
Sound and Music are off until the program starts again</source>
        <extracomment>no sound output at all; %1 why; Sound and Music are the options of that name in the Options menu</extracomment>
        <translation>Quorvel kann keinen Ton ausgeben: %1
Klänge und Musik sind aus, bis das Programm neu startet</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <location filename="../sound/MediaPlayer.cpp" line="+254"/>
        <source>%1: not a MIDI sequence</source>
        <extracomment>%1 the file&apos;s name</extracomment>
        <translation>%1: keine MIDI-Datei</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>an event that the synthesizer does not play</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>ein Ereignis, das der Synthesizer nicht abspielt</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: the MIDI file is larger than %n MB, too large for background music</source>
        <extracomment>%1 the file&apos;s name; the count is the largest size allowed, in megabytes</extracomment>
        <translation>
            <numerusform>%1: Die MIDI-Datei ist größer als %n MB, zu groß für Hintergrundmusik</numerusform>
            <numerusform>%1: Die MIDI-Datei ist größer als %n MB, zu groß für Hintergrundmusik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: the MIDI file has %n tracks; background music may have at most %2</source>
        <extracomment>%1 the file&apos;s name, the count its tracks, %2 the most tracks allowed (a few hundred)</extracomment>
        <translation>
            <numerusform>%1: Die MIDI-Datei hat %n Spur; Hintergrundmusik darf höchstens %2 haben</numerusform>
            <numerusform>%1: Die MIDI-Datei hat %n Spuren; Hintergrundmusik darf höchstens %2 haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1: the MIDI file has more than %Ln events, too many for background music</source>
        <extracomment>%1 the file&apos;s name; the count is the most notes and other events allowed (a million)</extracomment>
        <translation>
            <numerusform>%1: Die MIDI-Datei hat mehr als %Ln Ereignis, zu viele für Hintergrundmusik</numerusform>
            <numerusform>%1: Die MIDI-Datei hat mehr als %Ln Ereignisse, zu viele für Hintergrundmusik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: the MIDI file has more than %Ln events in one second, too many for the synthesizer</source>
        <extracomment>%1 the file&apos;s name; the count is the most events allowed in one second of music (thousands)</extracomment>
        <translation>
            <numerusform>%1: Die MIDI-Datei hat mehr als %Ln Ereignis in einer Sekunde, zu viele für den Synthesizer</numerusform>
            <numerusform>%1: Die MIDI-Datei hat mehr als %Ln Ereignisse in einer Sekunde, zu viele für den Synthesizer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the MIDI file is timed in SMPTE frames, which the synthesizer does not play</source>
        <extracomment>%1 the file&apos;s name; SMPTE frames are a way of timing music for film and video</extracomment>
        <translation>%1: Die MIDI-Datei ist in SMPTE-Bildern (Film- und Videozeit) getaktet, die der Synthesizer nicht abspielt</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: the MIDI file plays for %Ln minutes; background music may play for at most %2</source>
        <extracomment>%1 the file&apos;s name, the count how many minutes it plays, %2 the most minutes allowed (an hour&apos;s worth)</extracomment>
        <translation>
            <numerusform>%1: Die MIDI-Datei spielt %Ln Minute lang; Hintergrundmusik darf höchstens %2 Minuten spielen</numerusform>
            <numerusform>%1: Die MIDI-Datei spielt %Ln Minuten lang; Hintergrundmusik darf höchstens %2 Minuten spielen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Cannot open the sound font %1</source>
        <extracomment>%1 the path of the sound font, the instruments&apos; sounds that MIDI music is played with</extracomment>
        <translation>Die Klangdatei (Soundfont) %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+287"/>
        <source>No MCI device open</source>
        <extracomment>a sound or the music was asked to play while its player is closed; a fault of the program</extracomment>
        <translation>Kein Abspielgerät geöffnet</translation>
    </message>
    <message>
        <location line="-417"/>
        <source>%1: the MIDI file is damaged at byte %2: %3</source>
        <extracomment>%1 the file&apos;s name, %2 where the fault lies (a byte offset), %3 what is wrong there (one of the texts below)</extracomment>
        <translation>%1: Die MIDI-Datei ist bei Byte %2 beschädigt: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its header is not one of a MIDI file that can be played</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>ihr Dateikopf passt zu keiner MIDI-Datei, die sich abspielen lässt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a part of it runs past the end of the file</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>ein Teil reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds fewer tracks than its header counts</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>sie enthält weniger Spuren, als ihr Dateikopf angibt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an event runs past the end of its track</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>ein Ereignis reicht über das Ende seiner Spur hinaus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a number is longer than four bytes</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; a number of the file&apos;s own notation, which takes at most four bytes</extracomment>
        <translation>eine Zahl ist länger als vier Bytes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an event has no status</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; an event (a note or the like) lacks the byte that says what kind of event it is</extracomment>
        <translation>einem Ereignis fehlt die Angabe, was es ist</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../resources/pictures/Pictures.cpp" line="+612"/>
        <source>Five in a row!</source>
        <extracomment>written below the About box&apos;s picture of five balls in a line; a few short words</extracomment>
        <translation>Fünf gewinnt!</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../dialogs/PreferencesDialog.cpp" line="+33"/>
        <source>MIDI files (*.mid *.midi *.rmi)</source>
        <extracomment>a file type in the file dialog; the patterns in brackets stay as they are</extracomment>
        <translation>MIDI-Dateien (*.mid *.midi *.rmi)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set music MIDI file</source>
        <extracomment>the title of the file dialog that chooses the music, and the name of the &quot;...&quot; button</extracomment>
        <translation>MIDI-Datei für die Musik wählen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Preferences</source>
        <extracomment>the title of the dialog Game &gt; Preferences</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music</source>
        <extracomment>Preferences: the title of the group that chooses the background music</extracomment>
        <translation>Musik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvel can play any MIDI file during game</source>
        <extracomment>Preferences: a hint above the music file&apos;s box</extracomment>
        <translation>Quorvel spielt während des Spiels jede MIDI-Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music &amp;MIDI file</source>
        <extracomment>Preferences: the label of the music file&apos;s box; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>&amp;MIDI-Datei</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Animation</source>
        <extracomment>Preferences: the title of the group of the speed of the balls&apos; motion</extracomment>
        <translation>Animation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed of animation</source>
        <extracomment>Preferences: the label of the slider of the speed of animation</extracomment>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Volume</source>
        <extracomment>Preferences: the title of the group of the two volume sliders</extracomment>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Effects</source>
        <extracomment>Preferences: the label of the volume slider of the sound effects; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M&amp;usic</source>
        <extracomment>Preferences: the label of the volume slider of the music; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>M&amp;usik</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>%1 %</source>
        <extracomment>Preferences: a volume beside its slider; %1 the percentage (0 to 100)</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Fastest</source>
        <extracomment>Preferences: below the left end of the speed slider; a short word</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slowest</source>
        <extracomment>Preferences: below the right end of the speed slider; a short word</extracomment>
        <translation>Langsam</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Choose the MIDI file (Space in the file name box)</source>
        <extracomment>the tooltip of the &quot;...&quot; button beside the music file&apos;s box; Space is the key of that name</extracomment>
        <translation>MIDI-Datei wählen (Leertaste im Feld des Dateinamens)</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <location filename="../dialogs/ResultsTable.cpp" line="+21"/>
        <source>Best results</source>
        <extracomment>the table of the best results, as a screen reader names it</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Place</source>
        <extracomment>a column&apos;s title in the table of the best results, as a screen reader says it: the place, 1 to 3</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <extracomment>a column&apos;s title in the table of the best results, as a screen reader says it: the player&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score</source>
        <extracomment>a column&apos;s title in the table of the best results, as a screen reader says it: the points</extracomment>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>SaveSchemeDialog</name>
    <message>
        <location filename="../dialogs/SaveSchemeDialog.cpp" line="+15"/>
        <location line="+3"/>
        <source>Save setup scheme</source>
        <extracomment>the title of the small dialog that names a setup scheme, opened by &quot;Save as...&quot; in Game Setup</extracomment>
        <translation>Schema speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save this setup scheme as...</source>
        <extracomment>the label above the box of the scheme&apos;s name</extracomment>
        <translation>Dieses Schema speichern unter...</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <location filename="../persistence/SavedGameFile.cpp" line="+22"/>
        <source>Score %1 is out of range (%2 to %3)</source>
        <extracomment>a saved game&apos;s score; %1 the score read, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Die Punktzahl %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Streak %1 is out of range (%2 to %3)</source>
        <extracomment>a saved game&apos;s streak of scoring moves; %1 the value read, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Die Serie %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup scheme %1 is out of range (%2 to %3)</source>
        <extracomment>the number of the setup scheme a saved game names; %1 the value read, %2 and %3 the bounds</extracomment>
        <translation>Das Schema %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Board height %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the board height read from a saved game, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Die Spielfeldhöhe %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Board width %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the board width read from a saved game, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Die Spielfeldbreite %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of colors %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the number of ball colors read from a saved game, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Die Anzahl der Farben %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Balls in a line %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the length of a line that leaves the board, read from a saved game; %2 and %3 the bounds</extracomment>
        <translation>Die Zahl der Kugeln in einer Reihe %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Balls put %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the number of balls put after each move, read from a saved game; %2 and %3 the bounds</extracomment>
        <translation>Die Zahl der neuen Kugeln %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial balls %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the number of balls at the start of a game, read from a saved game; %2 and %3 the bounds</extracomment>
        <translation>Die Zahl der Startkugeln %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Value %1 is out of range (%2 to %3)</source>
        <extracomment>a number read from a saved game; %1 the value, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Der Wert %1 liegt außerhalb des erlaubten Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup scheme %1 is out of range (at least %2)</source>
        <extracomment>the number of the setup scheme a saved game names; %1 the value read, %2 the lowest allowed</extracomment>
        <translation>Das Schema %1 liegt außerhalb des erlaubten Bereichs (mindestens %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value %1 is out of range (at least %2)</source>
        <extracomment>a number read from a saved game; %1 the value, %2 the lowest allowed</extracomment>
        <translation>Der Wert %1 liegt außerhalb des erlaubten Bereichs (mindestens %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>A saved game is at most %n bytes long</source>
        <extracomment>a saved game that is too long; the count is the most bytes allowed</extracomment>
        <translation>
            <numerusform>Ein gespeichertes Spiel ist höchstens %Ln Byte lang</numerusform>
            <numerusform>Ein gespeichertes Spiel ist höchstens %Ln Bytes lang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>List index out of bounds (%n)</source>
        <extracomment>a saved game ends too early; the count is the number of lines it has (the first missing one, counted from 0)</extracomment>
        <translation>
            <numerusform>Das gespeicherte Spiel endet nach %n Zeile zu früh</numerusform>
            <numerusform>Das gespeicherte Spiel endet nach %n Zeilen zu früh</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 the text found in a saved game where a whole number belongs</extracomment>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ball color %1 at column %2, row %3 is out of range (0 to %4)</source>
        <extracomment>%1 the color number read, %2 and %3 its column and row, %4 the highest color allowed</extracomment>
        <translation>Die Kugelfarbe %1 in Spalte %2, Zeile %3 liegt außerhalb des erlaubten Bereichs (0 bis %4)</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <location filename="../persistence/KeptGameFile.cpp" line="-116"/>
        <location line="+8"/>
        <location filename="../persistence/SavedGameFile.cpp" line="+33"/>
        <source>Cannot open file %1: it is not a regular file</source>
        <extracomment>%1 the file&apos;s path; a folder or a device stands there</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden: sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+36"/>
        <location line="+12"/>
        <location filename="../persistence/SavedGameFile.cpp" line="+11"/>
        <source>Cannot open file %1</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message numerus="yes">
        <location filename="../persistence/SavedGameFile.cpp" line="-7"/>
        <source>Cannot open file %1: a saved game is at most %n bytes long</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>
            <numerusform>Die Datei %1 kann nicht geöffnet werden: ein gespeichertes Spiel ist höchstens %Ln Byte lang</numerusform>
            <numerusform>Die Datei %1 kann nicht geöffnet werden: ein gespeichertes Spiel ist höchstens %Ln Bytes lang</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot create file %1: it is not a regular file</source>
        <extracomment>%1 the file&apos;s path; a folder or a device stands there</extracomment>
        <translation>Die Datei %1 kann nicht angelegt werden: sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why the system refused</extracomment>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../persistence/KeptGameFile.cpp" line="+15"/>
        <location filename="../persistence/SavedGameFile.cpp" line="-16"/>
        <source>Cannot open file %1: the file is empty</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden: die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <location filename="../dialogs/ScoreChart.cpp" line="+20"/>
        <source>Chart of the last scores with their running mean</source>
        <extracomment>the chart in the statistics, as a screen reader names it</extracomment>
        <translation>Diagramm der letzten Punktzahlen mit ihrem laufenden Mittel</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>No games yet</source>
        <extracomment>written in the middle of the statistics&apos; chart when no game has been played with this setup</extracomment>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Scores of the last games</source>
        <extracomment>the chart in the statistics, as a screen reader names it once it has scores</extracomment>
        <translation>Punkte der letzten Spiele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no game yet</source>
        <extracomment>the chart in the statistics, read out when no game has been played with this setup</extracomment>
        <translation>noch kein Spiel</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../persistence/StoreFailure.cpp" line="+23"/>
        <source>Failed to create key %1</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name</extracomment>
        <translation>Der Bereich %1 der Einstellungen kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key %1 in %2</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Der Bereich %1 der Einstellungsdatei %2 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key %1: %2</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name, %2 why</extracomment>
        <translation>Der Bereich %1 der Einstellungen kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key %1 in %2: %3</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Der Bereich %1 der Einstellungsdatei %2 kann nicht angelegt werden: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to create key</source>
        <extracomment>the settings file&apos;s top level could not be made</extracomment>
        <translation>Die Einstellungen können nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key in %1</source>
        <extracomment>the settings file&apos;s top level could not be made; %1 the file&apos;s path</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key: %1</source>
        <extracomment>the settings file&apos;s top level could not be made; %1 why</extracomment>
        <translation>Die Einstellungen können nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key in %1: %2</source>
        <extracomment>the settings file&apos;s top level could not be made; %1 the file&apos;s path, %2 why</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name</extracomment>
        <translation>Der Wert &apos;%1&apos; kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Der Wert &apos;%1&apos; kann nicht in %2 gespeichert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set data for &apos;%1&apos;: %2</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name, %2 why</extracomment>
        <translation>Der Wert &apos;%1&apos; kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set data for &apos;%1&apos; in %2: %3</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Der Wert &apos;%1&apos; kann nicht in %2 gespeichert werden: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to delete key %1 in %2</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Der Bereich %1 der Einstellungsdatei %2 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key %1: %2</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name, %2 why</extracomment>
        <translation>Der Bereich %1 der Einstellungen kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key %1 in %2: %3</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Der Bereich %1 der Einstellungsdatei %2 kann nicht gelöscht werden: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete key</source>
        <extracomment>the settings file&apos;s top level could not be removed</extracomment>
        <translation>Die Einstellungen können nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key in %1</source>
        <extracomment>the settings file&apos;s top level could not be removed; %1 the file&apos;s path</extracomment>
        <translation>Die Einstellungen in %1 können nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key: %1</source>
        <extracomment>the settings file&apos;s top level could not be removed; %1 why</extracomment>
        <translation>Die Einstellungen können nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key in %1: %2</source>
        <extracomment>the settings file&apos;s top level could not be removed; %1 the file&apos;s path, %2 why</extracomment>
        <translation>Die Einstellungen in %1 können nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid data type for &apos;%1&apos; in %2</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Der Wert &apos;%1&apos; in %2 ist kein Text und kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid data type for &apos;%1&apos;: %2</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name, %2 why</extracomment>
        <translation>Der Wert &apos;%1&apos; ist kein Text und kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid data type for &apos;%1&apos; in %2: %3</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Der Wert &apos;%1&apos; in %2 ist kein Text und kann nicht gelesen werden: %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../persistence/SettingsStore.cpp" line="+58"/>
        <source>the file is larger than %n bytes</source>
        <extracomment>why the settings file cannot be read</extracomment>
        <translation>
            <numerusform>die Datei ist größer als %Ln Byte</numerusform>
            <numerusform>die Datei ist größer als %Ln Bytes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../persistence/StoreFailure.cpp" line="-28"/>
        <source>Failed to delete key %1</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name</extracomment>
        <translation>Der Bereich %1 der Einstellungen kann nicht gelöscht werden</translation>
    </message>
    <message numerus="yes">
        <location filename="../persistence/SettingsStore.cpp" line="+152"/>
        <source>The settings file %1 is larger than %n bytes; Quorvel runs on its default settings and leaves the file as it is</source>
        <extracomment>%1 the settings file&apos;s path; the game starts all the same</extracomment>
        <translation>
            <numerusform>Die Einstellungsdatei %1 ist größer als %Ln Byte; Quorvel läuft mit seinen Standardeinstellungen und lässt die Datei unverändert</numerusform>
            <numerusform>Die Einstellungsdatei %1 ist größer als %Ln Bytes; Quorvel läuft mit seinen Standardeinstellungen und lässt die Datei unverändert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 is not a regular file; Quorvel runs on its default settings and leaves the file as it is</source>
        <extracomment>%1 the settings file&apos;s path (a folder or a device stands there); the game starts all the same</extracomment>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei; Quorvel läuft mit seinen Standardeinstellungen und lässt die Datei unverändert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 cannot be read: %2; Quorvel runs on its default settings and leaves the file as it is</source>
        <extracomment>%1 the settings file&apos;s path, %2 why it cannot be read; the game starts all the same</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2; Quorvel läuft mit seinen Standardeinstellungen und lässt die Datei unverändert</translation>
    </message>
    <message numerus="yes">
        <location line="+137"/>
        <source>the file would be larger than %n bytes</source>
        <extracomment>why a write was refused, after &quot;Failed to set data for &apos;…&apos; in …:&quot;</extracomment>
        <translation>
            <numerusform>die Datei wäre größer als %Ln Byte</numerusform>
            <numerusform>die Datei wäre größer als %Ln Bytes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../persistence/StoreFailure.cpp" line="+22"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name</extracomment>
        <translation>Der Wert &apos;%1&apos; ist kein Text und kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../persistence/SettingsStore.cpp" line="-186"/>
        <source>there is no home folder to keep them in</source>
        <extracomment>why the settings cannot be kept, after &quot;Failed to create key …:&quot;; &quot;them&quot; are the settings</extracomment>
        <translation>es gibt keinen Benutzerordner, in dem sie liegen könnten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel cannot keep its settings: there is no usable home folder (HOME) to keep them in</source>
        <extracomment>said at start when the settings have no place; HOME is the name of the setting that names the home folder</extracomment>
        <translation>Quorvel kann seine Einstellungen nicht aufbewahren: es gibt keinen brauchbaren Benutzerordner (HOME) dafür</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings folder %1 cannot be made: %2; Quorvel cannot keep its settings</source>
        <extracomment>%1 the folder&apos;s path, %2 why the system refused</extracomment>
        <translation>Der Einstellungsordner %1 kann nicht angelegt werden: %2; Quorvel kann seine Einstellungen nicht aufbewahren</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>it is not a regular file</source>
        <extracomment>why the settings file cannot be used: a folder or a device stands in its place</extracomment>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <location filename="../window/SpokenNames.cpp" line="+11"/>
        <source>black</source>
        <extracomment>a ball&apos;s color as a screen reader names it, alone or before a cell (&quot;black D5&quot;); a noun or an adjective, as the language&apos;s sentences around it need; the sentences that hold a color say so in their comments, so a language can rephrase them (&quot;the color black&quot;)</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>violet</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>red</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brown</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>Braun</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>orange</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>black ball</source>
        <extracomment>what a cell of the board shows, as the picture&apos;s name for a screen reader</extracomment>
        <translation>schwarze Kugel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>grüne Kugel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>violet ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>violette Kugel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>red ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>rote Kugel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brown ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>braune Kugel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>orange ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>orangefarbene Kugel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty</source>
        <extracomment>a cell of the board without a ball, as the picture&apos;s name for a screen reader</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 %2</source>
        <comment>a ball beside the cursor</comment>
        <extracomment>a ball in the cursor&apos;s row, named by its column alone, &quot;red C&quot;: %1 its color, %2 the column&apos;s letter</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 %2</source>
        <comment>the cursor&apos;s ball after a step along its row</comment>
        <extracomment>the cursor&apos;s ball after Left or Right, named by its column alone, &quot;red D&quot;: %1 its color, %2 the column&apos;s letter</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2</source>
        <comment>the cursor&apos;s ball after a step along its column</comment>
        <extracomment>the cursor&apos;s ball after Up or Down, named by its row alone, &quot;red 5&quot;: %1 its color, %2 the row&apos;s number</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>place %1</source>
        <extracomment>the place a score takes among the three best results; %1 its number (1 to 3)</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no place</source>
        <extracomment>a score that takes none of the three best results&apos; places</extracomment>
        <translation>kein Platz</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>%1 %2</source>
        <extracomment>a ball and its cell, &quot;red D5&quot;: %1 the ball&apos;s color, %2 the cell</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>gray</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>gray ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>graue Kugel</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+15"/>
        <location line="+12"/>
        <location line="+13"/>
        <source>%1 selected</source>
        <extracomment>the chosen ball, which moves at the next click; %1 the ball and its cell (&quot;red D5&quot;)</extracomment>
        <translation>%1 gewählt</translation>
    </message>
    <message>
        <location filename="../window/BoardOverview.cpp" line="-116"/>
        <source>%1 %2</source>
        <comment>a ball in a row</comment>
        <extracomment>a ball in a row&apos;s overview (&quot;Row 2, blue B, green E&quot;): %1 its color, %2 its column&apos;s letter</extracomment>
        <translation>%1 in Spalte %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 %2</source>
        <comment>a ball in a column</comment>
        <extracomment>a ball in a column&apos;s overview (&quot;Column C, red 3&quot;): %1 its color, %2 its row&apos;s number</extracomment>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message numerus="yes">
        <location line="+69"/>
        <source>%1 %n</source>
        <comment>balls of a color counted</comment>
        <extracomment>the board&apos;s balls counted by color (&quot;blue 1, green 1, red 2&quot;): %1 a color, the count its balls</extracomment>
        <translation>
            <numerusform>%1: %n</numerusform>
            <numerusform>%1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../dialogs/StatisticsDialog.cpp" line="+22"/>
        <source>Statistics</source>
        <extracomment>the title of the dialog Game &gt; Statistics</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Games played:</source>
        <extracomment>Statistics: a caption before its figure</extracomment>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mean score:</source>
        <extracomment>Statistics: a caption before its figure, the mean of every game&apos;s score</extracomment>
        <translation>Mittlere Punktzahl:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Median of the last 100:</source>
        <extracomment>Statistics: a caption before its figure, the median of the last 100 games&apos; scores</extracomment>
        <translation>Median der letzten 100:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best score:</source>
        <extracomment>Statistics: a caption before its figure</extracomment>
        <translation>Beste Punktzahl:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best streak:</source>
        <extracomment>Statistics: a caption before its figure, the most scoring moves in a row</extracomment>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The last 100 scores and their running mean:</source>
        <extracomment>Statistics: the caption above the chart</extracomment>
        <translation>Die letzten 100 Punktzahlen und ihr laufendes Mittel:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Clear</source>
        <extracomment>Statistics: the button that erases the statistics of this setup; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Clear the statistics of this board setup?</source>
        <extracomment>asked before the statistics of this setup are erased</extracomment>
        <translation>Die Statistik dieses Spielaufbaus löschen?</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Games played %1, mean score %2, median of the last 100 %3, best score %4, best streak %5.</source>
        <extracomment>the statistics read out by a screen reader: %1 the games played, %2 the mean score, %3 the median of the last 100 scores, %4 the best score, %5 the most scoring moves in a row</extracomment>
        <translation>Gespielte Spiele %1, mittlere Punktzahl %2, Median der letzten 100 %3, beste Punktzahl %4, längste Serie %5.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No games yet.</source>
        <extracomment>the chart read out when no game has been played with this setup</extracomment>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Last game %1.</source>
        <extracomment>the chart read out after one game; %1 its score</extracomment>
        <translation>Letztes Spiel %1.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Games with hints:</source>
        <extracomment>Statistics: a caption before the games played with the hint and their best score</extracomment>
        <translation>Spiele mit Tipps:</translation>
    </message>
    <message numerus="yes">
        <location line="+61"/>
        <source>Last %n games, %1, mean %2.</source>
        <extracomment>the chart read out: the count how many games (2 to 10), %1 their scores (&quot;120, 45, 300&quot;), %2 their mean</extracomment>
        <translation>
            <numerusform>Letztes %n Spiel, %1, Mittel %2.</numerusform>
            <numerusform>Letzte %n Spiele, %1, Mittel %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, best %2</source>
        <extracomment>Statistics, after &quot;Games with hints:&quot;: %1 how many games, %2 their best score</extracomment>
        <translation>%1, beste Punktzahl %2</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <location filename="../window/StatusPanels.cpp" line="+54"/>
        <location line="+99"/>
        <source>Score:</source>
        <extracomment>the caption of the score&apos;s panel beside the board; a narrow panel</extracomment>
        <translation>Punkte:</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <location line="+196"/>
        <source>Best result:</source>
        <extracomment>the caption of the panel beside the board that shows the best score of this setup; a narrow panel</extracomment>
        <translation>Bestwert:</translation>
    </message>
    <message>
        <location line="-284"/>
        <location line="+89"/>
        <source>Next:</source>
        <extracomment>the caption of the panel that shows the colors of the balls to come; a narrow panel</extracomment>
        <translation>Nächste:</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Current setup:</source>
        <extracomment>the caption of the panel that shows the board setup while the next balls are hidden; a narrow panel</extracomment>
        <translation>Spielaufbau:</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Put: %1 / Get: %2</source>
        <extracomment>the board setup in a narrow panel: %1 the balls put after each move, %2 the balls in a line that leaves the board</extracomment>
        <translation>Neu: %1 / Reihe: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+182"/>
        <source>Bonus</source>
        <extracomment>the best-result panel&apos;s caption for a moment after a move earned bonus points; a narrow panel</extracomment>
        <translation>Bonus</translation>
    </message>
    <message>
        <location line="-215"/>
        <location line="+176"/>
        <source>Score: %1</source>
        <extracomment>the score&apos;s panel as a screen reader names it; %1 the score</extracomment>
        <translation>Punkte: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-162"/>
        <source>%1x%2 / %n colors</source>
        <extracomment>the board setup in a narrow panel, &quot;9x9 / 6 colors&quot;: %1 the board&apos;s width, %2 its height, the count its colors</extracomment>
        <translation>
            <numerusform>%1x%2 / %n Farbe</numerusform>
            <numerusform>%1x%2 / %n Farben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Bonus: %1</source>
        <extracomment>the best-result panel during a bonus, as a screen reader names it; %1 the bonus points</extracomment>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best result: %1</source>
        <extracomment>the best-result panel as a screen reader names it; %1 the best score of this setup</extracomment>
        <translation>Bestwert: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Next: %1</source>
        <extracomment>the panel of the next balls as a screen reader names it; %1 their colors (&quot;red, blue, green&quot;)</extracomment>
        <translation>Nächste: %1</translation>
    </message>
</context>
<context>
    <name>TextList</name>
    <message>
        <location filename="../dialogs/TextList.cpp" line="+8"/>
        <source>, </source>
        <extracomment>the separator between the items of a list within a sentence (&quot;red D5, blue C3, green A1&quot;), mostly read out by a screen reader; a comma and a space in English</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TurnReport</name>
    <message>
        <location filename="../window/TurnReport.cpp" line="+97"/>
        <source>No free path to %1.</source>
        <extracomment>said when the chosen ball cannot reach the cell; %1 the cell, &quot;D5&quot;</extracomment>
        <translation>Kein freier Weg zu %1.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>%1 to %2</source>
        <extracomment>a line of balls from one end to the other, &quot;D5 to D9&quot;; %1 and %2 the cells at its ends</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="-48"/>
        <source> and </source>
        <extracomment>between the lines that one ball completed at once (&quot;A1 to E1 and E1 to E5&quot;)</extracomment>
        <translation> und </translation>
    </message>
    <message numerus="yes">
        <location line="+87"/>
        <source>%n points, %1 lines %2.</source>
        <extracomment>a move that removed several lines at once; the count is the points scored, %1 the balls&apos; color (&quot;red&quot;), %2 the lines (&quot;A1 to E1 and E1 to E5&quot;)</extracomment>
        <translation>
            <numerusform>%n Punkt, Reihen in %1: %2.</numerusform>
            <numerusform>%n Punkte, Reihen in %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n points, %1 line %2.</source>
        <extracomment>a move that removed a line; the count is the points scored, %1 the balls&apos; color (&quot;red&quot;), %2 the line&apos;s ends (&quot;A1 to E1&quot;)</extracomment>
        <translation>
            <numerusform>%n Punkt, Reihe in %1: %2.</numerusform>
            <numerusform>%n Punkte, Reihe in %1: %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 closed line %2, removed, no points</source>
        <extracomment>a new ball that completed a line, which went without scoring; %1 the ball and its cell (&quot;black F2&quot;), %2 the line or lines (&quot;F2 to F6&quot;)</extracomment>
        <translation>%1 schloss die Reihe %2, ohne Punkte entfernt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New %1.</source>
        <extracomment>the balls that came after a move; %1 the balls and their cells (&quot;green A5, black F2&quot;)</extracomment>
        <translation>Neu %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Undone.</source>
        <extracomment>said when the last move is taken back</extracomment>
        <translation>Zurückgenommen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back %1.</source>
        <extracomment>after an undo: the balls back on the board; %1 the balls and their cells (&quot;red D5, blue C3&quot;)</extracomment>
        <translation>Wieder da: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gone %1.</source>
        <extracomment>after an undo: the balls taken off the board; %1 the balls and their cells (&quot;red D5, blue C3&quot;)</extracomment>
        <translation>Entfernt: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score %1.</source>
        <extracomment>after an undo: %1 the score</extracomment>
        <translation>Punkte %1.</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>Selected.</source>
        <extracomment>said when a ball is picked up</extracomment>
        <translation>Gewählt.</translation>
    </message>
</context>
</TS>
