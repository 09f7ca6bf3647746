#pragma once

#include <QObject>

#include <array>

class QWidget;

// The side column left of the board: the nine side buttons (Create, Load, Save, Print, Solve,
// Highs!, Help, and Finish and Cancel lying behind Create and Load), and the two tabs at the
// right edge that show and hide the options column (the hide tab in front). The buttons are
// children of the host window, in its stacking order.
class SideColumnView : public QObject {
    Q_OBJECT
  public:
    static constexpr int ButtonCount = 9;

    explicit SideColumnView(QWidget* host);

    // Side button `index`, 0..8.
    QWidget* Button(int index) const { return buttons_[index]; }
    QWidget* ShowOptionsTab() const { return showOptions_; }
    QWidget* HideOptionsTab() const { return hideOptions_; }

  signals:
    void clicked(int index);
    void showOptionsClicked();
    void hideOptionsClicked();

  private:
    std::array<QWidget*, ButtonCount> buttons_{};
    QWidget* showOptions_ = nullptr;
    QWidget* hideOptions_ = nullptr;
};
