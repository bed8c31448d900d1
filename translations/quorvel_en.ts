<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BestResultsDialog</name>
    <message numerus="yes">
        <location filename="../dialogs/BestResultsDialog.cpp" line="+164"/>
        <source>The best results of the setup %1x%2 / %n colors, Put: %3 / Get: %4.</source>
        <extracomment>below the best results: %1 the board&apos;s width, %2 its height, the count its colors, %3 the balls put after each move, %4 the balls in a line that leaves the board</extracomment>
        <translation>
            <numerusform>The best results of the setup %1x%2 / %n color, Put: %3 / Get: %4.</numerusform>
            <numerusform>The best results of the setup %1x%2 / %n colors, Put: %3 / Get: %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardOverview</name>
    <message numerus="yes">
        <location filename="../window/BoardOverview.cpp" line="+29"/>
        <location line="+101"/>
        <source>%n empty</source>
        <extracomment>the number of empty cells in a row, column or diagonal, after its balls (&quot;Row 5, red C, 7 empty.&quot;)
----------
after the balls counted by color: the number of empty cells on the board</extracomment>
        <translation>
            <numerusform>%n empty</numerusform>
            <numerusform>%n empty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-18"/>
        <source>%1, %n balls, %2.</source>
        <extracomment>the balls of one color read out: %1 the color (&quot;Red&quot;, first letter capital), the count how many, %2 their cells (&quot;A1, C3&quot;)</extracomment>
        <translation>
            <numerusform>%1, %n ball, %2.</numerusform>
            <numerusform>%1, %n balls, %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandReports</name>
    <message numerus="yes">
        <location filename="../window/CommandReports.cpp" line="+84"/>
        <source>Size %Ln percent.</source>
        <extracomment>said when the window&apos;s size changes; the count is the size in percent of the smallest (100, 150, 200 …)</extracomment>
        <translation>
            <numerusform>Size %Ln percent.</numerusform>
            <numerusform>Size %Ln percent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message numerus="yes">
        <location filename="../window/GameCommands.cpp" line="+174"/>
        <source>%1x%2 / %n colors, put %3, get %4</source>
        <extracomment>the board setup in the statistics: %1 the board&apos;s width, %2 its height, the count its colors, %3 the balls put after each move, %4 the balls in a line that leaves the board</extracomment>
        <translation>
            <numerusform>%1x%2 / %n color, put %3, get %4</numerusform>
            <numerusform>%1x%2 / %n colors, put %3, get %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../window/GameStart.cpp" line="+30"/>
        <source>Game loaded. Score %1, %n balls.</source>
        <extracomment>said when a saved game is loaded: %1 its score, the count the balls on its board</extracomment>
        <translation>
            <numerusform>Game loaded. Score %1, %n ball.</numerusform>
            <numerusform>Game loaded. Score %1, %n balls.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message numerus="yes">
        <location filename="../sound/MediaPlayer.cpp" line="+280"/>
        <source>%1: the MIDI file is larger than %n MB, too large for background music</source>
        <extracomment>%1 the file&apos;s name; the count is the largest size allowed, in megabytes</extracomment>
        <translation>
            <numerusform>%1: the MIDI file is larger than %n MB, too large for background music</numerusform>
            <numerusform>%1: the MIDI file is larger than %n MB, too large for background music</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: the MIDI file has %n tracks; background music may have at most %2</source>
        <extracomment>%1 the file&apos;s name, the count its tracks, %2 the most tracks allowed (a few hundred)</extracomment>
        <translation>
            <numerusform>%1: the MIDI file has %n track; background music may have at most %2</numerusform>
            <numerusform>%1: the MIDI file has %n tracks; background music may have at most %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1: the MIDI file has more than %Ln events, too many for background music</source>
        <extracomment>%1 the file&apos;s name; the count is the most notes and other events allowed (a million)</extracomment>
        <translation>
            <numerusform>%1: the MIDI file has more than %Ln event, too many for background music</numerusform>
            <numerusform>%1: the MIDI file has more than %Ln events, too many for background music</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: the MIDI file has more than %Ln events in one second, too many for the synthesizer</source>
        <extracomment>%1 the file&apos;s name; the count is the most events allowed in one second of music (thousands)</extracomment>
        <translation>
            <numerusform>%1: the MIDI file has more than %Ln event in one second, too many for the synthesizer</numerusform>
            <numerusform>%1: the MIDI file has more than %Ln events in one second, too many for the synthesizer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1: the MIDI file plays for %Ln minutes; background music may play for at most %2</source>
        <extracomment>%1 the file&apos;s name, the count how many minutes it plays, %2 the most minutes allowed (an hour&apos;s worth)</extracomment>
        <translation>
            <numerusform>%1: the MIDI file plays for %Ln minute; background music may play for at most %2</numerusform>
            <numerusform>%1: the MIDI file plays for %Ln minutes; background music may play for at most %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message numerus="yes">
        <location filename="../persistence/SavedGameFile.cpp" line="+64"/>
        <source>A saved game is at most %n bytes long</source>
        <extracomment>a saved game that is too long; the count is the most bytes allowed</extracomment>
        <translation>
            <numerusform>A saved game is at most %n byte long</numerusform>
            <numerusform>A saved game is at most %n bytes long</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>List index out of bounds (%n)</source>
        <extracomment>a saved game ends too early; the count is the number of lines it has (the first missing one, counted from 0)</extracomment>
        <translation>
            <numerusform>List index out of bounds (%n)</numerusform>
            <numerusform>List index out of bounds (%n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message numerus="yes">
        <location line="+54"/>
        <source>Cannot open file %1: a saved game is at most %n bytes long</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>
            <numerusform>Cannot open file %1: a saved game is at most %n byte long</numerusform>
            <numerusform>Cannot open file %1: a saved game is at most %n bytes long</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message numerus="yes">
        <location filename="../persistence/SettingsStore.cpp" line="+58"/>
        <source>the file is larger than %n bytes</source>
        <extracomment>why the settings file cannot be read</extracomment>
        <translation>
            <numerusform>the file is larger than %n byte</numerusform>
            <numerusform>the file is larger than %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+152"/>
        <source>The settings file %1 is larger than %n bytes; Quorvel runs on its default settings and leaves the file as it is</source>
        <extracomment>%1 the settings file&apos;s path; the game starts all the same</extracomment>
        <translation>
            <numerusform>The settings file %1 is larger than %n byte; Quorvel runs on its default settings and leaves the file as it is</numerusform>
            <numerusform>The settings file %1 is larger than %n bytes; Quorvel runs on its default settings and leaves the file as it is</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+160"/>
        <source>the file would be larger than %n bytes</source>
        <extracomment>why a write was refused, after &quot;Failed to set data for &apos;…&apos; in …:&quot;</extracomment>
        <translation>
            <numerusform>the file would be larger than %n byte</numerusform>
            <numerusform>the file would be larger than %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <location filename="../window/BoardOverview.cpp" line="+15"/>
        <source>%1 %n</source>
        <comment>balls of a color counted</comment>
        <extracomment>the board&apos;s balls counted by color (&quot;blue 1, green 1, red 2&quot;): %1 a color, the count its balls</extracomment>
        <translation>
            <numerusform>%1 %n</numerusform>
            <numerusform>%1 %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message numerus="yes">
        <location filename="../dialogs/StatisticsDialog.cpp" line="+113"/>
        <source>Last %n games, %1, mean %2.</source>
        <extracomment>the chart read out: the count how many games (2 to 10), %1 their scores (&quot;120, 45, 300&quot;), %2 their mean</extracomment>
        <translation>
            <numerusform>Last %n game, %1, mean %2.</numerusform>
            <numerusform>Last %n games, %1, mean %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message numerus="yes">
        <location filename="../window/StatusPanels.cpp" line="+135"/>
        <source>%1x%2 / %n colors</source>
        <extracomment>the board setup in a narrow panel, &quot;9x9 / 6 colors&quot;: %1 the board&apos;s width, %2 its height, the count its colors</extracomment>
        <translation>
            <numerusform>%1x%2 / %n color</numerusform>
            <numerusform>%1x%2 / %n colors</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TurnReport</name>
    <message numerus="yes">
        <location filename="../window/TurnReport.cpp" line="+110"/>
        <source>%n points, %1 lines %2.</source>
        <extracomment>a move that removed several lines at once; the count is the points scored, %1 the balls&apos; color (&quot;red&quot;), %2 the lines (&quot;A1 to E1 and E1 to E5&quot;)</extracomment>
        <translation>
            <numerusform>%n point, %1 lines %2.</numerusform>
            <numerusform>%n points, %1 lines %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n points, %1 line %2.</source>
        <extracomment>a move that removed a line; the count is the points scored, %1 the balls&apos; color (&quot;red&quot;), %2 the line&apos;s ends (&quot;A1 to E1&quot;)</extracomment>
        <translation>
            <numerusform>%n point, %1 line %2.</numerusform>
            <numerusform>%n points, %1 line %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
