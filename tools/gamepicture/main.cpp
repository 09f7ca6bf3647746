// gamepicture <out.png>: draws the game window in the middle of an
// intermediate game, the same puzzle every time, with private settings.
//   QT_QPA_PLATFORM=offscreen build/tools/gamepicture/gamepicture docs/game-in-progress.png
#include "engine/Random.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/CoverView.h"
#include "game/GameServices.h"
#include "game/Platform.h"
#include "game/frmTessary.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The program's services without the sound: a picture needs no noise.
struct SilentServices : ProgramServices {
    void PlaySound(int) override {}
    // The picture's own argument names no saved game.
    QString CommandLinePath() override { return QString(); }
    // The picture shows the board, not the start cover.
    int StartCoverMilliseconds() override { return 0; }
};
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gamepicture <out.png>\n");
        return 2;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    Platform::LoadFonts();

    SilentServices services;
    frmTessary window(services);
    window.Form_Load();
    QDeadlineTimer coverGone(10000);
    while (!window.Cover().Frame()->isHidden() && !coverGone.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Randomize(20261214);
    window.mnuDifficulty_Click(1);
    // A few right digits in the first open cells, and some minutes on the clock.
    int typed = 0;
    for (int i = 0; i < 81 && typed < 9; ++i)
        if (window.Cells().Box(i)->isHidden()) {
            window.Cells().Box(i)->show();
            window.Cells().Box(i)->setText(QString(window.Model().PuzzleString().at(i)));
            ++typed;
        }
    for (int second = 0; second < 754; ++second)
        window.tmrClock_Timer();
    services.GameClock().Stop();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
