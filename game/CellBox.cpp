#include "game/CellBox.h"

#include "game/Platform.h"

#include <QFocusEvent>
#include <QKeyEvent>

CellBox::CellBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setObjectName(QStringLiteral("txtCell%1").arg(index));
}

void CellBox::keyPressEvent(QKeyEvent* event) {
    if (keysBlocked && keysBlocked()) {
        event->accept();
        return;
    }
    emit keyDown(index_, Platform::KeyCodeOf(*event));
    QLineEdit::keyPressEvent(event);
}

void CellBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit gotFocus(index_);
}

void CellBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus (a message, a menu) is not a move off the cell.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lostFocus(index_);
}
