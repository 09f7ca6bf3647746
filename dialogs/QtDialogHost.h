#pragma once

#include "dialogs/DialogHost.h"

#include <QColor>

// The real dialogs: Qt's own file, colour, font, page-setup and print
// dialogs (never the desktop's native ones, so every dialog honours the same
// requests everywhere). Without a QApplication no dialog can be shown; each
// then fails with 65535 ("Dialog Failure").
class QtDialogHost : public DialogHost {
  public:
    FileDialogAnswer runFileDialog(const FileDialogRequest& request) override;
    ColorDialogAnswer chooseColor(const ColorDialogRequest& request) override;
    FontDialogAnswer chooseFont(QWidget* owner) override;
    PageSetupAnswer pageSetup(QWidget* owner, const PageSetup& page) override;
    PrintDialogAnswer printDialog(QWidget* owner) override;
    QString browseForFolder(QWidget* owner, const QString& title) override;

    static constexpr int32_t DialogFailure = 0xFFFF;
};

// Colours as 0x00BBGGRR numbers and as QColor.
QColor ColorFromBgr(int32_t bgr);
int32_t BgrFromColor(const QColor& color);
