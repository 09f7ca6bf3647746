/*
 * Test doubles for the dialog layer. FakeDialogHost answers each DialogHost call from a
 * replaceable on* function and, for file, colour, page-setup and folder calls, first records what
 * was asked, so a test sets the answers before running the code under test and inspects the
 * requests afterwards. BoxRecorder installs a message-box handler for its own lifetime, records
 * every box and answers from a queue; destroying any recorder clears the handler, even one set
 * later by another recorder.
 */
#pragma once

#include "dialogs/DialogHost.h"
#include "services/MessageBox.h"

#include <QList>

#include <functional>
#include <stdexcept>

// Answers every dialog from the test and keeps what was asked.
class FakeDialogHost : public DialogHost {
  public:
    // Default file answer: a default-constructed FileDialogAnswer.
    std::function<FileDialogAnswer(const FileDialogRequest&)> onFile = [](const auto&) {
        return FileDialogAnswer{};
    };
    // The default colour answer echoes the request's custom colours, so the caller's custom
    // palette comes back unchanged.
    std::function<ColorDialogAnswer(const ColorDialogRequest&)> onColor = [](const auto& r) {
        ColorDialogAnswer a;
        a.customColors = r.customColors;
        return a;
    };
    std::function<FontDialogAnswer()> onFont = [] { return FontDialogAnswer{}; };
    // Default page setup: not accepted, code 0, and the incoming layout returned as it came.
    std::function<PageSetupAnswer(const PageSetup&)> onPageSetup = [](const PageSetup& p) {
        return PageSetupAnswer{false, 0, p};
    };
    std::function<PrintDialogAnswer()> onPrint = [] { return PrintDialogAnswer{}; };
    std::function<QString()> onFolder = [] { return QString(); };

    QList<FileDialogRequest> fileRequests;
    QList<ColorDialogRequest> colorRequests;
    QList<PageSetup> pageRequests;
    QStringList folderTitles;

    FileDialogAnswer runFileDialog(const FileDialogRequest& r) override {
        fileRequests.append(r);
        return onFile(r);
    }
    ColorDialogAnswer chooseColor(const ColorDialogRequest& r) override {
        colorRequests.append(r);
        return onColor(r);
    }
    // Font and print calls record nothing; only their answer functions run.
    FontDialogAnswer chooseFont(QWidget*) override { return onFont(); }
    PageSetupAnswer pageSetup(QWidget*, const PageSetup& p) override {
        pageRequests.append(p);
        return onPageSetup(p);
    }
    PrintDialogAnswer printDialog(QWidget*) override { return onPrint(); }
    QString browseForFolder(QWidget*, const QString& title) override {
        folderTitles.append(title);
        return onFolder();
    }

    // Ready-made file answers.
    void choose(const QStringList& paths, int32_t filterIndex = 1) {
        // Captured by value, so the answer outlives the caller's list; every later file dialog
        // gets the same paths until onFile is replaced.
        onFile = [paths, filterIndex](const auto&) {
            return FileDialogAnswer{true, 0, paths, filterIndex};
        };
    }
    void cancel() {
        // Echoing the request's filterIndex leaves the caller's filter choice unchanged on cancel.
        onFile = [](const FileDialogRequest& r) {
            return FileDialogAnswer{false, 0, {}, r.filterIndex};
        };
    }
    void fail(int32_t code) {
        onFile = [code](const FileDialogRequest& r) {
            return FileDialogAnswer{false, code, {}, r.filterIndex};
        };
    }
};

// Message boxes answered by the test; every box is kept.
struct RecordedBox {
    QString text;
    int style;
    QString title;
};

class BoxRecorder {
  public:
    QList<RecordedBox> boxes;
    QList<int> answers; // taken in turn; OK when none is left

    BoxRecorder() {
        // The handler captures this, which is why the destructor removes it.
        SetMsgBoxHandler([this](const QString& text, int style, const QString& title) {
            boxes.append({text, style, title});
            // With answers {No}, the first box gets No and every later box gets Ok.
            return answers.isEmpty() ? MsgBoxResult::Ok : answers.takeFirst();
        });
    }
    ~BoxRecorder() { SetMsgBoxHandler({}); }
};
