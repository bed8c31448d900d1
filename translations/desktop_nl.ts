<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/DesktopTexts.cpp" line="+15"/>
        <source>Lines Puzzle</source>
        <extracomment>GenericName of the desktop entry: what kind of program it is</extracomment>
        <translation>Lijnenpuzzel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up balls to clear the board</source>
        <extracomment>the desktop entry&apos;s Comment and the metainfo&apos;s summary (35 characters at most)</extracomment>
        <translation>Lijn ballen op om het bord te legen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle;lines;balls;colors;board;</source>
        <extracomment>search words of the desktop entry, each followed by a semicolon</extracomment>
        <translation>puzzel;lijnen;ballen;kleuren;bord;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel saved game</source>
        <translation>Opgeslagen Quorvel-spel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls there along the shortest free way. Line up five balls of one color in a row, a column or a diagonal and they leave the board. Every move that completes no line brings new balls, so keep the board from filling up for as long as you can.</source>
        <translation>Quorvel is een rustig puzzelspel met lijnen. Kies een bal en stuur hem naar een leeg vak: hij rolt erheen langs de kortste vrije weg. Zet vijf ballen van één kleur op een rij, in een kolom of op een diagonaal en ze verdwijnen van het bord. Elke zet die geen lijn vormt, brengt nieuwe ballen, dus houd het bord zo lang mogelijk vrij.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks and a cleared board</source>
        <translation>Bonuspunten voor lange lijnen, lijnen van rand tot rand, meerdere lijnen tegelijk, reeksen van scorende zetten en een leeg bord</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as named setup schemes</source>
        <translation>Borden van 3 bij 3 tot 10 bij 10 vakken, 3 tot 8 kleuren en lijnen van 3 tot 7 ballen, te bewaren als opstellingsschema’s met een naam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best results for every setup, one-step undo, saved games</source>
        <translation>Beste resultaten voor elke opstelling, één zet ongedaan maken, opgeslagen spellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects and background music of its own, or any MIDI file</source>
        <translation>Eigen geluidseffecten en achtergrondmuziek, of elk MIDI-bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved games open from the file manager</source>
        <translation>Opgeslagen spellen openen vanuit het bestandsbeheer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>puzzel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>lijnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>balls</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>ballen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colors</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>kleuren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board game</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>bordspel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>logica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release: the whole game with its own sounds, music and help.</source>
        <translation>De eerste uitgave: het hele spel met eigen geluiden, muziek en help.</translation>
    </message>
</context>
</TS>
