// The saved-game file on its own, without a window: the bytes written for a
// game, and what a file's lines put back into the game model.
#include "game/GameModel.h"
#include "game/SavedGameFile.h"

#include <QTest>

namespace {
// A beginner game 95 seconds in: the player's 2 in cell 1 and 8 in cell 39,
// the program's 3 in cell 2, marks 4 and 8 in cell 3 only.
const char* const SavedBoard =
    "AKU4E678I4E6G8912378912C4E6B34567H9156GQI123D8I1B3456734567H9A2F78912C4591B3D567H";
// The same board as the game holds it: the solution digit in every cell not given.
const char* const PlayedBoard =
    "A234E678I4E6G8912378912C4E6B34567H9156G8I123D8I1B3456734567H9A2F78912C4591B3D567H";

// The line has 81 cells × 9 places = 729 characters: 27 blanks for cells 0 to 2, then cell 3's
// nine places with digit d at place d − 1 (4 at place 3, 8 at place 7), then 693 blanks for cells
// 4 to 80.
QByteArray MarkLine() {
    return QByteArray(27, ' ') + "   4   8 " + QByteArray(693, ' ');
}

// The file has five lines, each ended by CR LF: board, score, difficulty, seconds, marks. That
// makes 83 + 7 + 10 + 4 + 731 = 835 bytes, the size the write check expects.
QByteArray ExampleFile() {
    return QByteArray(SavedBoard) + "\r\n24333\r\nbeginner\r\n95\r\n" + MarkLine() + "\r\n";
}

// The example's game as play leaves it in the model.
GameModel ExampleGame() {
    // The saved codes are set up first, then the played board and the rest. The base points passed
    // with "beginner" are what reading gets back from the word alone.
    GameModel model;
    model.SetUp(QString::fromLatin1(SavedBoard));
    model.SetPuzzleString(QString::fromLatin1(PlayedBoard));
    model.SetDifficulty(QStringLiteral("beginner"), 25000);
    model.SetScore(24333);
    model.SetElapsedSeconds(95);
    model.ToggleMark(3, 4);
    model.ToggleMark(3, 8);
    return model;
}

// The file's game loaded as the window loads it: the board set up, the rest put in.
GameModel Loaded(const QByteArray& bytes) {
    // A refused file gives back a default model, so the checks fail on its contents instead of
    // dereferencing an empty result. SetUp comes before Apply, the order the window uses.
    GameModel model;
    const auto game = SavedGameFile::Read(bytes);
    if (!game) return model;
    model.SetUp(game->board);
    SavedGameFile::Apply(*game, model);
    return model;
}

// Joining the three rows of three gives the cell's nine places; cell 3 of the example gives "   4
// 8 ".
QString Marks(const GameModel& model, int cell) {
    return model.MarkRow(cell, 0) + model.MarkRow(cell, 1) + model.MarkRow(cell, 2);
}

// Counts, over all 81 cells, the ones with any non-blank mark place.
int MarkedCells(const GameModel& model) {
    int count = 0;
    for (int i = 0; i < 81; ++i)
        if (!Marks(model, i).trimmed().isEmpty()) ++count;
    return count;
}
} // namespace

class SavedGameFileTest : public QObject {
    Q_OBJECT
  private slots:
    void exampleWrittenByteForByte() {
        const QByteArray bytes = SavedGameFile::Write(ExampleGame());
        QCOMPARE(bytes.size(), 835);
        QCOMPARE(bytes, ExampleFile());
    }

    // Reading the example gives back each cell's kind: a given in cell 0, the player's entries in
    // cells 1 and 39, the program's digit in cell 2, and cell 3 open with its marks.
    void exampleReadBackAndFirstTick() {
        GameModel model = Loaded(ExampleFile());
        QCOMPARE(model.PuzzleString(), QString::fromLatin1(PlayedBoard));
        QCOMPARE(int(model.At(0).kind), int(CellKind::Given));
        QCOMPARE(model.At(0).Text(), QString("1"));
        QCOMPARE(int(model.At(1).kind), int(CellKind::Entry));
        QCOMPARE(model.At(1).Text(), QString("2"));
        QCOMPARE(int(model.At(2).kind), int(CellKind::Filled));
        QCOMPARE(model.At(2).Text(), QString("3"));
        QCOMPARE(int(model.At(39).kind), int(CellKind::Entry));
        QVERIFY(model.At(3).IsOpen());
        QCOMPARE(model.Score(), 24333);
        QCOMPARE(model.Difficulty(), QString("beginner"));
        QCOMPARE(model.BasePoints(), 25000);
        QCOMPARE(model.ElapsedSeconds(), 95);
        QCOMPARE(Marks(model, 3), QString("   4   8 "));
        QCOMPARE(MarkedCells(model), 1);
        // Saved again unchanged, the game gives the same bytes.
        QCOMPARE(SavedGameFile::Write(model), ExampleFile());

        // One tick moves the clock from 95 to 96 seconds and the score from 24333 to 24327.
        model.Tick();
        QCOMPARE(model.ElapsedSeconds(), 96);
        QCOMPARE(model.Score(), 24327);
    }

    // A cleared cell is written as its solution, so the first four codes match PlayedBoard's, and
    // the cell reads back as open.
    void clearedDigitSavedAsItsSolution() {
        GameModel model = ExampleGame();
        model.Clear(1); // the player's 2
        model.Clear(2); // the program's 3
        const QByteArray bytes = SavedGameFile::Write(model);
        QCOMPARE(bytes.left(4), QByteArray("A234"));
        const GameModel back = Loaded(bytes);
        QVERIFY(back.At(1).IsOpen());
        QVERIFY(back.At(2).IsOpen());
        QCOMPARE(back.PuzzleString(), model.PuzzleString());
    }

    // A model with only cell 0 set and no board string writes its other 80 cells as blanks; 81
    // codes plus CR LF make the 83 bytes compared.
    void openCellWithoutBoardStringSavedBlank() {
        GameModel model;
        model.SetCell(0, CellKind::Given, QChar('5'));
        const QByteArray bytes = SavedGameFile::Write(model);
        QCOMPARE(bytes.left(83), QByteArray("E") + QByteArray(80, ' ') + "\r\n");
    }

    // The extension is added unless the name already ends in ".tsy", in any case. ".txt" and
    // ".tsyx" do not end that way, so ".tsy" goes after them; a name that is only ".tsy" is kept
    // as it is.
    void extension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("added") << "/d/game"
                               << "/d/game.tsy";
        QTest::newRow("capitals kept") << "/d/GAME.TSY"
                                       << "/d/GAME.TSY";
        QTest::newRow("mixed kept") << "/d/game.Tsy"
                                    << "/d/game.Tsy";
        QTest::newRow("other extension") << "/d/game.txt"
                                         << "/d/game.txt.tsy";
        QTest::newRow("longer ending") << "/d/game.tsyx"
                                       << "/d/game.tsyx.tsy";
        QTest::newRow("name is the ending") << ".tsy"
                                            << ".tsy";
    }
    void extension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(SavedGameFile::WithExtension(typed), saved);
    }

    // How each line reads back, from the example with one line replaced or cut.
    void linesRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<int>("basePoints");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("markedCells");
        const QByteArray board = QByteArray(SavedBoard) + "\r\n";
        const QByteArray marks = MarkLine() + "\r\n";
        auto file = [&](const char* difficulty, const char* seconds, const QByteArray& markLine) {
            return board + "24333\r\n" + difficulty + "\r\n" + seconds + "\r\n" + markLine;
        };
        // Seconds are rounded to a whole number, with halves going to the even neighbour: 95.5
        // gives 96 and 94.5 gives 94.
        QTest::newRow("95.5 s") << file("beginner", "95.5", marks) << 24333 << "beginner" << 25000
                                << 96 << 1;
        QTest::newRow("94.5 s") << file("beginner", "94.5", marks) << 24333 << "beginner" << 25000
                                << 94 << 1;
        // Blanks inside the number are dropped, so "12 0" reads 120. Letters read as 0, a negative
        // value is kept, and a value past the int range stops at 2147483647.
        QTest::newRow("12 0 s") << file("beginner", "12 0", marks) << 24333 << "beginner" << 25000
                                << 120 << 1;
        QTest::newRow("letters s")
            << file("beginner", "abc", marks) << 24333 << "beginner" << 25000 << 0 << 1;
        QTest::newRow("negative s")
            << file("beginner", "-7", marks) << 24333 << "beginner" << 25000 << -7 << 1;
        QTest::newRow("huge s") << file("beginner", "99999999999", marks) << 24333 << "beginner"
                                << 25000 << 2147483647 << 1;
        // The word is read without regard to case and sets its base points. "unknown" keeps 25000,
        // while an unlisted word, a leading blank or an empty line leaves the difficulty empty and
        // the base at 0.
        QTest::newRow("capitals") << file("GENIUS", "95", marks) << 24333 << "genius" << 200000
                                  << 95 << 1;
        QTest::newRow("own puzzle")
            << file("unknown", "95", marks) << 24333 << "unknown" << 25000 << 95 << 1;
        QTest::newRow("unknown word") << file("expert", "95", marks) << 24333 << "" << 0 << 95 << 1;
        QTest::newRow("leading blank")
            << file(" beginner", "95", marks) << 24333 << "" << 0 << 95 << 1;
        QTest::newRow("empty word") << file("", "95", marks) << 24333 << "" << 0 << 95 << 1;
        // A mark line must be exactly 729 characters. One short, or one extra blank, and no cell
        // is marked; a missing final line end still reads.
        QTest::newRow("marks 728") << file("beginner", "95", MarkLine().left(728) + "\r\n") << 24333
                                   << "beginner" << 25000 << 95 << 0;
        QTest::newRow("marks 730") << file("beginner", "95", MarkLine() + " \r\n") << 24333
                                   << "beginner" << 25000 << 95 << 0;
        QTest::newRow("marks without line end")
            << file("beginner", "95", MarkLine()) << 24333 << "beginner" << 25000 << 95 << 1;
        QTest::newRow("lines past the fifth") << file("beginner", "95", marks + "junk\r\nmore\r\n")
                                              << 24333 << "beginner" << 25000 << 95 << 1;
        QTest::newRow("lines 1 and 2 only") << board + "24333\r\n" << 24333 << "" << 0 << 0 << 0;
        QTest::newRow("line 1 only") << QByteArray(SavedBoard) << 0 << "" << 0 << 0 << 0;
        // Bare line feeds end no line: the whole file is line 1, cut to its 81 codes.
        QTest::newRow("LF endings")
            << QByteArray(ExampleFile()).replace("\r\n", "\n") << 0 << "" << 0 << 0 << 0;
    }
    void linesRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, score);
        QFETCH(QString, difficulty);
        QFETCH(int, basePoints);
        QFETCH(int, seconds);
        QFETCH(int, markedCells);
        const GameModel model = Loaded(bytes);
        QCOMPARE(model.PuzzleString(), QString::fromLatin1(PlayedBoard));
        QCOMPARE(model.At(1).Text(), QString("2"));
        QCOMPARE(model.Score(), score);
        QCOMPARE(model.Difficulty(), difficulty);
        QCOMPARE(model.BasePoints(), basePoints);
        QCOMPARE(model.ElapsedSeconds(), seconds);
        QCOMPARE(MarkedCells(model), markedCells);
    }

    void barsIgnoredAnywhere() {
        QByteArray grouped;
        for (int row = 0; row < 9; ++row)
            grouped += QByteArray(SavedBoard).mid(9 * row, 9) + "|";
        QByteArray bytes = grouped + "\r\n24|333\r\nbegin|ner\r\n9|5\r\n" + MarkLine() + "|\r\n";
        const GameModel model = Loaded(bytes);
        QCOMPARE(model.PuzzleString(), QString::fromLatin1(PlayedBoard));
        QCOMPARE(model.Score(), 24333);
        QCOMPARE(model.Difficulty(), QString("beginner"));
        QCOMPARE(model.ElapsedSeconds(), 95);
        QCOMPARE(Marks(model, 3), QString("   4   8 "));
    }

    void longBoardLineCutToItsCells() {
        // Codes after the 81st are dropped, so "ABC" does not reach the board.
        const QByteArray bytes = QByteArray(SavedBoard) + "ABC\r\n24333\r\n";
        const auto game = SavedGameFile::Read(bytes);
        QVERIFY(game.has_value());
        QCOMPARE(game->board, QString::fromLatin1(SavedBoard));
    }

    void tooFewCodesRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n\r\n\r\n\r\n");
        QTest::newRow("80 codes") << QByteArray(SavedBoard).left(80) + "\r\n24333\r\n";
        QTest::newRow("81 with a bar") << QByteArray(SavedBoard).left(80) + "|\r\n";
        QTest::newRow("codes on line 2") << "\r\n" + QByteArray(SavedBoard) + "\r\n";
    }
    void tooFewCodesRefused() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!SavedGameFile::Read(bytes).has_value());
    }

    // A hand-made mark line: a digit anywhere among a cell's nine places
    // marks it, other characters mark nothing.
    void marksOutOfPlace() {
        // Cell 0's nine places hold "9x1" and cell 80's hold "55". Each digit is moved to its own
        // place d − 1, the x is dropped, and the repeated 5 marks only once.
        QByteArray marks(729, ' ');
        marks.replace(0, 9, "9x1      ");
        marks.replace(720, 9, "55       ");
        const QByteArray bytes =
            QByteArray(SavedBoard) + "\r\n0\r\nbeginner\r\n0\r\n" + marks + "\r\n";
        const GameModel model = Loaded(bytes);
        QCOMPARE(Marks(model, 0), QString("1       9"));
        QCOMPARE(Marks(model, 80), QString("    5    "));
        QCOMPARE(MarkedCells(model), 2);
    }
};

QTEST_GUILESS_MAIN(SavedGameFileTest)
#include "game_saved_game_file.moc"
