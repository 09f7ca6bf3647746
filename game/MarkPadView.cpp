/*
 * Makes the ten pad tiles once, hidden, as children of the host, and relays their clicks and key
 * releases as the clicked and keyUp signals with the tile's index. ShowOver places the tiles
 * around a cell and sets the digit tiles from the marks. ShowTile keeps marked_ in step with each
 * tile's picture, and TileMarked reports it.
 */
#include "game/MarkPadView.h"

#include "game/ClickLabel.h"
#include "game/PickerRules.h"
#include "game/Platform.h"

#include <QKeyEvent>

#include <functional>

namespace {
// A pad tile: a click picks it, and the release of a key while it holds the keyboard is reported
// once per stroke (a held key repeats its presses, not its release).
class PadTile : public ClickLabel {
  public:
    PadTile(QWidget* parent, std::function<void(int)> keyUp)
        : ClickLabel(parent), keyUp_(std::move(keyUp)) {}

  protected:
    void keyReleaseEvent(QKeyEvent* event) override {
        // Auto-repeat releases are dropped, so a held key reports a single release.
        if (event->isAutoRepeat()) return;
        event->accept();
        keyUp_(Platform::KeyCodeOf(*event));
    }

  private:
    std::function<void(int)> keyUp_;
};
} // namespace

MarkPadView::MarkPadView(QWidget* host) : QObject(host) {
    for (int k = 0; k < 9; ++k) {
        markedPictures_[k] = Platform::LayoutPicture(QStringLiteral("pad_mark%1").arg(k + 1));
        blankPictures_[k] = Platform::LayoutPicture(QStringLiteral("pad_blank%1").arg(k + 1));
    }
    for (int k = 0; k < Pickers::PadTiles; ++k) {
        auto* tile = new PadTile(host, [this, k](int keyCode) { emit keyUp(k, keyCode); });
        tile->setObjectName(QStringLiteral("picMark%1").arg(k));
        // Parked in a row until a cell calls the pad.
        tile->setGeometry(8 + 24 * k, 32, 16, 16);
        // Only the close tile has a fixed picture; the digit tiles get theirs from ShowTile when
        // the pad opens.
        if (k == Pickers::PadClose)
            tile->setPixmap(Platform::LayoutPicture(QStringLiteral("pad_close")));
        tile->setCursor(Platform::HandPointer());
        // Strong focus lets a tile hold the keyboard, which the key releases need.
        tile->setFocusPolicy(Qt::StrongFocus);
        tile->hide();
        connect(tile, &ClickLabel::clicked, this, [this, k] { emit clicked(k); });
        tiles_[k] = tile;
    }
}

void MarkPadView::ShowOver(QPoint cell, const std::array<bool, 9>& marks) {
    for (int k = 0; k < Pickers::PadTiles; ++k)
        tiles_[k]->move(Pickers::PadPlace(k, cell));
    for (int k = 0; k < 9; ++k) {
        ShowTile(k, marks[k]);
        tiles_[k]->raise();
        tiles_[k]->show();
    }
    // The close tile lies outside the digit loop, so it is raised and shown here, and it takes the
    // keyboard last.
    tiles_[Pickers::PadClose]->raise();
    tiles_[Pickers::PadClose]->show();
    tiles_[Pickers::PadClose]->setFocus(Qt::OtherFocusReason);
}

void MarkPadView::ShowTile(int k, bool marked) {
    marked_[k] = marked;
    tiles_[k]->setPixmap(marked ? markedPictures_[k] : blankPictures_[k]);
}

void MarkPadView::Hide() {
    for (QLabel* tile : tiles_)
        tile->hide();
}

bool MarkPadView::IsShown() const {
    return !tiles_[0]->isHidden();
}

QWidget* MarkPadView::Tile(int k) const {
    return tiles_[k];
}
