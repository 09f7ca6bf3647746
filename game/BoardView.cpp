/*
 * Builds and draws the board's widgets on the host window. The constructor places box 0 and its
 * three mark labels, and Create() clones them into the full grid with the block gaps from Board.
 * The Show methods copy text and colour from a GameModel. Box signals are forwarded as the view's
 * own, and drawing_ keeps the view's own setText calls from being reported as changes. Create()
 * reads box 0's geometry, font and palette, so it must follow the constructor.
 */
#include "game/BoardView.h"

#include "game/BoardCode.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/GameModel.h"
#include "game/Look.h"

#include <QLabel>

namespace {
// Entry and Open cells share the entry colour.
QColor ColourOf(CellKind kind) {
    switch (kind) {
    case CellKind::Given:
        return Look::GivenColor;
    case CellKind::Filled:
        return Look::FilledColor;
    case CellKind::Entry:
    case CellKind::Open:
        break;
    }
    return Look::EntryColor;
}

// The text of mark rows 0..2: digits 1..9 in threes.
const char* const MarkRows[3] = {"123", "456", "789"};
} // namespace

// Label k goes 1 px inside box 0 and 13 px below the one before, the same place
// Board::MarkLabelTop gives.
BoardView::BoardView(QWidget* host) : QObject(host), host_(host) {
    const QFont marks = Look::Font(QStringLiteral("Courier New"), 12, true);
    for (int k = 0; k < 3; ++k) {
        auto* label = new ClickLabel(QString::fromLatin1(MarkRows[k]), host);
        label->setObjectName(QStringLiteral("lblViewPos%1").arg(k));
        label->setGeometry(Origin.x() + 1, Origin.y() + 1 + 13 * k, 40, 13);
        label->setFont(marks);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        Look::SetTextColour(label, Look::FilledColor);
        marks_[k] = label;
    }
    // Box 0 is the template for Create(): its font, alignment, length limit, palette and focus
    // policy are copied to every other box.
    auto* cell = new CellBox(0, host);
    cell->setGeometry(QRect(Origin, QSize(41, 41)));
    cell->setFont(Look::Font(QStringLiteral("Japan"), 20.25, false));
    cell->setAlignment(Qt::AlignCenter);
    cell->setMaxLength(1);
    cell->setFrame(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Look::EntryColor);
    cell->setPalette(palette);
    cell->setFocusPolicy(Qt::StrongFocus);
    boxes_[0] = cell;
}

// The origin and step come from box 0 as it stands, so moving or resizing box 0 before this call
// moves and resizes the whole board.
void BoardView::Create(QWidget* above) {
    CellBox* first = boxes_[0];
    first->setText(QString());
    first->hide();
    const int originX = first->x(), originY = first->y();
    const int stepX = first->width(), stepY = first->height();
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const int i = Board::CellIndex(row, column);
            const int left = Board::CellLeft(i, originX, stepX);
            const int top = Board::CellTop(i, originY, stepY);
            // Box 0 and labels 0..2 are reused, not created; box 0 keeps its place, while its
            // labels still get the computed geometry and text below.
            if (i > 0) {
                auto* cell = new CellBox(i, host_);
                cell->setGeometry(left, top, stepX, stepY);
                cell->setFont(first->font());
                cell->setAlignment(first->alignment());
                cell->setMaxLength(first->maxLength());
                cell->setPalette(first->palette());
                cell->setFocusPolicy(first->focusPolicy());
                cell->setText(QString());
                cell->hide();
                boxes_[i] = cell;
            }
            for (int k = 0; k < 3; ++k) {
                // The label number 3*i + k matches MarkLabel(i, k); for example, cell 10's labels
                // are 30..32.
                const int l = 3 * i + k;
                if (i > 0) {
                    QLabel* model = marks_[k];
                    auto* label = new ClickLabel(host_);
                    label->setObjectName(QStringLiteral("lblViewPos%1").arg(l));
                    label->setFont(model->font());
                    label->setAlignment(model->alignment());
                    label->setPalette(model->palette());
                    label->setAttribute(Qt::WA_TranslucentBackground);
                    marks_[l] = label;
                }
                marks_[l]->setGeometry(Board::MarkLabelLeft(left), Board::MarkLabelTop(top, k), 40,
                                       13);
                marks_[l]->setText(QString::fromLatin1(MarkRows[k]));
                marks_[l]->hide();
            }
        }
    // Z-order: every label at the bottom, every box right above the labels, the rest of the
    // window above both.
    for (int l = 242; l >= 0; --l)
        marks_[l]->lower();
    for (CellBox* cell : boxes_)
        cell->stackUnder(above);
    for (int i = 1; i < 81; ++i)
        QWidget::setTabOrder(boxes_[i - 1], boxes_[i]); // Tab walks the cells
    for (CellBox* cell : boxes_)
        Connect(cell);
    // Each lambda captures its label number, so one markMouseUp signal serves all 243 labels.
    for (int l = 0; l < 243; ++l)
        connect(marks_[l], &ClickLabel::mouseUp, this,
                [this, l](Qt::MouseButton button) { emit markMouseUp(l, button); });
}

// Key and focus signals pass straight through; a text change is forwarded only while drawing_ is
// clear.
void BoardView::Connect(CellBox* box) {
    connect(box, &CellBox::keyDown, this, &BoardView::keyDown);
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (!drawing_) emit changed(box->index());
    });
    connect(box, &CellBox::gotFocus, this, &BoardView::gotFocus);
    connect(box, &CellBox::lostFocus, this, &BoardView::lostFocus);
}

void BoardView::ShowMarks(int index, bool shown) {
    for (int k = 0; k < 3; ++k)
        MarkLabel(index, k)->setVisible(shown);
}

// drawing_ is saved and restored rather than cleared, so a call made while it is already set
// leaves it set.
void BoardView::ShowCell(const GameModel& model, int index) {
    const Cell& cell = model.At(index);
    CellBox* box = boxes_[index];
    const bool drawing = drawing_;
    drawing_ = true;
    // Rewriting the same text would move the caret and end the player's edit.
    if (box->text() != cell.Text()) box->setText(cell.Text());
    drawing_ = drawing;
    Look::SetTextColour(box, ColourOf(cell.kind));
}

void BoardView::ShowMarkText(const GameModel& model, int index) {
    for (int k = 0; k < 3; ++k)
        MarkLabel(index, k)->setText(model.MarkRow(index, k));
}

// Redraws all 81 cells and their marks; ShowCell sets drawing_, so none of this emits changed.
void BoardView::ShowBoard(const GameModel& model) {
    for (int i = 0; i < Board::CellCount; ++i) {
        ShowCell(model, i);
        ShowMarkText(model, i);
    }
}
