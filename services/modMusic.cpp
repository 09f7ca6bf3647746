/*
 * Builds text commands and sends them through CurrentMciSender: senders return "Success" or the
 * error text, number queries -1 on failure. MciOpen names an alias that every other call uses;
 * MciGetLength sets frames as time format, and MciGetPosition reads in whatever format the alias
 * last had.
 */
#include "services/modMusic.h"

#include "services/MciSender.h"
#include "services/Numbers.h"

#include <QFileInfo>

#include <limits>

namespace {
// Field lengths for padded commands: open commands fill 255 characters, play and setaudio 128.
constexpr int openField = 255;
constexpr int commandField = 128;
constexpr int replyBuffer = 128;

// Commands placed in a fixed field: filled with blanks or cut at its length.
QString inField(const QString& command, int length) {
    // A 10-character command in a 128 field gets 118 blanks; a longer one is cut at 128.
    return command.leftJustified(length, u' ', true);
}

QString resultText(int code) {
    if (code == 0) return QStringLiteral("Success");
    // Error text is cut to 127 characters, one less than the reply buffer.
    return CurrentMciSender().ErrorString(code).left(replyBuffer - 1);
}

QString send(const QString& command) {
    return resultText(CurrentMciSender().SendString(command, nullptr, 0));
}

// A status command's number: the leading number of the reply, rounded.
qint32 askNumber(const QString& command) {
    QString reply;
    // A failed send gives -1; a reply beyond qint32 is clamped, so 5000000000 gives 2147483647.
    if (CurrentMciSender().SendString(command, &reply, replyBuffer) != 0) return -1;
    const long long value = WholeValue(reply);
    if (value > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(value);
}
} // namespace

QString CommandPathOf(const QString& fileName) {
    // The classic short form of a path fails for a missing file; so does this.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) return QString();
    const QString full = QFileInfo(fileName).absoluteFilePath();
    // The absolute path is quoted only when it holds a blank, so the command's words stay apart.
    return full.contains(u' ') ? u'"' + full + u'"' : full;
}

QString MciOpen(qint32 windowHandle, const QString& alias, const QString& fileName,
                const QString& deviceType) {
    const QString command = QStringLiteral("open ") + CommandPathOf(fileName) +
                            QStringLiteral(" type ") + deviceType + QStringLiteral(" Alias ") +
                            alias + QStringLiteral(" parent ") + QString::number(windowHandle) +
                            QStringLiteral(" Style ") + QStringLiteral("1073741824");
    return send(inField(command, openField));
}

QString MciPlay(const QString& alias, const QString& fromPosition, const QString& toPosition) {
    const QString from = fromPosition.isEmpty() ? QStringLiteral("0") : fromPosition;
    // Empty positions mean the start and the length in frames; asking the length also sets the
    // frames format.
    const QString to = toPosition.isEmpty() ? QString::number(MciGetLength(alias)) : toPosition;
    const QString command = QStringLiteral("play ") + alias + QStringLiteral(" from ") + from +
                            QStringLiteral(" to ") + to;
    return send(inField(command, commandField));
}

QString MciStop(const QString& alias) {
    return send(QStringLiteral("Stop ") + alias);
}

QString MciClose(const QString& alias) {
    return send(QStringLiteral("Close ") + alias);
}

qint32 MciGetLength(const QString& alias) {
    QString ignored;
    CurrentMciSender().SendString(QStringLiteral("set ") + alias +
                                      QStringLiteral(" time format frames"),
                                  &ignored, replyBuffer);
    return askNumber(QStringLiteral("status ") + alias + QStringLiteral(" length"));
}

qint32 MciGetPosition(const QString& alias) {
    return askNumber(QStringLiteral("status ") + alias + QStringLiteral(" position"));
}

bool MciIsFinished(const QString& alias, qint32& length) {
    // A zero length is fetched and written back to the caller's variable, so later calls skip that
    // query; either query failing counts as not finished.
    if (length == 0) length = MciGetLength(alias);
    const qint32 position = MciGetPosition(alias);
    if (length == -1 || position == -1) return false;
    return position >= length;
}

QString MciSetVolume(const QString& alias, const QString& channel, qint32 volume) {
    // Only 0 to 100 is accepted; the channel is matched in any case but sent as given, and the
    // volume goes out times ten, so 75 becomes 750.
    if (volume < 0 || volume > 100) return QStringLiteral("out of volume");
    const QString side = channel.toLower();
    QString command = QStringLiteral("setaudio ") + alias;
    if (side == u"left" || side == u"right") command += u' ' + channel;
    command += QStringLiteral(" Volume to ") + QString::number(volume * 10);
    return send(inField(command, commandField));
}
