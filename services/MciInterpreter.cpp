/*
 * Interprets MCI-style command strings that open, play, stop, query and close songs through
 * SDL_mixer on the shared audio device. SendString splits a command into words and dispatches on
 * its verb; songs are kept in songs_ under a lower-cased alias, and playing_ names the single one
 * currently streaming. Positions are settled lazily by position(), which also ends a song whose
 * play range has run out; endTimer_ calls it when such an end is due. A closing hook frees the
 * streams when the device rests, after which play reloads them from their files, and frees
 * everything when the device closes for good.
 */
#include "services/MciInterpreter.h"

#include "services/AudioDevice.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <memory>

namespace {
// Keywords match in any letter case, so "PLAY" and "play" are the same verb.
bool is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// A number of a command: decimal digits, optionally signed.
bool number(const QString& word, qint64& value) {
    // Only a base-10 integer with an optional sign is accepted; an empty or non-numeric word
    // fails, and callers answer BadNumber.
    bool ok = false;
    value = word.toLongLong(&ok, 10);
    return ok;
}

// Created on the first CurrentMciSender call that finds no substitute, and kept from then on.
std::unique_ptr<MciInterpreter>& ownInterpreter() {
    static std::unique_ptr<MciInterpreter> interpreter;
    return interpreter;
}

MciSender*& substitute() {
    static MciSender* sender = nullptr;
    return sender;
}
} // namespace

MciSender& CurrentMciSender() {
    // A substitute set through SetMciSender wins; setting nullptr falls back to the interpreter
    // owned here.
    if (substitute()) return *substitute();
    if (!ownInterpreter()) ownInterpreter() = std::make_unique<MciInterpreter>();
    return *ownInterpreter();
}

void SetMciSender(MciSender* sender) {
    substitute() = sender;
}

// Quotes toggle quoting and are dropped, and blanks inside quotes stay in the word: `open "my
// song.mp3" alias a` gives open, my song.mp3, alias, a. A pair of quotes with nothing between them
// still yields an empty word.
QStringList SplitMciWords(const QString& command) {
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (QChar c : command) {
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == u' ' || c == u'\t') && !quoted) {
            if (inWord) words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.append(word);
    return words;
}

MciInterpreter::MciInterpreter() {
    // The hook stays registered for the interpreter's life and is removed in its destructor.
    hook_ = OnAudioDeviceClosing([this](AudioDeviceClosing why) {
        if (why == AudioDeviceClosing::ForGood)
            releaseAll();
        else
            releaseStreams();
    });
    endTimer_.setSingleShot(true);
    endTimer_.setTimerType(Qt::PreciseTimer);
    // Fires once a play range's end is due; position() halts and settles the song if the end is
    // reached, otherwise the timer restarts for the remaining time, at least 10 ms, e.g. toMs 5000
    // at 4980 waits 20 ms.
    QObject::connect(&endTimer_, &QTimer::timeout, [this] {
        auto found = songs_.find(playing_);
        if (found == songs_.end()) return;
        Song& song = found->second;
        const qint64 at = position(song, found->first);
        // The decoder may lag the clock a little: look again when due.
        if (song.state == State::Playing)
            endTimer_.start(int(std::max<qint64>(10, song.toMs - at)));
    });
}

MciInterpreter::~MciInterpreter() {
    RemoveAudioDeviceHook(hook_);
    // The mixer is called only while the device is open; a resting device already had every stream
    // freed by the hook.
    if (AudioDeviceIsOpen()) releaseAll();
}

// Frees every song and forgets its alias, so each must be opened again before use.
void MciInterpreter::releaseAll() {
    endTimer_.stop();
    if (!playing_.isEmpty()) AudioLibrary().Mix_HaltMusic();
    for (auto& [alias, song] : songs_)
        if (song.music) AudioLibrary().Mix_FreeMusic(song.music);
    songs_.clear();
    playing_.clear();
}

// The device rests only once no song plays: a song whose play has run out
// meanwhile is settled at its end, then every stream goes with the device.
void MciInterpreter::releaseStreams() {
    // Songs keep their alias, length, volumes and settled position; only the stream goes, and a
    // null music makes play() load the file again.
    for (auto& [alias, song] : songs_) {
        if (song.state == State::Playing) position(song, alias);
        if (song.music) AudioLibrary().Mix_FreeMusic(song.music);
        song.music = nullptr;
    }
    playing_.clear();
    endTimer_.stop();
}

QString MciInterpreter::ErrorString(int code) {
    switch (code) {
    case Ok:
        return QStringLiteral("The command succeeded.");
    case UnknownCommand:
        return QStringLiteral("The command is not understood.");
    case NotOpen:
        return QStringLiteral("No song is open under that alias.");
    case NoFile:
        return QStringLiteral("The command names no file.");
    case NotPlayable:
        return QStringLiteral("The file cannot be found or is not a playable song.");
    case NoDevice:
        return QStringLiteral("No sound device is available.");
    case UnsupportedType:
        return QStringLiteral("That device type is not supported.");
    case BadNumber:
        return QStringLiteral("A number in the command is not valid.");
    case OutOfRange:
        return QStringLiteral("A position lies outside the song.");
    case AliasInUse:
        return QStringLiteral("The alias is already in use.");
    case MissingParameter:
        return QStringLiteral("The command is missing a parameter.");
    default:
        return QStringLiteral("Unknown error.");
    }
}

// Returns one of the result codes; a reply is written only on Ok, cut to replyLength - 1
// characters, e.g. replyLength 4 turns "12345" into "123".
int MciInterpreter::SendString(const QString& command, QString* reply, int replyLength) {
    const QStringList words = SplitMciWords(command);
    if (words.isEmpty()) return UnknownCommand;
    const QString& verb = words[0];
    // Open is handled before any alias check because it creates the alias.
    if (is(verb, "open")) return open(words.mid(1));
    if (words.size() < 2) return MissingParameter;

    const QString alias = words[1].toLower();
    const QStringList rest = words.mid(2);
    if (is(verb, "close")) return close(alias);
    auto found = songs_.find(alias);
    if (found == songs_.end()) {
        // An unknown alias gives NotOpen for a verb that is understood, and UnknownCommand
        // otherwise.
        const bool known = is(verb, "play") || is(verb, "stop") || is(verb, "status") ||
                           is(verb, "set") || is(verb, "setaudio");
        return known ? NotOpen : UnknownCommand;
    }
    Song& song = found->second;
    if (is(verb, "play")) return play(song, alias, rest);
    if (is(verb, "stop")) return stop(song, alias);
    // The time format is not kept per song; set only checks that the format is one served in
    // milliseconds.
    if (is(verb, "set")) return setTimeFormat(rest);
    if (is(verb, "setaudio")) return setAudio(song, alias, rest);
    if (is(verb, "status")) {
        QString answer;
        const int result = status(song, alias, rest, answer);
        if (result == Ok && reply && replyLength > 0) *reply = answer.left(replyLength - 1);
        return result;
    }
    return UnknownCommand;
}

int MciInterpreter::open(const QStringList& words) {
    QString file, type, alias;
    // Type, alias, parent and style take the following word; the first other word is the file, and
    // a second one is an error. A keyword in last place, with no value after it, is taken as the
    // file.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        const bool hasValue = i + 1 < words.size();
        if (hasValue && is(w, "type")) {
            type = words[++i];
        } else if (hasValue && is(w, "alias")) {
            alias = words[++i];
        } else if (hasValue && (is(w, "parent") || is(w, "style"))) {
            qint64 ignored = 0;
            if (!number(words[++i], ignored)) return BadNumber;
        } else if (file.isEmpty()) {
            file = w;
        } else {
            return UnknownCommand;
        }
    }
    if (file.isEmpty()) return NoFile;
    if (!type.isEmpty() && !is(type, "mpegvideo")) return UnsupportedType;
    // Without an alias the file name serves as one, lower-cased like every alias.
    if (alias.isEmpty()) alias = file;
    alias = alias.toLower();
    if (songs_.count(alias)) return AliasInUse;
    // The device must be open now because the file is loaded at once to learn its length.
    if (!AudioDeviceReady()) return NoDevice;

    const SdlMixerLibrary& sdl = AudioLibrary();
    Mix_Music* music = sdl.Mix_LoadMUS(QFile::encodeName(file).constData());
    if (!music) return NotPlayable;
    const double seconds = sdl.Mix_MusicDuration(music);
    // A negative duration means the length cannot be known, so the song is refused and its stream
    // freed.
    if (seconds < 0) {
        sdl.Mix_FreeMusic(music);
        return NotPlayable;
    }
    Song song;
    song.file = file;
    song.music = music;
    // Seconds become whole milliseconds by rounding, e.g. 183.4567 s gives 183457.
    song.lengthMs = std::llround(seconds * 1000.0);
    songs_.emplace(alias, song);
    return Ok;
}

int MciInterpreter::play(Song& song, const QString& alias, const QStringList& words) {
    qint64 from = -1, to = -1;
    // Words come in pairs, "from N" or "to N"; a keyword without its number gives
    // MissingParameter.
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i + 1 >= words.size()) return MissingParameter;
        qint64* target = is(words[i], "from") ? &from : is(words[i], "to") ? &to : nullptr;
        if (!target) return UnknownCommand;
        if (!number(words[++i], *target)) return BadNumber;
        if (*target < 0) return OutOfRange;
    }
    // Without a start, play on from where the song stands (the start after
    // it reached its end).
    if (from < 0) {
        const qint64 at = position(song, alias);
        // Asking for the position first settles a range that ran out, so an ended song restarts at
        // 0.
        from = song.state == State::Ended ? 0 : at;
    }
    if (to < 0) to = song.lengthMs;
    // With lengthMs 5000, "from 6000" or "from 3000 to 2000" is out of range; from equal to to is
    // allowed.
    if (from > song.lengthMs || to > song.lengthMs || from > to) return OutOfRange;

    if (!playing_.isEmpty() && playing_ != alias) {
        // SDL_mixer streams one song at a time: the other one stops.
        auto other = songs_.find(playing_);
        // stop() settles the other song's position before its stream is halted.
        if (other != songs_.end()) stop(other->second, other->first);
    }
    // After a rest of the device the song is loaded again from its file.
    if (!AudioDeviceReady()) return NoDevice;
    const SdlMixerLibrary& sdl = AudioLibrary();
    if (!song.music) song.music = sdl.Mix_LoadMUS(QFile::encodeName(song.file).constData());
    if (!song.music) return NotPlayable;
    applyVolume(song);
    // The song plays once and the seek follows the start of play.
    if (sdl.Mix_PlayMusic(song.music, 1) != 0) return NotPlayable;
    if (from > 0) sdl.Mix_SetMusicPosition(static_cast<double>(from) / 1000.0);
    playing_ = alias;
    song.state = State::Playing;
    song.fromMs = from;
    song.toMs = to;
    song.clock.start();
    // A range that ends before the song does is ended on time by asking for
    // the position once its end is due.
    endTimer_.stop();
    // Only a range ending before the song does needs the timer, e.g. from 1000 to 3000 waits 2000
    // ms; without an application object such an end is noticed only when the position is next
    // asked for.
    if (to < song.lengthMs && QCoreApplication::instance()) endTimer_.start(int(to - from));
    return Ok;
}

qint64 MciInterpreter::position(Song& song, const QString& alias) {
    // A song not playing answers its stored position.
    if (song.state != State::Playing) return song.stoppedAtMs;
    qint64 at = song.toMs;
    const SdlMixerLibrary& sdl = AudioLibrary();
    if (playing_ == alias && sdl.Mix_PlayingMusic()) {
        const double seconds = sdl.Mix_GetMusicPosition(song.music);
        // When the mixer cannot tell the position, it is estimated from the start of the range
        // plus the time elapsed on the clock.
        at = seconds >= 0 ? std::llround(seconds * 1000.0) : song.fromMs + song.clock.elapsed();
        if (at < song.toMs) return at;
        at = song.toMs;
        sdl.Mix_HaltMusic();
    }
    // The play range is over (or the stream was taken by another song). A
    // range that stopped short of the end leaves the song paused there.
    if (playing_ == alias) playing_.clear();
    // The state is Ended only when the range reached the song's length; otherwise Stopped, so a
    // later play continues from there.
    song.state = at >= song.lengthMs ? State::Ended : State::Stopped;
    song.stoppedAtMs = at;
    return at;
}

int MciInterpreter::stop(Song& song, const QString& alias) {
    const qint64 at = position(song, alias);
    if (playing_ == alias) {
        AudioLibrary().Mix_HaltMusic();
        playing_.clear();
        endTimer_.stop();
    }
    song.stoppedAtMs = at;
    // An Ended song stays Ended, so the next play without "from" starts again at 0.
    if (song.state == State::Playing) song.state = State::Stopped;
    return Ok;
}

int MciInterpreter::close(const QString& alias) {
    auto found = songs_.find(alias);
    if (found == songs_.end()) return NotOpen;
    if (playing_ == alias) {
        AudioLibrary().Mix_HaltMusic();
        playing_.clear();
        endTimer_.stop();
    }
    // The alias is forgotten even when its stream was already freed by a rest of the device.
    if (found->second.music) AudioLibrary().Mix_FreeMusic(found->second.music);
    songs_.erase(found);
    return Ok;
}

int MciInterpreter::status(Song& song, const QString& alias, const QStringList& words,
                           QString& answer) {
    // Exactly one item is asked for: none is a missing parameter, more are not understood.
    if (words.size() != 1) return words.isEmpty() ? MissingParameter : UnknownCommand;
    if (is(words[0], "length")) {
        answer = QString::number(song.lengthMs);
    } else if (is(words[0], "position")) {
        answer = QString::number(position(song, alias));
    } else {
        return UnknownCommand;
    }
    return Ok;
}

int MciInterpreter::setTimeFormat(const QStringList& words) {
    // Exactly three words, "time format <name>", are accepted.
    if (words.size() != 3 || !is(words[0], "time") || !is(words[1], "format"))
        return words.size() < 3 ? MissingParameter : UnknownCommand;
    // Every format the game asks for is served in milliseconds, so length,
    // position and the play range always agree.
    if (is(words[2], "frames") || is(words[2], "milliseconds") || is(words[2], "ms")) return Ok;
    return UnknownCommand;
}

int MciInterpreter::setAudio(Song& song, const QString& alias, const QStringList& words) {
    qsizetype i = 0;
    bool left = true, right = true;
    // An optional "left" or "right" limits the change to one side; without it both sides are set.
    if (i < words.size() && is(words[i], "left"))
        right = false, ++i;
    else if (i < words.size() && is(words[i], "right"))
        left = false, ++i;
    // Exactly three words must follow: "volume to N".
    if (words.size() - i != 3) return words.size() - i < 3 ? MissingParameter : UnknownCommand;
    if (!is(words[i], "volume") || !is(words[i + 1], "to")) return UnknownCommand;
    qint64 volume = 0;
    if (!number(words[i + 2], volume)) return BadNumber;
    // Volumes run 0..1000.
    if (volume < 0 || volume > 1000) return OutOfRange;
    if (left) song.leftVolume = static_cast<int>(volume);
    if (right) song.rightVolume = static_cast<int>(volume);
    if (playing_ == alias) applyVolume(song);
    return Ok;
}

void MciInterpreter::applyVolume(const Song& song) {
    // SDL_mixer has one volume for the music stream, so a song set louder on
    // one side plays at the louder side's volume.
    const int volume = std::max(song.leftVolume, song.rightVolume);
    // The 0..1000 range scales onto SDL_mixer's 0..MIX_MAX_VOLUME, e.g. 500 gives 500 × 128 / 1000
    // = 64.
    AudioLibrary().Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / 1000.0)));
}
