/*
 * Converts "score,name" entries into a zero-padded form that sorts by its characters, and turns
 * padded entries back into rows that are shown and stored.
 */
#include "game/HighScoreRows.h"

#include "services/Numbers.h"

namespace HighScoreRows {

QString Key(int row) {
    return QStringLiteral("Data/%1").arg(row);
}

QString DefaultRow(int row) {
    switch (row) {
    case 0:
        return QStringLiteral("1250,bombastic");
    case 1:
        return QStringLiteral("12000,funkalicious");
    case 2:
        return QStringLiteral("4500,shikamoo");
    default:
        return QString();
    }
}

QString Padded(const QString& entry) {
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    // E.g. "1250,x" has its comma at 4, which gives "001250,x"; an entry with no comma or with a
    // score of six or more characters stays unpadded.
    if (comma < 0 || comma >= ScoreWidth) return entry;
    return QString(ScoreWidth - comma, QLatin1Char('0')) + entry;
}

Row RowOf(const QString& padded) {
    Row row;
    const qsizetype comma = padded.indexOf(QLatin1Char(','));
    if (comma < 0 || comma > ScoreWidth) return row;
    row.hasEntry = true;
    row.name = padded.mid(comma + 1);
    const long long score = WholeValue(padded.left(comma));
    // A zero score shows empty, so "000000,x" is stored as ",x".
    if (score != 0) row.score = QString::number(score);
    return row;
}

} // namespace HighScoreRows
