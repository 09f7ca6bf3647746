// Every picture, sound, font and song the game asks for is in the catalogue, at the size and in
// the form the game's layouts expect.

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "resources/Catalogue.h"
#include "tests/resources/WaveFile.h"

#ifdef TESSARY_HAVE_SDL_MIXER
#include <SDL.h>
#include <SDL_mixer.h>
#endif

// Qt test slots checking the catalogue's pictures, sounds, fonts, icon and songs; each data-driven
// slot pairs with a _data slot that fills its rows.
class ResourcesTest : public QObject {
    Q_OBJECT

  private slots:
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void layoutPicturesHaveTheirSizes_data();
    void layoutPicturesHaveTheirSizes();
    void unknownIdsGiveNothing();
    void skinsFrameTheCellsWhereTheyLie();
    void buttonFacesAreDrawnOnTheirBackColor();
    void buttonHoverDiffersFromNormal();
    void soundsAreCleanAndMatched();
    void soundsDecodeWithTheMixer();
    void startUpWorkGivesTheSamePicturesAndFaces();
    void fontsMapToEmbeddedFamilies();
    void programIconHasEverySize();
    void songsArePlacedBesideTheProgram();
};

void ResourcesTest::picturesHaveTheirSizes_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::newRow("101 skin") << 101 << QSize(638, 478);
    QTest::newRow("102 plain skin") << 102 << QSize(638, 478);
    QTest::newRow("103 volume track") << 103 << QSize(89, 14);
    QTest::newRow("150 high scores") << 150 << QSize(392, 392);
    QTest::newRow("175 cover") << 175 << QSize(392, 392);
    // Ten help pages, ids 201 to 210, all 392 by 392.
    for (int id = 201; id <= 210; ++id)
        QTest::newRow(qPrintable(QString("%1 help page").arg(id))) << id << QSize(392, 392);
}

void ResourcesTest::picturesHaveTheirSizes() {
    QFETCH(int, id);
    QFETCH(QSize, size);
    const QPixmap pic = Catalogue::Picture(id);
    QVERIFY2(!pic.isNull(), "picture missing");
    QCOMPARE(pic.size(), size);
}

void ResourcesTest::layoutPicturesHaveTheirSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // Names each row after the picture it checks.
    auto add = [](const QString& name, QSize size) {
        QTest::newRow(qPrintable(name)) << name << size;
    };
    // Nine side buttons, 0 to 8, each with a hover twin.
    for (int i = 0; i <= 8; ++i) {
        add(QString("sidenav%1").arg(i), {86, 54});
        add(QString("sidenav%1_hover").arg(i), {86, 54});
    }
    // Every title-bar and tab button comes plain and with _hover, at the same size.
    for (const char* suffix : {"", "_hover"}) {
        add(QString("ok%1").arg(suffix), {86, 54});
        add(QString("title_min%1").arg(suffix), {28, 16});
        add(QString("title_max%1").arg(suffix), {27, 16});
        add(QString("title_restore%1").arg(suffix), {27, 16});
        add(QString("title_close%1").arg(suffix), {42, 16});
        add(QString("tab_open%1").arg(suffix), {16, 42});
        add(QString("tab_close%1").arg(suffix), {16, 42});
    }
    // Digits 1 to 9 for the ring, marked pad and blank pad pictures.
    for (int d = 1; d <= 9; ++d) {
        add(QString("ring%1").arg(d), {16, 18});
        add(QString("pad_mark%1").arg(d), {16, 16});
        add(QString("pad_blank%1").arg(d), {16, 16});
    }
    add("ring_cancel", {16, 18});
    add("pad_close", {16, 16});
    add("message_bg", {392, 160});
    add("update_bg", {392, 160});
    add("help_index_bg", {112, 361});
    add("help_mascot", {110, 110});
    add("volume_knob", {14, 14});
    add("hand_pointer", {32, 32});
}

void ResourcesTest::layoutPicturesHaveTheirSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pic = Catalogue::LayoutPicture(name);
    QVERIFY2(!pic.isNull(), "picture missing");
    QCOMPARE(pic.size(), size);
}

// Ids just past each range give nothing: 104 after 103, 211 after 210, sidenav9 after 8, and
// sounds 100 and 108 on either side of 101 to 107.
void ResourcesTest::unknownIdsGiveNothing() {
    QVERIFY(Catalogue::Picture(104).isNull());
    QVERIFY(Catalogue::Picture(211).isNull());
    QVERIFY(Catalogue::LayoutPicture("sidenav9").isNull());
    QVERIFY(Catalogue::LayoutPicture("").isNull());
    QVERIFY(Catalogue::Sound(100).isEmpty());
    QVERIFY(Catalogue::Sound(108).isEmpty());
}

// Open cells are hidden boxes: the skin itself shows under their pencil marks, so both skins
// must paint a light cell exactly where each of the 81 cells lies, and the 8-pixel gaps between
// the boxes must not look like cells.
void ResourcesTest::skinsFrameTheCellsWhereTheyLie() {
    // Cell n starts at 120, plus 41 pixels per cell and 8 per finished box: cell 3 is at 120 + 123
    // + 8 = 251. Rows use the same steps 56 pixels higher, so row 0 starts at y 64.
    auto cellLeft = [](int n) { return 120 + 41 * n + 8 * (n / 3); };
    auto light = [](const QColor& c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; };
    for (int id : {101, 102}) {
        const QImage skin = Catalogue::Picture(id).toImage();
        // Nine probes per cell, at 3, 20 and 37 pixels in, cover both sides and the middle of each
        // 41-pixel cell.
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                for (int dy : {3, 20, 37})
                    for (int dx : {3, 20, 37})
                        QVERIFY2(
                            light(skin.pixelColor(cellLeft(col) + dx, cellLeft(row) - 56 + dy)),
                            qPrintable(QString("skin %1, cell %2").arg(id).arg(row * 9 + col)));
        // Cell 2 ends at 243 and cell 3 starts at 251; cell 5 ends at 374 and cell 6 starts at
        // 382. So 244, 246, 249 and 375, 377, 380 sit in the box gaps, and the same values less 56
        // do so for rows. x 300 and y 250 fall inside column and row 4.
        for (int gap : {244, 246, 249, 375, 377, 380}) {
            QVERIFY2(!light(skin.pixelColor(gap, 250)),
                     qPrintable(QString("skin %1, x %2").arg(id).arg(gap)));
            QVERIFY2(!light(skin.pixelColor(300, gap - 56)),
                     qPrintable(QString("skin %1, y %2").arg(id).arg(gap - 56)));
        }
    }
}

// The skinned button shows pixels of the picture's top-left colour in its BackColor. Faces are
// painted on exactly that colour, so their soft edges blend into it without a fringe.
void ResourcesTest::buttonFacesAreDrawnOnTheirBackColor() {
    // Cream grounds the OK and side buttons; title and tab buttons sit on white.
    const QColor cream(245, 245, 212), white(255, 255, 255);
    QStringList creamy{"ok", "ok_hover"};
    for (int i = 0; i <= 8; ++i)
        creamy << QString("sidenav%1").arg(i) << QString("sidenav%1_hover").arg(i);
    for (const QString& name : creamy)
        QCOMPARE(Catalogue::LayoutPicture(name).toImage().pixelColor(0, 0), cream);
    for (const char* base :
         {"title_min", "title_max", "title_restore", "title_close", "tab_open", "tab_close"})
        for (const char* suffix : {"", "_hover"})
            QCOMPARE(Catalogue::LayoutPicture(QString(base) + suffix).toImage().pixelColor(0, 0),
                     white);
}

void ResourcesTest::buttonHoverDiffersFromNormal() {
    QStringList bases{"ok",          "title_min", "title_max", "title_restore",
                      "title_close", "tab_open",  "tab_close"};
    for (int i = 0; i <= 8; ++i)
        bases << QString("sidenav%1").arg(i);
    // Every base must have a hover picture that differs from it pixel for pixel.
    for (const QString& base : bases) {
        const QImage normal = Catalogue::LayoutPicture(base).toImage();
        const QImage hover = Catalogue::LayoutPicture(base + "_hover").toImage();
        QVERIFY2(normal != hover, qPrintable(base));
    }
    // Each side button carries its own word.
    for (int i = 0; i < 8; ++i)
        QVERIFY(Catalogue::LayoutPicture(QString("sidenav%1").arg(i)).toImage() !=
                Catalogue::LayoutPicture(QString("sidenav%1").arg(i + 1)).toImage());
}

namespace {
// Decibels of a linear level against full scale; the floor of 1e-9 turns silence into -180 dB
// instead of minus infinity.
double Db(double linear) {
    return 20.0 * std::log10(std::max(linear, 1e-9));
}
} // namespace

void ResourcesTest::soundsAreCleanAndMatched() {
    std::vector<double> levels;
    // Sounds 101 to 107; 105 is the fanfare, allowed up to three seconds.
    for (int id = 101; id <= 107; ++id) {
        const QByteArray bytes = Catalogue::Sound(id);
        const WaveFile w = ParseWave(bytes);
        const QString what = QString("sound %1").arg(id);
        QVERIFY2(w.valid, qPrintable(what + " is not a PCM WAVE file"));
        QCOMPARE(w.bits, 16);
        QVERIFY2(!w.samples.empty(), qPrintable(what));
        // Short: under a second, the fanfare under three.
        QVERIFY2(w.Seconds() < (id == 105 ? 3.0 : 1.0), qPrintable(what + " too long"));
        QVERIFY2(w.Seconds() > 0.03, qPrintable(what + " too short"));
        double sum = 0;
        int peak = 0;
        for (int16_t s : w.samples) {
            // Sums squares in double, since even one full-scale sample squared is near the int
            // limit.
            sum += double(s) * s;
            peak = std::max(peak, std::abs(int(s)));
        }
        // RMS over all samples, scaled so that full scale is 1.0: an RMS of 583 is about 0.0178,
        // or -35 dB.
        const double rms = std::sqrt(sum / double(w.samples.size())) / 32768.0;
        QVERIFY2(Db(rms) > -35.0, qPrintable(what + " is (nearly) silent"));
        // A peak of 32000 leaves about 0.2 dB of headroom below 32767.
        QVERIFY2(peak < 32000, qPrintable(what + " clips"));
        // No click: the first and last frames are at rest.
        for (size_t i : {size_t(0), w.samples.size() - 1})
            QVERIFY2(std::abs(int(w.samples[i])) < 330,
                     qPrintable(what + " starts or ends with a click"));
        levels.push_back(Db(rms));
    }
    // The loudest and quietest levels must lie within 6 dB of each other.
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    QVERIFY2(*hi - *lo < 6.0, "sound levels differ by 6 dB or more");
}

void ResourcesTest::soundsDecodeWithTheMixer() {
#ifdef TESSARY_HAVE_SDL_MIXER
    // Opens a 44.1 kHz stereo device so the mixer has an output format to convert each sound to.
    QVERIFY2(SDL_Init(SDL_INIT_AUDIO) == 0, SDL_GetError());
    QVERIFY2(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0, Mix_GetError());
    for (int id = 101; id <= 107; ++id) {
        QByteArray bytes = Catalogue::Sound(id);
        // The final 1 makes the loader free the memory reader; bytes must outlive the call, since
        // the reader points into it.
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
        QVERIFY2(chunk, qPrintable(QString("sound %1: %2").arg(id).arg(Mix_GetError())));
        // A decoded chunk must hold some bytes of audio.
        QVERIFY(chunk->alen > 0);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
#else
    QSKIP("SDL2_mixer not found at configure time");
#endif
}

// The pictures decoded ahead on a thread are the ones decoded when asked for, and the first
// frame's faces come without the others until every face is loaded.
void ResourcesTest::startUpWorkGivesTheSamePicturesAndFaces() {
    // Order matters: font setup and decoding start, then only the start fonts load. Dosis has just
    // its Bold style until LoadFonts adds the second.
    Catalogue::StartFontSetUp();
    // 104 and sidenav9 are unknown; queuing them must not make them appear.
    Catalogue::StartDecoding({101, 175, 104}, {"sidenav0", "volume_knob", "sidenav9"});
    Catalogue::LoadStartFonts();
    QCOMPARE(QFontDatabase::styles("Dosis"), QStringList{"Bold"});
    const std::pair<QPixmap, const char*> pictures[] = {
        {Catalogue::Picture(101), ":/pictures/101.png"},
        {Catalogue::Picture(175), ":/pictures/175.png"},
        {Catalogue::LayoutPicture("sidenav0"), ":/layout/sidenav0.png"},
        {Catalogue::LayoutPicture("volume_knob"), ":/layout/volume_knob.png"},
    };
    for (const auto& [pixmap, path] : pictures) {
        // Each prefetched pixmap must equal a fresh decode of its resource file.
        const QImage expected = QPixmap(QString::fromLatin1(path)).toImage();
        QVERIFY2(!expected.isNull(), path);
        QVERIFY2(pixmap.toImage() == expected, path);
    }
    // Taken once, then kept: asked again, the same picture.
    QCOMPARE(Catalogue::Picture(101).cacheKey(), pictures[0].first.cacheKey());
    QVERIFY(Catalogue::Picture(104).isNull());
    QVERIFY(Catalogue::LayoutPicture("sidenav9").isNull());
    Catalogue::LoadFonts();
    QCOMPARE(QFontDatabase::styles("Dosis").size(), 2);
}

void ResourcesTest::fontsMapToEmbeddedFamilies() {
    Catalogue::LoadFonts();
    Catalogue::LoadFonts(); // a second call must do no harm
    const QStringList families = QFontDatabase::families();
    // Each face the game names must map to a different, loaded family that Qt resolves to itself
    // in both regular and bold, so no fallback font steps in.
    for (const char* face : {"Japan", "AmerType Md BT", "Verdana", "Arial", "Courier New"}) {
        const QString family = Catalogue::FontFamily(face);
        QVERIFY2(family != face, face);
        QVERIFY2(families.contains(family), qPrintable(family + " not loaded"));
        for (bool bold : {false, true}) {
            QFont f(family);
            f.setBold(bold);
            QCOMPARE(QFontInfo(f).family(), family);
        }
    }
    // A face without a mapping passes through unchanged.
    QCOMPARE(Catalogue::FontFamily("Some Other Face"), QString("Some Other Face"));
}

void ResourcesTest::programIconHasEverySize() {
    const QIcon icon = Catalogue::ProgramIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // The 16, 32, 48 and 64 pixel squares must each be among the icon's sizes.
    for (int s : {16, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
}

void ResourcesTest::songsArePlacedBesideTheProgram() {
    for (int n = 0; n <= 2; ++n) {
        const QString name = QString("tess%1.mp3").arg(n);
        // TESSARY_MUSIC_BUILD_DIR and TESSARY_MUSIC_SOURCE_DIR come from the build; the placed
        // copy must match the source in size and stay under 4 MiB.
        const QFileInfo built(QDir(TESSARY_MUSIC_BUILD_DIR).filePath(name));
        QVERIFY2(built.exists(), qPrintable(built.filePath() + " missing"));
        const QFileInfo source(QDir(TESSARY_MUSIC_SOURCE_DIR).filePath(name));
        QCOMPARE(built.size(), source.size());
        QVERIFY2(built.size() < 4 * 1024 * 1024, qPrintable(name + " is too big"));
#ifdef TESSARY_HAVE_SDL_MIXER
        // Audio opens and closes for each song, so every iteration starts from a fresh mixer.
        QVERIFY2(SDL_Init(SDL_INIT_AUDIO) == 0, SDL_GetError());
        QVERIFY2(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0, Mix_GetError());
        Mix_Music* music = Mix_LoadMUS(qPrintable(built.filePath()));
        QVERIFY2(music, Mix_GetError());
        const double seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        Mix_CloseAudio();
        SDL_Quit();
        // Each song must run from one to three minutes.
        QVERIFY2(seconds >= 60 && seconds <= 180,
                 qPrintable(QString("%1 lasts %2 s").arg(name).arg(seconds)));
#endif
    }
}

int main(int argc, char** argv) {
    // QPixmap, fonts and icons need a QGuiApplication, so this test builds one instead of using
    // QTEST_GUILESS_MAIN.
    QGuiApplication app(argc, argv);
    ResourcesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "resources_catalogue.moc"
