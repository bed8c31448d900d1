<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/DesktopTexts.cpp" line="+15"/>
        <source>Lines Puzzle</source>
        <extracomment>GenericName of the desktop entry: what kind of program it is</extracomment>
        <translation>لعبة ألغاز خطوط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up balls to clear the board</source>
        <extracomment>the desktop entry&apos;s Comment and the metainfo&apos;s summary (35 characters at most)</extracomment>
        <translation>رتّب الكرات في خطوط لتُخلي اللوحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle;lines;balls;colors;board;</source>
        <extracomment>search words of the desktop entry, each followed by a semicolon</extracomment>
        <translation>ألغاز;خطوط;كرات;ألوان;لوحة;puzzle;lines;balls;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel saved game</source>
        <translation>لعبة Quorvel محفوظة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls there along the shortest free way. Line up five balls of one color in a row, a column or a diagonal and they leave the board. Every move that completes no line brings new balls, so keep the board from filling up for as long as you can.</source>
        <translation>Quorvel لعبة ألغاز هادئة قوامها الخطوط. اختر كرة وأرسلها إلى خانة فارغة: تتدحرج إليها عبر أقصر طريق حر. رتّب خمس كرات من لون واحد في صف أو عمود أو قطر فتغادر اللوحة. كل نقلة لا تُكمل خطًا تأتي بكرات جديدة، فحاول أن تمنع امتلاء اللوحة أطول وقت ممكن.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks and a cleared board</source>
        <translation>نقاط مكافأة للخطوط الطويلة، والخطوط من حافة إلى حافة، وعدة خطوط معًا، وسلاسل النقلات الرابحة، واللوحة الخالية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as named setup schemes</source>
        <translation>لوحات من 3×3 إلى 10×10 خانات، ومن 3 إلى 8 ألوان، وخطوط من 3 إلى 7 كرات، تُحفظ في قوالب إعداد مسمّاة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best results for every setup, one-step undo, saved games</source>
        <translation>أفضل النتائج لكل إعداد، وتراجع بخطوة واحدة، وألعاب محفوظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects and background music of its own, or any MIDI file</source>
        <translation>مؤثرات صوتية وموسيقى خلفية خاصة بها، أو أي ملف MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved games open from the file manager</source>
        <translation>تُفتح الألعاب المحفوظة من مدير الملفات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>puzzle</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>ألغاز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>خطوط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>balls</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>كرات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colors</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>ألوان</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board game</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>لعبة لوحية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic</source>
        <extracomment>a search word of the metainfo</extracomment>
        <translation>منطق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release: the whole game with its own sounds, music and help.</source>
        <translation>الإصدار الأول: اللعبة كاملة بأصواتها وموسيقاها ومساعدتها.</translation>
    </message>
</context>
</TS>
