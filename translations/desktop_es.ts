<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/DesktopTexts.cpp" line="+15"/>
        <source>Lines Puzzle</source>
        <extracomment>GenericName of the desktop entry: what kind of program it is</extracomment>
        <translation>Rompecabezas de líneas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up balls to clear the board</source>
        <extracomment>the desktop entry&apos;s Comment and the metainfo&apos;s summary (35 characters at most)</extracomment>
        <translation>Alinee bolas y despeje el tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle;lines;balls;colors;board;</source>
        <extracomment>search words of the desktop entry, each followed by a semicolon</extracomment>
        <translation>rompecabezas;puzle;líneas;bolas;colores;tablero;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel saved game</source>
        <translation>Partida guardada de Quorvel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls there along the shortest free way. Line up five balls of one color in a row, a column or a diagonal and they leave the board. Every move that completes no line brings new balls, so keep the board from filling up for as long as you can.</source>
        <translation>Quorvel es un tranquilo juego de líneas. Elija una bola y envíela a una casilla vacía: rodará hasta allí por el camino libre más corto. Alinee cinco bolas de un mismo color en una fila, una columna o una diagonal y saldrán del tablero. Cada jugada que no completa ninguna línea trae bolas nuevas, así que evite que el tablero se llene durante todo el tiempo que pueda.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks and a cleared board</source>
        <translation>Puntos de bonificación por líneas largas, líneas de borde a borde, varias líneas a la vez, rachas y un tablero despejado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as named setup schemes</source>
        <translation>Tableros de 3 por 3 a 10 por 10 casillas, de 3 a 8 colores y líneas de 3 a 7 bolas, guardados como esquemas de configuración con nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best results for every setup, one-step undo, saved games</source>
        <translation>Mejores resultados para cada configuración, deshacer una jugada, partidas guardadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects and background music of its own, or any MIDI file</source>
        <translation>Efectos de sonido y música de fondo propios, o cualquier archivo MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved games open from the file manager</source>
        <translation>Las partidas guardadas se abren desde el gestor de archivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>rompecabezas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>líneas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>balls</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>bolas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colors</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>colores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board game</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>juego de tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>lógica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release: the whole game with its own sounds, music and help.</source>
        <translation>La primera versión: el juego completo con sus propios sonidos, música y ayuda.</translation>
    </message>
</context>
</TS>
