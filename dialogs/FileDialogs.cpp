// The open, new-file and save dialogs of clsDIALOGS.
#include "dialogs/clsDIALOGS.h"

#include "dialogs/DialogText.h"
#include "dialogs/GuardedSteps.h"

using namespace DialogText;

namespace {
// The file buffer of a several-file dialog holds this many characters.
constexpr int32_t MultiSelectBuffer = 2048;

// Failure code for a choice longer than the caller's file-name buffer.
constexpr int32_t BufferTooSmall = 0x3003;
// Failure code for a dialog that said OK without a file.
constexpr int32_t InvalidFileName = 0x3002;

// Characters the dialog needs to hand back `paths` in a buffer, NULs included.
qsizetype NeededBuffer(const QStringList& paths) {
    // A single path needs its characters plus one NUL, so "/d/a" needs 5; several paths need the
    // whole folder-and-names buffer, NULs included.
    return paths.size() == 1 ? paths.first().size() + 1 : FileBufferOf(paths).size();
}

// The dialog's own verdict on an OK: a code of 0 when the choice fits.
int32_t AcceptedFailureCode(const FileDialogAnswer& answer, qsizetype bufferLength) {
    // An OK without a path counts as an invalid file name before any length is checked.
    if (answer.paths.isEmpty()) return InvalidFileName;
    if (NeededBuffer(answer.paths) > bufferLength) return BufferTooSmall;
    return 0;
}
} // namespace

QString clsDIALOGS::strGetOpenFileName(const QString&) {
    return runOpenDialog(FileDialogKind::Open);
}

QString clsDIALOGS::strGetNewFileName(const QString&) {
    return runOpenDialog(FileDialogKind::NewFile);
}

// Runs as five guarded steps that share the locals below, so a Retry of the second step reopens
// the dialog and an Ignore lets later steps see whatever a failed step left. Of the third and
// fourth steps only one acts: the report for a cancel or failure, or the storing of a fitting
// accepted choice.
QString clsDIALOGS::runOpenDialog(FileDialogKind kind) {
    QString result;
    int32_t n = 0;
    FileDialogAnswer answer;
    int32_t failure = 0;
    QString buffer;

    const std::vector<std::function<void()>> steps = {
        [&] {
            // The several-file buffer size is fixed, while single selection uses the caller's
            // limit; the count starts at 0, so a cancel or failure leaves 0.
            n = allowMultipleFileSelect_ ? MultiSelectBuffer : maxFileNameBuffer_;
            numFilesSelected_ = 0;
        },
        [&] {
            FileDialogRequest request;
            request.kind = kind;
            request.owner = owner_;
            // Only the Open kind mentions several files in its default title.
            request.title = !title_.isEmpty() ? title_
                            : kind == FileDialogKind::Open
                                ? QStringLiteral("Select File(s) To Open")
                                : QStringLiteral("Select File To Open");
            request.filter = filter_;
            request.filterIndex = lastOpenFilter_;
            request.startFolder = StartFolder(lastOpenFolder_);
            request.multiSelect = allowMultipleFileSelect_;
            request.fileMustExist = kind == FileDialogKind::Open;
            answer = host_->runFileDialog(request);
            // A single-selection dialog hands back one path at most.
            if (!allowMultipleFileSelect_ && answer.paths.size() > 1)
                answer.paths = answer.paths.mid(0, 1);
            // An accepted choice is measured against two characters more than n, for example 2050
            // for a several-file dialog; a cancelled or failed dialog passes on the host's own
            // code.
            failure = answer.accepted ? AcceptedFailureCode(answer, qsizetype{n} + 2)
                                      : answer.failureCode;
            // The buffer is built only for a fitting accepted choice, and the fourth step reads
            // the paths back from it rather than from the answer.
            if (answer.accepted && failure == 0) buffer = FileBufferOf(answer.paths);
        },
        [&] {
            if (answer.accepted && failure == 0) return;
            ReportDialogError(failure);
            result.clear();
        },
        [&] {
            if (!answer.accepted || failure != 0) return;
            if (!allowMultipleFileSelect_) {
                // Single selection stores the whole path as both result and last file.
                result = StripAtNull(buffer);
                lastOpenFolder_ = FolderOfPath(result);
                lastOpenFile_ = result;
            } else {
                numFilesSelected_ = CountSelectedFiles(buffer);
                // A buffer with one path counts as one file, and here the last file keeps only its
                // name, unlike the single-selection branch.
                if (numFilesSelected_ < 2) {
                    result = StripAtNull(buffer);
                    lastOpenFile_ = FileNameOfPath(result);
                    lastOpenFolder_ = FolderOfPath(result);
                } else {
                    // Several files return the NUL-separated names with their end mark, the last
                    // file holds that same list, and the folder is taken from the buffer's first
                    // field.
                    result = MultiSelectNames(buffer);
                    lastOpenFolder_ = MultiSelectFolder(buffer);
                    lastOpenFile_ = result;
                    SplitMultiSelect(result);
                }
            }
            // The chosen filter is kept only on success, so after a cancel the next dialog opens
            // with the earlier one.
            lastOpenFilter_ = answer.filterIndex;
        },
        [&] { initialDir_ = lastOpenFolder_; },
    };
    RunGuardedSteps(steps,
                    {QStringLiteral("GET_OPEN_FILE_NAME_ERROR"),
                     [this] { return showErrorMessages_; }, [this] { return dialogError_; }});
    return result;
}

QString clsDIALOGS::strGetSaveFileName(const QString&) {
    QString result;
    FileDialogAnswer answer;
    int32_t failure = 0;

    const std::vector<std::function<void()>> steps = {
        [&] {
            FileDialogRequest request;
            request.kind = FileDialogKind::Save;
            request.owner = owner_;
            request.title = title_.isEmpty() ? QStringLiteral("Save File") : title_;
            request.filter = filter_;
            request.filterIndex = lastSaveFilter_;
            request.startFolder = StartFolder(lastSaveFolder_);
            request.createPrompt = createPrompt_;
            answer = host_->runFileDialog(request);
            // A save keeps one path at most, whatever the host returned.
            if (answer.paths.size() > 1) answer.paths = answer.paths.mid(0, 1);
            // A path fits when its length plus one NUL does not exceed maxFileNameBuffer_.
            failure = answer.accepted ? AcceptedFailureCode(answer, maxFileNameBuffer_)
                                      : answer.failureCode;
        },
        [&] {
            if (answer.accepted && failure == 0) return;
            ReportDialogError(failure);
            result.clear();
        },
        [&] {
            if (!answer.accepted || failure != 0) return;
            // The buffer for one path is that path and two NULs, so stripping at NUL gives the
            // path itself.
            result = StripAtNull(FileBufferOf(answer.paths));
            lastSaveFolder_ = FolderOfPath(result);
            lastSaveFile_ = result;
            lastSaveFilter_ = answer.filterIndex;
        },
        [&] { initialDir_ = lastSaveFolder_; },
    };
    RunGuardedSteps(steps,
                    {QStringLiteral("GET_SAVE_FILE_NAME_ERROR"),
                     [this] { return showErrorMessages_; }, [this] { return dialogError_; }});
    return result;
}
