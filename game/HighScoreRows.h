#pragma once

#include <QString>

#include <array>

// The rows of the high-score table as text: "score,name" entries, padded in the work list so that
// the scores sort by their characters, and the shown and stored form of a row.
namespace HighScoreRows {

inline constexpr int TableRows = 10;
// Characters a score part is padded to in the work list.
inline constexpr int ScoreWidth = 6;

// The settings key of stored row `row` (0 the best).
QString Key(int row);
// The entry a stored row holds until the first table is shown (rows 0..2; the rest none).
QString DefaultRow(int row);

// The entry with its score part (before the first comma) padded with "0" to six characters; an
// entry without a comma or with a longer score part as it is.
QString Padded(const QString& entry);

struct Row {
    bool hasEntry = false; // false: an empty row that leaves its stored row alone
    QString name;          // everything after the first comma
    QString score;         // a whole number without leading zeros; "" for 0
    // The entry as stored: the shown score, a comma and the name.
    QString Stored() const { return score + QLatin1Char(',') + name; }
};

// The table row of a padded entry. A score part that is not a whole number shows (and is
// stored) as the value of its leading number, rounded to a whole number.
Row RowOf(const QString& padded);

} // namespace HighScoreRows
