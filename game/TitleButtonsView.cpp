/*
 * Creates four skinned buttons on the host along the window's top edge and keeps them out of the
 * keyboard's reach. Each button forwards its press as its own signal through a captured lambda.
 */
#include "game/TitleButtonsView.h"

#include "game/Platform.h"

#include <QWidget>

TitleButtonsView::TitleButtonsView(QWidget* host) : QObject(host) {
    minimize_ = Platform::MakeSkinnedButton(host, QStringLiteral("cmdMinimize"),
                                            [this] { emit minimizeClicked(); });
    // All four are 16 pixels high at y 0; close is the widest at 42 and ends at x 625, right after
    // restore down.
    minimize_->setGeometry(528, 0, 28, 16);
    maximize_ = Platform::MakeSkinnedButton(host, QStringLiteral("cmdMaximize"),
                                            [this] { emit maximizeClicked(); });
    maximize_->setGeometry(456, 0, 27, 16);
    restoreDown_ = Platform::MakeSkinnedButton(host, QStringLiteral("cmdRestoreDown"),
                                               [this] { emit restoreDownClicked(); });
    restoreDown_->setGeometry(556, 0, 27, 16);
    close_ = Platform::MakeSkinnedButton(host, QStringLiteral("cmdClose"),
                                         [this] { emit closeClicked(); });
    close_->setGeometry(583, 0, 42, 16);
    // Tab never parks the keyboard where Space would end the game.
    for (QWidget* button : {minimize_, maximize_, restoreDown_, close_})
        button->setFocusPolicy(Qt::NoFocus);
}
