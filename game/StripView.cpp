/*
 * Builds the strip's widgets directly on the host window at fixed positions and keeps them in
 * arrays by index: the access-key marks first, then the ten option labels over them, three check
 * boxes, and the volume track with its knob. Clicks, box toggles and pointer moves over the knob
 * leave only as signals. The window drives what shows through the Show methods, which change
 * texts, colours and visibility but keep no game state. The constructor ends by painting the first
 * skin.
 */
#include "game/StripView.h"

#include "game/BoardCode.h"
#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

namespace {
// Grounds of the option boxes on the first and the second skin.
const QColor FirstSkinBoxGround = Look::FromBgr(0x00D4F5F5);
const QColor SecondSkinBoxGround = Look::FromBgr(0x00FFFFFF);
} // namespace

StripView::StripView(QWidget* host) : QObject(host) {
    const QFont amer = Look::Font(QStringLiteral("AmerType Md BT"), 15.75, true);
    const QFont japan12 = Look::Font(QStringLiteral("Japan"), 12, true);
    const QFont japan14 = Look::Font(QStringLiteral("Japan"), 14.25, true);
    const QFont arial14 = Look::Font(QStringLiteral("Arial"), 14.25, false);
    const QColor green = Look::FromBgr(0x000BB559);
    const QColor grey = Look::FromBgr(0x00C6AE85);
    const QColor pale = Look::FromBgr(0x0071DAAC);

    // Score and clock stay hidden until ShowGameStarted shows them; the difficulty label shows
    // from the start with no text.
    score_ = Look::MakeLabel(host, QStringLiteral("lblScore"), QStringLiteral("0"), 518, 104, 96,
                             21, amer, Look::GivenColor);
    score_->hide();
    // Dosis, drawn for the "Japan" face, has a taller ascent and line than the
    // face the strip was laid out for: its labels stand 2 (12 pt) or 3
    // (14.25 pt) pixels higher, so that their baselines fall where the layout
    // put them; the two-line donation link stands 7 higher to stay on the
    // card. The access-key marks stand under our letters, a clear row below
    // them (and below an underline).
    difficulty_ = Look::MakeLabel(host, QStringLiteral("lblDifficulty"), QString(), 521, 123, 93,
                                  19, japan12, Look::GivenColor, Qt::AlignHCenter | Qt::AlignTop);
    clock_ = Look::MakeLabel(host, QStringLiteral("lblTimer"), QStringLiteral("0:00"), 518, 144, 96,
                             21, amer, green);
    clock_->hide();

    // One option label: its index in options_, caption, geometry, font, colour, whether it shows
    // the hand pointer, whether it starts visible, and whether it is centred and wrapped instead
    // of right-aligned.
    struct Row {
        int index;
        const char* caption;
        int x, y, w, h;
        QFont font;
        QColor colour;
        bool hand, shown, centred;
    };
    QFont japan14u = japan14;
    japan14u.setUnderline(true);
    QFont japan12u = japan12;
    japan12u.setUnderline(true);
    // Our Arial substitute runs a little wider at this size than the layout
    // allowed; tighter letters keep the two ends within the track's width.
    QFont trackEnds = Look::Font(QStringLiteral("Arial"), 14.25, true);
    trackEnds.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    // Only pause (8) starts hidden; pause, update? and the donation link (10) get the hand
    // pointer, and only the donation link is centred and wraps.
    const Row options[] = {
        {8, "pause", 566, 162, 48, 19, japan14, green, true, false, false},
        {1, "auto-mark", 518, 197, 96, 17, japan14, Look::InactiveColor, false, true, false},
        {2, "click ring", 510, 235, 96, 17, japan14, Look::FilledColor, false, true, false},
        {3, "skin", 510, 263, 96, 17, japan14, Look::FilledColor, false, true, false},
        {4, "sounds", 510, 301, 96, 17, japan14, Look::FilledColor, false, true, false},
        {5, "music", 570, 329, 50, 19, japan14, Look::FilledColor, false, true, false},
        {9, "-               +", 528, 368, 92, 22, trackEnds, grey, false, true, false},
        {7, "update?", 552, 390, 68, 19, japan14u, Look::ActiveColor, true, true, false},
        {6, "v2.0", 516, 392, 31, 16, japan12, Look::FilledColor, false, true, false},
        {10, "make lucky donation!", 524, 415, 87, 32, japan12u, green, true, true, true},
    };
    struct Mark {
        int index, x, y;
        QColor colour;
        bool shown;
    };
    // Each mark is a lone underscore label placed under one letter of a caption; mark 4, under
    // pause, starts hidden and the rest start shown.
    const Mark marks[] = {
        {4, 603, 164, pale, false}, {0, 570, 199, Look::InactiveColor, true},
        {1, 574, 237, grey, true},  {2, 578, 265, grey, true},
        {3, 576, 303, grey, true},  {5, 555, 394, Look::InactiveColor, true},
        {6, 536, 435, pale, true},
    };
    // The marks are made before the option labels, so as earlier children of the host they lie
    // beneath the labels in the stacking order.
    for (const Mark& m : marks) {
        // Our underscore's ink is a pixel wider on each side than the layout's 11.
        auto* mark = Look::MakeLabel(host, QStringLiteral("lblUnderscore%1").arg(m.index),
                                     QStringLiteral("_"), m.x, m.y, 13, 22, arial14, m.colour,
                                     Qt::AlignHCenter | Qt::AlignTop);
        mark->setVisible(m.shown);
        underscores_[m.index] = mark;
    }
    for (const Row& r : options) {
        auto* label = new ClickLabel(QString::fromLatin1(r.caption), host);
        label->setObjectName(QStringLiteral("lblOption%1").arg(r.index));
        label->setGeometry(r.x, r.y, r.w, r.h);
        label->setFont(r.font);
        label->setAlignment(r.centred ? Qt::AlignHCenter | Qt::AlignTop
                                      : Qt::AlignRight | Qt::AlignTop);
        label->setWordWrap(r.centred);
        label->setAttribute(Qt::WA_TranslucentBackground);
        Look::SetTextColour(label, r.colour);
        if (r.hand) label->setCursor(Platform::HandPointer());
        label->setVisible(r.shown);
        // The index is copied into the lambda, so each label emits its own number.
        const int index = r.index;
        connect(label, &ClickLabel::clicked, this, [this, index] { emit optionClicked(index); });
        options_[r.index] = label;
    }
    // The status and version labels take the width of their text.
    Look::FitWidthKeepingRight(options_[8]);
    options_[6]->adjustSize();
    // Index 0 of options_ stays null; this loop covers exactly the ten labels made above.
    for (int i = 1; i <= 10; ++i)
        Look::FitTextHeight(options_[i]);
    for (QLabel* label : {score_, difficulty_, clock_})
        Look::FitTextHeight(label);

    // Makes one option box in the column at x 608, ticked from the start. Tab reaches it but a
    // click does not give it focus, and the filled background lets ShowSkin's ground colour show.
    auto box = [&](const char* name, int y) {
        auto* check = new QCheckBox(host);
        check->setObjectName(QString::fromLatin1(name));
        check->setGeometry(608, y, 14, 19);
        check->setChecked(true);
        check->setFocusPolicy(Qt::TabFocus);
        check->setAutoFillBackground(true);
        return check;
    };
    clickRing_ = box("chkClickring", 238);
    skin_ = box("chkSkin", 266);
    sounds_ = box("chkSounds", 304);
    // The toggled signals are connected only after the boxes were ticked, so building the strip
    // emits nothing; from here on every change, whether by click or by ShowBoxes, is forwarded.
    connect(clickRing_, &QCheckBox::toggled, this, &StripView::clickRingToggled);
    connect(skin_, &QCheckBox::toggled, this, &StripView::skinToggled);
    connect(sounds_, &QCheckBox::toggled, this, &StripView::soundsToggled);

    volumeTrack_ = new QLabel(host);
    volumeTrack_->setObjectName(QStringLiteral("picVolume"));
    volumeTrack_->setGeometry(529, 354, 91, 16);
    volumeTrack_->setAutoFillBackground(true);
    volumeTrack_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The knob is a child of the track, so its x is measured inside the track: 75 of the track's
    // 91 pixels at the start.
    volumeKnob_ = new QLabel(volumeTrack_);
    volumeKnob_->setObjectName(QStringLiteral("imgVolume"));
    volumeKnob_->setGeometry(75, 0, 14, 14);
    volumeKnob_->setPixmap(Platform::LayoutPicture(QStringLiteral("volume_knob")));
    // Tracking delivers moves with no button held as well, and the filter on the knob turns each
    // one into knobMouseMove.
    volumeKnob_->setMouseTracking(true);
    volumeKnob_->installEventFilter(this);
    ShowSkin(true);
}

bool StripView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == volumeKnob_ && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        emit knobMouseMove(move->buttons(), move->position().x());
        // The move is consumed here, so the knob itself never handles it; every other event and
        // widget goes on to the base filter.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// setChecked emits toggled only when a box's state changes, so setting the same options again
// sends no signals.
void StripView::ShowBoxes(const OptionRules::GameOptions& options) {
    clickRing_->setChecked(options.clickRing);
    skin_->setChecked(options.firstSkin);
    sounds_->setChecked(options.sounds);
}

// Only x changes and the knob keeps its row in the track; no range is enforced here.
void StripView::ShowKnob(int position) {
    volumeKnob_->move(position, volumeKnob_->y());
}

int StripView::KnobPosition() const {
    return volumeKnob_->x();
}

// Applied to all three boxes alike; the second skin removes the track's picture.
void StripView::ShowSkin(bool firstSkin) {
    for (QCheckBox* check : {clickRing_, skin_, sounds_}) {
        QPalette palette = check->palette();
        palette.setColor(QPalette::Window, firstSkin ? FirstSkinBoxGround : SecondSkinBoxGround);
        check->setPalette(palette);
    }
    volumeTrack_->setPixmap(firstSkin ? Platform::Picture(103) : QPixmap());
}

void StripView::ShowClock(int seconds) {
    clock_->setText(Board::TimeText(seconds));
}

void StripView::ShowScore(int score) {
    score_->setText(QString::number(score));
}

// The label is refitted after each new caption, as in the constructor, so its size follows the
// text.
void StripView::ShowStatus(const QString& caption) {
    options_[8]->setText(caption);
    Look::FitWidthKeepingRight(options_[8]);
}

// adjustSize sizes the label to the new text before the height is fitted, the same two steps the
// constructor takes.
void StripView::ShowVersion(const QString& text) {
    options_[6]->setText(text);
    options_[6]->adjustSize();
    Look::FitTextHeight(options_[6]);
}

void StripView::ShowGameStarted() {
    clock_->show();
    score_->show();
    Look::SetTextColour(options_[1], Look::ActiveColor);
    options_[1]->setCursor(Platform::HandPointer());
    options_[8]->show();
    underscores_[4]->show();
}

// Reverses only the auto-mark part of ShowGameStarted: grey colour, default pointer, and the mark
// under the status hidden; clock, score and status stay as they are.
void StripView::ShowGameEnded() {
    Look::SetTextColour(options_[1], Look::InactiveColor);
    options_[1]->unsetCursor();
    underscores_[4]->hide();
}

void StripView::ShowOptions(bool show, int count) {
    // A count of 0 means eight. Labels above count keep their state, except label 9, which always
    // follows show.
    if (count == 0) count = 8;
    clickRing_->setVisible(show);
    skin_->setVisible(show);
    sounds_->setVisible(show);
    volumeTrack_->setVisible(show);
    // Example: count 7 changes labels 1..7 only, so status label 8 and its mark keep their state,
    // and the clock is left alone as well.
    for (int i = 1; i <= count; ++i) {
        options_[i]->setVisible(show);
        if (i == 8) underscores_[4]->setVisible(show);
    }
    // Marks 0, 1, 2, 3 and 5 follow show whatever the count; mark 6 is never touched here.
    for (int i : {0, 1, 2, 3, 5})
        underscores_[i]->setVisible(show);
    if (count != 7) clock_->setVisible(show);
    options_[9]->setVisible(show);
}
