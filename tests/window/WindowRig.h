#pragma once

// A main window on a fresh store for tests, with the helpers they share.
#include "BoardView.h"
#include "StatusPanels.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm4.h"
#include "TForm5.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>


// A main window on a fresh store; the program folder holds no sounds unless
// a test puts them there, so the game runs silently.
struct Rig
{
    QTemporaryDir store;
    QTemporaryDir program;
    std::unique_ptr<TForm1> form;
    TForm2 *form2 = nullptr;
    TForm4 *form4 = nullptr;
    TForm5 *form5 = nullptr;

    QString storeFile() const { return store.path() + QStringLiteral("/Quorvel.ini"); }

    void create(int depth = 24)
    {
        form = std::make_unique<TForm1>(storeFile(), program.path() + QLatin1Char('/'));
        form->setColourDepthSource([depth] { return depth; });
        form4 = new TForm4({form->panels()->placePicture(0), form->panels()->placePicture(1),
                            form->panels()->placePicture(2)},
                           form.get());
        form2 = new TForm2(*form->settings(), form->engine(), form.get());
        form5 = new TForm5(form.get());
        form->attachDialogs(form2, form4, form5, nullptr);
    }

    void start()
    {
        create();
        QVERIFY(form->FormShow());
        form->engine().AnimSpeed = 0;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    GameEngine &e() { return form->engine(); }

    // Rows from the top: '.' empty, '1'..'8' a ball. Sets the board size.
    void setBoard(std::initializer_list<const char *> rows)
    {
        GameEngine &g = e();
        g.BHeight = static_cast<int32_t>(rows.size());
        g.BWidth = static_cast<int32_t>(qstrlen(*rows.begin()));
        int r = 0;
        for (const char *line : rows) {
            for (int c = 0; c < g.BWidth; ++c)
                g.Board[c][r] = line[c] == '.' ? 0 : line[c] - '0';
            ++r;
        }
        form->grid()->setBoardSize(g.BWidth, g.BHeight);
        form->RedrawBoard();
    }

    QPoint cell(int col, int row) const { return form->grid()->cellRect(col, row).center(); }
    void click(int col, int row) { QTest::mouseClick(form->grid(), Qt::LeftButton, {}, cell(col, row)); }

    bool noMarks()
    {
        for (int c = 0; c < e().BWidth; ++c)
            for (int r = 0; r < e().BHeight; ++r)
                if (e().Board[c][r] >= 10)
                    return false;
        return true;
    }
};

// Runs f on the modal dialog once it is up.
inline void whenModal(std::function<void(QWidget *)> f)
{
    QTimer::singleShot(50, [f] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            whenModal(f);
            return;
        }
        f(w);
    });
}

// A filler pattern with no two equal neighbours on any line.
// Runs f on the modal dialog of type T once one is up; other modal
// dialogs that come first are left to their own answers.
template <typename T>
void whenShown(std::function<void(T *)> f)
{
    QTimer::singleShot(50, [f] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget()))
            f(w);
        else
            whenShown<T>(f);
    });
}

inline int filler(int col, int row)
{
    return (col + 2 * row) % 4 + 1;
}

