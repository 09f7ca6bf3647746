/*
 * Keeps the state of the common dialogs between calls and hands each request to a DialogHost. The
 * constructor reads the remembered folders, files and filter indexes from the ini section, falling
 * back to the program folder, filter 1 and an empty name. The destructor writes them back while
 * persistence is on. Every dialog error passes through ReportDialogError, and the names of a
 * several-file choice are split into selectedFiles_.
 */
#include "dialogs/clsDIALOGS.h"

#include "dialogs/DialogIni.h"
#include "dialogs/DialogText.h"
#include "dialogs/QtDialogHost.h"
#include "services/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Section = QStringLiteral("DIALOGS");

const QString DefaultFilter = QStringLiteral("All Files (*.*)|*.*|Batch Files (*.BAT)|*.BAT|"
                                             "INF Files (*.INF)|*.INF|SYS Files (*.SYS)|*.SYS|"
                                             "HTM Files (*.HTM)|*.HTM|Text Files (*.TXT)|*.TXT");
} // namespace

clsDIALOGS::clsDIALOGS(std::unique_ptr<DialogHost> host)
    : host_(host ? std::move(host) : std::make_unique<QtDialogHost>()) {
    iniFile_ = DialogIni::IniFilePath();

    const QString programFolder = DialogIni::ProgramFolder();
    initialDir_ =
        DialogIni::ReadIniString(iniFile_, Section, QStringLiteral("InitialDir"), programFolder);
    lastOpenFolder_ =
        DialogIni::ReadIniString(iniFile_, Section, QStringLiteral("LastOpenDir"), programFolder);
    lastOpenFilter_ =
        DialogIni::ReadIniLong(iniFile_, Section, QStringLiteral("LastOpenFilter"), 1);
    lastOpenFile_ =
        DialogIni::ReadIniString(iniFile_, Section, QStringLiteral("LastOpenFile"), QString());
    lastSaveFolder_ =
        DialogIni::ReadIniString(iniFile_, Section, QStringLiteral("LastSaveDir"), programFolder);
    lastSaveFilter_ =
        DialogIni::ReadIniLong(iniFile_, Section, QStringLiteral("LastSaveFilter"), 1);
    lastSaveFile_ =
        DialogIni::ReadIniString(iniFile_, Section, QStringLiteral("LastSaveFile"), QString());

    // The default goes through the same converter as a caller's filter, so filter_ always holds
    // the dialogs' NUL-separated form.
    strFilter(DefaultFilter);
    // Exactly CustomColorCount (17) entries, in 0x00BBGGRR form.
    customColors_ = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000,
                     0xFF00FF, 0xFFFF00, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                     0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
}

clsDIALOGS::~clsDIALOGS() {
    if (usePersistence_) WritePersistence();
}

void clsDIALOGS::WritePersistence() {
    // A file that cannot be written costs only the remembered folders; the
    // program is ending, so there is nobody left to tell.
    DialogIni::WriteIniSection(
        iniFile_, Section,
        {{QStringLiteral("InitialDir"), initialDir_},
         {QStringLiteral("LastOpenDir"), lastOpenFolder_},
         {QStringLiteral("LastOpenFilter"), QString::number(lastOpenFilter_)},
         {QStringLiteral("LastOpenFile"), lastOpenFile_},
         {QStringLiteral("LastSaveDir"), lastSaveFolder_},
         {QStringLiteral("LastSaveFilter"), QString::number(lastSaveFilter_)},
         {QStringLiteral("LastSaveFile"), lastSaveFile_}});
}

void clsDIALOGS::strFilter(const QString& value) {
    filter_ = DialogText::DialogFilterFromText(value);
}

void clsDIALOGS::ReportDialogError(int32_t code) {
    dialogErrorCode_ = code;
    dialogError_ = DialogText::DialogErrorText(code);
    // Code 0 still replaces the stored code and text, but it never opens a message box.
    if (showErrorMessages_ && code != 0)
        MsgBox(dialogError_, MsgBoxStyle::Critical | MsgBoxStyle::OkOnly,
               QStringLiteral("DIALOG ERROR"));
}

QString clsDIALOGS::StartFolder(const QString& lastFolder) const {
    // A set initialDir_ always wins over the remembered folder. For example, with initialDir_
    // empty and lastFolder naming a deleted folder, the dialog starts in the home folder.
    const QString folder = initialDir_.isEmpty() ? lastFolder : initialDir_;
    // A remembered folder may have gone since; the home folder is a better
    // start than a failing dialog.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return QDir::homePath();
    return folder;
}

void clsDIALOGS::SplitMultiSelect(const QString& names) {
    // Each name is joined to lastOpenFolder_ as it stands at this call.
    const QString folder = DialogText::WithTrailingSeparator(lastOpenFolder_);
    const QStringList list = DialogText::SplitNames(names);
    // Names past 255 are dropped, and slots past the new list keep whatever an earlier choice left
    // there.
    for (qsizetype i = 0; i < list.size() && i < SelectedFilesCount; ++i)
        selectedFiles_[static_cast<std::size_t>(i)] = folder + list.at(i);
}

QString clsDIALOGS::fstrReturnSingleFileName(int16_t index) const {
    // Negative or too-large indexes give "" instead of reading outside the array.
    if (index < 0 || index >= SelectedFilesCount) return QString();
    return selectedFiles_[static_cast<std::size_t>(index)];
}
