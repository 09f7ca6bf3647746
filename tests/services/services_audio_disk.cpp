#include "FixtureSounds.h"
#include "services/AudioDevice.h"
#include "services/SoundEffects.h"
#include "services/modMusic.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstdint>

// Runs with SDL's "disk" audio driver, which writes the mixed output to a
// file: the test reads back what a listener would have heard.
class AudioDiskTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString output;

    qint64 outputSize() { return QFileInfo(output).size(); }

    // The device mixes 44.1 kHz 16-bit stereo: bytes of output per second of sound.
    static constexpr qint64 BytesPerSecond = 44100 * 2 * 2;

    static bool audible(int16_t sample) { return sample > 1000 || sample < -1000; }

    // True when the output from `offset` on holds an audible sample.
    bool heardSince(qint64 offset) {
        QFile raw(output);
        if (!raw.open(QIODevice::ReadOnly) || !raw.seek(offset & ~qint64(1))) return false;
        const QByteArray bytes = raw.readAll();
        const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / 2; ++i)
            if (audible(samples[i])) return true;
        return false;
    }

    // True when the output ends with at least `seconds` of silence. The device writes at its own
    // pace, so a test waits for the output rather than for the clock.
    bool silentTail(double seconds) {
        const qint64 tail = qint64(seconds * BytesPerSecond) & ~qint64(3);
        const qint64 size = outputSize() & ~qint64(3);
        return size >= tail && !heardSince(size - tail);
    }

  private slots:
    void initTestCase() {
        output = dir.filePath("out.raw");
        qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    }

    void missingAndBrokenSoundsPlayNothing() {
        PlaySoundEffect(999, FixtureSound); // no such sound
        PlaySoundEffect(102, FixtureSound); // a WAVE header cut short
        QVERIFY(AudioDeviceReady());
        // A third of a second mixed: anything started above would be in it.
        QTRY_VERIFY_WITH_TIMEOUT(outputSize() >= BytesPerSecond / 3, 10000);
        QVERIFY(!heardSince(0));
    }

    void effectIsHeard() {
        const qint64 start = outputSize();
        PlaySoundEffect(101, FixtureSound);
        QTRY_VERIFY_WITH_TIMEOUT(heardSince(start), 5000);
    }

    // An effect is read from its source once; later plays use the decoded copy, also for a
    // sound that could not be read.
    void sourceIsReadOncePerEffect() {
        QList<int> asked;
        const SoundSource counting = [&asked](int id) {
            asked << id;
            return FixtureSound(id);
        };
        for (int round = 0; round < 3; ++round)
            for (int id : {101, 102, 103})
                PlaySoundEffect(id, counting);
        QCOMPARE(asked, QList<int>{103}); // 101 and 102 were read by the cases above
    }

    void musicIsHeardOnTheSameDevice() {
        // The 0.4 s effect is over: a fifth of a second of silence again.
        QTRY_VERIFY_WITH_TIMEOUT(silentTail(0.2), 10000);
        const qint64 start = outputSize();
        QCOMPARE(MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo"), QString("Success"));
        QCOMPARE(MciPlay("MusicFile", "", ""), QString("Success"));
        QTRY_VERIFY_WITH_TIMEOUT(heardSince(start), 5000);
        MciStop("MusicFile");
        MciClose("MusicFile");
    }

    // After a silence the device rests; the next effect opens it again and is heard (the disk
    // driver starts its file afresh on opening).
    void effectIsHeardAfterARest() {
        AudioDeviceOptions options;
        options.silenceDelay = std::chrono::milliseconds(100);
        ConfigureAudioDevice(options);
        PlaySoundEffect(999, FixtureSound); // no sound, but the shorter delay counts from here
        QTRY_VERIFY_WITH_TIMEOUT(!AudioDeviceIsOpen(), 10000);
        PlaySoundEffect(101, FixtureSound);
        QVERIFY(AudioDeviceIsOpen());
        QTRY_VERIFY_WITH_TIMEOUT(heardSince(0), 5000);
    }

    void silentAfterDeviceClosed() {
        CloseAudioDevice();
        PlaySoundEffect(101, FixtureSound);
        QVERIFY(!AudioDeviceReady());
        QVERIFY(MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo") != "Success");
    }
};

QTEST_GUILESS_MAIN(AudioDiskTest)
#include "services_audio_disk.moc"
