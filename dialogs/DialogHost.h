#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QWidget;

// The dialogs themselves, behind one small interface: the wrapper fills a
// request, the host shows a dialog and answers. Tests answer directly.
//
// `failureCode` is 0 for a cancel and otherwise a code of the wrapper's
// failure table (65535 "Dialog Failure" when a dialog cannot be shown).

enum class FileDialogKind { Open, NewFile, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QWidget* owner = nullptr;
    QString title;           // never empty: the default title is filled in
    QString filter;          // dialog form: description NUL pattern NUL ... NUL NUL
    int32_t filterIndex = 1; // 1-based entry selected when the dialog opens
    QString startFolder;     // an existing folder
    bool multiSelect = false;
    bool fileMustExist = false;
    bool createPrompt = false; // ask before a file is created (save)
};

struct FileDialogAnswer {
    bool accepted = false;
    int32_t failureCode = 0;
    QStringList paths;       // full paths, all in one folder
    int32_t filterIndex = 1; // 1-based entry selected when the dialog closed
};

// Colours are 0x00BBGGRR.
struct ColorDialogRequest {
    QWidget* owner = nullptr;
    int32_t initialColor = 0;
    std::array<int32_t, 16> customColors{};
};

struct ColorDialogAnswer {
    bool accepted = false;
    int32_t failureCode = 0;
    int32_t color = 0;
    std::array<int32_t, 16> customColors{}; // as the dialog leaves them
};

struct FontDialogAnswer {
    bool accepted = false;
    int32_t failureCode = 0;
    int32_t pointSizeTenths = 0;
    QString faceName;
    int32_t color = 0;
    bool bold = false;
    bool italic = false;
};

// Lengths in thousandths of an inch.
struct PageSetup {
    int32_t paperWidth = 8500;
    int32_t paperHeight = 11000;
    int16_t leftMargin = 500, topMargin = 500, rightMargin = 500, bottomMargin = 500;
    int16_t minLeft = 250, minTop = 250, minRight = 250, minBottom = 250;
};

struct PageSetupAnswer {
    bool accepted = false;
    int32_t failureCode = 0;
    PageSetup page;
};

struct PrintDialogAnswer {
    bool accepted = false;
    int32_t failureCode = 0;
};

class DialogHost {
  public:
    virtual ~DialogHost() = default;
    virtual FileDialogAnswer runFileDialog(const FileDialogRequest& request) = 0;
    virtual ColorDialogAnswer chooseColor(const ColorDialogRequest& request) = 0;
    virtual FontDialogAnswer chooseFont(QWidget* owner) = 0;
    virtual PageSetupAnswer pageSetup(QWidget* owner, const PageSetup& page) = 0;
    virtual PrintDialogAnswer printDialog(QWidget* owner) = 0;
    // The chosen folder, or "" (cancel, or nothing with a file-system path).
    virtual QString browseForFolder(QWidget* owner, const QString& title) = 0;
};
