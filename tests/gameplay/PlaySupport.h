#pragma once

// Window tests of solving, own puzzles, hints and the side buttons: the
// game window with recorded sounds, every message box answered by a key and
// recorded, and the side buttons and pop-up menus driven by real events.

#include "GameTestSupport.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/frmTessary.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <memory>
#include <vector>

namespace PlayTest {

// The solution of GameTest::Bank, row by row.
inline const char* const Solution = "534678912672195348198342567859761423426853791"
                                    "713924856961537284287419635345286179";

struct Play {
    GameTest::Window w;
    frmTessary& f = w.form;
    std::vector<QString> messages;     // every message box shown, as displayed
    bool busyPointerAtMessage = false; // the hourglass was still up over a message

    Play() {
        w.boxes.OnShown([this](frmMessage* box) {
            messages.push_back(box->lblMessage->text());
            busyPointerAtMessage = busyPointerAtMessage || QGuiApplication::overrideCursor();
        });
    }

    // The key that answers the next message box; boxes with none get Enter.
    void answerNext(Qt::Key key) { w.boxes.Queue(key); }

    int sounds(int id) const { return w.soundCount(id); }
    void forget() {
        w.sounds.clear();
        messages.clear();
    }

    void clickSide(int index) {
        QVERIFY2(f.Side().Button(index)->isVisible(), "side button hidden");
        QTest::mouseClick(f.Side().Button(index), Qt::LeftButton);
    }
    // Picks an item of an open pop-up menu by its access letter.
    static void choose(QMenu* menu, Qt::Key key) {
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, key);
        QTRY_VERIFY(!menu->isVisible());
    }
    void difficultyMenu(Qt::Key key) {
        clickSide(0);
        choose(f.Menus().DifficultyMenu(), key);
    }
    void hintMenu(Qt::Key key) {
        clickSide(4);
        choose(f.Menus().HintMenu(), key);
    }
    void newEasyGame() { difficultyMenu(Qt::Key_E); }
    void enterOwnPuzzle() { difficultyMenu(Qt::Key_O); }

    QString text(int cell) const { return f.Cells().Box(cell)->text(); }
    QColor colour(int cell) const { return f.Cells().Box(cell)->palette().color(QPalette::Text); }
    bool locked(int cell) const { return f.Cells().Box(cell)->isReadOnly(); }
    bool shown(const QWidget* widget) const { return !widget->isHidden(); }

    // Types clues of the solution grid (or any digits) into cells by key.
    void typeDigits(const std::vector<std::pair<int, char>>& digits) {
        for (const auto& [cell, digit] : digits)
            w.type(cell, QString(QLatin1Char(digit)));
    }
    void typeFromSolution(const std::vector<int>& cells) {
        for (int cell : cells)
            w.type(cell, QString(QLatin1Char(Solution[cell])));
    }
    // The open cells of a running game, in cell order.
    std::vector<int> openCells() const {
        std::vector<int> cells;
        for (int i = 0; i < 81; ++i)
            if (f.Cells().Box(i)->text().isEmpty()) cells.push_back(i);
        return cells;
    }
    // Types the right digit into every open cell but the last `keep`.
    void typeAllBut(size_t keep) {
        std::vector<int> open = openCells();
        for (size_t k = 0; k + keep < open.size(); ++k)
            w.type(open[k], w.solution(open[k]));
    }
    std::vector<int> sideShown() const {
        std::vector<int> shownButtons;
        for (int i = 0; i < 9; ++i)
            if (!f.Side().Button(i)->isHidden()) shownButtons.push_back(i);
        return shownButtons;
    }
};

} // namespace PlayTest
