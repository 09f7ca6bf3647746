// Saved-game files as the Load button reads them: any bytes either read as a
// game or not at all; a game read goes onto the board and, written again,
// reads back to the same file (what the game writes it can always open).
#include "FuzzCheck.h"
#include "game/GameModel.h"
#include "game/SavedGameFile.h"

#include <QByteArray>

#include <cstdint>

namespace {
QByteArray Loaded(const SavedGameFile::SavedGame& game) {
    GameModel model;
    model.SetUp(game.board);
    SavedGameFile::Apply(game, model);
    return SavedGameFile::Write(model);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto game = SavedGameFile::Read(bytes);
    if (!game) return 0;
    FUZZ_CHECK(game->board.size() == 81);
    FUZZ_CHECK(!game->marks || game->marks->size() == SavedGameFile::MarkLength);
    const QByteArray written = Loaded(*game);
    const auto again = SavedGameFile::Read(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(Loaded(*again) == written);
    return 0;
}
