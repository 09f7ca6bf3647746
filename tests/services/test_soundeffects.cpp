#include "services/AudioDevice.h"
#include "services/SoundEffects.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

// Runs with SDL's "disk" audio driver, which writes the mixed output to a
// file: the test reads back what a listener would have heard.
class SoundEffectsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString output;

    static bool hasNonSilentSamples(const QByteArray& raw) {
        const auto* samples = reinterpret_cast<const int16_t*>(raw.constData());
        for (qsizetype i = 0; i < raw.size() / 2; ++i)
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
        QFile raw(output);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!hasNonSilentSamples(raw.readAll()));
    }

    void effectIsHeard() {
        PlaySoundEffect(101);
        QTest::qWait(600);
        CloseAudioDevice();
        QFile raw(output);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(hasNonSilentSamples(raw.readAll()));
    }

    void closedDeviceStaysSilentWithoutCrash() {
        PlaySoundEffect(101);
        QVERIFY(!AudioDeviceReady());
    }
};

QTEST_GUILESS_MAIN(SoundEffectsTest)
#include "test_soundeffects.moc"
