#pragma once

// Answers the modal windows (message boxes, dialogs) that the code under test opens, as a player
// does: once a box has come up and taken the keyboard, a real key goes to whatever holds the
// focus, or a real click to one of its controls. A box the answer leaves open is closed, so the
// code under test goes on instead of holding the test in its event loop, and the test fails
// after. Header-only; knows no window of the game.
//
//   TestSupport::BoxAnswerer<QMessageBox> boxes;
//   boxes.Queue(Qt::Key_Escape);                              // the next box: Escape
//   boxes.Queue([](QMessageBox* box) { TestSupport::ClickChild(box, "yes"); });
//   codeThatAsksTwice();                                      // later boxes: Enter
//   QCOMPARE(boxes.Answered(), 2);

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

namespace TestSupport {

// Whatever takes a player's keys now: an open pop-up menu, else the focus widget of the active
// window, else that window itself (as the window system delivers them). A window that came up
// with no focus widget of its own leaves the focus with the window below it, which gets no keys.
inline QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* active = QApplication::activeWindow();
    QWidget* focused = QApplication::focusWidget();
    if (focused && (!active || focused->window() == active)) return focused;
    return active;
}

// Presses a key as a player does: on whatever takes the keys now. False when nothing does.
inline bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyTarget();
    if (!target) return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// Types text as a player does: key by key on whatever takes the keys now. False when nothing does.
inline bool TypeText(const QString& text) {
    QWidget* target = KeyTarget();
    if (!target) return false;
    QTest::keyClicks(target, text);
    return true;
}

// Clicks the shown control of `box` named `objectName` with the left button, in its middle.
// False when the box has no such control shown.
inline bool ClickChild(QWidget* box, const QString& objectName) {
    auto* control = box->findChild<QWidget*>(objectName);
    if (!control || !control->isVisible()) return false;
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// Answers every modal window of type Box shown while it lives, each once, in the order they
// come up: with the next queued answer, or with Enter when none is queued. Boxes opened from
// inside an answer are answered too.
template <typename Box> class BoxAnswerer : public QObject {
  public:
    using Answer = std::function<void(Box*)>;

    // `limitMs`: how long a box may take to come up and take the keyboard.
    explicit BoxAnswerer(int limitMs = 10000) : limitMs_(limitMs) {
        qApp->installEventFilter(this);
    }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    // The answer of the next box that has none yet.
    void Queue(Answer answer) { queued_.push_back(std::move(answer)); }
    void Queue(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Queue([this, key, modifiers](Box* box) { pressOn(box, key, modifiers); });
    }
    // Drops the answers no box has taken yet.
    void ClearQueue() { queued_.clear(); }
    int Pending() const { return int(queued_.size()); }

    // Runs on each box once it has the keyboard, before its answer: to record what it shows.
    void OnShown(std::function<void(Box*)> look) { look_ = std::move(look); }

    // Boxes answered so far.
    int Answered() const { return answered_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* box = qobject_cast<Box*>(watched);
            if (box && box->isWindow() && box->isModal()) {
                // Answered from the box's own event loop, once the showing is done.
                QPointer<Box> shown(box);
                QTimer::singleShot(0, this, [this, shown] {
                    if (shown) answer(shown);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void answer(QPointer<Box> box) {
        if (!box->isVisible()) return;
        ++answered_;
        Answer act = [this](Box* box) { pressOn(box, Qt::Key_Return, Qt::NoModifier); };
        if (!queued_.empty()) {
            act = std::move(queued_.front());
            queued_.pop_front();
        }
        // A player answers the box once it has come up and taken the keyboard. The window
        // system's word is not enough: a box counts as active while the window it belongs to
        // is, and under a window manager the box itself gets the keys some tens of
        // milliseconds after it shows; a key sent before then goes to the window below.
        const bool hasKeys = QTest::qWaitFor(
            [&box] { return !box || QApplication::activeWindow() == box; }, limitMs_);
        if (!box) return;
        if (!hasKeys) {
            closeAndFail(box, "the box did not take the keyboard");
            return;
        }
        if (look_) look_(box);
        act(box);
        // A check that failed inside the answer returned early and may have left the box open.
        if (box) closeAndFail(box, "the answer left the box open");
    }

    // A key goes to the box once the application has it as its active window too, which can
    // follow the window system's activation a little later.
    void pressOn(Box* box, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QPointer<Box> shown(box);
        if (!QTest::qWaitFor([&shown] { return !shown || shown->isActiveWindow(); }, limitMs_))
            return; // left open: reported
        if (shown) PressKey(key, modifiers);
    }

    static void closeAndFail(Box* box, const char* why) {
        if (!box->isVisible()) return;
        box->close();
        if (!QTest::currentTestFailed()) QTest::qFail(why, __FILE__, __LINE__);
    }

    int limitMs_;
    std::deque<Answer> queued_;
    std::function<void(Box*)> look_;
    int answered_ = 0;
};

} // namespace TestSupport
