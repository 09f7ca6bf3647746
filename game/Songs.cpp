// The background songs: tess0.mp3, tess1.mp3 and tess2.mp3 in the Music
// folder beside the program, played one after the other without end.
#include "game/OptionRules.h"
#include "game/frmTessary.h"
#include "services/modMusic.h"

#include <QFileInfo>

namespace {
const QString SongAlias = QString::fromLatin1(OptionRules::MusicAlias);
const QString MusicDevice = QStringLiteral("MPEGVideo");
} // namespace

void frmTessary::PlayNextSong() {
    ++SongIndex;
    if (SongIndex > LastSong) SongIndex = 0;
    MciStop(SongAlias);
    MciClose(SongAlias);
    SongPath = services_.ProgramFolder() + QStringLiteral("/Music/tess") +
               QString::number(SongIndex) + QStringLiteral(".mp3");
    // A missing song ends the rotation: with nothing open the song check
    // never sees an end again.
    if (!QFileInfo::exists(SongPath)) return;
    MciOpen(static_cast<qint32>(winId()), SongAlias, SongPath, MusicDevice);
    ApplyVolume();
    MciPlay(SongAlias, QString(), QString());
}

void frmTessary::tmrSongCheck_Timer() {
    qint32 length = 0; // asked anew on every tick
    if (MciIsFinished(SongAlias, length)) PlayNextSong();
}
