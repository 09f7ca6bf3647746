#include "services/MciInterpreter.h"
#include "services/modMusic.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <SDL_mixer.h>

// Real playback through SDL_mixer on SDL's "dummy" audio driver, which
// consumes the stream in real time without a sound card.
class MusicPlaybackTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString songPath; // 2 s sine, in a folder whose name holds a blank

    int send(MciSender& mci, const QString& command, QString* reply = nullptr) {
        QString ignored;
        return mci.SendString(command, reply ? reply : &ignored, 128);
    }

  private slots:
    void initTestCase() {
        QVERIFY(QDir(dir.path()).mkdir("My Music"));
        songPath = dir.filePath("My Music/tess0.mp3");
        QVERIFY(QFile::copy(FIXTURES "/song.mp3", songPath));
    }

    void songPlaysToItsEnd() {
        QCOMPARE(MciOpen(0, "MusicFile", songPath, "MPEGVideo"), QString("Success"));
        const qint32 length = MciGetLength("MusicFile");
        QVERIFY2(length > 1900 && length < 2200, qPrintable(QString::number(length)));
        QCOMPARE(MciSetVolume("MusicFile", "all", 100), QString("Success"));
        QCOMPARE(MciPlay("MusicFile", "", ""), QString("Success"));

        qint32 asked = 0;
        QVERIFY(!MciIsFinished("MusicFile", asked));
        QCOMPARE(asked, length);
        QTRY_VERIFY_WITH_TIMEOUT(MciGetPosition("MusicFile") > 300, 3000);
        const qint32 early = MciGetPosition("MusicFile");
        QTRY_VERIFY_WITH_TIMEOUT(MciGetPosition("MusicFile") > early, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                qint32 l = 0;
                return MciIsFinished("MusicFile", l);
            }(),
            5000);
        QCOMPARE(MciGetPosition("MusicFile"), length);

        QCOMPARE(MciStop("MusicFile"), QString("Success"));
        QCOMPARE(MciClose("MusicFile"), QString("Success"));
        QVERIFY(MciClose("MusicFile") != "Success");
        qint32 gone = 0;
        QVERIFY(!MciIsFinished("MusicFile", gone));
        QCOMPARE(gone, -1);
    }

    void stopKeepsPositionAndPlayFromSeeks() {
        QCOMPARE(MciOpen(0, "MusicFile", songPath, "MPEGVideo"), QString("Success"));
        QCOMPARE(MciPlay("MusicFile", "1000", ""), QString("Success"));
        QTRY_VERIFY_WITH_TIMEOUT(MciGetPosition("MusicFile") > 1100, 3000);
        MciStop("MusicFile");
        const qint32 stopped = MciGetPosition("MusicFile");
        QVERIFY(stopped >= 1100);
        QVERIFY(!Mix_PlayingMusic());
        // Nothing moves it on afterwards (a slow machine can only make this wait shorter).
        QTest::qWait(200);
        QCOMPARE(MciGetPosition("MusicFile"), stopped);
        qint32 length = 0;
        QVERIFY(!MciIsFinished("MusicFile", length));
        MciClose("MusicFile");
    }

    // A range that ends before the song stops on time and play goes on
    // from there; at the song's end a new play starts from the beginning.
    void playRangeStopsAtItsEnd() {
        QCOMPARE(MciOpen(0, "MusicFile", songPath, "MPEGVideo"), QString("Success"));
        QCOMPARE(MciPlay("MusicFile", "0", "500"), QString("Success"));
        // The stream halts by itself: nobody asks for the position meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!Mix_PlayingMusic(), 5000);
        QCOMPARE(MciGetPosition("MusicFile"), 500);
        // Nothing moves it on afterwards (a slow machine can only make this wait shorter).
        QTest::qWait(200);
        QCOMPARE(MciGetPosition("MusicFile"), 500);

        MciInterpreter& mci = static_cast<MciInterpreter&>(CurrentMciSender());
        QCOMPARE(send(mci, "play MusicFile to 900"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(MciGetPosition("MusicFile") > 600, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(MciGetPosition("MusicFile"), 900, 3000);
        MciClose("MusicFile");
    }

    // The command language: keywords in any case, trailing blanks, quoted
    // paths, aliases in any case, and errors as codes with texts.
    void interpreterGrammar() {
        MciInterpreter mci;
        QString quoted = "OPEN \"" + songPath + "\" TYPE mpegvideo ALIAS Song";
        QCOMPARE(send(mci, quoted + "      "), 0);
        QCOMPARE(send(mci, quoted), int(MciInterpreter::AliasInUse));
        QString reply;
        QCOMPARE(send(mci, "Set SONG Time Format Frames   "), 0);
        QCOMPARE(send(mci, "STATUS song LENGTH", &reply), 0);
        QVERIFY(reply.toInt() > 1900);
        QCOMPARE(send(mci, "status song position", &reply), 0);
        QCOMPARE(reply, QString("0"));
        QCOMPARE(send(mci, "SetAudio song LEFT volume TO 250"), 0);
        QCOMPARE(send(mci, "setaudio song volume to 1001"), int(MciInterpreter::OutOfRange));
        QCOMPARE(send(mci, "setaudio song volume to loud"), int(MciInterpreter::BadNumber));
        QCOMPARE(send(mci, "play song from 0 to -1"), int(MciInterpreter::OutOfRange));
        QCOMPARE(send(mci, "play song from 0 to 999999"), int(MciInterpreter::OutOfRange));
        QCOMPARE(send(mci, "status song mode"), int(MciInterpreter::UnknownCommand));
        QCOMPARE(send(mci, "status other length"), int(MciInterpreter::NotOpen));
        QCOMPARE(send(mci, "rewind song"), int(MciInterpreter::UnknownCommand));
        QCOMPARE(send(mci, "close SONG"), 0);
        QCOMPARE(send(mci, "stop song"), int(MciInterpreter::NotOpen));

        // The command the music module sends for a missing file.
        QCOMPARE(send(mci, "open  type MPEGVideo Alias MusicFile parent 0 Style 1073741824"),
                 int(MciInterpreter::NoFile));
        QCOMPARE(send(mci, "open " + dir.filePath("none.mp3") + " type MPEGVideo alias x"),
                 int(MciInterpreter::NotPlayable));
        QCOMPARE(send(mci, "open " + QString(FIXTURES "/song.mp3") + " type waveaudio alias x"),
                 int(MciInterpreter::UnsupportedType));
        QVERIFY(!mci.ErrorString(MciInterpreter::NotPlayable).isEmpty());
    }

    void textThatIsNotAPlayableSong() {
        const QString text = dir.filePath("notes.mp3");
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a song\n");
        f.close();
        const QString result = MciOpen(0, "MusicFile", text, "MPEGVideo");
        QVERIFY(result != "Success");
        QCOMPARE(MciGetLength("MusicFile"), -1);
    }
};

QTEST_GUILESS_MAIN(MusicPlaybackTest)
#include "services_music_playback.moc"
