// Showing and hiding the side buttons and the options column, and the
// closing of the pickers that lie over the board.
#include "game/ClickLabel.h"
#include "game/Platform.h"
#include "game/SideColumnView.h"
#include "game/StripView.h"
#include "game/frmTessary.h"

#include <QCheckBox>
#include <QCursor>
#include <QMenu>

void frmTessary::ShowSideNav(bool show, int& count) {
    if (count == 0) count = 9;
    for (int i = 0; i <= 8; ++i)
        side_->Button(i)->setVisible(i <= count ? show : !show);
    KeepSideNavFocusSeen();
}

bool frmTessary::BoardKeysAllowed() const {
    return !IsShown(Frame(HelpFrame)) && !IsShown(Frame(CoverFrame));
}
