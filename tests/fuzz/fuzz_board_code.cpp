// Bank and board strings as the board set-up decodes them: separators taken
// out, the puzzle turned, every code decoded into the board, the candidates
// worked out and digits entered. The first byte picks the quarter turns.
#include "FuzzCheck.h"
#include "game/BoardCode.h"
#include "game/GameModel.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int turns = data[0] % 4;
    const QString bank = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    QString codes = Board::StripSeparators(bank);
    FUZZ_CHECK(!codes.contains(u'|'));
    for (int t = 0; t < turns; ++t) {
        const QString turned = Board::RotatePuzzle(codes);
        FUZZ_CHECK(turned.size() <= Board::CellCount);
        if (codes.size() >= Board::CellCount) {
            FUZZ_CHECK(turned.size() == Board::CellCount);
            // Four quarter turns bring every cell back.
            QString back = turned;
            for (int k = 0; k < 3; ++k)
                back = Board::RotatePuzzle(back);
            FUZZ_CHECK(back == codes.left(Board::CellCount));
        }
        codes = turned;
    }

    GameModel model;
    model.SetUp(codes);
    model.ResetPossible();
    for (int cell = 0; cell < Board::CellCount; ++cell) {
        const Cell& c = model.At(cell);
        FUZZ_CHECK(c.IsOpen() == c.digit.isNull());
        const QString& free = model.Possible()[cell / 9][cell % 9];
        if (!c.IsOpen()) FUZZ_CHECK(free.isEmpty());
        for (int k = 0; k < free.size(); ++k) {
            FUZZ_CHECK(free[k] >= u'1' && free[k] <= u'9');
            if (k > 0) FUZZ_CHECK(free[k - 1] < free[k]);
        }
    }
    for (int cell = 0; cell < Board::CellCount; ++cell) {
        if (!model.At(cell).IsOpen()) continue;
        const QChar digit(u'1' + cell % 9);
        const GameModel::Entry entry = model.Enter(cell, digit);
        if (entry == GameModel::Entry::Refused)
            FUZZ_CHECK(model.At(cell).IsOpen());
        else
            FUZZ_CHECK(model.At(cell).digit == digit);
    }
    return 0;
}
