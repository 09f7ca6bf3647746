#pragma once

#include "game/HighScoreRows.h"

#include <QObject>
#include <QString>

#include <array>

class ClickLabel;
class QLabel;
class QWidget;

// The high-score table: a 392 x 392 frame over the board with its title and ten rows of a name
// and a score. The frame is a child of the host window, hidden until the table is shown.
class HighScorePanel : public QObject {
    Q_OBJECT
  public:
    explicit HighScorePanel(QWidget* host);

    ClickLabel* Frame() const { return frame_; }
    QLabel* Title() const { return title_; }
    // The labels of row `row` (0..9) as shown.
    QLabel* NameLabel(int row) const { return names_[row]; }
    QLabel* ScoreLabel(int row) const { return scores_[row]; }
    // The whole name of row `row`; the label shortens one that is wider than the row.
    const QString& Name(int row) const { return fullNames_[row]; }
    QString Score(int row) const;

    void ShowRow(int row, const HighScoreRows::Row& entry);

  private:
    ClickLabel* frame_ = nullptr;
    QLabel* title_ = nullptr;
    std::array<QLabel*, HighScoreRows::TableRows> names_{};
    std::array<QLabel*, HighScoreRows::TableRows> scores_{};
    std::array<QString, HighScoreRows::TableRows> fullNames_{};
};
