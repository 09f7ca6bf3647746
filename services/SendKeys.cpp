#include "services/SendKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
struct NamedKey {
    const char* name;
    int key;
};

constexpr NamedKey namedKeys[] = {
    {"BACKSPACE", Qt::Key_Backspace},
    {"BS", Qt::Key_Backspace},
    {"BKSP", Qt::Key_Backspace},
    {"BREAK", Qt::Key_Pause},
    {"CAPSLOCK", Qt::Key_CapsLock},
    {"DELETE", Qt::Key_Delete},
    {"DEL", Qt::Key_Delete},
    {"DOWN", Qt::Key_Down},
    {"END", Qt::Key_End},
    {"ENTER", Qt::Key_Return},
    {"ESC", Qt::Key_Escape},
    {"HOME", Qt::Key_Home},
    {"INSERT", Qt::Key_Insert},
    {"INS", Qt::Key_Insert},
    {"LEFT", Qt::Key_Left},
    {"PGDN", Qt::Key_PageDown},
    {"PGUP", Qt::Key_PageUp},
    {"RIGHT", Qt::Key_Right},
    {"TAB", Qt::Key_Tab},
    {"UP", Qt::Key_Up},
};

SentKey character(QChar c, Qt::KeyboardModifiers modifiers) {
    if (c == u'\n' || c == u'\r') return {Qt::Key_Return, modifiers, QString()};
    if (c == u'\t') return {Qt::Key_Tab, modifiers, QString()};
    const QChar typed = (modifiers & Qt::ShiftModifier) ? c.toUpper() : c;
    return {c.toUpper().unicode(), modifiers, QString(typed)};
}

int keyOfName(const QString& name) {
    const QString upper = name.toUpper();
    for (const auto& named : namedKeys)
        if (upper == QLatin1String(named.name)) return named.key;
    if (upper.size() >= 2 && upper.size() <= 3 && upper[0] == u'F') {
        bool ok = false;
        const int n = upper.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 16) return Qt::Key_F1 + (n - 1);
    }
    return 0;
}

// A one-line edit box takes Ctrl+End and Ctrl+Home as End and Home on the
// classic platform; Qt's line edit ignores the Ctrl forms.
SentKey forTarget(SentKey k, const QWidget* target) {
    if (qobject_cast<const QLineEdit*>(target) && (k.key == Qt::Key_End || k.key == Qt::Key_Home))
        k.modifiers &= ~Qt::ControlModifier;
    return k;
}

// Typed keys go to the window that takes input: a modal dialog when one is
// open, else the active window.
QWidget* inputWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QWidget* focusIn(QWidget* window) {
    if (!window) return nullptr;
    if (QWidget* focus = window->focusWidget()) return focus;
    return window;
}

void deliver(const QList<SentKey>& keys, int triesLeft) {
    // A dialog opened by the sending handler gets its focus only once the
    // window system has activated it: wait for that a little while.
    QWidget* window = inputWindow();
    if (window && !window->isActiveWindow() && triesLeft > 0) {
        QTimer::singleShot(10, qApp, [keys, triesLeft] { deliver(keys, triesLeft - 1); });
        return;
    }
    for (const SentKey& sent : keys) {
        // Look up the focus for every key: a Tab moves it on.
        QPointer<QWidget> target = focusIn(inputWindow());
        if (!target) continue;
        const SentKey k = forTarget(sent, target);
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        QCoreApplication::sendEvent(target, &press);
        if (!target) continue;
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
        QCoreApplication::sendEvent(target, &release);
    }
}
} // namespace

QList<SentKey> ParseSendKeys(const QString& keys) {
    QList<SentKey> result;
    Qt::KeyboardModifiers held;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        if (c == u'+') {
            held |= Qt::ShiftModifier;
        } else if (c == u'^') {
            held |= Qt::ControlModifier;
        } else if (c == u'%') {
            held |= Qt::AltModifier;
        } else if (c == u'~') {
            result.append({Qt::Key_Return, held, QString()});
            held = {};
        } else if (c == u'{') {
            // "{}}" names the closing brace itself, so search from one past.
            const qsizetype close = keys.indexOf(u'}', i + 2);
            if (close < 0) break; // an unclosed brace ends the text
            const QString name = keys.mid(i + 1, close - i - 1);
            i = close;
            if (name.size() == 1) {
                result.append(character(name[0], held));
            } else if (const int key = keyOfName(name)) {
                result.append({key, held, QString()});
            }
            held = {};
        } else {
            result.append(character(c, held));
            held = {};
        }
    }
    return result;
}

void SendKeys(const QString& keys) {
    const QList<SentKey> parsed = ParseSendKeys(keys);
    if (parsed.isEmpty() || !QCoreApplication::instance()) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [parsed] { deliver(parsed, 50); }, Qt::QueuedConnection);
}
