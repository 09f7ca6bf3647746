/*
 * Builds the cover frame and its hidden loading line as children of the host window; the host also
 * owns this view as a QObject.
 */
#include "game/CoverView.h"

#include "game/ClickLabel.h"
#include "game/Look.h"

CoverView::CoverView(QWidget* host) : QObject(host) {
    frame_ = new ClickLabel(host);
    frame_->setObjectName(QStringLiteral("picFrame3"));
    frame_->resize(392, 392);
    frame_->setAutoFillBackground(true);
    frame_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Strong focus lets the frame take the keyboard while it covers the board.
    frame_->setFocusPolicy(Qt::StrongFocus);
    loading_ = Look::MakeLabel(frame_, QStringLiteral("lblLoading"),
                               QStringLiteral("and now a word from our sponsor"), 92, 280, 209, 60,
                               Look::Font(QStringLiteral("Japan"), 20.25, true), Look::ActiveColor,
                               Qt::AlignLeft | Qt::AlignTop);
    loading_->setWordWrap(true);
    // Word wrap is set before the height is fitted.
    Look::FitTextHeight(loading_);
    loading_->hide();
}
