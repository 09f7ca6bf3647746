// Saving the game to a ".tsy" file and opening it again.
#include "dialogs/clsDIALOGS.h"
#include "game/BoardView.h"
#include "game/Look.h"
#include "game/SavedGameFile.h"
#include "game/StripView.h"
#include "game/frmTessary.h"
#include "game/modMain.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>

namespace {
const QString NoGoodFile = QStringLiteral("That file no good.");
const QString SavedGamesFilter = QStringLiteral("Tessary Saved Games (*.tsy)|*.tsy");
// The width of the message box's text, which the replace question's file
// name must fit on one line.
constexpr int MessageTextWidth = 265;

// A file that a saved game can be read from or written over: folders do not count.
bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// Shows the open or save dialog for saved games over `owner`, which the
// shared dialogs object forgets again afterwards; the chosen path or "".
QString AskForSavedGame(QWidget* owner, const QString& title, bool save) {
    CommonDialogs->strTitle(title);
    CommonDialogs->blnAllowMultipleFileSelect(false);
    // Empty: the dialog starts in the folder it used last.
    CommonDialogs->strInitialDir(QString());
    CommonDialogs->strFilter(SavedGamesFilter);
    CommonDialogs->lngHWnd(owner);
    const QString path = save ? CommonDialogs->strGetSaveFileName(QString())
                              : CommonDialogs->strGetOpenFileName(QString());
    CommonDialogs->lngHWnd(nullptr);
    return path;
}
} // namespace

void frmTessary::OpenGameDialog() {
    const QString path = AskForSavedGame(this, QStringLiteral("Open a Saved Tessary Game"), false);
    if (!path.isEmpty() && IsFile(path)) LoadGame(path);
}

bool frmTessary::SaveGameDialog() {
    const QString path = AskForSavedGame(this, QStringLiteral("Save Your Tessary Game"), true);
    if (path.isEmpty()) return false;
    const QString target = SavedGameFile::WithExtension(path);
    if (IsFile(target)) {
        // The dialog showed the folder; the box has room for the name only.
        const QString name =
            QFontMetrics(Look::Font(QStringLiteral("Verdana"), 11.25, true))
                .elidedText(QFileInfo(target).fileName(), Qt::ElideMiddle, MessageTextWidth);
        if (ShowMessage(name + QStringLiteral(" already exists.\r\n\r\nDo you want to replace it?"),
                        QStringLiteral("yn")) != QLatin1String("yes"))
            return false;
    }
    return SaveGame(path);
}

bool frmTessary::SaveGame(const QString& path) {
    if (path.isEmpty()) return false;
    // A failed save leaves the game saved there before intact.
    if (!SavedGameFile::WriteFile(SavedGameFile::WithExtension(path),
                                  SavedGameFile::Write(model_))) {
        ShowMessage(NoGoodFile, QString());
        return false;
    }
    model_.SetPuzzleChanged(false);
    return true;
}

void frmTessary::LoadGame(const QString& path) {
    // A folder named as such.
    if (path.endsWith(QLatin1Char('/'))) return;
    // Nothing on the board changes unless the whole file reads as a game.
    std::optional<SavedGameFile::SavedGame> game;
    QFile file(path);
    if (IsFile(path) && file.size() <= SavedGameFile::MaxBytes && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(SavedGameFile::MaxBytes + 1);
        if (bytes.size() <= SavedGameFile::MaxBytes) game = SavedGameFile::Read(bytes);
    }
    file.close();
    if (!game) {
        ShowMessage(NoGoodFile, QString());
        return;
    }
    SetUpBoard(game->board);
    SavedGameFile::Apply(*game, model_);
    // The clock shows the loaded time from its next tick; the score and the
    // difficulty show now. The difficulty label keeps its visibility.
    ShowScore();
    strip_->Difficulty()->setText(model_.Difficulty());
    board_->ShowBoard(model_);
}
