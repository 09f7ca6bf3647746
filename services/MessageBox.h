#pragma once

#include <QString>

#include <functional>

// The system message box: text, title, buttons and icon; modal, returns the
// button pressed. Values follow the classic message-box constants so callers
// can combine button set, icon and modality flags in one number.
namespace MsgBoxStyle {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int SystemModal = 0x1000;
} // namespace MsgBoxStyle

namespace MsgBoxResult {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgBoxResult

// Without a QApplication no box can be shown: the title and text go to the warning output and
// the answer is the last button's, as for a box closed without a button.
int MsgBox(const QString& text, int style = MsgBoxStyle::OkOnly, const QString& title = QString());

// Tests answer message boxes through this hook instead of a real window.
// An empty function restores the real box.
using MsgBoxHandler = std::function<int(const QString& text, int style, const QString& title)>;
void SetMsgBoxHandler(MsgBoxHandler handler);
