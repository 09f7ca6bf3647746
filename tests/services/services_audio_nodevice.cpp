#include "FixtureSounds.h"
#include "services/AudioDevice.h"
#include "services/SoundEffects.h"
#include "services/modMusic.h"

#include <QtTest>

// A machine without a sound device (SDL is pointed at a driver that does
// not exist): every sound stays silent and the callers go on.
class AudioNoDeviceTest : public QObject {
    Q_OBJECT
  private slots:
    void everythingAnswersWithoutSound() {
        PlaySoundEffect(101, FixtureSound);
        QVERIFY(!AudioDeviceReady());
        const QString opened = MciOpen(0, "MusicFile", FIXTURES "/song.mp3", "MPEGVideo");
        QVERIFY(opened != "Success");
        QVERIFY(!opened.isEmpty());
        QVERIFY(MciPlay("MusicFile", "", "") != "Success");
        qint32 length = 0;
        QVERIFY(!MciIsFinished("MusicFile", length));
        QCOMPARE(length, -1);
        QVERIFY(MciSetVolume("MusicFile", "all", 50) != "Success");
        QVERIFY(MciClose("MusicFile") != "Success");
    }
};

QTEST_GUILESS_MAIN(AudioNoDeviceTest)
#include "services_audio_nodevice.moc"
