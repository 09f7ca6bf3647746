#include "services/MessageBox.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {
MsgBoxHandler& handler() {
    static MsgBoxHandler h;
    return h;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonChoice> buttonsFor(int style) {
    using B = QMessageBox;
    switch (style & 7) {
    case MsgBoxStyle::OkCancel:
        return {{B::Ok, MsgBoxResult::Ok}, {B::Cancel, MsgBoxResult::Cancel}};
    case MsgBoxStyle::AbortRetryIgnore:
        return {{B::Abort, MsgBoxResult::Abort},
                {B::Retry, MsgBoxResult::Retry},
                {B::Ignore, MsgBoxResult::Ignore}};
    case MsgBoxStyle::YesNoCancel:
        return {{B::Yes, MsgBoxResult::Yes},
                {B::No, MsgBoxResult::No},
                {B::Cancel, MsgBoxResult::Cancel}};
    case MsgBoxStyle::YesNo:
        return {{B::Yes, MsgBoxResult::Yes}, {B::No, MsgBoxResult::No}};
    case MsgBoxStyle::RetryCancel:
        return {{B::Retry, MsgBoxResult::Retry}, {B::Cancel, MsgBoxResult::Cancel}};
    default:
        return {{B::Ok, MsgBoxResult::Ok}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
    case MsgBoxStyle::Critical:
        return QMessageBox::Critical;
    case MsgBoxStyle::Question:
        return QMessageBox::Question;
    case MsgBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

void SetMsgBoxHandler(MsgBoxHandler h) {
    handler() = std::move(h);
}

int MsgBox(const QString& text, int style, const QString& title) {
    if (handler()) return handler()(text, style, title);

    const auto choices = buttonsFor(style);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Without a widget application no window can be made, and trying aborts the program:
        // tell the text on the error stream instead and answer as a box closed without a button.
        qWarning().noquote() << (title.isEmpty() ? text : title + QStringLiteral(": ") + text);
        return choices.back().result;
    }

    QMessageBox box(iconFor(style), title.isEmpty() ? QApplication::applicationName() : title,
                    text);
    for (const auto& choice : choices)
        box.addButton(choice.button);
    if (style & MsgBoxStyle::SystemModal) {
        // System-modal boxes stay above every other window, as the classic
        // platform's do.
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& choice : choices)
        if (choice.button == clicked) return choice.result;
    // Closed without a button: the last button (Cancel, No, or OK) answers.
    return choices.back().result;
}
