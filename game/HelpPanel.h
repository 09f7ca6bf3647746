#pragma once

#include <QObject>
#include <QString>

#include <array>

class ClickLabel;
class QLabel;
class QWidget;

// The help: a 392 x 392 frame over the board showing one of the ten pages, with the two links of
// the last page; beside it the index of page names with the OK button, and the mascot in the place
// of the side buttons. All are children of the host window, hidden until help is shown.
class HelpPanel : public QObject {
    Q_OBJECT
  public:
    static constexpr int PageCount = 10;

    explicit HelpPanel(QWidget* host);

    ClickLabel* Frame() const { return frame_; }
    QLabel* Index() const { return index_; }
    QWidget* OkButton() const { return ok_; }
    QLabel* Mascot() const { return mascot_; }
    ClickLabel* PageLabel(int page) const { return pages_[page]; }
    ClickLabel* SupportLink() const { return support_; }
    ClickLabel* WikiLink() const { return wiki_; }
    // The page whose picture the frame shows; -1 before the first.
    int PageShown() const { return shown_; }

    // Page `page` (0..9) on the frame, its name marked in the index, the links only on the last.
    void ShowPage(int page);
    void HideLinks();

  signals:
    void pageClicked(int page);
    // A key released while the frame has the keyboard.
    void keyUp(int keyCode);
    void okClicked();
    void supportClicked();
    void wikiClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ClickLabel* frame_ = nullptr;
    ClickLabel* support_ = nullptr;
    ClickLabel* wiki_ = nullptr;
    QLabel* index_ = nullptr;
    QWidget* ok_ = nullptr;
    QLabel* mascot_ = nullptr;
    std::array<ClickLabel*, PageCount> pages_{};
    int shown_ = -1;
};
