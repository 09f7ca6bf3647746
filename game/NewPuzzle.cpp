// A new puzzle from the bank of the chosen difficulty.
#include "game/BoardCode.h"
#include "game/Platform.h"
#include "game/StripView.h"
#include "game/frmTessary.h"
#include "game/modTessary.h"

#include <QLabel>

#include <cmath>

namespace {
struct Difficulty {
    const char* caption;
    int basePoints;
};
// Indexed by the difficulty menu's 0..3: the caption shown in the strip and the base points a new
// game's score starts from.
constexpr Difficulty Difficulties[4] = {
    {"beginner", 25000}, {"intermediate", 50000}, {"advanced", 100000}, {"genius", 200000}};
} // namespace

void frmTessary::mnuDifficulty_Click(int index) {
    // Only a game still in play is worth asking about.
    if (CountClues() && !Board::IsEnded(GameStatus())) {
        if (ShowMessage(QStringLiteral("Say goodbye to puzzle now?"), QStringLiteral("yn")) ==
            QLatin1String("no"))
            return;
    }
    // Taking the bank puzzle sets the difficulty first, so the score below starts from the new
    // base points.
    QString codes = Board::StripSeparators(TakeBankPuzzle(index));
    model_.SetScore(model_.BasePoints());
    ShowScore();
    // A draw of 0.8 gives floor(3.2) = 3 rotations; draws below 1 give 0 to 3 rotations.
    const int turns = static_cast<int>(std::floor(services_.Rnd() * 4));
    for (int n = 0; n < turns; ++n)
        codes = RotatePuzzle(codes);
    SetUpBoard(codes);
}

QString frmTessary::TakeBankPuzzle(int index) {
    QString bank = model_.PuzzleString();
    // Any other index keeps the current board string and difficulty, but the caption is still
    // shown.
    if (index >= 0 && index <= 3) {
        bank = QString::fromStdString(services_.BankPuzzle(index));
        model_.SetDifficulty(QString::fromLatin1(Difficulties[index].caption),
                             Difficulties[index].basePoints);
        strip_->Difficulty()->setText(model_.Difficulty());
    }
    strip_->Difficulty()->show();
    return bank;
}

QString frmTessary::RotatePuzzle(const QString& source) const {
    return Board::RotatePuzzle(source);
}
