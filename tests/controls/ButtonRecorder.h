/*
 * Test helper that hooks a HoverCommand's signals and paint events and appends each to one log in
 * the order they arrive, so a test can check both the sequence of raised events and how many
 * repaints happened between them. The arguments of the latest mouse signal and the names from
 * PropertyChanged are kept apart from the log.
 */
#pragma once

#include "controls/HoverCommand.h"

#include <QEvent>
#include <QObject>
#include <QStringList>

namespace testsupport {

// Records what a button raises and when it paints, in one ordered log.
class ButtonRecorder : public QObject {
  public:
    explicit ButtonRecorder(HoverCommand& button) : m_button(button) {
        // With the filter installed, paints land in the same log as the signals, interleaved in
        // the order they occur.
        button.installEventFilter(this);
        connect(&button, &HoverCommand::Click, this, [this] { log << "Click"; });
        connect(&button, &HoverCommand::MouseLeave, this, [this] { log << "MouseLeave"; });
        // A move records button and position but not shift, so lastShift changes only on
        // MouseDown.
        connect(&button, &HoverCommand::MouseMove, this, [this](short b, short, float x, float y) {
            log << "MouseMove";
            lastButton = b;
            lastX = x;
            lastY = y;
        });
        connect(&button, &HoverCommand::MouseDown, this,
                [this](short b, short s, float x, float y) {
                    log << "MouseDown";
                    lastButton = b;
                    lastShift = s;
                    lastX = x;
                    lastY = y;
                });
        // MouseUp updates only lastButton, so the position stays that of the latest move or press.
        connect(&button, &HoverCommand::MouseUp, this, [this](short b, short, float, float) {
            log << "MouseUp";
            lastButton = b;
        });
        connect(&button, &HoverCommand::PropertyChanged, this,
                [this](const QString& name) { notices << name; });
    }

    // The raised events only, without paints.
    QStringList events() const {
        QStringList out;
        for (const QString& e : log)
            if (e != "paint") out << e;
        return out;
    }
    int paints() const { return static_cast<int>(log.count("paint")); }
    // Only the two lists are emptied; the last* fields keep their values.
    void clear() {
        log.clear();
        notices.clear();
    }

    QStringList log;
    QStringList notices;
    short lastButton = -1;
    short lastShift = -1;
    float lastX = -1;
    float lastY = -1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_button && event->type() == QEvent::Paint) log << "paint";
        // Returning false lets the paint still reach the button, so recording never changes what
        // is drawn.
        return false;
    }

  private:
    HoverCommand& m_button;
};

} // namespace testsupport
