/*
 * Checks that the sound libraries load only when every named library and each needed function is
 * found, and that after a failed load each sound and music call answers without sound. The first
 * case feeds lists of library names to LoadSdlMixerLibrary and checks that the function pointers
 * follow its result; the second points the device at a library that does not exist, then plays,
 * opens and closes.
 */
#include "FixtureSounds.h"
#include "services/AudioDevice.h"
#include "services/SdlMixerLibrary.h"
#include "services/SoundEffects.h"
#include "services/modMusic.h"

#include <QtTest>

#include <string>
#include <vector>

// A machine without the sound libraries, or with only some of them: the
// game stays silent and goes on.
class AudioNoLibraryTest : public QObject {
    Q_OBJECT
  private slots:
    // Only the row built from DefaultSdlMixerLibraries should load; SDL alone, or a missing file
    // anywhere in the list, fails.
    void loadingNeedsEveryLibraryAndFunction_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("loads");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("missing file") << QStringList{"libno-such-sound.so.0"} << false;
        QTest::newRow("SDL without the mixer") << QStringList{"libSDL2-2.0.so.0"} << false;
        QTest::newRow("mixer, then a missing one")
            << QStringList{"libSDL2_mixer-2.0.so.0", "libno-such-sound.so.0"} << false;
        QStringList installed;
        for (const auto& name : DefaultSdlMixerLibraries())
            installed << QString::fromStdString(name);
        QTest::newRow("as installed") << installed << true;
    }
    void loadingNeedsEveryLibraryAndFunction() {
        QFETCH(QStringList, names);
        QFETCH(bool, loads);
        std::vector<std::string> libraries;
        for (const auto& name : names)
            libraries.push_back(name.toStdString());
        SdlMixerLibrary library;
        QCOMPARE(LoadSdlMixerLibrary(libraries, library), loads);
        // A failed load leaves both the mixer's and SDL's pointers null, and a successful one
        // fills both.
        QCOMPARE(library.Mix_PlayChannel != nullptr, loads);
        QCOMPARE(library.SDL_InitSubSystem != nullptr, loads);
    }

    void everythingAnswersWithoutSound() {
        AudioDeviceOptions options;
        options.libraries = {"libno-such-sound.so.0"};
        ConfigureAudioDevice(options);
        PlaySoundEffect(101, FixtureSound);
        QVERIFY(!AudioDeviceReady());
        QVERIFY(!AudioDeviceIsOpen());
        const QString opened = MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo");
        QVERIFY(opened != "Success");
        QVERIFY(!opened.isEmpty());
        QVERIFY(MciPlay("MusicFile", "", "") != "Success");
        QVERIFY(MciSetVolume("MusicFile", "all", 50) != "Success");
        CloseAudioDevice();
    }
};

QTEST_GUILESS_MAIN(AudioNoLibraryTest)
#include "services_audio_nolibrary.moc"
