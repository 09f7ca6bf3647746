/*
 * Builds the high-score frame with its title and one name label and one score label per table row,
 * and fills a row on request. ShowRow stores the full name apart from the shortened text on the
 * label, so Name returns the name as given, not as displayed.
 */
#include "game/HighScorePanel.h"

#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"

#include <QFontMetrics>

HighScorePanel::HighScorePanel(QWidget* host) : QObject(host) {
    frame_ = new ClickLabel(host);
    frame_->setObjectName(QStringLiteral("picFrame4"));
    frame_->resize(392, 392);
    frame_->setAutoFillBackground(true);
    frame_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame_->setFocusPolicy(Qt::StrongFocus);
    frame_->hide();

    title_ = Look::MakeLabel(frame_, QStringLiteral("Label3"), QStringLiteral("Score Highs!"), 116,
                             48, 161, 28, Look::Font(QStringLiteral("Japan"), 20.25, true),
                             Look::ActiveColor, Qt::AlignLeft | Qt::AlignTop);
    Look::FitTextHeight(title_);

    const QFont rowFont = Look::Font(QStringLiteral("Verdana"), 14.25, false);
    // Rows are 28 px apart from y = 80, so row 9 sits at y = 332.
    for (int i = 0; i < HighScoreRows::TableRows; ++i) {
        // Names are the players' own text: never read as markup.
        names_[i] = Look::MakeLabel(frame_, QStringLiteral("lblSHName%1").arg(i), QString(), 32,
                                    80 + 28 * i, 222, 23, rowFont, Look::FilledColor,
                                    Qt::AlignLeft | Qt::AlignTop);
        scores_[i] = Look::MakeLabel(frame_, QStringLiteral("lblSHScore%1").arg(i), QString(), 264,
                                     80 + 28 * i, 91, 23, rowFont, Look::FilledColor,
                                     Qt::AlignRight | Qt::AlignTop);
        for (QLabel* label : {names_[i], scores_[i]}) {
            // Score labels are set to plain text as well, so score text is also shown literally.
            label->setTextFormat(Qt::PlainText);
            label->setCursor(Platform::HandPointer());
            Look::FitTextHeight(label);
        }
    }
}

QString HighScorePanel::Score(int row) const {
    // This reads the label back, which holds entry.score as ShowRow set it.
    return scores_[row]->text();
}

void HighScorePanel::ShowRow(int row, const HighScoreRows::Row& entry) {
    fullNames_[row] = entry.name;
    QLabel* name = names_[row];
    // The name is cut with an ellipsis at the label's current content width; a name that fits is
    // shown whole.
    name->setText(QFontMetrics(name->font())
                      .elidedText(entry.name, Qt::ElideRight, name->contentsRect().width()));
    scores_[row]->setText(entry.score);
}
