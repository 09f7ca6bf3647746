// The high-score table: the ten stored rows merged with a new entry, sorted, shown and written
// back; the clock stands still while the table is up.
#include "game/ClickLabel.h"
#include "game/HighScorePanel.h"
#include "game/HighScoreRows.h"
#include "game/frmTessary.h"
#include "game/modSort.h"

void frmTessary::RefreshHighScores() {
    static const QString keepCaps = QStringLiteral("KeepCaps");
    using namespace HighScoreRows;
    for (int i = 0; i < TableRows; ++i)
        HighScores[i] = services_.GetSet(Key(i), DefaultRow(i), keepCaps);
    // Slots 10..13 keep the lowest entries of the last showing and a new entry in 13.
    for (QString& entry : HighScores)
        entry = Padded(entry);
    SortDesc(HighScores, 0, static_cast<int>(HighScores.size()) - 1);
    for (int i = 0; i < TableRows; ++i) {
        const Row row = RowOf(HighScores[i]);
        scores_->ShowRow(i, row);
        if (row.hasEntry) services_.SaveSet(Key(i), row.Stored());
    }
}

void frmTessary::ShowHighScores() {
    RefreshHighScores();
    services_.GameClock().Stop();
    Frame(ScoresFrame)->show();
}

void frmTessary::HideHighScores() {
    if (GameStatus() == StatusText::Running) services_.GameClock().Start();
    Frame(ScoresFrame)->hide();
}
