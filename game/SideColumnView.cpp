/*
 * Creates the nine side navigation buttons and the show and hide options buttons on the host. Each
 * navigation button emits clicked with its index, and the options buttons emit their own signals.
 */
#include "game/SideColumnView.h"

#include "game/Platform.h"

#include <QWidget>

SideColumnView::SideColumnView(QWidget* host) : QObject(host) {
    // Finish and Cancel lie behind Create and Load, so they are made first.
    static const int order[ButtonCount] = {7, 8, 0, 1, 2, 3, 4, 5, 6};
    static const QPoint places[ButtonCount] = {{25, 26},  {25, 88},  {25, 150},
                                               {25, 212}, {25, 274}, {24, 336},
                                               {24, 398}, {25, 26},  {25, 88}};
    for (int i : order) {
        buttons_[i] = Platform::MakeSkinnedButton(host, QStringLiteral("cmdSideNav%1").arg(i),
                                                  [this, i] { emit clicked(i); });
        // Every navigation button is 86 by 54 px.
        buttons_[i]->setGeometry(QRect(places[i], QSize(86, 54)));
    }
    showOptions_ = Platform::MakeSkinnedButton(host, QStringLiteral("cmdShowOptions"),
                                               [this] { emit showOptionsClicked(); });
    showOptions_->setGeometry(624, 219, 16, 42);
    // Show and hide options share one rectangle; hide, made last, lies above show.
    hideOptions_ = Platform::MakeSkinnedButton(host, QStringLiteral("cmdHideOptions"),
                                               [this] { emit hideOptionsClicked(); });
    hideOptions_->setGeometry(624, 219, 16, 42);
}
