// Printing the board: the window stripped to the cells on the plain
// background, its image sent to the default printer, then put back as it was.
#include "game/BoardView.h"
#include "game/ClickLabel.h"
#include "game/Platform.h"
#include "game/SideColumnView.h"
#include "game/StripView.h"
#include "game/TitleButtonsView.h"
#include "game/frmTessary.h"

#include <QCheckBox>
#include <QLabel>

#include <utility>
#include <vector>

namespace {
// The plain background of the second skin, whatever skin is on.
constexpr int PlainBackground = 102;

using Noted = std::vector<std::pair<QWidget*, bool>>;

Noted NoteShown(std::initializer_list<QWidget*> widgets) {
    Noted noted;
    for (QWidget* widget : widgets)
        noted.emplace_back(widget, !widget->isHidden());
    return noted;
}

void GiveBack(const Noted& noted) {
    for (const auto& [widget, shown] : noted)
        widget->setVisible(shown);
}
} // namespace

void frmTessary::PrintBoard() {
    int all = 0;
    ShowSideNav(false, all);
    Noted column = NoteShown({strip_->ClickRingBox(), strip_->SkinBox(), strip_->SoundsBox(),
                              strip_->VolumeTrack(), strip_->Clock()});
    for (int i = 1; i <= 9; ++i)
        column.emplace_back(strip_->Option(i), IsShown(strip_->Option(i)));
    for (int i = 0; i <= 5; ++i)
        column.emplace_back(strip_->Underscore(i), IsShown(strip_->Underscore(i)));
    ShowOptionsColumn(false, 0);
    const Noted titleButtons = NoteShown(
        {titles_->Minimize(), titles_->Maximize(), titles_->RestoreDown(), titles_->Close()});
    ShowTitleButtons(false);
    ShowMarkLabels(false);
    side_->HideOptionsTab()->hide();
    side_->ShowOptionsTab()->hide();
    strip_->Score()->hide();
    strip_->Difficulty()->hide();
    const QPixmap skin = skinPicture_;
    skinPicture_ = Platform::Picture(PlainBackground);

    // No printer, or a failed print: nothing to tell the player.
    services_.PrintImage(grab().toImage());

    skinPicture_ = skin;
    update();
    chkSkin_Click();
    all = 0;
    ShowSideNav(true, all);
    GiveBack(column);
    GiveBack(titleButtons);
    ShowMarkLabels(true);
    side_->HideOptionsTab()->setVisible(OptionsShown);
    side_->ShowOptionsTab()->show();
    strip_->Score()->show();
    strip_->Difficulty()->show();
}

void frmTessary::ShowTitleButtons(bool show) {
    for (QWidget* button :
         {titles_->Minimize(), titles_->Maximize(), titles_->RestoreDown(), titles_->Close()})
        button->setVisible(show);
}

void frmTessary::ShowMarkLabels(bool show) {
    for (int cell = 0; cell < 81; ++cell)
        for (int k = 0; k < 3; ++k)
            board_->MarkLabel(cell, k)->setVisible(show);
}
