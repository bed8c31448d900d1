/*
 * Builds a fixed-size modal dialog with three places of best results and lets the player type a
 * name for a new one. The constructor lays out the rows; prepareGameOver or prepareBestResults
 * must then run before each showing, to fill them from the engine and choose the widget that
 * showEvent focuses. The typed name stays in its field, where nameText reads it.
 */
#include "TForm4.h"

#include "GameEngine.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

QFont pixelFont(int px, bool bold, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Sized in pixels, not points, so that the text keeps to the fixed pixel layout whatever the
    // screen's resolution setting.
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A panel aligned to the top of the dialog with a raised 1-pixel bevel.
class RowPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // The dark lines come last and so take the two corners they share with the light ones.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

// A picture drawn with its transparent parts showing the row beneath.
class PlaceImage : public QWidget
{
public:
    PlaceImage(const QPixmap &picture, QWidget *parent)
        : QWidget(parent)
        , m_picture(picture)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

} // namespace

TForm4::TForm4(const std::array<QPixmap, 3> &places, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Best results"));
    setModal(true);
    setFont(pixelFont(11, false));
    setFixedSize(259, 182);

    auto *header = new RowPanel(this);
    header->setObjectName(QStringLiteral("Panel4"));
    header->setGeometry(0, 0, 259, 25);
    auto *caption = new QLabel(tr("Best results"), header);
    caption->setGeometry(1, 1, 257, 23);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(pixelFont(16, true, true));

    // p is the place, counted from 1, while the arrays count from 0. The rows start at 25, 65 and
    // 105 and end at 145, above the buttons at 152.
    for (int p = 1; p <= 3; ++p) {
        auto *row = new RowPanel(this);
        row->setObjectName(QStringLiteral("Panel%1").arg(p));
        row->setGeometry(0, 25 + (p - 1) * 40, 259, 40);

        auto *place = new QLabel(QStringLiteral("%1.").arg(p), row);
        place->setGeometry(8, 12, 13, 19);
        place->setFont(pixelFont(16, true));

        auto *edit = new QLineEdit(row);
        edit->setObjectName(QStringLiteral("Edit%1").arg(p));
        edit->setGeometry(24, 10, 141, 21);
        edit->setReadOnly(true);
        // Keeps Tab and clicks out of the field until prepareGameOver opens it for a name.
        edit->setFocusPolicy(Qt::NoFocus);
        m_edits[p - 1] = edit;

        auto *image = new PlaceImage(places[p - 1], row);
        image->setObjectName(QStringLiteral("Image%1").arg(p));
        image->setGeometry(172, 2, 82, 36);

        // Created after the picture because later siblings lie on top; the other way round the
        // picture would cover the number.
        auto *score = new QLabel(QStringLiteral("0"), row);
        score->setObjectName(QStringLiteral("LabelP%1").arg(p));
        score->setGeometry(172, 12, 82, 16);
        score->setAlignment(Qt::AlignCenter);
        score->setFont(pixelFont(16, true));
        score->setAttribute(Qt::WA_TranslucentBackground);
        m_scores[p - 1] = score;
    }

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setGeometry(100, 152, 75, 25);
    // Enter in the name field presses this button.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_reset = new QPushButton(tr("&Reset"), this);
    m_reset->setObjectName(QStringLiteral("Button2"));
    m_reset->setGeometry(180, 152, 75, 25);
    // Clears nothing itself: the dialog just closes with ResetResult, and acting on that is left
    // to the caller.
    connect(m_reset, &QPushButton::clicked, this, [this] { done(ResetResult); });
}

// Brings each row back to read-only, which also undoes a field that an earlier prepareGameOver
// opened.
void TForm4::fillRows(const GameEngine &engine)
{
    for (int p = 1; p <= 3; ++p) {
        m_scores[p - 1]->setText(QString::number(engine.HighScores[p]));
        QLineEdit *edit = m_edits[p - 1];
        edit->setText(QString::fromStdString(engine.HighScoreNames[p]));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette pal = edit->palette();
        // The field takes the dialog's button colour and so looks like part of the panel, not like
        // an input.
        pal.setColor(QPalette::Base, palette().color(QPalette::Button));
        edit->setPalette(pal);
    }
}

void TForm4::prepareGameOver(const GameEngine &engine)
{
    fillRows(engine);
    m_focusOnShow = m_ok;
    // Rank 2 opens m_edits[1]; a rank outside 1 to 3 leaves the rows read-only and the focus on
    // OK.
    if (engine.Rank >= 1 && engine.Rank <= 3) {
        QLineEdit *edit = m_edits[engine.Rank - 1];
        edit->setReadOnly(false);
        edit->setFocusPolicy(Qt::StrongFocus);
        QPalette pal = edit->palette();
        // Taken from the dialog's palette, since fillRows has just overwritten this colour in the
        // field's own.
        pal.setColor(QPalette::Base, palette().color(QPalette::Base));
        edit->setPalette(pal);
        m_focusOnShow = edit;
    }
    m_reset->setEnabled(true);
    setWindowTitle(tr("Game over"));
}

void TForm4::prepareBestResults(const GameEngine &engine)
{
    fillRows(engine);
    m_reset->setEnabled(false);
    setWindowTitle(tr("Best results"));
    m_focusOnShow = m_ok;
}

// The place must be 1 to 3; it is not checked.
QString TForm4::nameText(int place) const
{
    return m_edits[place - 1]->text();
}

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // rect().center() is half the dialog's size, (129, 90) for 259 x 182, so the dialog's middle
    // meets that of the usable screen area.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (m_focusOnShow) {
        m_focusOnShow->setFocus(Qt::OtherFocusReason);
        // With the old text selected, typing replaces it.
        if (auto *edit = qobject_cast<QLineEdit *>(m_focusOnShow))
            edit->selectAll();
    }
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    // no button has the cancel role: Esc does not close the dialog
    if (event->key() == Qt::Key_Escape) {
        // Stops the key here, as QDialog's own handler would reject the dialog.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    // The base class still has to see other keys, since it handles Enter for the default button.
    QDialog::keyPressEvent(event);
}
