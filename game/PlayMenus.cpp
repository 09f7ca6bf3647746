/*
 * Builds the difficulty, hint and file pop-up menus as children of the host and keeps their
 * actions for callers to connect. No signals are connected here; the object names let other code
 * and tests find each menu and action.
 */
#include "game/PlayMenus.h"

#include <QAction>
#include <QMenu>

PlayMenus::PlayMenus(QWidget* host) : QObject(host) {
    difficultyMenu_ = new QMenu(QStringLiteral("Popup Difficulty"), host);
    difficultyMenu_->setObjectName(QStringLiteral("mnuPopupDifficulty"));
    // The array's order gives each level its index, so Level(i) and "mnuDifficulty" with i name
    // the same item.
    static const char* const levels[LevelCount] = {"&Easy", "&Intermediate", "&Advanced",
                                                   "&Genius"};
    for (int i = 0; i < LevelCount; ++i) {
        // The '&' in each text marks the item's keyboard mnemonic.
        levels_[i] = difficultyMenu_->addAction(QString::fromLatin1(levels[i]));
        levels_[i]->setObjectName(QStringLiteral("mnuDifficulty%1").arg(i));
    }
    difficultyMenu_->addSeparator();
    enterPuzzle_ = difficultyMenu_->addAction(QStringLiteral("Enter My &Own Puzzle"));
    enterPuzzle_->setObjectName(QStringLiteral("mnuEnterPuzzle"));
    difficultyMenu_->addSeparator();
    cancelNewPuzzle_ = difficultyMenu_->addAction(QStringLiteral("&Cancel New Puzzle"));
    cancelNewPuzzle_->setObjectName(QStringLiteral("mnuCancelNewPuzzle"));

    hintMenu_ = new QMenu(QStringLiteral("Popup Hint"), host);
    hintMenu_->setObjectName(QStringLiteral("mnuPopupHint"));
    fillRandomSquare_ = hintMenu_->addAction(QStringLiteral("Fill a &Random Square"));
    fillRandomSquare_->setObjectName(QStringLiteral("mnuFillRandomSquare"));
    // Fill a random square and clear solved squares start disabled; Solve Puzzle starts enabled.
    fillRandomSquare_->setEnabled(false);
    clearSolvedSquares_ = hintMenu_->addAction(QStringLiteral("&Clear Solved Squares"));
    clearSolvedSquares_->setObjectName(QStringLiteral("mnuClearSolvedSquares"));
    clearSolvedSquares_->setEnabled(false);
    hintMenu_->addSeparator();
    solvePuzzle_ = hintMenu_->addAction(QStringLiteral("&Solve Puzzle"));
    solvePuzzle_->setObjectName(QStringLiteral("mnuSolvePuzzle"));

    // The file menu is created empty.
    fileMenu_ = new QMenu(QStringLiteral("Popup File"), host);
    fileMenu_->setObjectName(QStringLiteral("mnuPopupFile"));
}
