// The background songs: tess0.mp3, tess1.mp3 and tess2.mp3 in the Music
// folder beside the program, played one after the other without end.
#include "game/OptionRules.h"
#include "game/frmTessary.h"
#include "services/modMusic.h"

#include <QFileInfo>
#include <QTimer>

namespace {
const QString SongAlias = QString::fromLatin1(OptionRules::MusicAlias);
const QString MusicDevice = QStringLiteral("MPEGVideo");
} // namespace

void frmTessary::PlayNextSong() {
    ++SongIndex;
    if (SongIndex > LastSong) SongIndex = 0;
    MciStop(SongAlias);
    MciClose(SongAlias);
    const QString songPath = services_.ProgramFolder() + QStringLiteral("/Music/tess") +
                             QString::number(SongIndex) + QStringLiteral(".mp3");
    // A missing song ends the rotation: with nothing open the song check
    // never sees an end again, so it rests instead of waking the idle game.
    if (!QFileInfo::exists(songPath)) {
        tmrSongCheck->stop();
        return;
    }
    MciOpen(static_cast<qint32>(winId()), SongAlias, songPath, MusicDevice);
    ApplyVolume();
    MciPlay(SongAlias, QString(), QString());
    // A song that did not open has no length, and the check could never see
    // it end: the rotation is over the same way.
    if (MciGetLength(SongAlias) == -1)
        tmrSongCheck->stop();
    else
        tmrSongCheck->start();
}

void frmTessary::tmrSongCheck_Timer() {
    qint32 length = 0; // asked anew on every tick
    if (MciIsFinished(SongAlias, length)) PlayNextSong();
}
