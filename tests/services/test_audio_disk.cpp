#include "services/AudioDevice.h"
#include "services/SoundEffects.h"
#include "services/modMusic.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

// Runs with SDL's "disk" audio driver, which writes the mixed output to a
// file: the test reads back what a listener would have heard.
class AudioDiskTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString output;

    qint64 outputSize() { return QFileInfo(output).size(); }

    // True when the output from `offset` on holds an audible sample.
    bool heardSince(qint64 offset) {
        QFile raw(output);
        if (!raw.open(QIODevice::ReadOnly) || !raw.seek(offset & ~qint64(1))) return false;
        const QByteArray bytes = raw.readAll();
        const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / 2; ++i)
            if (samples[i] > 1000 || samples[i] < -1000) return true;
        return false;
    }

  private slots:
    void initTestCase() {
        output = dir.filePath("out.raw");
        qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    }

    void missingAndBrokenSoundsPlayNothing() {
        PlaySoundEffect(999); // no such resource
        PlaySoundEffect(102); // a WAVE header cut short
        QVERIFY(AudioDeviceReady());
        QTest::qWait(300);
        QVERIFY(outputSize() > 0);
        QVERIFY(!heardSince(0));
    }

    void effectIsHeard() {
        const qint64 start = outputSize();
        PlaySoundEffect(101);
        QTRY_VERIFY_WITH_TIMEOUT(heardSince(start), 5000);
    }

    void musicIsHeardOnTheSameDevice() {
        QTest::qWait(600); // the 0.4 s effect is over: silence again
        const qint64 quiet = outputSize();
        QTest::qWait(200);
        QVERIFY(!heardSince(quiet));
        const qint64 start = outputSize();
        QCOMPARE(MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo"), QString("Success"));
        QCOMPARE(MciPlay("MusicFile", "", ""), QString("Success"));
        QTRY_VERIFY_WITH_TIMEOUT(heardSince(start), 5000);
        MciStop("MusicFile");
        MciClose("MusicFile");
    }

    void silentAfterDeviceClosed() {
        CloseAudioDevice();
        PlaySoundEffect(101);
        QVERIFY(!AudioDeviceReady());
        QVERIFY(MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo") != "Success");
    }
};

QTEST_GUILESS_MAIN(AudioDiskTest)
#include "test_audio_disk.moc"
