#include "game/RingView.h"

#include "game/PickerRules.h"
#include "game/Platform.h"

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace {
// A ring picture answers the press of any button, not a full click.
class RingPicture : public QLabel {
  public:
    RingPicture(QWidget* parent, std::function<void()> pressed)
        : QLabel(parent), pressed_(std::move(pressed)) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressed_();
    }

  private:
    std::function<void()> pressed_;
};
} // namespace

RingView::RingView(QWidget* host) : QObject(host) {
    for (int k = 0; k < Pickers::RingPictures; ++k) {
        auto* picture = new RingPicture(host, [this, k] { emit picked(k); });
        picture->setObjectName(QStringLiteral("picRing%1").arg(k));
        // Parked in a row until a cell calls the ring.
        picture->setGeometry(8 + 24 * k, 8, 16, 18);
        picture->setPixmap(Platform::LayoutPicture(k == Pickers::RingCancel
                                                       ? QStringLiteral("ring_cancel")
                                                       : QStringLiteral("ring%1").arg(k + 1)));
        picture->setCursor(Platform::HandPointer());
        picture->hide();
        pictures_[k] = picture;
    }
}

void RingView::ShowAround(QPoint cell) {
    for (int k = 0; k < Pickers::RingPictures; ++k)
        pictures_[k]->move(Pickers::RingPlace(k, cell));
    // Around the board's edge cells the ring reaches over the side buttons and the strip.
    for (QLabel* picture : pictures_) {
        picture->raise();
        picture->show();
    }
}

void RingView::Hide() {
    for (QLabel* picture : pictures_)
        picture->hide();
}

bool RingView::IsShown() const {
    return !pictures_[0]->isHidden();
}

QWidget* RingView::Picture(int k) const {
    return pictures_[k];
}
