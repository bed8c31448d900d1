<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../dialogs/AboutBox.cpp" line="+38"/>
        <source>About Quorvel</source>
        <extracomment>the title of the About box</extracomment>
        <translation>Informazioni su Quorvel</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line them up, watch them go, and keep the board clear!</source>
        <extracomment>About box: the game&apos;s motto, in a narrow column of a few short lines</extracomment>
        <translation>Allineale, guardale sparire e tieni libera la griglia!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ver.%1 %2</source>
        <extracomment>About box: %1 the version number, %2 the year of the release; a narrow label, &quot;Ver.&quot; is short for version</extracomment>
        <translation>Versione %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See help for details</source>
        <extracomment>About box: a narrow label below the picture</extracomment>
        <translation>Dettagli nell&apos;aiuto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvel — a game of lines, made by a small independent team</source>
        <extracomment>About box: two short lines below the pictures</extracomment>
        <translation>Quorvel — un gioco di linee, creato da una piccola squadra indipendente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free software for the Linux desktop: no account, no network, just the game.</source>
        <extracomment>About box: two or three short lines above the notes</extracomment>
        <translation>Software libero per il desktop Linux: niente account, niente rete, solo il gioco.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Notes</source>
        <extracomment>About box: the box of notes (rules, licence, music) as a screen reader names it</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+6"/>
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
and others, MIT license.</source>
        <extracomment>About box: the notes, in a narrow box; break the lines where they fit about 35 characters</extracomment>
        <translation>Premi F1 per le regole.
Opzioni, schemi e migliori risultati
restano nel tuo file di impostazioni.
Grazie per aver giocato!

© 2026 Bramwick. Software libero
sotto la GNU GPL v3 o successiva,
senza alcuna garanzia.

La musica del gioco è registrata con
il banco di suoni Fluid (R3) Mono,
© Frank Wen, Michael Cowgill
e altri, licenza MIT.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>translator-credits</source>
        <extracomment>About box: the names of this translation&apos;s translators, one per line, after a line such as &quot;Translated by&quot; in your language; they are shown below the notes. Leave it unfinished, or empty, when there is no one to name.</extracomment>
        <translation>Traduzione italiana:
la squadra di Quorvel di Bramwick</translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <location filename="../dialogs/BestResultsDialog.cpp" line="+23"/>
        <location line="+11"/>
        <location line="+126"/>
        <source>Best results</source>
        <extracomment>the title of the dialog Game &gt; Best results: the three best scores of this board setup
----------
the large heading at the top of the best results</extracomment>
        <translation>Migliori risultati</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Name at place %1</source>
        <extracomment>the name box of a row of the best results, as a screen reader names it; %1 the place (1 to 3)</extracomment>
        <translation>Nome al posto %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Reset</source>
        <extracomment>Best results at the end of a game: erases the best results of this setup; &amp; marks the access key</extracomment>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erase the best results of this setup?</source>
        <extracomment>asked before the best results of this board setup are erased</extracomment>
        <translation>Azzerare i migliori risultati di questa configurazione?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Place %1, %2, %3.</source>
        <extracomment>a row of the best results read out: %1 the place (1 to 3), %2 the player&apos;s name, %3 the score</extracomment>
        <translation>Posto %1, %2, %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your score %1 takes place %2.</source>
        <extracomment>the name box of the new best result, read out: %1 the score, %2 the place (1 to 3)</extracomment>
        <translation>Il tuo punteggio %1 conquista il posto %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game over</source>
        <extracomment>the title of the best results when they open at the end of a game</extracomment>
        <translation>Partita finita</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>The best results of the setup %1x%2 / %n colors, Put: %3 / Get: %4.</source>
        <extracomment>below the best results: %1 the board&apos;s width, %2 its height, the count its colors, %3 the balls put after each move, %4 the balls in a line that leaves the board</extracomment>
        <translation>
            <numerusform>I migliori risultati della configurazione %1x%2 / %n colore, Aggiungi: %3 / Linea: %4.</numerusform>
            <numerusform>I migliori risultati della configurazione %1x%2 / %n colori, Aggiungi: %3 / Linea: %4.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Your score: %1. A new best result: place 1!</source>
        <extracomment>at the end of a game, below the best results; %1 the score</extracomment>
        <translation>Il tuo punteggio: %1. Un nuovo record: primo posto!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score: %1. It takes place %2 of the best results.</source>
        <extracomment>at the end of a game, below the best results; %1 the score, %2 its place (2 or 3)</extracomment>
        <translation>Il tuo punteggio: %1. Conquista il posto %2 dei migliori risultati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your score: %1. It reached no place in the best results.</source>
        <extracomment>at the end of a game, below the best results; %1 the score</extracomment>
        <translation>Il tuo punteggio: %1. Non è entrato nei migliori risultati.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nobody</source>
        <extracomment>the name of a place of the best results that no one has taken yet</extracomment>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>BoardKeys</name>
    <message>
        <location filename="../window/BoardKeys.cpp" line="+60"/>
        <source>Go to cell given up.</source>
        <extracomment>said when the player stops typing the name of a cell to jump to</extracomment>
        <translation>Salto alla casella annullato.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No cell %1 on this board.</source>
        <extracomment>%1 what the player typed as the name of a cell to jump to (&quot;K12&quot;)</extracomment>
        <translation>Nessuna casella %1 su questa griglia.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No ball here.</source>
        <extracomment>said when the player asks for the next ball of the color under the cursor on an empty cell</extracomment>
        <translation>Nessuna pallina qui.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No other ball.</source>
        <extracomment>said when the cursor is asked to jump to the next ball and there is none</extracomment>
        <translation>Nessun&apos;altra pallina.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No other %1 ball.</source>
        <extracomment>said when no other ball of the cursor&apos;s color stands on the board; %1 the color (&quot;red&quot;)</extracomment>
        <translation>Nessun&apos;altra pallina %1.</translation>
    </message>
</context>
<context>
    <name>BoardOverview</name>
    <message>
        <location filename="../window/BoardOverview.cpp" line="+24"/>
        <source>empty</source>
        <extracomment>a row, column or diagonal without a ball, after its name (&quot;Row 5, empty.&quot;)</extracomment>
        <translation>vuota</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <location line="+101"/>
        <source>%n empty</source>
        <extracomment>the number of empty cells in a row, column or diagonal, after its balls (&quot;Row 5, red C, 7 empty.&quot;)
----------
after the balls counted by color: the number of empty cells on the board</extracomment>
        <translation>
            <numerusform>%n vuota</numerusform>
            <numerusform>%n vuote</numerusform>
        </translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Row %1</source>
        <extracomment>the name of a row of the board read out; %1 its number</extracomment>
        <translation>Riga %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Column %1</source>
        <extracomment>the name of a column of the board read out; %1 its letter</extracomment>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Diagonal %1</source>
        <extracomment>a diagonal of one cell read out, in a board corner; %1 the cell (&quot;A5&quot;)</extracomment>
        <translation>Diagonale %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal %1 to %2</source>
        <extracomment>the name of a diagonal read out; %1 and %2 the cells at its ends (&quot;A1 to E5&quot;)</extracomment>
        <translation>Diagonale da %1 a %2</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>%1, %n balls, %2.</source>
        <extracomment>the balls of one color read out: %1 the color (&quot;Red&quot;, first letter capital), the count how many, %2 their cells (&quot;A1, C3&quot;)</extracomment>
        <translation>
            <numerusform>%1, %n pallina, %2.</numerusform>
            <numerusform>%1, %n palline, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Score %1, best result %2, %3.</source>
        <extracomment>%1 the score, %2 the best result of this setup, %3 the place the score takes (&quot;place 2&quot; or &quot;no place&quot;)</extracomment>
        <translation>Punteggio %1, miglior risultato %2, %3.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Next</source>
        <extracomment>the next balls read out when none is known yet (&quot;Next.&quot;)</extracomment>
        <translation>Prossime</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next %1.</source>
        <extracomment>the colors of the next balls read out, one word each without commas (&quot;Next red blue green.&quot;); %1 the colors</extracomment>
        <translation>Prossime %1.</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <location filename="../window/BoardAccessible.cpp" line="+160"/>
        <source>Board</source>
        <extracomment>the board of cells, as a screen reader names it</extracomment>
        <translation>Griglia</translation>
    </message>
    <message>
        <location filename="../window/BoardView.cpp" line="+582"/>
        <source>Paused</source>
        <extracomment>written across the board while the game is paused</extracomment>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../window/CommandLine.cpp" line="+20"/>
        <source>Line up colored balls to clear them from the board.</source>
        <extracomment>the program&apos;s description in its --help output</extracomment>
        <translation>Allinea palline colorate per toglierle dalla griglia.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A saved game (.qvs) to open.</source>
        <extracomment>the one argument in the --help output: a file to open</extracomment>
        <translation>Una partita salvata (.qvs) da aprire.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only one saved game can be opened.</source>
        <extracomment>written to the terminal when more than one file is given on the command line</extracomment>
        <translation>Si può aprire una sola partita salvata.</translation>
    </message>
</context>
<context>
    <name>CommandReports</name>
    <message>
        <location filename="../window/CommandReports.cpp" line="+29"/>
        <source>Next balls on.</source>
        <extracomment>said when the option Options &gt; Show next (the colors of the next balls) is switched on</extracomment>
        <translation>Prossime palline attive.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next balls off.</source>
        <extracomment>said when the option Options &gt; Show next (the colors of the next balls) is switched off</extracomment>
        <translation>Prossime palline disattivate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music on.</source>
        <extracomment>said when the option Options &gt; Music is switched on</extracomment>
        <translation>Musica attiva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Music off.</source>
        <extracomment>said when the option Options &gt; Music is switched off</extracomment>
        <translation>Musica disattivata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound on.</source>
        <extracomment>said when the option Options &gt; Sound (the sound effects) is switched on</extracomment>
        <translation>Suono attivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound off.</source>
        <extracomment>said when the option Options &gt; Sound (the sound effects) is switched off</extracomment>
        <translation>Suono disattivato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbols on balls on.</source>
        <extracomment>said when the option Options &gt; Symbols on balls is switched on</extracomment>
        <translation>Simboli sulle palline attivi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbols on balls off.</source>
        <extracomment>said when the option Options &gt; Symbols on balls is switched off</extracomment>
        <translation>Simboli sulle palline disattivati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue last game on.</source>
        <extracomment>said when the option Options &gt; Continue last game (kept for the next start) is switched on</extracomment>
        <translation>Continua l&apos;ultima partita attivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue last game off.</source>
        <extracomment>said when the option Options &gt; Continue last game (kept for the next start) is switched off</extracomment>
        <translation>Continua l&apos;ultima partita disattivato.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Paused.</source>
        <extracomment>said when the game is paused</extracomment>
        <translation>In pausa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Playing again.</source>
        <extracomment>said when the paused game goes on</extracomment>
        <translation>Si riprende a giocare.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Size %Ln percent.</source>
        <extracomment>said when the window&apos;s size changes; the count is the size in percent of the smallest (100, 150, 200 …)</extracomment>
        <translation>
            <numerusform>Dimensione %Ln per cento.</numerusform>
            <numerusform>Dimensione %Ln per cento.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DemoPlayer</name>
    <message>
        <location filename="../window/DemoPlayer.cpp" line="+62"/>
        <source>Demo. Press any key to stop.</source>
        <extracomment>said when the game starts to play by itself (Game &gt; Demo)</extracomment>
        <translation>Dimostrazione. Premi un tasto qualsiasi per fermarla.</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../dialogs/DialogFrame.cpp" line="+123"/>
        <source>.</source>
        <extracomment>the full stop added to an error message that ends without one; the language&apos;s own (&quot;。&quot; in Chinese)</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm</source>
        <extracomment>the title of a question asked before something is erased</extracomment>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Yes</source>
        <extracomment>a button of a question; &amp; marks the access key</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;No</source>
        <extracomment>a button of a question; &amp; marks the access key</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <extracomment>the button that confirms a dialog</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <extracomment>the button that closes a dialog and leaves everything as it was</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../dialogs/ErrorGuard.cpp" line="+20"/>
        <source>Unexpected failure</source>
        <extracomment>a fault of the program that it has no words for</extracomment>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../dialogs/FileDialogs.cpp" line="+23"/>
        <source>Quorvel saved game (*.qvs)</source>
        <extracomment>a file type in the file dialogs; the pattern in brackets stays as it is</extracomment>
        <translation>Partita salvata di Quorvel (*.qvs)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load saved game</source>
        <extracomment>the title of the file dialog of Game &gt; Load</extracomment>
        <translation>Carica partita salvata</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <location filename="../window/BoardInput.cpp" line="+117"/>
        <source>%1 put down.</source>
        <extracomment>said when the chosen ball is put down again without moving; %1 the ball and its cell (&quot;red D5&quot;)</extracomment>
        <translation>%1 posata.</translation>
    </message>
    <message>
        <location filename="../window/GameCommands.cpp" line="+84"/>
        <source>Resume &amp;play</source>
        <extracomment>the menu entry Game &gt; Pause while the game is paused; &amp; marks the access key</extracomment>
        <translation>Ri&amp;prendi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Pause</source>
        <extracomment>the menu entry Game &gt; Pause; &amp; marks the access key</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Game saved.</source>
        <extracomment>said when the game has been written to the file chosen</extracomment>
        <translation>Partita salvata.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%1x%2 / %n colors, put %3, get %4</source>
        <extracomment>the board setup in the statistics: %1 the board&apos;s width, %2 its height, the count its colors, %3 the balls put after each move, %4 the balls in a line that leaves the board</extracomment>
        <translation>
            <numerusform>%1x%2 / %n colore, aggiungi %3, linea %4</numerusform>
            <numerusform>%1x%2 / %n colori, aggiungi %3, linea %4</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../window/GameEnd.cpp" line="+45"/>
        <source>Game over. Score %1, %2.</source>
        <extracomment>said when the board is full: %1 the score, %2 the place it takes (&quot;place 2&quot; or &quot;no place&quot;)</extracomment>
        <translation>Partita finita. Punteggio %1, %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Game over</source>
        <extracomment>the title of the message at the end of a game played with hints</extracomment>
        <translation>Partita finita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score: %1.
A game played with hints does not enter the best results.</source>
        <extracomment>%1 the score</extracomment>
        <translation>Punteggio: %1.
Una partita giocata con i suggerimenti non entra nei migliori risultati.</translation>
    </message>
    <message numerus="yes">
        <location filename="../window/GameStart.cpp" line="+30"/>
        <source>Game loaded. Score %1, %n balls.</source>
        <extracomment>said when a saved game is loaded: %1 its score, the count the balls on its board</extracomment>
        <translation>
            <numerusform>Partita caricata. Punteggio %1, %n pallina.</numerusform>
            <numerusform>Partita caricata. Punteggio %1, %n palline.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game. %1.</source>
        <extracomment>said when a game starts: %1 the balls on the board and their cells (&quot;red D5, blue C3&quot;)</extracomment>
        <translation>Nuova partita. %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The last game cannot be continued: %1
A new game begins.</source>
        <extracomment>the game kept from the last run cannot be read; %1 why</extracomment>
        <translation>Non si può continuare l&apos;ultima partita: %1
Inizia una nuova partita.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last game cannot be continued: %1
The file is kept as %2.
A new game begins.</source>
        <extracomment>the game kept from the last run cannot be read; %1 why, %2 the path the file was moved to</extracomment>
        <translation>Non si può continuare l&apos;ultima partita: %1
Il file è conservato come %2.
Inizia una nuova partita.</translation>
    </message>
</context>
<context>
    <name>GameSetupDialog</name>
    <message>
        <location filename="../dialogs/GameSetupDialog.cpp" line="+80"/>
        <source>Game Setup</source>
        <extracomment>the title of the dialog Options &gt; Game setup: the board size, the balls and the colors</extracomment>
        <translation>Configurazione partita</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Scheme, none chosen</source>
        <extracomment>the list of setup schemes as a screen reader names it, while it shows none</extracomment>
        <translation>Schema, nessuno scelto</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <location line="+5"/>
        <source>Scheme</source>
        <extracomment>the list of setup schemes (named board setups) as a screen reader names it
----------
Game Setup: the title of the group of setup schemes, board setups kept under a name</extracomment>
        <translation>Schema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sa&amp;ve as...</source>
        <extracomment>Game Setup: keeps the setup shown under a name; a narrow button; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete</source>
        <extracomment>Game Setup: deletes the chosen setup scheme; a narrow button; &amp; marks the access key</extracomment>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dimensions</source>
        <extracomment>Game Setup: the title of the group of the board&apos;s width and height</extracomment>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets the dimensions of game board</source>
        <extracomment>Game Setup: a hint in the group of the board&apos;s width and height</extracomment>
        <translation>Imposta le dimensioni della griglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Width</source>
        <extracomment>Game Setup: the board&apos;s width in cells; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Larghezza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Height</source>
        <extracomment>Game Setup: the board&apos;s height in cells; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Altezza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <extracomment>Game Setup: the title of the group of the numbers of balls and colors</extracomment>
        <translation>Palline</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets the number of balls to put on game step</source>
        <extracomment>Game Setup: the hint above the number of balls put after each move; three short lines at most</extracomment>
        <translation>Imposta il numero di palline aggiunte a ogni mossa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of balls you need to put in line to get them out of board</source>
        <extracomment>Game Setup: the hint above the length of a line that leaves the board; three short lines at most</extracomment>
        <translation>Numero di palline da allineare per toglierle dalla griglia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Put</source>
        <extracomment>the balls put on the board each move; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Get</source>
        <extracomment>the balls in a line that leave the board; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>Li&amp;nea</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sets the number of ball colors </source>
        <extracomment>Game Setup: the hint above the number of colors; two short lines at most (the English ends in a blank, which a translation need not keep)</extracomment>
        <translation>Imposta il numero di colori delle palline</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sets the number of balls to put initially</source>
        <extracomment>Game Setup: the hint above the number of balls on the board when a game starts; two short lines at most</extracomment>
        <translation>Imposta il numero di palline iniziali</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;olors</source>
        <extracomment>Game Setup: the number of ball colors; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>C&amp;olori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Initially</source>
        <extracomment>the balls on the board when a game starts; a short label before its number box; &amp; marks the access key</extracomment>
        <translation>&amp;Iniziali</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>of %1</source>
        <extracomment>after the number of initial balls: %1 the number of cells; a few characters only</extracomment>
        <translation>di %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Delete the setup scheme &quot;%1&quot;?</source>
        <extracomment>%1 the name of the setup scheme</extracomment>
        <translation>Eliminare lo schema di configurazione «%1»?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The scheme &quot;%1&quot; is no longer stored: another copy of Quorvel deleted it</source>
        <extracomment>%1 the name of the setup scheme; two copies of the game ran at once</extracomment>
        <translation>Lo schema «%1» non è più memorizzato: un&apos;altra copia di Quorvel lo ha eliminato</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../window/HelpViewer.cpp" line="+67"/>
        <source>&amp;Back</source>
        <extracomment>a button of the help window: the page read before; &amp; marks the access key</extracomment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <extracomment>a button of the help window: the page left with Back; &amp; marks the access key</extracomment>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel Help</source>
        <extracomment>the title of the help window</extracomment>
        <translation>Aiuto di Quorvel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help text</source>
        <extracomment>the help window&apos;s text, as a screen reader names it</extracomment>
        <translation>Testo dell&apos;aiuto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Contents</source>
        <extracomment>a button of the help window: the table of contents; &amp; marks the access key</extracomment>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>a button of the help window</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The help file %1 cannot be found.</source>
        <extracomment>%1 the help file&apos;s path</extracomment>
        <translation>Impossibile trovare il file di aiuto %1.</translation>
    </message>
</context>
<context>
    <name>HintCommands</name>
    <message>
        <location filename="../window/HintCommands.cpp" line="+24"/>
        <source>Hint: %1 %2 to %3</source>
        <extracomment>the move the hint suggests, &quot;Hint: red C5 to C8&quot;: %1 the ball&apos;s color, %2 its cell, %3 the cell to move it to</extracomment>
        <translation>Suggerimento: %1 da %2 a %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No move to suggest.</source>
        <extracomment>said when the hint finds no move at all</extracomment>
        <translation>Nessuna mossa da suggerire.</translation>
    </message>
</context>
<context>
    <name>KeptGameFile</name>
    <message>
        <location filename="../persistence/KeptGameFile.cpp" line="+37"/>
        <source>its folder is a link or not a folder</source>
        <extracomment>why the game kept for the next start cannot be written or read</extracomment>
        <translation>la sua cartella è un collegamento o non è una cartella</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why</extracomment>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot delete file %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why</extracomment>
        <translation>Impossibile eliminare il file %1: %2</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../window/MainMenu.cpp" line="+34"/>
        <source>&amp;Game</source>
        <extracomment>the first menu of the menu bar; &amp; marks the access key, unique in the menu bar</extracomment>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Restart</source>
        <extracomment>Game menu: begins a new game; &amp; marks the access key, unique in its menu</extracomment>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Pause</source>
        <extracomment>Game menu: pauses the game (the entry becomes &quot;Resume &amp;play&quot;); &amp; marks the access key</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <extracomment>Game menu: takes the last move back; &amp; marks the access key</extracomment>
        <translation>&amp;Annulla mossa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hint</source>
        <extracomment>Game menu: shows a good move for a moment; &amp; marks the access key</extracomment>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Demo</source>
        <extracomment>Game menu: the game plays by itself until a key is pressed; &amp; marks the access key</extracomment>
        <translation>&amp;Dimostrazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Load...</source>
        <extracomment>Game menu: opens a saved game from a file; &amp; marks the access key</extracomment>
        <translation>&amp;Carica…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save...</source>
        <extracomment>Game menu: saves the game to a file; &amp; marks the access key</extracomment>
        <translation>Sal&amp;va…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Best results...</source>
        <extracomment>Game menu: the three best scores of this board setup; &amp; marks the access key</extracomment>
        <translation>&amp;Migliori risultati…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;tatistics...</source>
        <extracomment>Game menu: the games played and their scores for this board setup; &amp; marks the access key</extracomment>
        <translation>S&amp;tatistiche…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pre&amp;ferences...</source>
        <extracomment>Game menu: the music file, the speed of animation and the volume; &amp; marks the access key</extracomment>
        <translation>Pre&amp;ferenze…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>Game menu: quits the program; &amp; marks the access key</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options</source>
        <extracomment>the second menu of the menu bar; &amp; marks the access key, unique in the menu bar</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;next</source>
        <extracomment>Options menu, on or off: shows the colors of the next balls (else the board setup); &amp; marks the access key</extracomment>
        <translation>Mostra &amp;prossime</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Music</source>
        <extracomment>Options menu, on or off: the background music; &amp; marks the access key</extracomment>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound</source>
        <extracomment>Options menu, on or off: the sound effects; &amp; marks the access key</extracomment>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ymbols on balls</source>
        <extracomment>Options menu, on or off: a mark of its color on each ball; &amp; marks the access key</extracomment>
        <translation>Sim&amp;boli sulle palline</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;path</source>
        <extracomment>Options menu, on or off: shows the way the chosen ball would take; &amp; marks the access key</extracomment>
        <translation>Mostra per&amp;corso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tones</source>
        <extracomment>Options menu, on or off: a tone at each step of the keyboard&apos;s cursor (its pitch the row, its place between left and right the column) and one when a line vanishes; &amp; marks the access key</extracomment>
        <translation>&amp;Toni</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Ball set</source>
        <extracomment>Options menu: a submenu of the ways the balls are drawn; &amp; marks the access key</extracomment>
        <translation>&amp;Aspetto delle palline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Glossy balls</source>
        <extracomment>Ball set submenu: balls drawn with a shine; &amp; marks the access key</extracomment>
        <translation>Palline &amp;lucide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Flat balls</source>
        <extracomment>Ball set submenu: balls drawn flat with a strong outline; &amp; marks the access key</extracomment>
        <translation>Palline &amp;piatte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Shapes</source>
        <extracomment>Ball set submenu: each color drawn as a shape of its own; &amp; marks the access key</extracomment>
        <translation>&amp;Forme</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Continue last game</source>
        <extracomment>Options menu, on or off: keeps the game when the window closes; &amp; marks the access key</extracomment>
        <translation>Continua l&apos;&amp;ultima partita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Si&amp;ze</source>
        <extracomment>Options menu: a submenu of the window sizes; &amp; marks the access key</extracomment>
        <translation>Dime&amp;nsione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Larger</source>
        <extracomment>Size submenu: the next larger window size; &amp; marks the access key</extracomment>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Smaller</source>
        <extracomment>Size submenu: the next smaller window size; &amp; marks the access key</extracomment>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>×%1</source>
        <extracomment>Size submenu: a window size, %1 the factor (1, 1.5, 2 …) written as a decimal number of the language</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Full screen</source>
        <extracomment>Options menu, on or off: the window fills the screen; &amp; marks the access key</extracomment>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Game setup...</source>
        <extracomment>Options menu: the dialog of the board size, balls and colors; &amp; marks the access key</extracomment>
        <translation>Confi&amp;gurazione partita…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <extracomment>the third menu of the menu bar; &amp; marks the access key, unique in the menu bar</extracomment>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contents</source>
        <extracomment>Help menu: the help&apos;s table of contents; &amp; marks the access key</extracomment>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <extracomment>Help menu: the program&apos;s name, version and notes; &amp; marks the access key</extracomment>
        <translation>&amp;Informazioni…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../window/MainWindow.cpp" line="+214"/>
        <source>Warning</source>
        <extracomment>the title of the question asked at start on a screen of few colors</extracomment>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your display preferences are set to less than 16 bit color.
Quorvel requires at least 16 bit color (64K colors).
Do you really want to start Quorvel?</source>
        <extracomment>asked at start on a screen of few colors; 64K is 65,536 colors</extracomment>
        <translation>Lo schermo è impostato con meno di 16 bit di colore.
Quorvel richiede almeno 16 bit di colore (64K colori).
Avviare comunque Quorvel?</translation>
    </message>
    <message>
        <location filename="../window/SoundStart.cpp" line="+106"/>
        <source>Quorvel cannot play sound: %1
Sound and Music are off until the program starts again</source>
        <extracomment>no sound output at all; %1 why; Sound and Music are the options of that name in the Options menu</extracomment>
        <translation>Quorvel non può riprodurre suoni: %1
Suono e Musica restano disattivati fino al prossimo avvio del programma</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1
The music is off until the program starts again or Preferences names a music file that can be played</source>
        <extracomment>%1 why the music file the player chose cannot be played; Preferences is the dialog of that name</extracomment>
        <translation>%1
La musica resta disattivata fino al prossimo avvio del programma o finché Preferenze non indica un file musicale riproducibile</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <location filename="../sound/MediaPlayer.cpp" line="+246"/>
        <source>%1: the MIDI file is damaged at byte %2: %3</source>
        <extracomment>%1 the file&apos;s name, %2 where the fault lies (a byte offset), %3 what is wrong there (one of the texts below)</extracomment>
        <translation>%1: il file MIDI è danneggiato al byte %2: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: not a MIDI sequence</source>
        <extracomment>%1 the file&apos;s name</extracomment>
        <translation>%1: non è una sequenza MIDI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its header is not one of a MIDI file that can be played</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>la sua intestazione non è quella di un file MIDI riproducibile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a part of it runs past the end of the file</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>una sua parte va oltre la fine del file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds fewer tracks than its header counts</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>contiene meno tracce di quante ne conti la sua intestazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an event runs past the end of its track</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>un evento va oltre la fine della sua traccia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a number is longer than four bytes</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; a number of the file&apos;s own notation, which takes at most four bytes</extracomment>
        <translation>un numero è più lungo di quattro byte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an event has no status</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; an event (a note or the like) lacks the byte that says what kind of event it is</extracomment>
        <translation>un evento non ha il byte di stato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an event that the synthesizer does not play</source>
        <extracomment>what is wrong in a damaged MIDI file, after &quot;the MIDI file is damaged at byte …:&quot;; &quot;it&quot; is the file</extracomment>
        <translation>un evento che il sintetizzatore non suona</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: the MIDI file is larger than %n MB, too large for background music</source>
        <extracomment>%1 the file&apos;s name; the count is the largest size allowed, in megabytes</extracomment>
        <translation>
            <numerusform>%1: il file MIDI supera %n MB, troppo grande per la musica di sottofondo</numerusform>
            <numerusform>%1: il file MIDI supera %n MB, troppo grande per la musica di sottofondo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: the MIDI file has %n tracks; background music may have at most %2</source>
        <extracomment>%1 the file&apos;s name, the count its tracks, %2 the most tracks allowed (a few hundred)</extracomment>
        <translation>
            <numerusform>%1: il file MIDI ha %n traccia; la musica di sottofondo può averne al massimo %2</numerusform>
            <numerusform>%1: il file MIDI ha %n tracce; la musica di sottofondo può averne al massimo %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1: the MIDI file has more than %Ln events, too many for background music</source>
        <extracomment>%1 the file&apos;s name; the count is the most notes and other events allowed (a million)</extracomment>
        <translation>
            <numerusform>%1: il file MIDI ha più di %Ln evento, troppi per la musica di sottofondo</numerusform>
            <numerusform>%1: il file MIDI ha più di %Ln eventi, troppi per la musica di sottofondo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: the MIDI file has more than %Ln events in one second, too many for the synthesizer</source>
        <extracomment>%1 the file&apos;s name; the count is the most events allowed in one second of music (thousands)</extracomment>
        <translation>
            <numerusform>%1: il file MIDI ha più di %Ln evento al secondo, troppi per il sintetizzatore</numerusform>
            <numerusform>%1: il file MIDI ha più di %Ln eventi al secondo, troppi per il sintetizzatore</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the MIDI file is timed in SMPTE frames, which the synthesizer does not play</source>
        <extracomment>%1 the file&apos;s name; SMPTE frames are a way of timing music for film and video</extracomment>
        <translation>%1: il file MIDI è temporizzato in fotogrammi SMPTE, che il sintetizzatore non suona</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: the MIDI file plays for %Ln minutes; background music may play for at most %2</source>
        <extracomment>%1 the file&apos;s name, the count how many minutes it plays, %2 the most minutes allowed (an hour&apos;s worth)</extracomment>
        <translation>
            <numerusform>%1: il file MIDI dura %Ln minuto; la musica di sottofondo può durare al massimo %2</numerusform>
            <numerusform>%1: il file MIDI dura %Ln minuti; la musica di sottofondo può durare al massimo %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Cannot open the sound font %1</source>
        <extracomment>%1 the path of the sound font, the instruments&apos; sounds that MIDI music is played with</extracomment>
        <translation>Impossibile aprire il banco di suoni %1</translation>
    </message>
    <message>
        <location line="+287"/>
        <source>No MCI device open</source>
        <extracomment>a sound or the music was asked to play while its player is closed; a fault of the program</extracomment>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../resources/pictures/Pictures.cpp" line="+612"/>
        <source>Five in a row!</source>
        <extracomment>written below the About box&apos;s picture of five balls in a line; a few short words</extracomment>
        <translation>Cinque in fila!</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../dialogs/PreferencesDialog.cpp" line="+33"/>
        <source>MIDI files (*.mid *.midi *.rmi)</source>
        <extracomment>a file type in the file dialog; the patterns in brackets stay as they are</extracomment>
        <translation>File MIDI (*.mid *.midi *.rmi)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set music MIDI file</source>
        <extracomment>the title of the file dialog that chooses the music, and the name of the &quot;...&quot; button</extracomment>
        <translation>Scegli il file MIDI della musica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Preferences</source>
        <extracomment>the title of the dialog Game &gt; Preferences</extracomment>
        <translation>Preferenze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music</source>
        <extracomment>Preferences: the title of the group that chooses the background music</extracomment>
        <translation>Musica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvel can play any MIDI file during game</source>
        <extracomment>Preferences: a hint above the music file&apos;s box</extracomment>
        <translation>Quorvel può suonare qualsiasi file MIDI durante la partita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music &amp;MIDI file</source>
        <extracomment>Preferences: the label of the music file&apos;s box; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>File &amp;MIDI della musica</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose the MIDI file (Space in the file name box)</source>
        <extracomment>the tooltip of the &quot;...&quot; button beside the music file&apos;s box; Space is the key of that name</extracomment>
        <translation>Scegli il file MIDI (Spazio nella casella del nome)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Animation</source>
        <extracomment>Preferences: the title of the group of the speed of the balls&apos; motion</extracomment>
        <translation>Animazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed of animation</source>
        <extracomment>Preferences: the label of the slider of the speed of animation</extracomment>
        <translation>Velocità dell&apos;animazione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fastest</source>
        <extracomment>Preferences: below the left end of the speed slider; a short word</extracomment>
        <translation>Più veloce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slowest</source>
        <extracomment>Preferences: below the right end of the speed slider; a short word</extracomment>
        <translation>Più lenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume</source>
        <extracomment>Preferences: the title of the group of the two volume sliders</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %</source>
        <extracomment>Preferences: a volume beside its slider; %1 the percentage (0 to 100)</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Effects</source>
        <extracomment>Preferences: the label of the volume slider of the sound effects; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>&amp;Effetti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M&amp;usic</source>
        <extracomment>Preferences: the label of the volume slider of the music; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>M&amp;usica</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <location filename="../dialogs/ResultsTable.cpp" line="+21"/>
        <source>Best results</source>
        <extracomment>the table of the best results, as a screen reader names it</extracomment>
        <translation>Migliori risultati</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Place</source>
        <extracomment>a column&apos;s title in the table of the best results, as a screen reader says it: the place, 1 to 3</extracomment>
        <translation>Posto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <extracomment>a column&apos;s title in the table of the best results, as a screen reader says it: the player&apos;s name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score</source>
        <extracomment>a column&apos;s title in the table of the best results, as a screen reader says it: the points</extracomment>
        <translation>Punteggio</translation>
    </message>
</context>
<context>
    <name>SaveSchemeDialog</name>
    <message>
        <location filename="../dialogs/SaveSchemeDialog.cpp" line="+15"/>
        <location line="+3"/>
        <source>Save setup scheme</source>
        <extracomment>the title of the small dialog that names a setup scheme, opened by &quot;Save as...&quot; in Game Setup</extracomment>
        <translation>Salva schema di configurazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save this setup scheme as...</source>
        <extracomment>the label above the box of the scheme&apos;s name</extracomment>
        <translation>Salva questo schema di configurazione come…</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <location filename="../persistence/SavedGameFile.cpp" line="+22"/>
        <source>Score %1 is out of range (%2 to %3)</source>
        <extracomment>a saved game&apos;s score; %1 the score read, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Il punteggio %1 è fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Streak %1 is out of range (%2 to %3)</source>
        <extracomment>a saved game&apos;s streak of scoring moves; %1 the value read, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>La serie %1 è fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup scheme %1 is out of range (%2 to %3)</source>
        <extracomment>the number of the setup scheme a saved game names; %1 the value read, %2 and %3 the bounds</extracomment>
        <translation>Lo schema di configurazione %1 è fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Board height %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the board height read from a saved game, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>L&apos;altezza della griglia %1 è fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Board width %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the board width read from a saved game, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>La larghezza della griglia %1 è fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of colors %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the number of ball colors read from a saved game, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Il numero di colori %1 è fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Balls in a line %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the length of a line that leaves the board, read from a saved game; %2 and %3 the bounds</extracomment>
        <translation>Le palline per linea %1 sono fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Balls put %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the number of balls put after each move, read from a saved game; %2 and %3 the bounds</extracomment>
        <translation>Le palline aggiunte %1 sono fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial balls %1 is out of range (%2 to %3)</source>
        <extracomment>%1 the number of balls at the start of a game, read from a saved game; %2 and %3 the bounds</extracomment>
        <translation>Le palline iniziali %1 sono fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Value %1 is out of range (%2 to %3)</source>
        <extracomment>a number read from a saved game; %1 the value, %2 and %3 the lowest and highest allowed</extracomment>
        <translation>Il valore %1 è fuori dall&apos;intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup scheme %1 is out of range (at least %2)</source>
        <extracomment>the number of the setup scheme a saved game names; %1 the value read, %2 the lowest allowed</extracomment>
        <translation>Lo schema di configurazione %1 è fuori dall&apos;intervallo (almeno %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value %1 is out of range (at least %2)</source>
        <extracomment>a number read from a saved game; %1 the value, %2 the lowest allowed</extracomment>
        <translation>Il valore %1 è fuori dall&apos;intervallo (almeno %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>A saved game is at most %n bytes long</source>
        <extracomment>a saved game that is too long; the count is the most bytes allowed</extracomment>
        <translation>
            <numerusform>Una partita salvata è lunga al massimo %n byte</numerusform>
            <numerusform>Una partita salvata è lunga al massimo %n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>List index out of bounds (%n)</source>
        <extracomment>a saved game ends too early; the count is the number of lines it has (the first missing one, counted from 0)</extracomment>
        <translation>
            <numerusform>La partita salvata finisce troppo presto (riga %n)</numerusform>
            <numerusform>La partita salvata finisce troppo presto (riga %n)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 the text found in a saved game where a whole number belongs</extracomment>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ball color %1 at column %2, row %3 is out of range (0 to %4)</source>
        <extracomment>%1 the color number read, %2 and %3 its column and row, %4 the highest color allowed</extracomment>
        <translation>Il colore di pallina %1 alla colonna %2, riga %3 è fuori dall&apos;intervallo (da 0 a %4)</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <location filename="../persistence/KeptGameFile.cpp" line="-147"/>
        <location line="+36"/>
        <location line="+12"/>
        <location filename="../persistence/SavedGameFile.cpp" line="+44"/>
        <source>Cannot open file %1</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+8"/>
        <location filename="../persistence/SavedGameFile.cpp" line="-11"/>
        <source>Cannot open file %1: it is not a regular file</source>
        <extracomment>%1 the file&apos;s path; a folder or a device stands there</extracomment>
        <translation>Impossibile aprire il file %1: non è un file normale</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../persistence/SavedGameFile.cpp" line="+15"/>
        <source>Cannot open file %1: the file is empty</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Impossibile aprire il file %1: il file è vuoto</translation>
    </message>
    <message numerus="yes">
        <location filename="../persistence/SavedGameFile.cpp" line="-11"/>
        <source>Cannot open file %1: a saved game is at most %n bytes long</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>
            <numerusform>Impossibile aprire il file %1: una partita salvata è lunga al massimo %n byte</numerusform>
            <numerusform>Impossibile aprire il file %1: una partita salvata è lunga al massimo %n byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot create file %1: it is not a regular file</source>
        <extracomment>%1 the file&apos;s path; a folder or a device stands there</extracomment>
        <translation>Impossibile creare il file %1: non è un file normale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why the system refused</extracomment>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <location filename="../dialogs/ScoreChart.cpp" line="+20"/>
        <source>Chart of the last scores with their running mean</source>
        <extracomment>the chart in the statistics, as a screen reader names it</extracomment>
        <translation>Grafico degli ultimi punteggi con la loro media mobile</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scores of the last games</source>
        <extracomment>the chart in the statistics, as a screen reader names it once it has scores</extracomment>
        <translation>Punteggi delle ultime partite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no game yet</source>
        <extracomment>the chart in the statistics, read out when no game has been played with this setup</extracomment>
        <translation>ancora nessuna partita</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>No games yet</source>
        <extracomment>written in the middle of the statistics&apos; chart when no game has been played with this setup</extracomment>
        <translation>Ancora nessuna partita</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../persistence/SettingsStore.cpp" line="+51"/>
        <source>it is not a regular file</source>
        <extracomment>why the settings file cannot be used: a folder or a device stands in its place</extracomment>
        <translation>non è un file normale</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>the file is larger than %n bytes</source>
        <extracomment>why the settings file cannot be read</extracomment>
        <translation>
            <numerusform>il file supera %n byte</numerusform>
            <numerusform>il file supera %n byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+126"/>
        <source>there is no home folder to keep them in</source>
        <extracomment>why the settings cannot be kept, after &quot;Failed to create key …:&quot;; &quot;them&quot; are the settings</extracomment>
        <translation>non c&apos;è una cartella personale in cui conservarle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel cannot keep its settings: there is no usable home folder (HOME) to keep them in</source>
        <extracomment>said at start when the settings have no place; HOME is the name of the setting that names the home folder</extracomment>
        <translation>Quorvel non può conservare le sue impostazioni: non c&apos;è una cartella personale (HOME) utilizzabile in cui conservarle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings folder %1 cannot be made: %2; Quorvel cannot keep its settings</source>
        <extracomment>%1 the folder&apos;s path, %2 why the system refused</extracomment>
        <translation>Impossibile creare la cartella delle impostazioni %1: %2; Quorvel non può conservare le sue impostazioni</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The settings file %1 is larger than %n bytes; Quorvel runs on its default settings and leaves the file as it is</source>
        <extracomment>%1 the settings file&apos;s path; the game starts all the same</extracomment>
        <translation>
            <numerusform>Il file delle impostazioni %1 supera %n byte; Quorvel usa le impostazioni predefinite e lascia il file com&apos;è</numerusform>
            <numerusform>Il file delle impostazioni %1 supera %n byte; Quorvel usa le impostazioni predefinite e lascia il file com&apos;è</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 is not a regular file; Quorvel runs on its default settings and leaves the file as it is</source>
        <extracomment>%1 the settings file&apos;s path (a folder or a device stands there); the game starts all the same</extracomment>
        <translation>Il file delle impostazioni %1 non è un file normale; Quorvel usa le impostazioni predefinite e lascia il file com&apos;è</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 cannot be read: %2; Quorvel runs on its default settings and leaves the file as it is</source>
        <extracomment>%1 the settings file&apos;s path, %2 why it cannot be read; the game starts all the same</extracomment>
        <translation>Impossibile leggere il file delle impostazioni %1: %2; Quorvel usa le impostazioni predefinite e lascia il file com&apos;è</translation>
    </message>
    <message numerus="yes">
        <location line="+137"/>
        <source>the file would be larger than %n bytes</source>
        <extracomment>why a write was refused, after &quot;Failed to set data for &apos;…&apos; in …:&quot;</extracomment>
        <translation>
            <numerusform>il file supererebbe %n byte</numerusform>
            <numerusform>il file supererebbe %n byte</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../persistence/StoreFailure.cpp" line="+23"/>
        <source>Failed to create key %1</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name</extracomment>
        <translation>Impossibile creare la sezione %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key %1 in %2</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Impossibile creare la sezione %1 in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key %1: %2</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name, %2 why</extracomment>
        <translation>Impossibile creare la sezione %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key %1 in %2: %3</source>
        <extracomment>a section of the settings file could not be made; %1 the section&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Impossibile creare la sezione %1 in %2: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to create key</source>
        <extracomment>the settings file&apos;s top level could not be made</extracomment>
        <translation>Impossibile creare la sezione principale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key in %1</source>
        <extracomment>the settings file&apos;s top level could not be made; %1 the file&apos;s path</extracomment>
        <translation>Impossibile creare la sezione principale in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key: %1</source>
        <extracomment>the settings file&apos;s top level could not be made; %1 why</extracomment>
        <translation>Impossibile creare la sezione principale: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to create key in %1: %2</source>
        <extracomment>the settings file&apos;s top level could not be made; %1 the file&apos;s path, %2 why</extracomment>
        <translation>Impossibile creare la sezione principale in %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name</extracomment>
        <translation>Impossibile scrivere il valore «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Impossibile scrivere il valore «%1» in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set data for &apos;%1&apos;: %2</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name, %2 why</extracomment>
        <translation>Impossibile scrivere il valore «%1»: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set data for &apos;%1&apos; in %2: %3</source>
        <extracomment>a value of the settings file could not be written; %1 the value&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Impossibile scrivere il valore «%1» in %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete key %1</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name</extracomment>
        <translation>Impossibile eliminare la sezione %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key %1 in %2</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Impossibile eliminare la sezione %1 in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key %1: %2</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name, %2 why</extracomment>
        <translation>Impossibile eliminare la sezione %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key %1 in %2: %3</source>
        <extracomment>a section of the settings file could not be removed; %1 the section&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Impossibile eliminare la sezione %1 in %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete key</source>
        <extracomment>the settings file&apos;s top level could not be removed</extracomment>
        <translation>Impossibile eliminare la sezione principale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key in %1</source>
        <extracomment>the settings file&apos;s top level could not be removed; %1 the file&apos;s path</extracomment>
        <translation>Impossibile eliminare la sezione principale in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key: %1</source>
        <extracomment>the settings file&apos;s top level could not be removed; %1 why</extracomment>
        <translation>Impossibile eliminare la sezione principale: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to delete key in %1: %2</source>
        <extracomment>the settings file&apos;s top level could not be removed; %1 the file&apos;s path, %2 why</extracomment>
        <translation>Impossibile eliminare la sezione principale in %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name</extracomment>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid data type for &apos;%1&apos; in %2</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name, %2 the file&apos;s path</extracomment>
        <translation>Tipo di dati non valido per «%1» in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid data type for &apos;%1&apos;: %2</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name, %2 why</extracomment>
        <translation>Tipo di dati non valido per «%1»: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid data type for &apos;%1&apos; in %2: %3</source>
        <extracomment>a value of the settings file holds something other than text; %1 the value&apos;s name, %2 the file&apos;s path, %3 why</extracomment>
        <translation>Tipo di dati non valido per «%1» in %2: %3</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <location filename="../window/BoardOverview.cpp" line="-116"/>
        <source>%1 %2</source>
        <comment>a ball in a row</comment>
        <extracomment>a ball in a row&apos;s overview (&quot;Row 2, blue B, green E&quot;): %1 its color, %2 its column&apos;s letter</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 %2</source>
        <comment>a ball in a column</comment>
        <extracomment>a ball in a column&apos;s overview (&quot;Column C, red 3&quot;): %1 its color, %2 its row&apos;s number</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+69"/>
        <source>%1 %n</source>
        <comment>balls of a color counted</comment>
        <extracomment>the board&apos;s balls counted by color (&quot;blue 1, green 1, red 2&quot;): %1 a color, the count its balls</extracomment>
        <translation>
            <numerusform>%1 %n</numerusform>
            <numerusform>%1 %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../window/SpokenNames.cpp" line="+11"/>
        <source>black</source>
        <extracomment>a ball&apos;s color as a screen reader names it, alone or before a cell (&quot;black D5&quot;); a noun or an adjective, as the language&apos;s sentences around it need; the sentences that hold a color say so in their comments, so a language can rephrase them (&quot;the color black&quot;)</extracomment>
        <translation>nera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>blu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>violet</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>viola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>red</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>rossa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brown</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>marrone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gray</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>grigia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>orange</source>
        <extracomment>a ball&apos;s color, as &quot;black&quot;</extracomment>
        <translation>arancione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>black ball</source>
        <extracomment>what a cell of the board shows, as the picture&apos;s name for a screen reader</extracomment>
        <translation>pallina nera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>pallina blu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>pallina verde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>violet ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>pallina viola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>red ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>pallina rossa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brown ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>pallina marrone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gray ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>pallina grigia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>orange ball</source>
        <extracomment>a cell&apos;s picture for a screen reader, as &quot;black ball&quot;</extracomment>
        <translation>pallina arancione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty</source>
        <extracomment>a cell of the board without a ball, as the picture&apos;s name for a screen reader</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2</source>
        <extracomment>a ball and its cell, &quot;red D5&quot;: %1 the ball&apos;s color, %2 the cell</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+12"/>
        <location line="+13"/>
        <source>%1 selected</source>
        <extracomment>the chosen ball, which moves at the next click; %1 the ball and its cell (&quot;red D5&quot;)</extracomment>
        <translation>%1 selezionata</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>%1 %2</source>
        <comment>a ball beside the cursor</comment>
        <extracomment>a ball in the cursor&apos;s row, named by its column alone, &quot;red C&quot;: %1 its color, %2 the column&apos;s letter</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 %2</source>
        <comment>the cursor&apos;s ball after a step along its row</comment>
        <extracomment>the cursor&apos;s ball after Left or Right, named by its column alone, &quot;red D&quot;: %1 its color, %2 the column&apos;s letter</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2</source>
        <comment>the cursor&apos;s ball after a step along its column</comment>
        <extracomment>the cursor&apos;s ball after Up or Down, named by its row alone, &quot;red 5&quot;: %1 its color, %2 the row&apos;s number</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>place %1</source>
        <extracomment>the place a score takes among the three best results; %1 its number (1 to 3)</extracomment>
        <translation>posto %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no place</source>
        <extracomment>a score that takes none of the three best results&apos; places</extracomment>
        <translation>nessun posto</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../dialogs/StatisticsDialog.cpp" line="+22"/>
        <source>Statistics</source>
        <extracomment>the title of the dialog Game &gt; Statistics</extracomment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Games played:</source>
        <extracomment>Statistics: a caption before its figure</extracomment>
        <translation>Partite giocate:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mean score:</source>
        <extracomment>Statistics: a caption before its figure, the mean of every game&apos;s score</extracomment>
        <translation>Punteggio medio:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Median of the last 100:</source>
        <extracomment>Statistics: a caption before its figure, the median of the last 100 games&apos; scores</extracomment>
        <translation>Mediana delle ultime 100:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best score:</source>
        <extracomment>Statistics: a caption before its figure</extracomment>
        <translation>Miglior punteggio:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best streak:</source>
        <extracomment>Statistics: a caption before its figure, the most scoring moves in a row</extracomment>
        <translation>Serie migliore:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Games with hints:</source>
        <extracomment>Statistics: a caption before the games played with the hint and their best score</extracomment>
        <translation>Partite con suggerimenti:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The last 100 scores and their running mean:</source>
        <extracomment>Statistics: the caption above the chart</extracomment>
        <translation>Gli ultimi 100 punteggi e la loro media mobile:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Clear</source>
        <extracomment>Statistics: the button that erases the statistics of this setup; &amp; marks the access key, unique in the dialog</extracomment>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Games played %1, mean score %2, median of the last 100 %3, best score %4, best streak %5.</source>
        <extracomment>the statistics read out by a screen reader: %1 the games played, %2 the mean score, %3 the median of the last 100 scores, %4 the best score, %5 the most scoring moves in a row</extracomment>
        <translation>Partite giocate %1, punteggio medio %2, mediana delle ultime 100 %3, miglior punteggio %4, serie migliore %5.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No games yet.</source>
        <extracomment>the chart read out when no game has been played with this setup</extracomment>
        <translation>Ancora nessuna partita.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Last game %1.</source>
        <extracomment>the chart read out after one game; %1 its score</extracomment>
        <translation>Ultima partita %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Last %n games, %1, mean %2.</source>
        <extracomment>the chart read out: the count how many games (2 to 10), %1 their scores (&quot;120, 45, 300&quot;), %2 their mean</extracomment>
        <translation>
            <numerusform>Ultima partita, %1, media %2.</numerusform>
            <numerusform>Ultime %n partite, %1, media %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, best %2</source>
        <extracomment>Statistics, after &quot;Games with hints:&quot;: %1 how many games, %2 their best score</extracomment>
        <translation>%1, migliore %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clear the statistics of this board setup?</source>
        <extracomment>asked before the statistics of this setup are erased</extracomment>
        <translation>Cancellare le statistiche di questa configurazione della griglia?</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <location filename="../window/StatusPanels.cpp" line="+54"/>
        <location line="+99"/>
        <source>Score:</source>
        <extracomment>the caption of the score&apos;s panel beside the board; a narrow panel</extracomment>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <location line="+196"/>
        <source>Best result:</source>
        <extracomment>the caption of the panel beside the board that shows the best score of this setup; a narrow panel</extracomment>
        <translation>Record:</translation>
    </message>
    <message>
        <location line="-284"/>
        <location line="+89"/>
        <source>Next:</source>
        <extracomment>the caption of the panel that shows the colors of the balls to come; a narrow panel</extracomment>
        <translation>Prossime:</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Current setup:</source>
        <extracomment>the caption of the panel that shows the board setup while the next balls are hidden; a narrow panel</extracomment>
        <translation>Configurazione:</translation>
    </message>
    <message numerus="yes">
        <location line="-20"/>
        <source>%1x%2 / %n colors</source>
        <extracomment>the board setup in a narrow panel, &quot;9x9 / 6 colors&quot;: %1 the board&apos;s width, %2 its height, the count its colors</extracomment>
        <translation>
            <numerusform>%1x%2 / %n colore</numerusform>
            <numerusform>%1x%2 / %n colori</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put: %1 / Get: %2</source>
        <extracomment>the board setup in a narrow panel: %1 the balls put after each move, %2 the balls in a line that leaves the board</extracomment>
        <translation>Nuove %1 / Linea %2</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+176"/>
        <source>Score: %1</source>
        <extracomment>the score&apos;s panel as a screen reader names it; %1 the score</extracomment>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Bonus: %1</source>
        <extracomment>the best-result panel during a bonus, as a screen reader names it; %1 the bonus points</extracomment>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best result: %1</source>
        <extracomment>the best-result panel as a screen reader names it; %1 the best score of this setup</extracomment>
        <translation>Record: %1</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+182"/>
        <source>Bonus</source>
        <extracomment>the best-result panel&apos;s caption for a moment after a move earned bonus points; a narrow panel</extracomment>
        <translation>Bonus</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Next: %1</source>
        <extracomment>the panel of the next balls as a screen reader names it; %1 their colors (&quot;red, blue, green&quot;)</extracomment>
        <translation>Prossime: %1</translation>
    </message>
</context>
<context>
    <name>TextList</name>
    <message>
        <location filename="../dialogs/TextList.cpp" line="+8"/>
        <source>, </source>
        <extracomment>the separator between the items of a list within a sentence (&quot;red D5, blue C3, green A1&quot;), mostly read out by a screen reader; a comma and a space in English</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TurnReport</name>
    <message>
        <location filename="../window/TurnReport.cpp" line="+23"/>
        <source> and </source>
        <extracomment>between the lines that one ball completed at once (&quot;A1 to E1 and E1 to E5&quot;)</extracomment>
        <translation> e </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 to %2</source>
        <extracomment>a line of balls from one end to the other, &quot;D5 to D9&quot;; %1 and %2 the cells at its ends</extracomment>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Selected.</source>
        <extracomment>said when a ball is picked up</extracomment>
        <translation>Selezionata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No free path to %1.</source>
        <extracomment>said when the chosen ball cannot reach the cell; %1 the cell, &quot;D5&quot;</extracomment>
        <translation>Nessun percorso libero verso %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n points, %1 lines %2.</source>
        <extracomment>a move that removed several lines at once; the count is the points scored, %1 the balls&apos; color (&quot;red&quot;), %2 the lines (&quot;A1 to E1 and E1 to E5&quot;)</extracomment>
        <translation>
            <numerusform>%n punto, %1: linee %2.</numerusform>
            <numerusform>%n punti, %1: linee %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n points, %1 line %2.</source>
        <extracomment>a move that removed a line; the count is the points scored, %1 the balls&apos; color (&quot;red&quot;), %2 the line&apos;s ends (&quot;A1 to E1&quot;)</extracomment>
        <translation>
            <numerusform>%n punto, linea %1 %2.</numerusform>
            <numerusform>%n punti, linea %1 %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 closed line %2, removed, no points</source>
        <extracomment>a new ball that completed a line, which went without scoring; %1 the ball and its cell (&quot;black F2&quot;), %2 the line or lines (&quot;F2 to F6&quot;)</extracomment>
        <translation>%1 ha chiuso la linea %2, tolta, nessun punto</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New %1.</source>
        <extracomment>the balls that came after a move; %1 the balls and their cells (&quot;green A5, black F2&quot;)</extracomment>
        <translation>Nuove %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Undone.</source>
        <extracomment>said when the last move is taken back</extracomment>
        <translation>Annullata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back %1.</source>
        <extracomment>after an undo: the balls back on the board; %1 the balls and their cells (&quot;red D5, blue C3&quot;)</extracomment>
        <translation>Tornano %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gone %1.</source>
        <extracomment>after an undo: the balls taken off the board; %1 the balls and their cells (&quot;red D5, blue C3&quot;)</extracomment>
        <translation>Tolte %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score %1.</source>
        <extracomment>after an undo: %1 the score</extracomment>
        <translation>Punteggio %1.</translation>
    </message>
</context>
</TS>
