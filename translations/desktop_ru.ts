<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/DesktopTexts.cpp" line="+15"/>
        <source>Lines Puzzle</source>
        <extracomment>GenericName of the desktop entry: what kind of program it is</extracomment>
        <translation>Головоломка с линиями</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up balls to clear the board</source>
        <extracomment>the desktop entry&apos;s Comment and the metainfo&apos;s summary (35 characters at most)</extracomment>
        <translation>Выстраивайте шары и очищайте поле</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle;lines;balls;colors;board;</source>
        <extracomment>search words of the desktop entry, each followed by a semicolon</extracomment>
        <translation>головоломка;линии;шары;цвета;поле;шарики;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel saved game</source>
        <translation>Сохранённая игра Quorvel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls there along the shortest free way. Line up five balls of one color in a row, a column or a diagonal and they leave the board. Every move that completes no line brings new balls, so keep the board from filling up for as long as you can.</source>
        <translation>Quorvel — спокойная головоломка с линиями. Выберите шар и отправьте его в пустую клетку: он покатится туда по кратчайшему свободному пути. Выстройте пять шаров одного цвета в строку, столбец или диагональ, и они покинут поле. Каждый ход, который не собирает линию, приносит новые шары, так что не давайте полю заполниться как можно дольше.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks and a cleared board</source>
        <translation>Бонусные очки за длинные линии, линии от края до края, несколько линий сразу, серии удачных ходов и очищенное поле</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as named setup schemes</source>
        <translation>Поля от 3 на 3 до 10 на 10 клеток, от 3 до 8 цветов и линии от 3 до 7 шаров, сохраняемые как именованные схемы настройки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best results for every setup, one-step undo, saved games</source>
        <translation>Лучшие результаты для каждой настройки, отмена одного хода, сохранённые игры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects and background music of its own, or any MIDI file</source>
        <translation>Собственные звуковые эффекты и фоновая музыка или любой файл MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved games open from the file manager</source>
        <translation>Сохранённые игры открываются из файлового менеджера</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>головоломка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>линии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>balls</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>шары</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colors</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>цвета</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board game</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>настольная игра</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>логика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release: the whole game with its own sounds, music and help.</source>
        <translation>Первый выпуск: вся игра с собственными звуками, музыкой и справкой.</translation>
    </message>
</context>
</TS>
