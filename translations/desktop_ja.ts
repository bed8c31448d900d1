<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/DesktopTexts.cpp" line="+15"/>
        <source>Lines Puzzle</source>
        <extracomment>GenericName of the desktop entry: what kind of program it is</extracomment>
        <translation>ラインパズル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up balls to clear the board</source>
        <extracomment>the desktop entry&apos;s Comment and the metainfo&apos;s summary (35 characters at most)</extracomment>
        <translation>ボールをならべて盤面を空にしよう</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle;lines;balls;colors;board;</source>
        <extracomment>search words of the desktop entry, each followed by a semicolon</extracomment>
        <translation>パズル;ライン;ボール;色;盤面;puzzle;lines;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel saved game</source>
        <translation>Quorvel 保存ゲーム</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls there along the shortest free way. Line up five balls of one color in a row, a column or a diagonal and they leave the board. Every move that completes no line brings new balls, so keep the board from filling up for as long as you can.</source>
        <translation>Quorvel は静かなラインパズルゲームです。ボールを選んで空いたマスに送ると、空いている最短の経路を転がっていきます。同じ色のボールを 5 つ、横・縦・斜めのどれかにならべると盤面から消えます。ラインができない手のたびに新しいボールが現れるので、盤面が埋まらないようにできるだけ長く粘りましょう。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks and a cleared board</source>
        <translation>長いライン、端から端までのライン、複数ラインの同時消し、連続得点、盤面をすべて消したときのボーナス点</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as named setup schemes</source>
        <translation>3×3 から 10×10 マスの盤面、3〜8 色、3〜7 個のライン。名前を付けたプリセットとして保存できます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best results for every setup, one-step undo, saved games</source>
        <translation>ゲーム設定ごとのハイスコア、1 手の取り消し、ゲームの保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects and background music of its own, or any MIDI file</source>
        <translation>オリジナルの効果音と BGM、または好きな MIDI ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved games open from the file manager</source>
        <translation>保存ゲームはファイルマネージャーから開けます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>パズル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>ライン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>balls</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>ボール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colors</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board game</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>ボードゲーム</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>論理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release: the whole game with its own sounds, music and help.</source>
        <translation>最初のリリース: オリジナルの効果音、音楽、ヘルプを含むゲームのすべて。</translation>
    </message>
</context>
</TS>
