/*
 * Implements the dialog host with Qt's own, non-native dialogs, converting between Qt types and
 * the classic values the callers use: BGR colour integers, thousandths of an inch, 1-based filter
 * indexes and tenths of a point. Each method first checks for a widget application and answers
 * with DialogFailure, or an empty folder, when there is none. The file dialog is a QFileDialog
 * subclass that adds the create prompt and several new names; page setup and printing call
 * functions looked up in the printing module at run time. The file, colour and page answers start
 * from the request's values, so a cancel hands those back unchanged.
 */
#include "dialogs/QtDialogHost.h"

#include "dialogs/DialogText.h"
#include "services/LateModule.h"
#include "services/printing/PrintingModule.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>

#include <algorithm>
#include <cmath>

namespace {
bool CanShowDialogs() {
    // qobject_cast yields null both with no application object and with a plain QCoreApplication,
    // which cannot show widgets.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Qt's file dialog with two abilities of the classic one: confirming that a
// file which does not exist yet is to be created (save), and choosing several
// files that need not exist (new file with multiple selection), which Qt's
// "any file" mode alone limits to one name.
class FileDialog : public QFileDialog {
  public:
    FileDialog(QWidget* owner, const QString& title, bool createPrompt, bool severalNewFiles)
        : QFileDialog(owner, title), createPrompt_(createPrompt),
          severalNewFiles_(severalNewFiles) {}

    // The files chosen: Qt's selection, or the several new names.
    QStringList ChosenFiles() const { return chosen_.isEmpty() ? selectedFiles() : chosen_; }

  protected:
    // Relies on the view names of Qt's non-native dialog, which runFileDialog selects; views with
    // other names keep their mode.
    void showEvent(QShowEvent* event) override {
        // The "any file" mode makes the views single-selection; widen them
        // once the dialog's widgets stand.
        if (severalNewFiles_)
            for (auto* view : findChildren<QAbstractItemView*>())
                if (view->objectName() == QStringLiteral("listView") ||
                    view->objectName() == QStringLiteral("treeView"))
                    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QFileDialog::showEvent(event);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        // Asks only when saving a name that neither exists nor is a folder; any answer but Yes
        // leaves the dialog open.
        if (createPrompt_ && acceptMode() == AcceptSave && !files.isEmpty() &&
            !QFileInfo(files.first()).isDir() && !QFileInfo::exists(files.first())) {
            const auto answer = QMessageBox::question(
                this, windowTitle(),
                QDir::toNativeSeparators(files.first()) +
                    QStringLiteral("\nThis file does not exist.\nDo you want to create it?"));
            if (answer != QMessageBox::Yes) return;
        }
        // Several names: take them as typed or picked (Qt's own check would
        // keep only the first, and its selection only the existing files).
        if (severalNewFiles_) {
            // Names resolve against the folder shown, so "a" and "b" in /d give /d/a and /d/b.
            const QStringList names = QuotedNames();
            QStringList paths;
            for (const QString& name : names)
                paths.append(QDir::cleanPath(directory().absoluteFilePath(name)));
            // Only two or more names, none of them a folder, skip Qt's check; one name, or a
            // folder among them, goes on to QFileDialog::accept.
            if (paths.size() > 1 &&
                std::none_of(paths.begin(), paths.end(),
                             [](const QString& path) { return QFileInfo(path).isDir(); })) {
                chosen_ = paths;
                // QDialog::accept closes the dialog without QFileDialog's checks, and ChosenFiles
                // then returns chosen_.
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    // The names of the file name field when it holds several: "a" "b" ...
    QStringList QuotedNames() const {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Without a quote the field holds one plain name, which Qt's own handling takes.
        if (!edit || !edit->text().contains(QChar('"'))) return {};
        QStringList names;
        const QStringList tokens = edit->text().split(QChar('"'));
        // Splitting the field text "a" "b" at the quotes gives "", "a", " ", "b", ""; the names
        // sit at the odd indexes.
        for (qsizetype i = 1; i < tokens.size(); i += 2)
            if (!tokens.at(i).isEmpty()) names.append(tokens.at(i));
        return names;
    }

    bool createPrompt_;
    bool severalNewFiles_;
    // Empty unless accept took several new names.
    QStringList chosen_;
};

// The 1-based entry of `filters` that the dialog shows as selected.
int32_t SelectedFilterIndex(const QFileDialog& dialog, const QStringList& filters) {
    // Both the full filter and its description, the text before its last " (", count as a match,
    // so "Text" matches "Text (*.txt)" as entry 1.
    const QString selected = dialog.selectedNameFilter();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString& filter = filters.at(i);
        const QString shown = filter.left(filter.lastIndexOf(QStringLiteral(" ("))).trimmed();
        if (selected == filter || selected == shown) return static_cast<int32_t>(i + 1);
    }
    // No match falls back to the first filter.
    return 1;
}

int16_t Thousandths16(double inches) {
    // Clamped to 0..32767 to fit 16 bits: 1.25 inches gives 1250, 40 inches 32767, a negative size
    // 0.
    return static_cast<int16_t>(std::clamp(std::lround(inches * 1000.0), 0L, 32767L));
}

int32_t Thousandths32(double inches) {
    // Rounded to the nearest thousandth without clamping; 8.5 inches gives 8500.
    return static_cast<int32_t>(std::lround(inches * 1000.0));
}
} // namespace

QColor ColorFromBgr(int32_t bgr) {
    // The low byte is red, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue;
    // higher bits are dropped.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int32_t BgrFromColor(const QColor& color) {
    // Packs the colour back into the same byte order; alpha is not kept.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

FileDialogAnswer QtDialogHost::runFileDialog(const FileDialogRequest& request) {
    FileDialogAnswer answer;
    answer.filterIndex = request.filterIndex;
    if (!CanShowDialogs()) {
        answer.failureCode = DialogFailure;
        return answer;
    }

    // Only a several-file NewFile dialog needs the subclass's multi-name handling, since the
    // AnyFile mode it uses takes one name.
    const bool severalNewFiles = request.kind == FileDialogKind::NewFile && request.multiSelect;
    FileDialog dialog(request.owner, request.title, request.createPrompt, severalNewFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The caller asks before an existing file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDirectory(request.startFolder);
    // Save and NewFile accept any name, Open needs existing files.
    if (request.kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else if (request.fileMustExist) {
        dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                               : QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
    }

    const QStringList filters = DialogText::QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request's index is 1-based; one outside 1..count, such as 0, or 3 with two filters,
        // selects the first filter.
        const qsizetype index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                                    ? request.filterIndex - 1
                                    : 0;
        dialog.selectNameFilter(filters.at(index));
    }

    // A cancel leaves accepted false and keeps the request's filter index.
    if (dialog.exec() != QDialog::Accepted) return answer;
    answer.accepted = true;
    answer.paths = dialog.ChosenFiles();
    // The index is read back only when filters were set; otherwise the request's stays.
    if (!filters.isEmpty()) answer.filterIndex = SelectedFilterIndex(dialog, filters);
    return answer;
}

ColorDialogAnswer QtDialogHost::chooseColor(const ColorDialogRequest& request) {
    ColorDialogAnswer answer;
    answer.customColors = request.customColors;
    if (!CanShowDialogs()) {
        answer.failureCode = DialogFailure;
        return answer;
    }

    // Only as many custom colours as both Qt and the request hold are exchanged; the rest of the
    // answer keeps the request's values.
    const int count =
        std::min<int>(QColorDialog::customCount(), static_cast<int>(request.customColors.size()));
    // Qt keeps custom colours application-wide, so they are set before the dialog and read back
    // after it closes, also on cancel.
    for (int i = 0; i < count; ++i)
        QColorDialog::setCustomColor(i, ColorFromBgr(request.customColors[i]));

    QColorDialog dialog(ColorFromBgr(request.initialColor), request.owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    answer.accepted = dialog.exec() == QDialog::Accepted;
    if (answer.accepted) answer.color = BgrFromColor(dialog.selectedColor());
    for (int i = 0; i < count; ++i)
        answer.customColors[i] = BgrFromColor(QColorDialog::customColor(i));
    return answer;
}

FontDialogAnswer QtDialogHost::chooseFont(QWidget* owner) {
    FontDialogAnswer answer;
    if (!CanShowDialogs()) {
        answer.failureCode = DialogFailure;
        return answer;
    }

    QFontDialog dialog(owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts);
    if (dialog.exec() != QDialog::Accepted) return answer;

    const QFont font = dialog.selectedFont();
    answer.accepted = true;
    // One decimal place survives: 10.5 points becomes 105.
    answer.pointSizeTenths = static_cast<int32_t>(std::lround(font.pointSizeF() * 10.0));
    answer.faceName = font.family();
    // DemiBold and heavier count as bold; Medium and lighter do not.
    answer.bold = font.weight() >= QFont::DemiBold;
    answer.italic = font.italic();
    return answer;
}

PageSetupAnswer QtDialogHost::pageSetup(QWidget* owner, const PageSetup& page) {
    PageSetupAnswer answer;
    answer.page = page;
    if (!CanShowDialogs()) {
        answer.failureCode = DialogFailure;
        return answer;
    }

    // Page values are thousandths of an inch and the layout takes inches, so 8500 becomes 8.5.
    const QMarginsF minimum(page.minLeft / 1000.0, page.minTop / 1000.0, page.minRight / 1000.0,
                            page.minBottom / 1000.0);
    const QMarginsF margins(page.leftMargin / 1000.0, page.topMargin / 1000.0,
                            page.rightMargin / 1000.0, page.bottomMargin / 1000.0);
    const QPageSize size(QSizeF(page.paperWidth / 1000.0, page.paperHeight / 1000.0),
                         QPageSize::Inch);
    // Orientation follows the paper's shape; a square sheet counts as portrait.
    const bool landscape = page.paperWidth > page.paperHeight;
    QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                       QPageLayout::Inch, minimum);

    // The print library comes with its module; without it no dialog can be shown.
    const auto dialog = LateFunction<PrintingModule::PageSetupDialog>(
        PrintingModule::Name, PrintingModule::PageSetupDialogSymbol);
    if (!dialog) {
        answer.failureCode = DialogFailure;
        return answer;
    }
    // The layout is read back after this call; false means cancelled, and the answer keeps the
    // caller's page.
    if (!dialog(owner, layout)) return answer;

    // Read in inches and turned back into thousandths, so a 0.75 inch margin becomes 750.
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const QMarginsF chosen = layout.margins(QPageLayout::Inch);
    answer.accepted = true;
    answer.page.paperWidth = Thousandths32(paper.width());
    answer.page.paperHeight = Thousandths32(paper.height());
    // The margins never go below the minimum the caller set.
    answer.page.leftMargin = std::max(Thousandths16(chosen.left()), page.minLeft);
    answer.page.topMargin = std::max(Thousandths16(chosen.top()), page.minTop);
    answer.page.rightMargin = std::max(Thousandths16(chosen.right()), page.minRight);
    answer.page.bottomMargin = std::max(Thousandths16(chosen.bottom()), page.minBottom);
    return answer;
}

PrintDialogAnswer QtDialogHost::printDialog(QWidget* owner) {
    PrintDialogAnswer answer;
    if (!CanShowDialogs()) {
        answer.failureCode = DialogFailure;
        return answer;
    }
    const auto dialog = LateFunction<PrintingModule::PrintDialog>(
        PrintingModule::Name, PrintingModule::PrintDialogSymbol);
    if (!dialog) {
        answer.failureCode = DialogFailure;
        return answer;
    }
    // The function's result alone decides acceptance; no failure code is set here.
    answer.accepted = dialog(owner);
    return answer;
}

QString QtDialogHost::browseForFolder(QWidget* owner, const QString& title) {
    if (!CanShowDialogs()) return QString();
    QFileDialog dialog(owner, title, QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // A cancel, or a selection that is not an existing folder, gives an empty string.
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QString folder = dialog.selectedFiles().value(0);
    return QFileInfo(folder).isDir() ? folder : QString();
}
