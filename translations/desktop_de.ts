<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/DesktopTexts.cpp" line="+15"/>
        <source>Lines Puzzle</source>
        <extracomment>GenericName of the desktop entry: what kind of program it is</extracomment>
        <translation>Reihen-Puzzle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up balls to clear the board</source>
        <extracomment>the desktop entry&apos;s Comment and the metainfo&apos;s summary (35 characters at most)</extracomment>
        <translation>Kugeln aufreihen, Spielfeld räumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle;lines;balls;colors;board;</source>
        <extracomment>search words of the desktop entry, each followed by a semicolon</extracomment>
        <translation>Puzzle;Rätsel;Reihen;Linien;Kugeln;Farben;Spielfeld;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel saved game</source>
        <translation>Gespeichertes Quorvel-Spiel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks and a cleared board</source>
        <translation>Bonuspunkte für lange Reihen, Reihen von Rand zu Rand, mehrere Reihen auf einmal, Trefferserien und ein leer geräumtes Spielfeld</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls there along the shortest free way. Line up five balls of one color in a row, a column or a diagonal and they leave the board. Every move that completes no line brings new balls, so keep the board from filling up for as long as you can.</source>
        <translation>Quorvel ist ein ruhiges Reihenspiel zum Knobeln. Wählen Sie eine Kugel und schicken Sie sie auf ein leeres Feld: Sie rollt auf dem kürzesten freien Weg dorthin. Fünf Kugeln einer Farbe in einer Zeile, einer Spalte oder einer Diagonale verlassen das Spielfeld. Jeder Zug, der keine Reihe vollendet, bringt neue Kugeln – halten Sie das Spielfeld also so lange wie möglich frei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as named setup schemes</source>
        <translation>Spielfelder von 3 × 3 bis 10 × 10 Feldern, 3 bis 8 Farben und Reihen von 3 bis 7 Kugeln, als benannte Schemata gespeichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best results for every setup, one-step undo, saved games</source>
        <translation>Bestenlisten für jeden Spielaufbau, Rücknahme des letzten Zugs, gespeicherte Spiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects and background music of its own, or any MIDI file</source>
        <translation>Eigene Klänge und Hintergrundmusik, oder eine beliebige MIDI-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved games open from the file manager</source>
        <translation>Gespeicherte Spiele öffnen sich aus der Dateiverwaltung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>Reihen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>balls</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>Kugeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colors</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board game</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>Brettspiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>Logik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release: the whole game with its own sounds, music and help.</source>
        <translation>Die erste Ausgabe: das ganze Spiel mit seinen eigenen Klängen, seiner Musik und seiner Hilfe.</translation>
    </message>
</context>
</TS>
