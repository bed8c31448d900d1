<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Line them up, watch them go, and keep the board clear!</source>
        <translation>Aufreihen, verschwinden sehen und das Feld frei halten!</translation>
    </message>
    <message>
        <source>Ver.%1 %2</source>
        <translation>Vers. %1 %2</translation>
    </message>
    <message>
        <source>See help for details</source>
        <translation>Mehr in der Hilfe</translation>
    </message>
    <message>
        <source>Quorvel — a game of lines, made by a small independent team</source>
        <translation>Quorvel — ein Reihenspiel von einem kleinen, unabhängigen Team</translation>
    </message>
    <message>
        <source>Free software for the Linux desktop: no account, no network, just the game.</source>
        <translation>Freie Software für den Linux-Desktop: kein Konto, kein Netz, nur das Spiel.</translation>
    </message>
    <message>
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
and others, MIT licence.</source>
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
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Name at place %1</source>
        <translation>Name auf Platz %1</translation>
    </message>
    <message>
        <source>Erase the best results of this setup?</source>
        <translation>Die Bestenliste dieser Spieleinstellung löschen?</translation>
    </message>
    <message>
        <source>Your score: %1. A new best result: place 1!</source>
        <translation>Ihre Punktzahl: %1. Ein neuer Bestwert: Platz 1!</translation>
    </message>
    <message>
        <source>Your score: %1. It takes place %2 of the best results.</source>
        <translation>Ihre Punktzahl: %1. Sie erreicht Platz %2 der Bestenliste.</translation>
    </message>
    <message>
        <source>Your score: %1. It reached no place in the best results.</source>
        <translation>Ihre Punktzahl: %1. Sie erreicht keinen Platz in der Bestenliste.</translation>
    </message>
    <message>
        <source>The best results of the setup %1x%2 / %3 colors, Put: %4 / Get: %5.</source>
        <translation>Die Bestenliste der Einstellung %1x%2 / %3 Farben, Neu: %4 / Reihe: %5.</translation>
    </message>
    <message>
        <source>Place %1, %2, %3.</source>
        <translation>Platz %1, %2, %3.</translation>
    </message>
    <message>
        <source>Your score %1 takes place %2.</source>
        <translation>Ihre %1 Punkte erreichen Platz %2.</translation>
    </message>
</context>
<context>
    <name>BoardKeys</name>
    <message>
        <source>No cell %1 on this board.</source>
        <translation>Kein Feld %1 auf diesem Brett.</translation>
    </message>
    <message>
        <source>No ball here.</source>
        <translation>Hier liegt keine Kugel.</translation>
    </message>
    <message>
        <source>No other ball.</source>
        <translation>Keine andere Kugel.</translation>
    </message>
    <message>
        <source>No other %1 ball.</source>
        <translation>Keine andere Kugel in %1.</translation>
    </message>
    <message>
        <source>Go to cell given up.</source>
        <translation>Feldwahl abgebrochen.</translation>
    </message>
</context>
<context>
    <name>BoardOverview</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 leer</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Diagonal %1</source>
        <translation>Diagonale %1</translation>
    </message>
    <message>
        <source>Diagonal %1 to %2</source>
        <translation>Diagonale %1 bis %2</translation>
    </message>
    <message>
        <source>%1, 1 ball, %2.</source>
        <translation>%1, 1 Kugel, %2.</translation>
    </message>
    <message>
        <source>%1, %2 balls, %3.</source>
        <translation>%1, %2 Kugeln, %3.</translation>
    </message>
    <message>
        <source>Score %1, best result %2, %3.</source>
        <translation>Punkte %1, Bestwert %2, %3.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Line up coloured balls to clear them from the board.</source>
        <translation>Farbige Kugeln in Reihen legen und so das Spielfeld räumen.</translation>
    </message>
    <message>
        <source>A saved game (.qvs) to open.</source>
        <translation>Ein gespeichertes Spiel (.qvs), das geöffnet wird.</translation>
    </message>
    <message>
        <source>Only one saved game can be opened.</source>
        <translation>Es kann nur ein gespeichertes Spiel geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>CommandReports</name>
    <message>
        <source>Next balls</source>
        <translation>Nächste Kugeln</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Symbols on balls</source>
        <translation>Symbole auf Kugeln</translation>
    </message>
    <message>
        <source>Continue last game</source>
        <translation>Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pause.</translation>
    </message>
    <message>
        <source>Playing again.</source>
        <translation>Es geht weiter.</translation>
    </message>
    <message>
        <source>%1 on.</source>
        <translation>%1 an.</translation>
    </message>
    <message>
        <source>%1 off.</source>
        <translation>%1 aus.</translation>
    </message>
    <message>
        <source>Size %1 percent.</source>
        <translation>Größe %1 Prozent.</translation>
    </message>
</context>
<context>
    <name>DemoPlayer</name>
    <message>
        <source>Demo. Press any key to stop.</source>
        <translation>Vorführung. Eine beliebige Taste beendet sie.</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Quorvel saved game (*.qvs)</source>
        <translation>Gespeichertes Quorvel-Spiel (*.qvs)</translation>
    </message>
    <message>
        <source>Load saved game</source>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Resume &amp;play</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>The last game cannot be continued: %1
A new game begins.</source>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden: %1
Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>The last game cannot be continued: %1
The file is kept as %2.
A new game begins.</source>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden: %1
Die Datei ist als %2 aufbewahrt.
Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>%1x%2 / %3 colors, put %4, get %5</source>
        <translation>%1x%2 / %3 Farben, neu %4, Reihe %5</translation>
    </message>
    <message>
        <source>Game loaded. Score %1, %2 balls.</source>
        <translation>Spiel geladen. Punkte %1, %2 Kugeln.</translation>
    </message>
    <message>
        <source>New game. %1.</source>
        <translation>Neues Spiel. %1.</translation>
    </message>
    <message>
        <source>Game over. Score %1, %2.</source>
        <translation>Spielende. Punkte %1, %2.</translation>
    </message>
    <message>
        <source>%1 put down.</source>
        <translation>%1 abgelegt.</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Score: %1.
A game played with hints does not enter the best results.</source>
        <translation>Punkte: %1.
Ein Spiel mit Tipps kommt nicht in die Bestenliste.</translation>
    </message>
</context>
<context>
    <name>GameSetupDialog</name>
    <message>
        <source>Game Setup</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Sa&amp;ve as...</source>
        <extracomment>a narrow button</extracomment>
        <translation>Sich&amp;ern...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Sets the dimensions of game board</source>
        <translation>Legt die Größe des Spielfelds fest</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>Sets the number of balls to put on game step</source>
        <translation>Kugeln, die jeder Zug neu ins Feld bringt</translation>
    </message>
    <message>
        <source>Number of balls you need to put in line to get them out of board</source>
        <translation>So viele Kugeln in einer Reihe verlassen das Feld</translation>
    </message>
    <message>
        <source>&amp;Put</source>
        <extracomment>the balls put on the board each move; a short label before its number box</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Get</source>
        <extracomment>the balls in a line that leave the board; a short label before its number box</extracomment>
        <translation>&amp;Reihe</translation>
    </message>
    <message>
        <source>Sets the number of ball colors </source>
        <translation>Anzahl der Farben der Kugeln</translation>
    </message>
    <message>
        <source>Sets the number of balls to put initially</source>
        <translation>Kugeln auf dem Feld zu Beginn des Spiels</translation>
    </message>
    <message>
        <source>C&amp;olors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Initially</source>
        <extracomment>the balls on the board when a game starts; a short label before its number box</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>after the number of initial balls: the number of cells; a few characters only</extracomment>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheme?</source>
        <translation>Soll dieses Schema wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>The scheme &quot;%1&quot; is no longer stored: another copy of Quorvel deleted it</source>
        <translation>Das Schema &quot;%1&quot; ist nicht mehr gespeichert: eine andere Kopie von Quorvel hat es gelöscht</translation>
    </message>
    <message>
        <source>Delete the setup scheme &quot;%1&quot;?</source>
        <translation>Das Schema &quot;%1&quot; löschen?</translation>
    </message>
    <message>
        <source>Scheme, none chosen</source>
        <translation>Schema, keines gewählt</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>Die Hilfedatei %1 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>HintCommands</name>
    <message>
        <source>Hint: %1 %2 to %3</source>
        <translation>Tipp: %1 %2 nach %3</translation>
    </message>
    <message>
        <source>No move to suggest.</source>
        <translation>Kein Zug vorzuschlagen.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Best results...</source>
        <translation>Beste &amp;Ergebnisse...</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Einstell&amp;ungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Show &amp;next</source>
        <translation>&amp;Nächste zeigen</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <source>S&amp;ymbols on balls</source>
        <translation>&amp;Symbole auf Kugeln</translation>
    </message>
    <message>
        <source>Show &amp;path</source>
        <translation>&amp;Weg zeigen</translation>
    </message>
    <message>
        <source>&amp;Tones</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>&amp;Game setup...</source>
        <translation>Spiel&amp;einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;Ball set</source>
        <translation>&amp;Aussehen der Kugeln</translation>
    </message>
    <message>
        <source>&amp;Glossy balls</source>
        <translation>&amp;Glänzende Kugeln</translation>
    </message>
    <message>
        <source>&amp;Flat balls</source>
        <translation>F&amp;lache Kugeln</translation>
    </message>
    <message>
        <source>&amp;Shapes</source>
        <translation>&amp;Formen</translation>
    </message>
    <message>
        <source>&amp;Continue last game</source>
        <translation>Letztes Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Vorführung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Your display preferences are set to less than 16 bit color.
Quorvel requires at least 16 bit color (64K colors).
Do you really want to start Quorvel?</source>
        <translation>Ihre Anzeige ist auf weniger als 16 Bit Farbtiefe eingestellt.
Quorvel braucht mindestens 16 Bit Farbtiefe (64K Farben).
Möchten Sie Quorvel trotzdem starten?</translation>
    </message>
    <message>
        <source>%1
The music is off until the program starts again or Preferences names a music file that can be played</source>
        <translation>%1
Die Musik bleibt aus, bis das Programm neu startet oder in den Einstellungen eine Musikdatei gewählt wird, die sich abspielen lässt</translation>
    </message>
    <message>
        <source>Quorvel cannot play sound: %1
Sound and Music are off until the program starts again</source>
        <translation>Quorvel kann keinen Ton ausgeben: %1
Klänge und Musik sind aus, bis das Programm neu startet</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: not a MIDI sequence</source>
        <translation>%1: keine MIDI-Sequenz</translation>
    </message>
    <message>
        <source>Cannot open the sound font %1</source>
        <translation>Die SoundFont-Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>%1: the MIDI file is damaged at byte %2: %3</source>
        <translation>%1: Die MIDI-Datei ist bei Byte %2 beschädigt: %3</translation>
    </message>
    <message>
        <source>its header is not one of a MIDI file that can be played</source>
        <translation>ihr Kopf gehört zu keiner MIDI-Datei, die sich abspielen lässt</translation>
    </message>
    <message>
        <source>a part of it runs past the end of the file</source>
        <translation>ein Teil reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>it holds fewer tracks than its header counts</source>
        <translation>sie enthält weniger Spuren, als ihr Kopf angibt</translation>
    </message>
    <message>
        <source>an event runs past the end of its track</source>
        <translation>ein Ereignis reicht über das Ende seiner Spur hinaus</translation>
    </message>
    <message>
        <source>a number is longer than four bytes</source>
        <translation>eine Zahl ist länger als vier Bytes</translation>
    </message>
    <message>
        <source>an event has no status</source>
        <translation>ein Ereignis hat keinen Status</translation>
    </message>
    <message>
        <source>an event that the synthesiser does not play</source>
        <translation>ein Ereignis, das der Synthesizer nicht abspielt</translation>
    </message>
    <message>
        <source>%1: the MIDI file is larger than %2 MB, too large for background music</source>
        <translation>%1: Die MIDI-Datei ist größer als %2 MB, zu groß für Hintergrundmusik</translation>
    </message>
    <message>
        <source>%1: the MIDI file has %2 tracks; background music may have at most %3</source>
        <translation>%1: Die MIDI-Datei hat %2 Spuren; Hintergrundmusik darf höchstens %3 haben</translation>
    </message>
    <message>
        <source>%1: the MIDI file has more than %2 events, too many for background music</source>
        <translation>%1: Die MIDI-Datei hat mehr als %2 Ereignisse, zu viele für Hintergrundmusik</translation>
    </message>
    <message>
        <source>%1: the MIDI file is timed in SMPTE frames, which the synthesiser does not play</source>
        <translation>%1: Die MIDI-Datei ist in SMPTE-Frames getaktet, die der Synthesizer nicht abspielt</translation>
    </message>
    <message>
        <source>%1: the MIDI file plays for %2 minutes; background music may play for at most %3</source>
        <translation>%1: Die MIDI-Datei spielt %2 Minuten lang; Hintergrundmusik darf höchstens %3 Minuten spielen</translation>
    </message>
    <message>
        <source>%1: the MIDI file has more than %2 events in one second, too many for the synthesiser</source>
        <translation>%1: Die MIDI-Datei hat mehr als %2 Ereignisse in einer Sekunde, zu viele für den Synthesizer</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Five in a row!</source>
        <translation>Fünf gewinnt!</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>MIDI files (*.mid *.midi *.rmi)</source>
        <translation>MIDI-Dateien (*.mid *.midi *.rmi)</translation>
    </message>
    <message>
        <source>Set music MIDI file</source>
        <translation>MIDI-Datei für die Musik wählen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Quorvel can play any MIDI file during game</source>
        <translation>Quorvel spielt während des Spiels jede MIDI-Datei</translation>
    </message>
    <message>
        <source>Music &amp;MIDI file</source>
        <translation>&amp;MIDI-Datei</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Speed of animation</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>M&amp;usik</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Choose the MIDI file (Space in the file name box)</source>
        <translation>MIDI-Datei wählen (Leertaste im Feld des Dateinamens)</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>Best results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>SaveSchemeDialog</name>
    <message>
        <source>Save setup scheme</source>
        <translation>Schema sichern</translation>
    </message>
    <message>
        <source>Save this setup scheme as...</source>
        <translation>Schema sichern unter...</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Setup scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Board height</source>
        <translation>Feldhöhe</translation>
    </message>
    <message>
        <source>Board width</source>
        <translation>Feldbreite</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <translation>Anzahl der Farben</translation>
    </message>
    <message>
        <source>Balls in a line</source>
        <translation>Kugeln in einer Reihe</translation>
    </message>
    <message>
        <source>Balls put</source>
        <translation>Neue Kugeln</translation>
    </message>
    <message>
        <source>Initial balls</source>
        <translation>Startkugeln</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>A saved game is at most %1 bytes long</source>
        <translation>Ein gespeichertes Spiel ist höchstens %1 Bytes lang</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex überschreitet das Maximum (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger Integerwert</translation>
    </message>
    <message>
        <source>%1 %2 is out of range (%3 to %4)</source>
        <translation>%1 %2 liegt außerhalb des gültigen Bereichs (%3 bis %4)</translation>
    </message>
    <message>
        <source>%1 %2 is out of range (at least %3)</source>
        <translation>%1 %2 liegt außerhalb des gültigen Bereichs (mindestens %3)</translation>
    </message>
    <message>
        <source>Ball color %1 at column %2, row %3 is out of range (0 to %4)</source>
        <translation>Kugelfarbe %1 in Spalte %2, Zeile %3 liegt außerhalb des gültigen Bereichs (0 bis %4)</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>Cannot open file %1: it is not a regular file</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open file %1: a saved game is at most %2 bytes long</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: ein gespeichertes Spiel ist höchstens %2 Bytes lang</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is not a regular file</source>
        <translation>Die Datei %1 kann nicht angelegt werden: sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file is empty</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Chart of the last scores with their running mean</source>
        <translation>Diagramm der letzten Punktzahlen mit ihrem laufenden Mittel</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>Scores of the last games</source>
        <translation>Punkte der letzten Spiele</translation>
    </message>
    <message>
        <source>no game yet</source>
        <translation>noch kein Spiel</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Fehler beim Anlegen des Schlüssels %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Fehler beim Schreiben des Werts &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Fehler beim Löschen des Schlüssels %1</translation>
    </message>
    <message>
        <source>; Quorvel runs on its default settings and leaves the file as it is</source>
        <translation>; Quorvel läuft mit seinen Standardeinstellungen und lässt die Datei unverändert</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 bytes</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file</source>
        <translation>Die Einstellungsdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in</source>
        <translation>es gibt keinen Benutzerordner, in dem sie liegen könnten</translation>
    </message>
    <message>
        <source>Quorvel cannot keep its settings: there is no usable home folder (HOME) to keep them in</source>
        <translation>Quorvel kann seine Einstellungen nicht aufbewahren: es gibt keinen brauchbaren Benutzerordner (HOME) dafür</translation>
    </message>
    <message>
        <source>The settings folder %1 cannot be made: %2; Quorvel cannot keep its settings</source>
        <translation>Der Einstellungsordner %1 kann nicht angelegt werden: %2; Quorvel kann seine Einstellungen nicht aufbewahren</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file would be larger than %1 bytes</source>
        <translation>die Datei wäre größer als %1 Bytes</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>schwarze Kugel</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>grüne Kugel</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>violette Kugel</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rote Kugel</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>braune Kugel</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>graue Kugel</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>orangefarbene Kugel</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>kein Platz</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a ball and its cell, &quot;red D5&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 gewählt</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Mean score:</source>
        <translation>Mittlere Punktzahl:</translation>
    </message>
    <message>
        <source>Median of the last 100:</source>
        <translation>Median der letzten 100:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Beste Punktzahl:</translation>
    </message>
    <message>
        <source>Best streak:</source>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <source>The last 100 scores and their running mean:</source>
        <translation>Die letzten 100 Punktzahlen und ihr laufendes Mittel:</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Clear the statistics of this board setup?</source>
        <translation>Die Statistik dieser Spieleinstellung löschen?</translation>
    </message>
    <message>
        <source>Games played %1, mean score %2, median of the last 100 %3, best score %4, best streak %5.</source>
        <translation>Gespielte Spiele %1, mittlere Punkte %2, Median der letzten 100 %3, beste Punkte %4, beste Serie %5.</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <source>Last game %1.</source>
        <translation>Letztes Spiel %1.</translation>
    </message>
    <message>
        <source>Last %1 games, %2, mean %3.</source>
        <translation>Letzte %1 Spiele, %2, Mittel %3.</translation>
    </message>
    <message>
        <source>Games with hints:</source>
        <translation>Spiele mit Tipps:</translation>
    </message>
    <message>
        <source>%1, best %2</source>
        <translation>%1, bestes %2</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Best result:</source>
        <translation>Bestwert:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Nächste:</translation>
    </message>
    <message>
        <source>Current setup:</source>
        <translation>Einstellung:</translation>
    </message>
    <message>
        <source>%1x%2 / %3 colors</source>
        <translation>%1x%2 / %3 Farben</translation>
    </message>
    <message>
        <source>Put: %1 / Get: %2</source>
        <translation>Neu: %1 / Reihe: %2</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Best result: %1</source>
        <translation>Bestwert: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Nächste: %1</translation>
    </message>
</context>
<context>
    <name>TurnReport</name>
    <message>
        <source>No free path to %1.</source>
        <translation>Kein freier Weg nach %1.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 lines %2</source>
        <translation>%1 Linien %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 Linie %2</translation>
    </message>
    <message>
        <source>1 point, %1.</source>
        <translation>1 Punkt, %1.</translation>
    </message>
    <message>
        <source>%1 points, %2.</source>
        <translation>%1 Punkte, %2.</translation>
    </message>
    <message>
        <source>%1 closed line %2, removed, no points</source>
        <translation>%1 schloss Linie %2, entfernt, keine Punkte</translation>
    </message>
    <message>
        <source>New, %1.</source>
        <translation>Neu, %1.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Zurückgenommen.</translation>
    </message>
    <message>
        <source>Back %1.</source>
        <translation>Zurück %1.</translation>
    </message>
    <message>
        <source>Gone %1.</source>
        <translation>Weg %1.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Punkte %1.</translation>
    </message>
    <message>
        <source>Selected.</source>
        <translation>Gewählt.</translation>
    </message>
</context>
<context>
    <name>KeptGameFile</name>
    <message>
        <source>its folder is a link or not a folder</source>
        <translation>ihr Ordner ist ein Verweis oder kein Ordner</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
</TS>
