#pragma once

#include "dialogs/DialogHost.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QWidget;

// The common dialogs behind simple properties. A property is a pair of
// overloads: `strTitle(text)` stores, `strTitle()` reads. Reading one of the
// dialog members shows its dialog and returns when it closes.
//
// The object remembers the last folders, files and filter entries of its file
// dialogs in "<config folder>/<executable>.ini", read at every creation and
// written when the object ends (while persistence is on). Failures never reach
// the caller: an empty text, -1 or false comes back, and the last dialog error
// stays readable as a code and a text.
class clsDIALOGS {
  public:
    // Without a host the real Qt dialogs are used.
    explicit clsDIALOGS(std::unique_ptr<DialogHost> host = nullptr);
    ~clsDIALOGS();
    clsDIALOGS(const clsDIALOGS&) = delete;
    clsDIALOGS& operator=(const clsDIALOGS&) = delete;

    void blnShowErrorMessages(bool value) { showErrorMessages_ = value; }
    bool blnShowErrorMessages() const { return showErrorMessages_; }
    void blnUsePersistence(bool value) { usePersistence_ = value; }
    bool blnUsePersistence() const { return usePersistence_; }

    // Page setup, lengths in thousandths of an inch.
    int32_t lngPaperHeight() const { return page_.paperHeight; }
    int32_t lngPaperWidth() const { return page_.paperWidth; }
    void intBottomMargin(int16_t value) { page_.bottomMargin = value; }
    int16_t intBottomMargin() const { return page_.bottomMargin; }
    void intTopMargin(int16_t value) { page_.topMargin = value; }
    int16_t intTopMargin() const { return page_.topMargin; }
    void intRightMargin(int16_t value) { page_.rightMargin = value; }
    int16_t intRightMargin() const { return page_.rightMargin; }
    void intLeftMargin(int16_t value) { page_.leftMargin = value; }
    int16_t intLeftMargin() const { return page_.leftMargin; }
    void intMinMarginBottom(int16_t value) { page_.minBottom = value; }
    int16_t intMinMarginBottom() const { return page_.minBottom; }
    void intMinMarginTop(int16_t value) { page_.minTop = value; }
    int16_t intMinMarginTop() const { return page_.minTop; }
    void intMinMarginRight(int16_t value) { page_.minRight = value; }
    int16_t intMinMarginRight() const { return page_.minRight; }
    void intMinMarginLeft(int16_t value) { page_.minLeft = value; }
    int16_t intMinMarginLeft() const { return page_.minLeft; }
    bool blnPageSetup();

    // Font dialog results.
    int32_t lngFontType() const { return fontType_; }
    QString strFontStyle() const { return fontStyle_; }
    int32_t lngFontColor() const { return fontColor_; }
    QString strFontFaceName() const { return fontFaceName_; }
    int32_t lngFontSize() const { return fontSize_; }
    bool blnChooseFont();

    int32_t lngNumFilesSelected() const { return numFilesSelected_; }
    void lngColor(int32_t value) { color_ = value; }
    int32_t lngColor() const { return color_; }
    void blnCreatePrompt(bool value) { createPrompt_ = value; }
    bool blnCreatePrompt() const { return createPrompt_; }
    // The chosen path, or "". The argument is ignored.
    QString strGetSaveFileName(const QString& unused = QString());
    // Owner of every dialog; nullptr stands for the desktop.
    void lngHWnd(QWidget* owner) { owner_ = owner; }
    void lngMaxFileNameBuffer(int32_t value) { maxFileNameBuffer_ = value; }
    int32_t lngMaxFileNameBuffer() const { return maxFileNameBuffer_; }
    void strTitle(const QString& value) { title_ = value; }
    QString strTitle() const { return title_; }
    int32_t lngLastSaveFilter() const { return lastSaveFilter_; }
    int32_t lngLastOpenFilter() const { return lastOpenFilter_; }
    void strDefaultExt(const QString& value) { defaultExt_ = value; }
    void blnAllowMultipleFileSelect(bool value) { allowMultipleFileSelect_ = value; }
    bool blnAllowMultipleFileSelect() const { return allowMultipleFileSelect_; }
    QString strLastSaveFile() const { return lastSaveFile_; }
    QString strLastOpenFile() const { return lastOpenFile_; }
    // "desc|pattern|desc|pattern"; kept in the dialogs' NUL-separated form.
    void strFilter(const QString& value);
    QWidget* lngHWnd() const { return owner_; }
    // The chosen path, or with several files the names each followed by NUL
    // and one more NUL; "" when nothing was chosen. The argument is ignored.
    QString strGetOpenFileName(const QString& unused = QString());
    // As strGetOpenFileName, but the file need not exist.
    QString strGetNewFileName(const QString& unused = QString());
    // Colour dialog, colours 0x00BBGGRR: the chosen colour, or -1.
    int32_t lngChooseColor(int32_t initialColor);
    QString strLastSaveFolder() const { return lastSaveFolder_; }
    QString strLastOpenFolder() const { return lastOpenFolder_; }
    QString strDialogError() const { return dialogError_; }
    int32_t lngDialogError() const { return dialogErrorCode_; }
    // The chosen folder, or "".
    QString fstrBrowseForFolder(QWidget* owner);
    bool blnIsFontBold() const { return fontBold_; }
    bool blnIsFontItalic() const { return fontItalic_; }
    bool blnPrintDialog();
    QString strInitialDir() const { return initialDir_; }
    void strInitialDir(const QString& value) { initialDir_ = value; }
    // Entry `index` (0 to 254) of the files of the last several-file choice;
    // "" outside that range.
    QString fstrReturnSingleFileName(int16_t index) const;

    static constexpr int SelectedFilesCount = 255;
    static constexpr int CustomColorCount = 17;

  private:
    QString runOpenDialog(FileDialogKind kind);
    void ReportDialogError(int32_t code);
    QString StartFolder(const QString& lastFolder) const;
    void SplitMultiSelect(const QString& names);
    void WritePersistence();

    std::unique_ptr<DialogHost> host_;
    QString iniFile_;

    bool showErrorMessages_ = true;
    bool usePersistence_ = true;
    int32_t dialogErrorCode_ = 0;
    QString dialogError_ = QStringLiteral("N/A");
    QString initialDir_;
    QString lastOpenFolder_;
    QString lastSaveFolder_;
    QString lastOpenFile_;
    QString lastSaveFile_;
    int32_t lastOpenFilter_ = 1;
    int32_t lastSaveFilter_ = 1;
    QWidget* owner_ = nullptr;
    QString filter_;
    QString title_;
    int32_t maxFileNameBuffer_ = 250;
    bool allowMultipleFileSelect_ = false;
    bool createPrompt_ = false;
    QString defaultExt_;
    int32_t numFilesSelected_ = 0;
    std::array<QString, SelectedFilesCount> selectedFiles_;

    int32_t color_ = 0xC0C0C0;
    int32_t fontSize_ = 10;
    QString fontFaceName_;
    int32_t fontColor_ = 0;
    int32_t fontType_ = 0x400;
    QString fontStyle_;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    PageSetup page_;
    std::array<int32_t, CustomColorCount> customColors_{};
};
