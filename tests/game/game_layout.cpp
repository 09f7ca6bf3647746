// The right strip with the fonts we ship, on both skins: every caption a label can show drawn
// inside the label's frame and on the ground it stands on (the card, the scoreboard inset), clear
// of the dotted rules and of every other caption; each access-key mark under its letter, with a
// clear row between them, and visible in the composed window; the option boxes and the volume
// track with its knob inside the card. A composed picture of every state is written to
// layout_sheet/ beside the test for review by eye.
#include "GameTestSupport.h"

#include "game/HelpPanel.h"
#include "game/HighScorePanel.h"
#include "game/Platform.h"
#include "game/modSort.h"
#include "resources/SkinLayout.h"

#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

using namespace GameTest;

namespace {

constexpr int SkinCount = 2;

QRect Bounds(const QImage& image, const QRect& within) {
    QRect box;
    const QRect area = within.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    return box;
}

// `text` drawn the way a plain-text label draws it, on a canvas reaching `Margin` pixels past the
// frame on every side, so that ink outside the frame is seen too.
struct Drawn {
    static constexpr int Margin = 40;
    QImage canvas;
    QRect frame;     // the label's rect on the canvas
    QRect layoutBox; // the lines' advance and height boxes, label coordinates
    QRect ink;       // painted pixels, label coordinates
    int lineHeight = 0;

    Drawn(const QLabel* label, const QString& text) {
        frame = QRect(QPoint(Margin, Margin), label->size());
        canvas = QImage(label->size() + QSize(2 * Margin, 2 * Margin),
                        QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect contents = label->contentsRect().translated(Margin, Margin);
        QPainter painter(&canvas);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(contents, flags, text);
        painter.end();
        const QFontMetrics metrics(label->font());
        lineHeight = metrics.height();
        layoutBox = metrics.boundingRect(label->contentsRect(), flags, text);
        ink = Bounds(canvas, canvas.rect()).translated(-Margin, -Margin);
    }
};

// The rounded area inside a box's border pen.
QPainterPath Inside(const SkinLayout::RoundedBox& box) {
    const double inset = box.pen / 2;
    QPainterPath path;
    path.addRoundedRect(QRectF(box.x, box.y, box.w, box.h).adjusted(inset, inset, -inset, -inset),
                        box.radius - inset, box.radius - inset);
    return path;
}

bool InsidePath(const QPainterPath& path, const QRect& r) {
    return path.contains(QRectF(r));
}

QString Str(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// An access-key mark and the letter it stands under: letter `letter` of line `line` of the
// caption of option label `option`.
struct MarkPlace {
    int mark, option;
    int line, letter;
};
constexpr MarkPlace Marks[] = {
    {4, 8, 0, -1}, // the last e of "pause" and of "resume" (Alt+E)
    {0, 1, 0, 5},  // m of "auto-mark"
    {1, 2, 0, 6},  // r of "click ring"
    {2, 3, 0, 1},  // k of "skin"
    {3, 4, 0, 3},  // n of "sounds"
    {5, 7, 0, 0},  // u of "update?"
    {6, 10, 1, 0}, // d of "donation!", the second line of "make lucky donation!"
};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;
    QString state; // named in failures and in the sheet's file names

    frmTessary& form() { return w->form; }

    // Labels of the strip that the player can see, with the ground each stands on.
    struct Placed {
        QLabel* label;
        QString name;
        bool onInset;
    };
    std::vector<Placed> shownLabels() {
        std::vector<Placed> out;
        auto add = [&](QLabel* label, bool onInset) {
            if (!label->isHidden()) out.push_back({label, label->objectName(), onInset});
        };
        add(form().Strip().Score(), true);
        add(form().Strip().Difficulty(), true);
        add(form().Strip().Clock(), true);
        for (int i = 1; i <= 10; ++i)
            add(form().Strip().Option(i), i == 8);
        for (int i = 0; i <= 6; ++i)
            add(form().Strip().Underscore(i), i == 4);
        return out;
    }

    QPainterPath ground(bool onInset, int skin) const {
        return onInset ? Inside(SkinLayout::ScoreInset) : Inside(SkinLayout::StripCard[skin]);
    }

    // The window as it looks on `skin`, switched there by its skin box as the skin key does (the
    // boxes' ground and the volume track follow the skin too) and back again.
    QImage composed(int skin) {
        QCheckBox* box = form().Strip().SkinBox();
        const bool ticked = box->isChecked();
        box->setChecked(skin == 0);
        const QImage image = form().grab().toImage();
        box->setChecked(ticked);
        return image;
    }

    // Checks every shown label of the strip and every mark in the present state.
    void checkStrip() {
        QCoreApplication::processEvents();
        const auto labels = shownLabels();
        QVERIFY2(!labels.empty(), qPrintable(state));
        // Which caption inked each pixel of the window (with a border for the marks' gap).
        std::vector<std::vector<QString>> owner(form().width() + 2,
                                                std::vector<QString>(form().height() + 2));
        for (const Placed& p : labels) {
            if (p.label->text().isEmpty()) continue;
            const Drawn drawn(p.label, p.label->text());
            const QString where =
                QStringLiteral("%1: %2 \"%3\" frame %4")
                    .arg(state, p.name, p.label->text(), Str(p.label->geometry()));
            QVERIFY2(p.label->rect().contains(drawn.layoutBox),
                     qPrintable(where + " lines " + Str(drawn.layoutBox)));
            QVERIFY2(p.label->rect().contains(drawn.ink),
                     qPrintable(where + " ink " + Str(drawn.ink)));
            const QRect ink = drawn.ink.translated(p.label->pos());
            for (int skin = 0; skin < SkinCount; ++skin) {
                QVERIFY2(InsidePath(ground(p.onInset, skin), ink),
                         qPrintable(where + QStringLiteral(" ink %1 off its ground, skin %2")
                                                .arg(Str(ink))
                                                .arg(skin + 1)));
                for (int r = 0; r < (skin == 0 ? 2 : 1); ++r) {
                    const double y = SkinLayout::RuleY[r];
                    const bool crosses =
                        ink.top() <= std::floor(y + 0.6) && ink.bottom() >= std::floor(y - 0.6) &&
                        ink.right() >= SkinLayout::RuleLeft && ink.left() <= SkinLayout::RuleRight;
                    QVERIFY2(!crosses, qPrintable(where + QStringLiteral(" ink %1 crosses the "
                                                                         "rule at y %2")
                                                              .arg(Str(ink))
                                                              .arg(y)));
                }
            }
            // Pixel by pixel: no two captions share a pixel, and a mark keeps a clear pixel
            // round it.
            const int clear = p.name.startsWith("lblUnderscore") ? 1 : 0;
            for (int y = drawn.ink.top(); y <= drawn.ink.bottom(); ++y)
                for (int x = drawn.ink.left(); x <= drawn.ink.right(); ++x) {
                    if (qAlpha(drawn.canvas.pixel(x + Drawn::Margin, y + Drawn::Margin)) == 0)
                        continue;
                    const QPoint at = QPoint(x, y) + p.label->pos();
                    for (int dy = -clear; dy <= clear; ++dy)
                        for (int dx = -clear; dx <= clear; ++dx) {
                            const QString& other = owner[at.x() + dx][at.y() + dy];
                            QVERIFY2(
                                other.isEmpty(),
                                qPrintable(where + QStringLiteral(" ink %1 runs into %2 at %3, %4")
                                                       .arg(Str(ink), other)
                                                       .arg(at.x() + dx)
                                                       .arg(at.y() + dy)));
                        }
                }
            for (int y = drawn.ink.top(); y <= drawn.ink.bottom(); ++y)
                for (int x = drawn.ink.left(); x <= drawn.ink.right(); ++x)
                    if (qAlpha(drawn.canvas.pixel(x + Drawn::Margin, y + Drawn::Margin)) != 0)
                        owner[x + p.label->x()][y + p.label->y()] = p.name;
        }
        for (const MarkPlace& m : Marks)
            if (!form().Strip().Underscore(m.mark)->isHidden()) {
                checkMark(m);
                if (QTest::currentTestFailed()) return;
            }
        for (int skin = 0; skin < SkinCount; ++skin)
            saveSheet(skin);
    }

    // The mark's ink under its letter's columns, a clear row below the letter's ink (its
    // underline included), and drawn in the composed window on both skins.
    void checkMark(const MarkPlace& m) {
        QLabel* label = form().Strip().Option(m.option);
        QLabel* mark = form().Strip().Underscore(m.mark);
        const QString where = QStringLiteral("%1: mark %2 under \"%3\"")
                                  .arg(state, mark->objectName(), label->text());
        QVERIFY2(!label->isHidden(), qPrintable(where + " beside a hidden caption"));
        const Drawn caption(label, label->text());
        const int lines = caption.layoutBox.height() / caption.lineHeight;
        QVERIFY2(m.line < lines, qPrintable(where + " misses its line"));

        // The line's text as the label breaks it: the words that fit the width, in order.
        const QFontMetricsF metrics(label->font());
        QStringList lineTexts;
        if (!label->wordWrap())
            lineTexts.append(label->text());
        else
            for (const QString& word : label->text().split(' ')) {
                const QString joined = lineTexts.isEmpty() ? word : lineTexts.last() + ' ' + word;
                if (!lineTexts.isEmpty() && metrics.horizontalAdvance(joined) <= label->width())
                    lineTexts.last() = joined;
                else
                    lineTexts.append(word);
            }
        QCOMPARE(lineTexts.size(), lines);
        const QString line = lineTexts.at(m.line);
        const int letter = m.letter < 0 ? int(line.lastIndexOf('e')) : m.letter;
        QVERIFY2(letter >= 0, qPrintable(where + " has no letter e"));

        const double width = metrics.horizontalAdvance(line);
        const QRectF contents = label->contentsRect();
        double left = contents.left();
        if (label->alignment() & Qt::AlignRight) left = contents.right() + 1 - width;
        if (label->alignment() & Qt::AlignHCenter)
            left = contents.left() + (contents.width() - width) / 2;
        const double x0 = left + metrics.horizontalAdvance(line.left(letter));
        const double x1 = left + metrics.horizontalAdvance(line.left(letter + 1));
        const int top = caption.layoutBox.top() + m.line * caption.lineHeight;
        // Inner columns only: the anti-aliased edges of the neighbours do not count.
        const QRect columns(int(std::ceil(x0)), top, int(std::floor(x1)) - int(std::ceil(x0)),
                            caption.lineHeight);
        const QRect letterInk =
            Bounds(caption.canvas, columns.translated(Drawn::Margin, Drawn::Margin))
                .translated(-Drawn::Margin, -Drawn::Margin)
                .translated(label->pos());
        QVERIFY2(!letterInk.isEmpty(), qPrintable(where + " finds no letter"));

        const Drawn drawnMark(mark, mark->text());
        const QRect markInk = drawnMark.ink.translated(mark->pos());
        const QString both = where + QStringLiteral(": letter %1 ink %2, mark ink %3")
                                         .arg(line.at(letter))
                                         .arg(Str(letterInk), Str(markInk));
        const double letterLeft = x0 + label->x(), letterRight = x1 + label->x();
        const double centre = (markInk.left() + markInk.right() + 1) / 2.0;
        QVERIFY2(centre >= letterLeft && centre <= letterRight, qPrintable(both + " not under it"));
        const double overlap = std::min<double>(markInk.right() + 1, letterRight) -
                               std::max<double>(markInk.left(), letterLeft);
        QVERIFY2(overlap >= (letterRight - letterLeft) / 2, qPrintable(both + " not under it"));
        QVERIFY2(markInk.top() >= letterInk.bottom() + 2,
                 qPrintable(both + " without a clear row between"));

        // Seen: most of the mark's columns hold a pixel close to its colour.
        const QColor colour = mark->palette().color(QPalette::WindowText);
        for (int skin = 0; skin < SkinCount; ++skin) {
            const QImage window = composed(skin);
            int seen = 0;
            for (int x = markInk.left(); x <= markInk.right(); ++x)
                for (int y = markInk.top(); y <= markInk.bottom(); ++y) {
                    const QColor c = window.pixelColor(x, y);
                    if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                            std::abs(c.blue() - colour.blue()) <=
                        60) {
                        ++seen;
                        break;
                    }
                }
            QVERIFY2(seen * 3 >= markInk.width() * 2,
                     qPrintable(both + QStringLiteral(" seen in %1 of %2 columns, skin %3")
                                           .arg(seen)
                                           .arg(markInk.width())
                                           .arg(skin + 1)));
        }
    }

    void saveSheet(int skin) {
        const QString folder = QCoreApplication::applicationDirPath() + "/layout_sheet";
        QDir().mkpath(folder);
        QString name = state;
        name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        composed(skin).save(QStringLiteral("%1/skin%2_%3.png").arg(folder).arg(skin + 1).arg(name));
    }

    // The column as the tabs leave it.
    void showColumn(bool show) {
        form().ShowOptionsColumn(show, 7);
        QCOMPARE(form().Strip().Option(2)->isHidden(), !show);
    }
    void openColumn() { showColumn(true); }

    void startGame(int difficulty) {
        form().mnuDifficulty_Click(difficulty);
        QVERIFY(form().CountClues());
    }

  private slots:
    void initTestCase() { Platform::LoadFonts(); }
    void init() {
        ClearSettings();
        w = std::make_unique<Window>();
    }
    void cleanup() { w.reset(); }

    void captionsBeforeAnyGame() {
        openColumn();
        state = "no game, column open";
        checkStrip();
        showColumn(false);
        state = "no game, column closed";
        checkStrip();
    }

    // Every difficulty, with the longest score and a clock past nine hours.
    void captionsOfARunningGame_data() {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("seconds");
        QTest::newRow("beginner") << 0 << 35999;
        QTest::newRow("intermediate") << 1 << 753;
        QTest::newRow("advanced") << 2 << 3599;
        QTest::newRow("genius") << 3 << 0;
    }
    void captionsOfARunningGame() {
        QFETCH(int, difficulty);
        QFETCH(int, seconds);
        openColumn();
        startGame(difficulty);
        w->reload([seconds](GameModel& game) { game.SetElapsedSeconds(seconds - 1); });
        w->tick();
        QCOMPARE(form().Model().ElapsedSeconds(), seconds);
        state = QStringLiteral("running %1 at %2 s")
                    .arg(form().Strip().Difficulty()->text())
                    .arg(seconds);
        checkStrip();
        // The version and the update and donation links stay when the column closes.
        showColumn(false);
        state += ", column closed";
        checkStrip();
    }

    // Pause and resume through clicks on the status label; the mark stays under its e.
    void pauseAndResume() {
        openColumn();
        startGame(1);
        state = "running";
        checkStrip();
        const QRect markBefore = form().Strip().Underscore(4)->geometry();
        QTest::mouseClick(form().Strip().Option(8), Qt::LeftButton);
        QCOMPARE(form().Strip().Option(8)->text(), QString("resume"));
        state = "paused";
        checkStrip();
        QCOMPARE(form().Strip().Underscore(4)->geometry(), markBefore);
        QTest::mouseClick(form().Strip().Option(8), Qt::LeftButton);
        QCOMPARE(form().Strip().Option(8)->text(), QString("pause"));
        state = "resumed";
        checkStrip();
    }

    void endedGames_data() {
        QTest::addColumn<QString>("status");
        QTest::newRow("clean") << "SOLVED!";
        QTest::newRow("helped") << "solved";
    }
    void endedGames() {
        QFETCH(QString, status);
        openColumn();
        startGame(2);
        form().EndGame(status);
        QCOMPARE(form().Strip().Option(8)->text(), status);
        state = "ended " + status;
        checkStrip();
    }

    // The option boxes, the track and the knob at both ends of its travel lie on the card.
    void volumeTrackAndBoxesOnTheCard() {
        openColumn();
        QWidget* track = form().Strip().VolumeTrack();
        QLabel* knob = form().Strip().VolumeKnob();
        for (int skin = 0; skin < SkinCount; ++skin) {
            const QPainterPath card = Inside(SkinLayout::StripCard[skin]);
            for (QWidget* box : {static_cast<QWidget*>(form().Strip().ClickRingBox()),
                                 static_cast<QWidget*>(form().Strip().SkinBox()),
                                 static_cast<QWidget*>(form().Strip().SoundsBox()), track})
                QVERIFY2(InsidePath(card, box->geometry()),
                         qPrintable(box->objectName() + " " + Str(box->geometry())));
            for (int position : {0, 75}) {
                knob->move(position, knob->y());
                QVERIFY2(track->rect().contains(knob->geometry()),
                         qPrintable(Str(knob->geometry())));
                const QRect onWindow = knob->geometry().translated(track->pos());
                QVERIFY2(InsidePath(card, onWindow), qPrintable(Str(onWindow)));
            }
        }
    }

    // A caption of the table or of help: its lines and its ink inside the label's frame, and
    // the frame inside the panel it lies on.
    void checkCaption(QLabel* label) {
        if (label->isHidden() || label->text().isEmpty()) return;
        const Drawn drawn(label, label->text());
        const QString where = QStringLiteral("%1 \"%2\" frame %3")
                                  .arg(label->objectName(), label->text(), Str(label->geometry()));
        QVERIFY2(label->rect().contains(drawn.layoutBox),
                 qPrintable(where + " lines " + Str(drawn.layoutBox)));
        QVERIFY2(label->rect().contains(drawn.ink), qPrintable(where + " ink " + Str(drawn.ink)));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                 qPrintable(where + " outside its panel"));
    }

    // The table with its widest rows: six-digit scores and names of the longest length typed.
    void captionsOfTheHighScoreTable() {
        HighScores = {};
        auto settings = Settings();
        const QStringList names{
            "WWWWWWWWWWWWWWWWWWWW", "mmmmmmmmmmmmmmmmmmmm", "Ada", "Smith, J.", "", "funkalicious"};
        for (int i = 0; i < names.size(); ++i)
            settings->setValue(QStringLiteral("Data/%1").arg(i),
                               QStringLiteral("%1,%2").arg(200000 - i).arg(names[i]));
        settings.reset();
        QTest::mouseClick(form().Side().Button(5), Qt::LeftButton);
        QVERIFY(!form().Scores().Frame()->isHidden());
        QCOMPARE(form().Scores().Name(0), names[0]);
        checkCaption(form().Scores().Title());
        for (int i = 0; i < 10; ++i) {
            checkCaption(form().Scores().NameLabel(i));
            checkCaption(form().Scores().ScoreLabel(i));
            if (QTest::currentTestFailed()) return;
        }
        state = "high-score table";
        saveSheet(0);
    }

    // The help index and the links of the last page.
    void captionsOfHelp() {
        QTest::mouseClick(form().Side().Button(6), Qt::LeftButton);
        QTest::mouseClick(form().Help().PageLabel(9), Qt::LeftButton);
        QVERIFY(!form().Help().SupportLink()->isHidden());
        checkCaption(form().Help().SupportLink());
        checkCaption(form().Help().WikiLink());
        for (int i = 0; i < 10; ++i)
            checkCaption(form().Help().PageLabel(i));
        // The index names stand one under the other, clear of the OK button.
        auto ink = [this](int page) {
            QLabel* label = form().Help().PageLabel(page);
            return Drawn(label, label->text()).ink.translated(label->pos());
        };
        for (int i = 0; i + 1 < 10; ++i)
            QVERIFY2(ink(i).bottom() < ink(i + 1).top(),
                     qPrintable(Str(ink(i)) + " runs into " + Str(ink(i + 1))));
        QVERIFY(ink(9).bottom() < form().Help().OkButton()->geometry().top());
        state = "help last page";
        saveSheet(0);
    }

    // The picture buttons' access-key marks (Create .. Cancel, OK): below the word, a clear row
    // of the buttons' cream between the mark and the ink above it, also under the g of Highs!.
    void marksOnThePictureButtons_data() {
        QTest::addColumn<QString>("picture");
        for (int i = 0; i <= 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("sidenav%1").arg(i)))
                << QStringLiteral("sidenav%1").arg(i);
        QTest::newRow("ok") << "ok";
    }
    void marksOnThePictureButtons() {
        QFETCH(QString, picture);
        const QImage image = Platform::LayoutPicture(picture).toImage();
        QVERIFY(!image.isNull());
        const QColor cream = image.pixelColor(0, 0);
        auto distance = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - cream.red()) + std::abs(c.green() - cream.green()) +
                   std::abs(c.blue() - cream.blue());
        };
        auto inked = [&](int y, int from, int to, int threshold) {
            int count = 0;
            for (int x = from; x <= to; ++x)
                if (distance(x, y) > threshold) ++count;
            return count;
        };
        // The mark: the lowest ink of the picture, the columns it spans and the rows that are
        // inked across half of them or more. A pen of about two pixels leaves no more than four.
        int bottom = image.height() - 1;
        while (bottom > 0 && inked(bottom, 0, image.width() - 1, 60) == 0)
            --bottom;
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (distance(x, bottom) > 60) left = std::min(left, x), right = std::max(right, x);
        const int span = right - left + 1;
        int top = bottom;
        while (top > 0 && inked(top - 1, left, right, 24) * 2 >= span)
            --top;
        const QString where = QStringLiteral("mark at rows %1..%2, columns %3..%4")
                                  .arg(top)
                                  .arg(bottom)
                                  .arg(left)
                                  .arg(right);
        QVERIFY2(span >= 6 && bottom - top + 1 <= 4,
                 qPrintable(where + " is no thin line of its own"));
        // Above it, in its columns: a clear row before the word's ink (its shadow included).
        QVERIFY2(top > 0 && inked(top - 1, left, right, 24) == 0,
                 qPrintable(where + " touches the ink above it"));
        int y = top - 1;
        while (y >= 0 && inked(y, left, right, 24) == 0)
            --y;
        QVERIFY2(y >= 0, qPrintable(where + " has no word above it"));
    }
};

TESSARY_GAME_TEST_MAIN(LayoutTest)
#include "game_layout.moc"
