#pragma once

#include "services/MciSender.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <map>

struct _Mix_Music;

// Splits a command into its words: blanks separate them, double quotes keep
// a path with blanks together (the quotes are dropped).
QStringList SplitMciWords(const QString& command);

// The program's own command-string interpreter, playing songs through
// SDL_mixer on the shared audio device. It understands, keywords in any
// case and trailing blanks ignored:
//   open <file> [type MPEGVideo] [alias <a>] [parent <n>] [style <n>]
//   play <a> [from <ms>] [to <ms>]       stop <a>       close <a>
//   set <a> time format frames|milliseconds|ms
//   status <a> length|position           (milliseconds)
//   setaudio <a> [left|right] volume to <0..1000>
// Aliases are matched in any case. Without a sound device, open answers
// an error and nothing is ever opened. The open songs, their positions,
// lengths and volumes outlast a rest of the audio device after a silence:
// a song is loaded again from its file when it next plays.
class MciInterpreter : public MciSender {
  public:
    enum Error {
        Ok = 0,
        UnknownCommand,
        NotOpen,
        NoFile,
        NotPlayable,
        NoDevice,
        UnsupportedType,
        BadNumber,
        OutOfRange,
        AliasInUse,
        MissingParameter,
    };

    MciInterpreter();
    ~MciInterpreter() override;
    MciInterpreter(const MciInterpreter&) = delete;
    MciInterpreter& operator=(const MciInterpreter&) = delete;

    int SendString(const QString& command, QString* reply, int replyLength) override;
    QString ErrorString(int code) override;

  private:
    enum class State { Stopped, Playing, Ended };
    struct Song {
        QString file;
        _Mix_Music* music = nullptr; // nullptr while the device rests
        qint64 lengthMs = 0;
        State state = State::Stopped;
        qint64 stoppedAtMs = 0; // position while not playing
        qint64 fromMs = 0;      // range of the current play
        qint64 toMs = 0;
        QElapsedTimer clock; // position when the decoder cannot tell
        int leftVolume = 1000;
        int rightVolume = 1000;
    };

    int open(const QStringList& words);
    int play(Song& song, const QString& alias, const QStringList& words);
    int stop(Song& song, const QString& alias);
    int close(const QString& alias);
    int status(Song& song, const QString& alias, const QStringList& words, QString& answer);
    int setTimeFormat(const QStringList& words);
    int setAudio(Song& song, const QString& alias, const QStringList& words);
    qint64 position(Song& song, const QString& alias);
    void applyVolume(const Song& song);
    void releaseAll();
    void releaseStreams();

    std::map<QString, Song> songs_; // by alias in lower case
    QString playing_;               // alias whose song holds the music stream
    int hook_ = 0;
    QTimer endTimer_; // ends a play range that stops short of the song's end
};
