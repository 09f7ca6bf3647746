// Saving a game killed part way: a writer process saves two different games
// in turn, again and again, through the game's own save path, and is killed
// with SIGKILL at random moments. After each kill the file must be byte for
// byte one of the two games (never a mix, never empty), and the game's reader
// must open it.
#include "KilledWriter.h"
#include "game/GameModel.h"
#include "game/SavedGameFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {
constexpr int Rounds = 50;

QString FilePath() {
    return qEnvironmentVariable("KILL_SAVED_GAME_FILE");
}

// Two games that differ in every line, and in length: a beginner game just
// begun, and a genius game an hour in with every mark set and digits entered.
std::array<QByteArray, 2> Games() {
    const QString board = QStringLiteral(
        "A234E678I4E6G8912378912C4E6B34567H9156G8I123D8I1B3456734567H9A2F78912C4591B3D567H");
    GameModel beginner;
    beginner.SetUp(board);
    beginner.SetPuzzleString(board);
    beginner.SetDifficulty(QStringLiteral("beginner"), 25000);
    beginner.SetScore(25000);

    GameModel genius;
    genius.SetUp(board);
    genius.SetPuzzleString(board);
    genius.SetDifficulty(QStringLiteral("genius"), 200000);
    genius.SetScore(187654);
    genius.SetElapsedSeconds(3600);
    for (int cell = 0; cell < 81; ++cell)
        if (genius.At(cell).IsOpen()) {
            genius.SetMarks(cell, {true, true, true, true, true, true, true, true, true});
            genius.SetCell(cell, CellKind::Entry, board.at(cell));
        }
    return {SavedGameFile::Write(beginner), SavedGameFile::Write(genius)};
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Writer() {
    const auto games = Games();
    for (long long round = 0;; ++round) {
        if (!SavedGameFile::WriteFile(FilePath(), games[round % 2])) return 1;
        if (round == 0) KilledWriter::SayReady();
    }
}
} // namespace

class SavedGameKillTest : public QObject {
    Q_OBJECT

  private slots:
    void savedGameSurvivesKilledWriters() {
        const auto games = Games();
        QVERIFY(games[0] != games[1]);
        QVERIFY(games[0].size() != games[1].size());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("my game.tsy"));
        QVERIFY(SavedGameFile::WriteFile(path, games[0]));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KILL_SAVED_GAME_FILE"), path);

        std::array<int, 2> found = {0, 0};
        KilledWriter::Run(Rounds, environment, [&](int round) {
            const QByteArray content = ReadAll(path);
            const int which = content == games[0] ? 0 : content == games[1] ? 1 : -1;
            [&] {
                QVERIFY2(which >= 0, qPrintable(QStringLiteral("round %1: %2 bytes of neither game")
                                                    .arg(round)
                                                    .arg(content.size())));
                const auto game = SavedGameFile::Read(content);
                QVERIFY2(game, qPrintable(QStringLiteral("round %1: unreadable").arg(round)));
                QCOMPARE(game->difficulty,
                         which == 0 ? QStringLiteral("beginner") : QStringLiteral("genius"));
            }();
            if (which >= 0) ++found[which];
            return !QTest::currentTestFailed();
        });
        // Not checked: which game a kill leaves depends on the moment only.
        if (QTest::currentTestFailed()) return;
        qInfo("left the beginner game %d times, the genius game %d times", found[0], found[1]);
        // Not checked either: a kill late in a save can leave its temporary file beside the
        // game, which nothing reads.
        qInfo("files left beside the game: %d",
              int(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size()) - 1);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (KilledWriter::IsWriter(argc, argv)) return Writer();
    SavedGameKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gameplay_saved_game_kill.moc"
