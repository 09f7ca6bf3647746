#include "FixtureSounds.h"
#include "services/AudioDevice.h"
#include "services/SoundEffects.h"
#include "services/modMusic.h"

#include <QElapsedTimer>
#include <QtTest>

#include <chrono>

// The audio device rests after a silence and opens again for the next sound,
// on SDL's "dummy" driver, which plays in real time without a sound card.
// The silence delay is shortened so the tests need not wait seconds.
class AudioRestTest : public QObject {
    Q_OBJECT
    static constexpr int SilenceMs = 150;
    static constexpr int ToneMs = 400; // tone.wav

    static bool effectPlaying() { return AudioLibrary().Mix_Playing(SoundEffectChannel) > 0; }

  private slots:
    void initTestCase() {
        AudioDeviceOptions options;
        options.silenceDelay = std::chrono::milliseconds(SilenceMs);
        ConfigureAudioDevice(options);
    }

    void deviceRestsAfterAnEffectAndOpensForTheNext() {
        for (int round = 0; round < 2; ++round) {
            QElapsedTimer clock;
            clock.start();
            PlaySoundEffect(101, FixtureSound);
            QVERIFY(AudioDeviceIsOpen());
            QVERIFY(effectPlaying());
            // Open for as long as the tone lasts, closed once the silence after it is long
            // enough (a slow machine plays the tone longer, never shorter).
            while (AudioDeviceIsOpen()) {
                QVERIFY2(clock.elapsed() < 10000, "the device never rested");
                const bool playing = effectPlaying();
                QTest::qWait(5);
                if (playing) QVERIFY(AudioDeviceIsOpen());
            }
            QVERIFY(clock.elapsed() >= ToneMs + SilenceMs);
        }
    }

    void playingSongKeepsTheDeviceOpen() {
        QCOMPARE(MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo"), QString("Success"));
        QCOMPARE(MciPlay("MusicFile", "", ""), QString("Success"));
        // Many silence delays into the 2 s song the device still plays it.
        QTRY_VERIFY_WITH_TIMEOUT(MciGetPosition("MusicFile") > 1000, 5000);
        QVERIFY(AudioDeviceIsOpen());
        // At its end the silence begins.
        QTRY_VERIFY_WITH_TIMEOUT(!AudioDeviceIsOpen(), 10000);
        qint32 length = 0;
        QVERIFY(MciIsFinished("MusicFile", length));
        QCOMPARE(MciClose("MusicFile"), QString("Success"));
    }

    // What the music player was told outlasts the rest: the open song, its
    // length, where it was stopped; play goes on from there.
    void songStateSurvivesARest() {
        QCOMPARE(MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo"), QString("Success"));
        const qint32 length = MciGetLength("MusicFile");
        QCOMPARE(MciSetVolume("MusicFile", "all", 50), QString("Success"));
        QCOMPARE(MciPlay("MusicFile", "0", "600"), QString("Success"));
        QTRY_COMPARE_WITH_TIMEOUT(MciGetPosition("MusicFile"), 600, 5000);

        QTRY_VERIFY_WITH_TIMEOUT(!AudioDeviceIsOpen(), 5000);
        QCOMPARE(MciGetLength("MusicFile"), length);
        QCOMPARE(MciGetPosition("MusicFile"), 600);
        qint32 asked = 0;
        QVERIFY(!MciIsFinished("MusicFile", asked));
        QCOMPARE(MciSetVolume("MusicFile", "all", 80), QString("Success"));

        QCOMPARE(MciPlay("MusicFile", "", ""), QString("Success"));
        QVERIFY(AudioDeviceIsOpen());
        QTRY_VERIFY_WITH_TIMEOUT(MciGetPosition("MusicFile") > 700, 5000);
        QVERIFY(MciGetPosition("MusicFile") < length);
        QCOMPARE(MciStop("MusicFile"), QString("Success"));
        QCOMPARE(MciClose("MusicFile"), QString("Success"));
        // The alias is free again after a rest too.
        QTRY_VERIFY_WITH_TIMEOUT(!AudioDeviceIsOpen(), 5000);
        QVERIFY(MciPlay("MusicFile", "", "") != "Success");
        QCOMPARE(MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo"), QString("Success"));
        QCOMPARE(MciClose("MusicFile"), QString("Success"));
    }
};

QTEST_GUILESS_MAIN(AudioRestTest)
#include "services_audio_rest.moc"
