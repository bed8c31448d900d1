/*
 * Edits a board setup in six number boxes and keeps named setups as numbered sections of the
 * settings store. Opening the dialog copies the engine's setup into the boxes, and picking a
 * scheme copies a stored section into them; the boxes reach the engine only through applySetup. A
 * scheme's position in ComboBox1 is also its section number, so the list, the sections and the
 * engine's SetupScheme have to be renumbered together. Check derives some limits from other boxes,
 * so it runs after the values it reads and before the values it limits.
 */
#include "TForm2.h"

#include "GameEngine.h"
#include "NumberBox.h"
#include "SettingsStore.h"
#include "TForm3.h"
#include "UpDown.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {
constexpr int HelpSetup = 45;

// Section numbers must run without a gap from 0, because FormShow stops at the first one that does
// not exist: with Setup0, Setup1 and Setup3 stored, the list would end after Setup1.
QString schemeSection(int n)
{
    return QStringLiteral("Setup") + QString::number(n);
}

// A labelled number box with its up-down; the label's access key focuses the box.
void makeNumber(QWidget *parent, const QString &caption, int labelX, int labelY, int labelW, int boxX, int boxY,
                int minimum, int maximum, int value, QLabel *&label, NumberBox *&box, UpDown *&upDown)
{
    label = DialogFrame::placeLabel(caption, parent, labelX, labelY, labelW, 13);
    box = new NumberBox(minimum, maximum, value, parent);
    box->setGeometry(boxX, boxY, 37, 21);
    label->setBuddy(box);
    upDown = new UpDown(box, parent);
    // The arrows begin where the box ends: a box at x 44 is 37 wide, so its arrows stand at 81.
    upDown->setGeometry(boxX + 37, boxY, 15, 21);
}
}

TForm2::TForm2(SettingsStore &store, GameEngine &engine, QWidget *parent)
    : DialogFrame(281, 310, HelpSetup, parent), m_store(store), m_engine(engine), m_form3(new TForm3(this))
{
    setWindowTitle(QStringLiteral("Game Setup"));
    // Creates the widgets that the connections below need.
    buildLayout();

    // activated comes only from the player's choice, so the setCurrentIndex calls in this class do
    // not reload a scheme over the values shown.
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { guarded([&] { ComboBox1Change(index); }); });
    for (UpDown *u : {UpDownW, UpDownH, UpDownP, UpDownG, UpDownC, UpDown1})
        connect(u, &UpDown::clicked, this, &TForm2::UpDownWClick);
    for (NumberBox *b : {EditW, EditH, EditP, EditG, EditC, Edit1})
        connect(b, &NumberBox::typed, this, &TForm2::EditPKeyPress);
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([&] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([&] { Button2Click(); }); });
}

void TForm2::buildLayout()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Scheme"), this);
    GroupBox1->setGeometry(4, 4, 273, 45);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setGeometry(8, 16, 137, 21);
    ComboBox1->setEditable(false);
    Button1 = new QPushButton(QStringLiteral("Sa&ve as..."), GroupBox1);
    Button1->setGeometry(148, 16, 57, 21);
    Button2 = new QPushButton(QStringLiteral("&Delete"), GroupBox1);
    Button2->setGeometry(208, 16, 57, 21);

    GroupBox2 = new QGroupBox(QStringLiteral("Dimensions"), this);
    GroupBox2->setGeometry(4, 52, 273, 65);
    Label6 = placeLabel(QStringLiteral("Sets the dimensions of game board"), GroupBox2, 8, 16, 165, 13);
    makeNumber(GroupBox2, QStringLiteral("&Width"), 8, 36, 28, 44, 32, Setup::MinSide, Setup::MaxSide, 9, Label1,
               EditW, UpDownW);
    makeNumber(GroupBox2, QStringLiteral("&Height"), 140, 36, 31, 176, 32, Setup::MinSide, Setup::MaxSide, 9,
               Label2, EditH, UpDownH);

    GroupBox3 = new QGroupBox(QStringLiteral("Balls"), this);
    GroupBox3->setGeometry(4, 120, 273, 153);
    Label7 = placeLabel(QStringLiteral("Sets the number of balls to put on game step"), GroupBox3, 8, 16, 89, 39, true);
    Label8 = placeLabel(QStringLiteral("Number of balls you need to put in line to get them out of board"), GroupBox3,
                       140, 16, 114, 39, true);
    makeNumber(GroupBox3, QStringLiteral("&Put"), 8, 64, 16, 44, 60, Setup::MinPut, Setup::MaxPut, 3, Label3, EditP,
               UpDownP);
    makeNumber(GroupBox3, QStringLiteral("&Get"), 140, 64, 17, 176, 60, Setup::MinGet, Setup::MaxGet, 5, Label4,
               EditG, UpDownG);
    Label9 = placeLabel(QStringLiteral("Sets the number of ball colors "), GroupBox3, 8, 92, 92, 26, true);
    // in this font the text needs a third line at the original width of 92, which would run into the box below
    Label10 = placeLabel(QStringLiteral("Sets the number of balls to put initially"), GroupBox3, 140, 92, 126, 26, true);
    makeNumber(GroupBox3, QStringLiteral("C&olors"), 8, 128, 29, 44, 124, Setup::MinColors, Setup::MaxColors, 6,
               Label5, EditC, UpDownC);
    // The range here is that of the starting 9 x 9 board, 81 - 1 = 80; Check sets the real one
    // when the dialog opens.
    makeNumber(GroupBox3, QStringLiteral("&Initially"), 140, 128, 31, 176, 124, 1, 80, 1, Label11, Edit1, UpDown1);
    Label12 = placeLabel(QStringLiteral("of 81"), GroupBox3, 236, 128, 24, 13);

    Button3 = addOkButton(QRect(124, 280, 75, 25));
    Button4 = addCancelButton(QRect(204, 280, 75, 25));

    QWidget *order[] = {ComboBox1, Button1, Button2, EditW, EditH, EditP, EditG, EditC, Edit1, Button3, Button4};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// A 5 x 7 board with put 3 gives getMax 7, initMin 3 and initMax 34; a 9 x 9 board gives getMax 6
// and initMax 80. The upper limit leaves one cell of the board free.
SetupLimits TForm2::limitsFor(int width, int height, int put)
{
    const int larger = std::max(width, height);
    return SetupLimits{larger >= 8 ? 6 : larger, put, width * height - 1};
}

// With scheme 1 deleted, 3 becomes 2, 1 becomes -1 and 0 stays. A setup without a scheme, -1, lies
// below every index and stays too.
int32_t TForm2::schemeAfterDelete(int32_t setupScheme, int deleted)
{
    if (setupScheme == deleted)
        return -1;
    if (setupScheme > deleted)
        return setupScheme - 1;
    return setupScheme;
}

// One pass is enough: the limits depend on width, height and put alone, and none of these is
// changed here.
void TForm2::Check()
{
    const SetupLimits limits = limitsFor(EditW->value(), EditH->value(), EditP->value());
    EditG->setRange(Setup::MinGet, limits.getMax);
    Edit1->setRange(limits.initMin, limits.initMax);
    // The label shows the number of cells, so the 1 that limitsFor took off is added back: 80 + 1
    // gives "of 81".
    setLabelText(Label12, QStringLiteral("of ") + QString::number(limits.initMax + 1));
}

void TForm2::FormShow()
{
    ComboBox1->clear();
    for (int n = 0;; ++n) {
        const QString section = schemeSection(n);
        if (!m_store.SectionExists(section))
            break;
        ComboBox1->addItem(m_store.ReadText(section, QStringLiteral("Name"), QString()));
    }
    const int32_t chosen = m_engine.SetupScheme;
    // A number outside the list, such as 4 when three schemes are stored, selects nothing.
    ComboBox1->setCurrentIndex(chosen >= 0 && chosen < ComboBox1->count() ? chosen : -1);

    EditW->setValue(m_engine.BWidth);
    EditH->setValue(m_engine.BHeight);
    // The limit of Get follows the board's sides, so it is renewed before Get is set; otherwise
    // the limit of the board shown before would still hold.
    Check();
    EditG->setValue(m_engine.NGet);
    EditP->setValue(m_engine.NPut);
    EditC->setValue(m_engine.NColors);
    // The lower limit of the initial balls is the put value, so it is renewed once more before
    // Edit1 is set.
    Check();
    Edit1->setValue(m_engine.InitBalls);
    Check();
}

// Follows the same order as FormShow, with the stored section as the source. A missing key falls
// back to the value the box was built with, except for the initial balls.
void TForm2::ComboBox1Change(int index)
{
    if (index < 0)
        return;
    const QString section = schemeSection(index);
    EditW->setValue(m_store.ReadInteger(section, QStringLiteral("Width"), 9));
    EditH->setValue(m_store.ReadInteger(section, QStringLiteral("Height"), 9));
    Check();
    EditG->setValue(m_store.ReadInteger(section, QStringLiteral("Get"), 5));
    EditP->setValue(m_store.ReadInteger(section, QStringLiteral("Put"), 3));
    EditC->setValue(m_store.ReadInteger(section, QStringLiteral("Colors"), 6));
    Check();
    // Without a stored number the board starts with as many balls as one step puts, which is also
    // the lowest number allowed.
    Edit1->setValue(m_store.ReadInteger(section, QStringLiteral("InitBalls"), EditP->value()));
    Check();
}

// With the selection gone, applySetup reports scheme -1 and "Sa&ve as..." proposes no name.
void TForm2::UpDownWClick()
{
    // the values shown no longer belong to a scheme
    ComboBox1->setCurrentIndex(-1);
    Check();
}

void TForm2::EditPKeyPress()
{
    UpDownWClick();
}

QStringList TForm2::schemeNames() const
{
    QStringList names;
    for (int i = 0; i < ComboBox1->count(); ++i)
        names << ComboBox1->itemText(i);
    return names;
}

void TForm2::Button1Click()
{
    m_form3->setName(ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString());
    m_form3->setSchemeNames(schemeNames());
    if (m_form3->exec() != QDialog::Accepted)
        return;

    const QString name = m_form3->name();
    int k = 0;
    // Looks for the name without regard to letter case. A match makes the save overwrite that
    // scheme; with no match k ends at the count, which is the next free section number. With three
    // schemes stored, a new name goes to Setup3.
    while (k < ComboBox1->count() && ComboBox1->itemText(k).compare(name, Qt::CaseInsensitive) != 0)
        ++k;
    const QString section = schemeSection(k);
    if (k == ComboBox1->count()) {
        m_store.CreateSection(section);
        ComboBox1->addItem(name);
    }
    m_store.WriteText(section, QStringLiteral("Name"), name);
    m_store.WriteInteger(section, QStringLiteral("Width"), EditW->value());
    m_store.WriteInteger(section, QStringLiteral("Height"), EditH->value());
    m_store.WriteInteger(section, QStringLiteral("Get"), EditG->value());
    m_store.WriteInteger(section, QStringLiteral("Put"), EditP->value());
    m_store.WriteInteger(section, QStringLiteral("Colors"), EditC->value());
    m_store.WriteInteger(section, QStringLiteral("InitBalls"), Edit1->value());
    // The values shown are now those of scheme k, so applySetup can pass its number to the engine.
    ComboBox1->setCurrentIndex(k);
}

void TForm2::Button2Click()
{
    const int s = ComboBox1->currentIndex();
    if (s < 0)
        return;

    if (!askYesNo(this, QMessageBox::Question, QStringLiteral("Confirm"),
                  QStringLiteral("Are you sure you want to delete this scheme?")))
        return;

    const int c = ComboBox1->count();
    // Moves each later scheme down one place, emptying the target section first. Deleting 1 of
    // four schemes moves Setup2 to Setup1, then Setup3 to Setup2. The order must be ascending, or
    // a scheme would be deleted before it had moved.
    for (int k = s + 1; k < c; ++k) {
        m_store.DeleteSection(schemeSection(k - 1));
        m_store.MoveSection(schemeSection(k), schemeSection(k - 1));
    }
    // Removes the last number, which no scheme uses any more. When the last scheme is the one
    // deleted, the loop does not run and this line alone deletes it.
    m_store.DeleteSection(schemeSection(c - 1));
    // Has to come before FormShow, which selects the list entry by this number.
    m_engine.SetupScheme = schemeAfterDelete(m_engine.SetupScheme, s);

    // Rebuilds the list from the renumbered sections. The boxes return to the engine's setup, so
    // values changed but not saved or applied are dropped.
    FormShow();
}

void TForm2::applySetup()
{
    // Brings Get and the initial balls within the limits of the final width, height and put before
    // they are read. Get is then at most 7, so it fits the narrower type below.
    Check();
    m_engine.BHeight = EditH->value();
    m_engine.BWidth = EditW->value();
    m_engine.NGet = static_cast<uint8_t>(EditG->value());
    m_engine.NPut = static_cast<uint8_t>(EditP->value());
    m_engine.NColors = static_cast<uint8_t>(EditC->value());
    m_engine.InitBalls = Edit1->value();
    m_engine.SetupScheme = ComboBox1->currentIndex();
}

void TForm2::showEvent(QShowEvent *event)
{
    DialogFrame::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. Loading again then would discard what the player has changed.
    if (!event->spontaneous()) {
        guarded([this] { FormShow(); });
        ComboBox1->setFocus();
    }
}
