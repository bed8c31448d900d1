// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestResultsDialog.h"

#include <QStringList>

#include "BevelPanel.h"
#include "GameEngine.h"
#include "HelpTopics.h"
#include "Look.h"
#include "Pictures.h"
#include "ResultsTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

BestResultsDialog::BestResultsDialog(const std::array<QPixmap, 3> &places, QWidget *parent)
    : DialogFrame(259, 216, HelpTopic::BestResults, parent)
    , m_places(places)
{
    setObjectName(QStringLiteral("bestResultsDialog"));
    //: the title of the dialog Game > Best results: the three best scores of this board setup
    setWindowTitle(tr("Best results"));

    // rows aligned to the top, each with a raised bevel on the dialog's colour
    auto row = [this](const QString &name, int top, int height) {
        auto *panel = new BevelPanel(this);
        panel->setObjectName(name);
        panel->setFill(palette().color(QPalette::Window));
        panel->setGeometry(0, top, 259, height);
        return panel;
    };
    //: the large heading at the top of the best results
    auto *caption = new QLabel(tr("Best results"), row(QStringLiteral("captionRow"), 0, 25));
    caption->setGeometry(1, 1, 257, 23);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(Look::font(16, true, true));

    std::array<ResultsTable::Row, 3> tableRows{};
    for (int p = 1; p <= 3; ++p) {
        BevelPanel *panel = row(QStringLiteral("placeRow%1").arg(p), 25 + (p - 1) * 40, 40);

        auto *place = new QLabel(QStringLiteral("%1.").arg(p), panel);
        place->setGeometry(8, 12, 13, 19);
        place->setFont(Look::font(16, true));

        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("nameBox%1").arg(p));
        edit->setGeometry(24, 10, 141, 21);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        //: the name box of a row of the best results, as a screen reader names it; %1 the place (1 to 3)
        edit->setAccessibleName(tr("Name at place %1").arg(p));
        m_edits[p - 1] = edit;

        auto *image = new QLabel(panel);
        image->setObjectName(QStringLiteral("placePicture%1").arg(p));
        image->setGeometry(172, 2, 82, 36);
        image->setPixmap(places[p - 1]);
        // the place's number says it already: the picture decorates
        m_pictures[p - 1] = image;

        auto *score = new QLabel(QStringLiteral("0"), panel);
        score->setObjectName(QStringLiteral("score%1").arg(p));
        score->setGeometry(172, 12, 82, 16);
        score->setAlignment(Qt::AlignCenter);
        score->setFont(Look::font(16, true));
        score->setAttribute(Qt::WA_TranslucentBackground);
        // the pictures are light whatever the desktop: their digits stay dark
        QPalette ink = score->palette();
        ink.setColor(QPalette::WindowText, Qt::black);
        score->setPalette(ink);
        m_scores[p - 1] = score;
        tableRows[p - 1] = {place, edit, score};
    }
    // the rows read as one table to a screen reader
    // it paints nothing: one pixel at the first row's corner keeps it inside
    // the dialog without covering anything
    auto *table = new ResultsTable(tableRows, this);
    table->setGeometry(0, 25, 1, 1);

    // what the game came to (at game over) or whose table this is
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("gameMessage"));
    m_message->setGeometry(6, 148, 247, 32);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);

    m_ok = addOkButton(QRect(100, 186, 75, 25));
    m_ok->setObjectName(QStringLiteral("okButton"));

    //: Best results at the end of a game: erases the best results of this setup; & marks the access key
    m_reset = new QPushButton(tr("&Reset"), this);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_reset->setGeometry(180, 186, 75, 25);
    // it erases the table and closes the dialog
    addRowButton(m_reset, QDialogButtonBox::DestructiveRole);
    // the table goes for good: only a deliberate Yes erases it
    connect(m_reset, &QPushButton::clicked, this, [this] {
        //: asked before the best results of this board setup are erased
        if (askBeforeErasing(this, tr("Erase the best results of this setup?")))
            done(ResetResult);
    });
}

void BestResultsDialog::fillRows(const GameState &state)
{
    for (int p = 1; p <= 3; ++p) {
        m_scores[p - 1]->setText(QString::number(state.HighScores[p]));
        QLineEdit *edit = m_edits[p - 1];
        m_storedNames[p - 1] = QString::fromStdString(state.HighScoreNames[p]);
        edit->setText(shownName(m_storedNames[p - 1]));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::Button));
        edit->setPalette(pal);
    }
    // the rows as one text, the dialog's description, which a screen reader
    // says as the dialog opens however late it began to listen
    QStringList rows;
    for (int p = 1; p <= 3; ++p)
        //: a row of the best results read out: %1 the place (1 to 3), %2 the player's name, %3 the score
        rows << tr("Place %1, %2, %3.").arg(p).arg(m_edits[p - 1]->text()).arg(state.HighScores[p]);
    const QString text = rows.join(QLatin1Char(' '));
    setAccessibleDescription(text);
    for (QLineEdit *edit : m_edits)
        edit->setAccessibleDescription(QString());
}

void BestResultsDialog::prepareGameOver(const GameState &state)
{
    fillRows(state);
    m_focusOnShow = m_ok;
    if (state.Rank >= 1 && state.Rank <= 3) {
        QLineEdit *edit = m_edits[state.Rank - 1];
        edit->setReadOnly(false);
        edit->setFocusPolicy(Qt::StrongFocus);
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::Base));
        edit->setPalette(pal);
        m_focusOnShow = edit;
        //: the name box of the new best result, read out: %1 the score, %2 the place (1 to 3)
        edit->setAccessibleDescription(tr("Your score %1 takes place %2.").arg(state.Score).arg(state.Rank));
    }
    m_reset->setEnabled(true);
    //: the title of the best results when they open at the end of a game
    setWindowTitle(tr("Game over"));
    // a screen reader reads what the game came to from the message's label
    // as the dialog opens, and the table from the description after it: the
    // description does not say the message again
    showMessage(gameOverMessage(state.Score, state.Rank));
}

void BestResultsDialog::prepareBestResults(const GameState &state)
{
    fillRows(state);
    m_reset->setEnabled(false);
    setWindowTitle(tr("Best results"));
    const GameState &s = state;
    //: below the best results: %1 the board's width, %2 its height, the count its colors,
    //: %3 the balls put after each move, %4 the balls in a line that leaves the board
    showMessage(tr("The best results of the setup %1x%2 / %n colors, Put: %3 / Get: %4.", nullptr, s.NColors)
                    .arg(s.BWidth)
                    .arg(s.BHeight)
                    .arg(s.NPut)
                    .arg(s.NGet));
    m_focusOnShow = m_ok;
}

void BestResultsDialog::zoomChanged(qreal zoom)
{
    for (int p = 1; p <= 3; ++p) {
        if (zoom == 1) {
            m_pictures[p - 1]->setPixmap(m_places[p - 1]);
            continue;
        }
        // drawn with zoom times the device pixels, shown zoom times as large
        QPixmap shown = placePicture(p - 1, devicePixelRatioF() * zoom);
        shown.setDevicePixelRatio(devicePixelRatioF());
        m_pictures[p - 1]->setPixmap(shown);
    }
}

QString BestResultsDialog::gameOverMessage(int32_t score, int32_t rank)
{
    if (rank == 1)
        //: at the end of a game, below the best results; %1 the score
        return tr("Your score: %1. A new best result: place 1!").arg(score);
    if (rank == 2 || rank == 3)
        //: at the end of a game, below the best results; %1 the score, %2 its place (2 or 3)
        return tr("Your score: %1. It takes place %2 of the best results.").arg(score).arg(rank);
    //: at the end of a game, below the best results; %1 the score
    return tr("Your score: %1. It reached no place in the best results.").arg(score);
}

void BestResultsDialog::showMessage(const QString &text)
{
    m_message->setText(text);
}

QString BestResultsDialog::message() const
{
    return m_message->text();
}

QString BestResultsDialog::nameText(int place) const
{
    const QString text = m_edits[place - 1]->text();
    const QString &stored = m_storedNames[place - 1];
    return text == shownName(stored) ? stored : text;
}

QString BestResultsDialog::shownName(const QString &stored)
{
    // the stored name stays the same in every language
    if (stored == QLatin1String("Nobody"))
        //: the name of a place of the best results that no one has taken yet
        return tr("Nobody");
    return stored;
}

void BestResultsDialog::showEvent(QShowEvent *event)
{
    // The base class first applies the zoom and centres the dialog.
    DialogFrame::showEvent(event);
    if (m_focusOnShow) {
        m_focusOnShow->setFocus(Qt::OtherFocusReason);
        // Selecting the whole name lets the first key typed replace it; when the target is OK the
        // cast gives null and nothing is selected.
        if (auto *edit = qobject_cast<QLineEdit *>(m_focusOnShow))
            edit->selectAll();
    }
}
