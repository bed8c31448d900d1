// SPDX-License-Identifier: CC0-1.0
// The translated texts of the desktop entry, the metainfo and the saved-game
// file type, word for word as in their templates (white space aside): the
// build refuses a template text missing here, which lupdate would not find.
// Under CC0-1.0 like the metainfo, whose translations come from here.
#include "DesktopTexts.h"

#include <QtGlobal>

const char *const DesktopTextContext = "Desktop";

const char *const DesktopTexts[] = {
    // the desktop entry
    //: GenericName of the desktop entry: what kind of program it is
    QT_TRANSLATE_NOOP("Desktop", "Lines Puzzle"),
    //: the desktop entry's Comment and the metainfo's summary (35 characters at most)
    QT_TRANSLATE_NOOP("Desktop", "Line up balls to clear the board"),
    //: search words of the desktop entry, each followed by a semicolon
    QT_TRANSLATE_NOOP("Desktop", "puzzle;lines;balls;colors;board;"),

    // the saved-game file type
    QT_TRANSLATE_NOOP("Desktop", "Quorvel saved game"),

    // the metainfo: its description, keywords and release notes
    QT_TRANSLATE_NOOP("Desktop",
                      "Quorvel is a quiet puzzle game of lines. Pick a ball and send it to an empty cell: it rolls "
                      "there along the shortest free way. Line up five balls of one color in a row, a column or a "
                      "diagonal and they leave the board. Every move that completes no line brings new balls, so "
                      "keep the board from filling up for as long as you can."),
    QT_TRANSLATE_NOOP("Desktop",
                      "Bonus points for long lines, lines from edge to edge, several lines at once, scoring streaks "
                      "and a cleared board"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Boards from 3 by 3 to 10 by 10 cells, 3 to 8 colors and lines of 3 to 7 balls, kept as "
                      "named setup schemes"),
    QT_TRANSLATE_NOOP("Desktop", "Best results for every setup, one-step undo, saved games"),
    QT_TRANSLATE_NOOP("Desktop", "Sound effects and background music of its own, or any MIDI file"),
    QT_TRANSLATE_NOOP("Desktop", "Saved games open from the file manager"),
    //: a search word of the metainfo
    QT_TRANSLATE_NOOP("Desktop", "puzzle"),
    //: a search word of the metainfo
    QT_TRANSLATE_NOOP("Desktop", "lines"),
    //: a search word of the metainfo
    QT_TRANSLATE_NOOP("Desktop", "balls"),
    //: a search word of the metainfo
    QT_TRANSLATE_NOOP("Desktop", "colors"),
    //: a search word of the metainfo
    QT_TRANSLATE_NOOP("Desktop", "board game"),
    //: a search word of the metainfo
    QT_TRANSLATE_NOOP("Desktop", "logic"),
    QT_TRANSLATE_NOOP("Desktop", "The first release: the whole game with its own sounds, music and help."),
};

const std::size_t DesktopTextCount = sizeof DesktopTexts / sizeof DesktopTexts[0];
