#pragma once

#include <QList>
#include <QString>
#include <Qt>

// Keystrokes sent to the program's own window. Syntax: plain characters
// type themselves; "+", "^" and "%" hold Shift, Ctrl and Alt for the next key
// (or brace group); "{NAME}" names a key ("{DEL}", "{tab}", "{END}", "{F9}",
// names in any case); "{+}", "{^}", "{%}", "{~}", "{{}" and "{}}" type those
// characters; "~" is Enter.
struct SentKey {
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text; // the character typed, empty for named keys
    bool operator==(const SentKey&) const = default;
};

// The keystrokes a SendKeys text stands for; unknown names are skipped.
QList<SentKey> ParseSendKeys(const QString& keys);

// Queues the keystrokes: they are delivered after the current handler
// returns, each to the widget that has the focus at that moment, as if typed.
void SendKeys(const QString& keys);
