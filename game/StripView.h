#pragma once

#include "game/OptionRules.h"

#include <QObject>
#include <QString>

#include <array>

class ClickLabel;
class QCheckBox;
class QLabel;
class QWidget;

// The strip right of the board: score, difficulty, clock, the status (pause) and the option
// labels with their access-key underscores, the three option check boxes and the volume track.
// The widgets are children of the host window, in its stacking and keyboard order.
class StripView : public QObject {
    Q_OBJECT
  public:
    explicit StripView(QWidget* host);

    QLabel* Score() const { return score_; }
    QLabel* Difficulty() const { return difficulty_; }
    QLabel* Clock() const { return clock_; }
    // Option label `index`, 1..10 (8 is the status, 6 the version, 9 the ends of the volume track).
    ClickLabel* Option(int index) const { return options_[index]; }
    // The access-key mark `index`, 0..6 (4 stands under the status).
    QLabel* Underscore(int index) const { return underscores_[index]; }
    QCheckBox* ClickRingBox() const { return clickRing_; }
    QCheckBox* SkinBox() const { return skin_; }
    QCheckBox* SoundsBox() const { return sounds_; }
    QLabel* VolumeTrack() const { return volumeTrack_; }
    QLabel* VolumeKnob() const { return volumeKnob_; }

    void ShowClock(int seconds);
    void ShowScore(int score);
    // The status caption, which takes the width of its text.
    void ShowStatus(const QString& caption);
    void ShowVersion(const QString& text);
    // A game running: clock, score and status shown, auto-mark offered.
    void ShowGameStarted();
    // The game over: auto-mark no longer offered, the status without its access key.
    void ShowGameEnded();
    // Shows or hides the options column: the check boxes, the volume track and the first
    // `count` option labels (0: eight); the clock too unless `count` is 7.
    void ShowOptions(bool show, int count);
    // The three option boxes as the options hold them. A box that changes tells it as the
    // player's click would.
    void ShowBoxes(const OptionRules::GameOptions& options);
    // The knob's left edge inside the track, in pixels.
    void ShowKnob(int position);
    int KnobPosition() const;
    // The boxes' ground and the track's picture of the first or the second skin.
    void ShowSkin(bool firstSkin);

  signals:
    void optionClicked(int index);
    void clickRingToggled(bool ticked);
    void skinToggled(bool ticked);
    void soundsToggled(bool ticked);
    // The pointer moved over the knob (or, with a button held since a press on it, anywhere);
    // `x` is its distance from the knob's left edge.
    void knobMouseMove(Qt::MouseButtons buttons, double x);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* score_ = nullptr;
    QLabel* difficulty_ = nullptr;
    QLabel* clock_ = nullptr;
    std::array<ClickLabel*, 11> options_{}; // 1..10
    std::array<QLabel*, 7> underscores_{};
    QCheckBox* clickRing_ = nullptr;
    QCheckBox* skin_ = nullptr;
    QCheckBox* sounds_ = nullptr;
    QLabel* volumeTrack_ = nullptr;
    QLabel* volumeKnob_ = nullptr;
};
