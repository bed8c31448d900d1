<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/DesktopTexts.cpp" line="+15"/>
        <source>Lines Puzzle</source>
        <extracomment>GenericName of the desktop entry: what kind of program it is</extracomment>
        <translation>Jeu de réflexion en lignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up balls to clear the board</source>
        <extracomment>the desktop entry&apos;s Comment and the metainfo&apos;s summary (35 characters at most)</extracomment>
        <translation>Alignez des boules pour les retirer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle;lines;balls;colors;board;</source>
        <extracomment>search words of the desktop entry, each followed by a semicolon</extracomment>
        <translation>réflexion;puzzle;lignes;boules;couleurs;plateau;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel saved game</source>
        <translation>Partie enregistrée Quorvel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls there along the shortest free way. Line up five balls of one color in a row, a column or a diagonal and they leave the board. Every move that completes no line brings new balls, so keep the board from filling up for as long as you can.</source>
        <translation>Quorvel est un jeu de réflexion tranquille fait de lignes. Choisissez une boule et envoyez-la sur une case vide&#xa0;: elle y roule par le plus court chemin libre. Alignez cinq boules d’une même couleur sur une rangée, une colonne ou une diagonale et elles quittent le plateau. Chaque coup qui ne complète aucune ligne fait venir de nouvelles boules&#xa0;: empêchez le plateau de se remplir le plus longtemps possible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks and a cleared board</source>
        <translation>Des points de bonus pour les longues lignes, les lignes d’un bord à l’autre, plusieurs lignes à la fois, les séries de coups gagnants et un plateau vidé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as named setup schemes</source>
        <translation>Des plateaux de 3 sur 3 à 10 sur 10 cases, de 3 à 8 couleurs et des lignes de 3 à 7 boules, conservés comme modèles de configuration nommés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best results for every setup, one-step undo, saved games</source>
        <translation>Meilleurs scores pour chaque configuration, annulation d’un coup, parties enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects and background music of its own, or any MIDI file</source>
        <translation>Effets sonores et musique de fond d’origine, ou n’importe quel fichier MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved games open from the file manager</source>
        <translation>Les parties enregistrées s’ouvrent depuis le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>réflexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>lignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>balls</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>boules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colors</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>couleurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board game</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>jeu de plateau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>logique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release: the whole game with its own sounds, music and help.</source>
        <translation>La première version&#xa0;: le jeu complet avec ses propres sons, sa musique et son aide.</translation>
    </message>
</context>
</TS>
