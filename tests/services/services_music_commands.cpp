/*
 * Checks the command strings the music module builds by installing a RecordingSender through
 * SetMciSender. Every SendString call is logged with its reply length and answered from a script
 * set by each test. Open commands are padded with blanks to 255 characters, while play and
 * setaudio commands are padded or cut to 128; stop and close go out as built. Status replies are
 * read as numbers rounded half to even, with -1 on a failing code, and any nonzero code turns the
 * result into ErrorString's text instead of "Success". init installs the recorder afresh for each
 * test, and cleanup removes it.
 */
#include "services/MciSender.h"
#include "services/modMusic.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <utility>

// Records every command and answers from a script: status commands reply
// with the scripted text, any command may be made to fail with a code.
struct RecordingSender : MciSender {
    // One logged call: the command text and the reply length the caller offered, which is 0 when
    // no reply is wanted.
    struct Sent {
        QString command;
        int replyLength;
    };
    QList<Sent> sent;
    // Script for replies, giving the code and reply text for a command; when it is empty, every
    // command succeeds with no text.
    std::function<std::pair<int, QString>(const QString&)> answer;

    int SendString(const QString& command, QString* reply, int replyLength) override {
        sent.append({command, replyLength});
        const auto [code, text] = answer ? answer(command) : std::pair<int, QString>{0, {}};
        // Keeps at most replyLength - 1 characters, so a 128 offer gets 127 of a longer reply, and
        // it writes nothing when the caller offers no room.
        if (reply && replyLength > 0) *reply = text.left(replyLength - 1);
        return code;
    }
    // The text carries the code, so a test can see that the code reached the result, as in "error
    // 263".
    QString ErrorString(int code) override { return QStringLiteral("error %1").arg(code); }

    QStringList commands() const {
        QStringList list;
        for (const auto& s : sent)
            list.append(s.command);
        return list;
    }
};

// Answers status commands with fixed numbers, as an open song would.
static std::function<std::pair<int, QString>(const QString&)> song(QString length,
                                                                   QString position) {
    // Matches on the last word only, so "status MusicFile length" gets the length, and any other
    // command succeeds with no text.
    return [=](const QString& command) -> std::pair<int, QString> {
        if (command.endsWith(" length")) return {0, length};
        if (command.endsWith(" position")) return {0, position};
        return {0, {}};
    };
}

// Appends blanks up to the fixed field width that the module pads commands to, for example 255 for
// open.
static QString padded(const QString& text, int length) {
    return text + QString(length - text.size(), ' ');
}

class MusicCommandsTest : public QObject {
    Q_OBJECT
    RecordingSender sender;

  private slots:
    // Each test starts with an empty log and no script, so every command succeeds.
    void init() {
        sender.sent.clear();
        sender.answer = nullptr;
        SetMciSender(&sender);
    }
    void cleanup() { SetMciSender(nullptr); }

    void openSendsFullPathInFieldOf255() {
        QTemporaryDir dir;
        const QString plain = dir.filePath("tess0.mp3");
        const QString blanks = dir.filePath("my song.mp3");
        // Both files must exist, because the expected commands carry their full paths.
        for (const QString& f : {plain, blanks}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(MciOpen(4242, "MusicFile", plain, "MPEGVideo"), QString("Success"));
        QCOMPARE(MciOpen(0, "MusicFile", blanks, "MPEGVideo"), QString("Success"));
        MciOpen(7, "MusicFile", dir.filePath("missing.mp3"), "MPEGVideo");
        QCOMPARE(sender.sent.size(), 3);
        QCOMPARE(
            sender.sent[0].command,
            padded("open " + plain + " type MPEGVideo Alias MusicFile parent 4242 Style 1073741824",
                   255));
        // A path that holds a blank is sent in double quotes, while a plain path is sent bare.
        QCOMPARE(sender.sent[1].command,
                 padded("open \"" + blanks +
                            "\" type MPEGVideo Alias MusicFile parent 0 Style 1073741824",
                        255));
        // A missing file has no path to send, as the short form fails for it.
        QCOMPARE(sender.sent[2].command,
                 padded("open  type MPEGVideo Alias MusicFile parent 7 Style 1073741824", 255));
        // Open offers no reply field.
        for (const auto& s : sender.sent)
            QCOMPARE(s.replyLength, 0);
    }

    void overlongCommandIsCut() {
        const QString alias(300, 'a');
        MciPlay(alias, "1", "2");
        // The 300-character alias makes the command longer than the 128 field, so it is cut there
        // and the from and to parts are lost.
        QCOMPARE(sender.sent.last().command, ("play " + alias).left(128));
    }

    void plainCommandsAsBuilt() {
        QCOMPARE(MciStop("MusicFile"), QString("Success"));
        QCOMPARE(MciClose("MusicFile"), QString("Success"));
        // Stop and Close go out without padding.
        QCOMPARE(sender.commands(), (QStringList{"Stop MusicFile", "Close MusicFile"}));
    }

    void failureGivesErrorText() {
        sender.answer = [](const QString&) { return std::pair<int, QString>{263, {}}; };
        // Any nonzero code, for any command, becomes ErrorString's text in place of "Success".
        QCOMPARE(MciStop("MusicFile"), QString("error 263"));
        QCOMPARE(MciPlay("MusicFile", "0", "10"), QString("error 263"));
    }

    void playWithPositions() {
        QCOMPARE(MciPlay("MusicFile", "100", "900"), QString("Success"));
        // With both positions given, play is sent at once, padded to 128, and asks for no reply.
        QCOMPARE(sender.commands(), QStringList{padded("play MusicFile from 100 to 900", 128)});
        QCOMPARE(sender.sent[0].replyLength, 0);
    }

    void playWithEmptyPositionsAsksLengthFirst() {
        sender.answer = song("5000", "0");
        MciPlay("MusicFile", "", "");
        // Empty from and to positions make play set the frame format and ask the length first,
        // then play from 0 to that length; with the scripted 5000 the command is "play MusicFile
        // from 0 to 5000".
        QCOMPARE(sender.commands(),
                 (QStringList{"set MusicFile time format frames", "status MusicFile length",
                              padded("play MusicFile from 0 to 5000", 128)}));
        // Only the two queries offer a 128-character reply field.
        QCOMPARE(sender.sent[0].replyLength, 128);
        QCOMPARE(sender.sent[1].replyLength, 128);
    }

    void playWithFailedLengthSendsMinusOne() {
        sender.answer = [](const QString& c) {
            return std::pair<int, QString>{c.startsWith("status") ? 263 : 0, {}};
        };
        MciPlay("MusicFile", "", "");
        // A failed length query yields -1, which is sent unchanged as the end position.
        QCOMPARE(sender.commands().last(), padded("play MusicFile from 0 to -1", 128));
    }

    void statusReplies_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "1234" << 0 << 1234;
        // A reply with no leading number reads as 0.
        QTest::newRow("no number") << "stopped" << 0 << 0;
        // 12496.5 rounds half to even, giving 12496 rather than 12497.
        QTest::newRow("half to even") << "12496.5" << 0 << 12496;
        // A failing code gives -1 even though the reply holds a number.
        QTest::newRow("failure") << "1234" << 263 << -1;
    }
    void statusReplies() {
        QFETCH(QString, reply);
        QFETCH(int, code);
        QFETCH(int, value);
        sender.answer = [&](const QString&) { return std::pair<int, QString>{code, reply}; };
        QCOMPARE(MciGetLength("MusicFile"), value);
        QCOMPARE(MciGetPosition("MusicFile"), value);
        // The frame format is set once, before the length query, and the position query follows
        // without it.
        QCOMPARE(sender.commands(),
                 (QStringList{"set MusicFile time format frames", "status MusicFile length",
                              "status MusicFile position"}));
    }

    void isFinished_data() {
        QTest::addColumn<int>("lengthIn");
        QTest::addColumn<QString>("statusLength");
        QTest::addColumn<QString>("statusPosition");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("lengthOut");
        // A song is finished when its position is at or past the length; the length passed in is
        // used unless it is 0.
        QTest::newRow("before end") << 5000 << ""
                                    << "4999" << false << 5000;
        QTest::newRow("at end") << 5000 << ""
                                << "5000" << true << 5000;
        QTest::newRow("past end") << 5000 << ""
                                  << "5001" << true << 5000;
        // When 0 is passed, the length is asked for and written back, here 3000, so position 3000
        // then counts as finished.
        QTest::newRow("length asked when 0") << 0 << "3000"
                                             << "3000" << true << 3000;
    }
    void isFinished() {
        QFETCH(int, lengthIn);
        QFETCH(QString, statusLength);
        QFETCH(QString, statusPosition);
        QFETCH(bool, finished);
        QFETCH(int, lengthOut);
        sender.answer = song(statusLength, statusPosition);
        qint32 length = lengthIn;
        QCOMPARE(MciIsFinished("MusicFile", length), finished);
        QCOMPARE(length, lengthOut);
        // The length is asked for only when 0 is passed.
        QCOMPARE(sender.commands().contains("status MusicFile length"), lengthIn == 0);
    }

    void isFinishedOnAliasNotOpen() {
        sender.answer = [](const QString& c) {
            return std::pair<int, QString>{c.startsWith("status") ? 263 : 0, {}};
        };
        qint32 length = 0;
        // When status fails, the song is not finished and the length comes back as -1.
        QVERIFY(!MciIsFinished("MusicFile", length));
        QCOMPARE(length, -1);
    }

    void volume_data() {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("command"); // empty: nothing sent
        // A volume from 0 to 100 is sent multiplied by ten, so 75 goes out as 750.
        QTest::newRow("full") << "all" << 100 << "setaudio MusicFile Volume to 1000";
        QTest::newRow("silent") << "all" << 0 << "setaudio MusicFile Volume to 0";
        QTest::newRow("knob default") << "all" << 75 << "setaudio MusicFile Volume to 750";
        // Both "all" and an empty channel leave the channel word out; any other channel is sent in
        // the case it was given.
        QTest::newRow("empty channel") << "" << 50 << "setaudio MusicFile Volume to 500";
        QTest::newRow("Left kept") << "Left" << 40 << "setaudio MusicFile Left Volume to 400";
        QTest::newRow("RIGHT kept") << "RIGHT" << 1 << "setaudio MusicFile RIGHT Volume to 10";
        // Outside 0 to 100, nothing is sent and the result is "out of volume".
        QTest::newRow("too loud") << "all" << 101 << "";
        QTest::newRow("below zero") << "left" << -1 << "";
    }
    void volume() {
        QFETCH(QString, channel);
        QFETCH(int, volume);
        QFETCH(QString, command);
        const QString result = MciSetVolume("MusicFile", channel, volume);
        if (command.isEmpty()) {
            QCOMPARE(result, QString("out of volume"));
            QVERIFY(sender.sent.isEmpty());
        } else {
            QCOMPARE(result, QString("Success"));
            QCOMPARE(sender.commands(), QStringList{padded(command, 128)});
            QCOMPARE(sender.sent[0].replyLength, 0);
        }
    }
};

QTEST_GUILESS_MAIN(MusicCommandsTest)
#include "services_music_commands.moc"
