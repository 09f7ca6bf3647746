#pragma once

#include <QLineEdit>

#include <functional>

// One cell of the board: a one-character box that reports its key-downs
// before handling them, and its gain and loss of focus within the window.
class CellBox : public QLineEdit {
    Q_OBJECT
  public:
    CellBox(int index, QWidget* parent);

    int index() const { return index_; }
    // While it returns true the box takes no keys at all (the board is covered).
    std::function<bool()> keysBlocked;

  signals:
    void keyDown(int index, int keyCode);
    void gotFocus(int index);
    void lostFocus(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int index_;
};
