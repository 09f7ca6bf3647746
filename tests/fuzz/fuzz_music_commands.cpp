// The music command interpreter fed command strings, one a line, on SDL's
// dummy audio device, after a real song was opened as "song". Commands run in
// a scratch folder that holds only a copy of that song, and lines naming a
// path with a folder are left out, so fuzzing never opens files of the machine.
// A line's first byte sets the reply buffer's length.
//
// Loading a song is slow, so one interpreter serves input after input; it is
// made anew only after an input opened or closed a song, and the song is
// stopped and set to full volume between inputs.
#include "FuzzCheck.h"
#include "services/MciInterpreter.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
constexpr int MaxCommands = 24;

bool Prepared() {
    static QTemporaryDir* folder = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto* dir = new QTemporaryDir;
        FUZZ_CHECK(dir->isValid());
        FUZZ_CHECK(QFile::copy(QStringLiteral(FUZZ_FIXTURES "/song.mp3"),
                               dir->filePath(QStringLiteral("song.mp3"))));
        FUZZ_CHECK(QDir::setCurrent(dir->path()));
        return dir;
    }();
    return folder != nullptr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_CHECK(Prepared());
    static std::unique_ptr<MciInterpreter> mci;
    auto fresh = [] {
        mci.reset();
        mci = std::make_unique<MciInterpreter>();
        FUZZ_CHECK(mci->SendString(QStringLiteral("open song.mp3 type MPEGVideo alias song"),
                                   nullptr, 0) == MciInterpreter::Ok);
    };
    if (!mci) fresh();

    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(u'\n');
    bool songsChanged = false;
    int sent = 0;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.contains(u'/') || line.contains(u'\\')) continue;
        if (++sent > MaxCommands) break;
        const int replyLength = line.at(0).unicode() % 200;
        const QString command = line.mid(1);
        QString reply;
        const int code = mci->SendString(command, &reply, replyLength);
        FUZZ_CHECK(reply.size() < std::max(replyLength, 1));
        FUZZ_CHECK(!mci->ErrorString(code).isEmpty());
        const QString verb = SplitMciWords(command).value(0).toLower();
        if (code == MciInterpreter::Ok && (verb == u"open" || verb == u"close"))
            songsChanged = true;
    }
    if (songsChanged) {
        fresh();
    } else {
        mci->SendString(QStringLiteral("stop song"), nullptr, 0);
        mci->SendString(QStringLiteral("setaudio song volume to 1000"), nullptr, 0);
    }
    return 0;
}
