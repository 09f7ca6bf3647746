// The dialogs' INI file killed while it is written: a writer process rewrites
// its section again and again and is killed with SIGKILL at random moments.
// After each kill the file must hold the section as last written or as written
// before (never a mix, never empty), the other sections byte for byte, and the
// dialogs' reader must read it.
#include "KilledWriter.h"
#include "dialogs/DialogIni.h"
#include "services/Numbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int Rounds = 50;
constexpr int Keys = 100;
constexpr int ValueLength = 800;
const QString Section = QStringLiteral("DIALOGS");
const QByteArray OtherSection = "[Other]\r\nName=J\xc3\xb3se\r\nPath=/home/player\r\n\r\n";

QString FilePath() {
    return qEnvironmentVariable("KILL_INI_FILE");
}
QString Key(int i) {
    return QStringLiteral("Key%1").arg(i);
}
// Generation g: every key holds "g:" and then one letter, repeated.
QString Value(long long generation) {
    return QString::number(generation) + u':' +
           QString(ValueLength, QChar(static_cast<char16_t>(u'a' + generation % 26)));
}
DialogIni::KeyValues SectionValues(long long generation) {
    DialogIni::KeyValues values;
    for (int i = 0; i < Keys; ++i)
        values.append({Key(i), Value(generation)});
    return values;
}
// The generation all keys share in the file's bytes; -1 when they do not.
long long GenerationOf(const QByteArray& content) {
    const auto first = DialogIni::IniValue(content, Section, Key(0));
    if (!first) return -1;
    const long long generation = WholeValue(first->left(first->indexOf(u':')));
    for (int i = 0; i < Keys; ++i)
        if (DialogIni::IniValue(content, Section, Key(i)) != Value(generation)) return -1;
    return generation;
}
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Writer() {
    long long generation = GenerationOf(ReadAll(FilePath()));
    for (bool first = true;; first = false) {
        if (!DialogIni::WriteIniSection(FilePath(), Section, SectionValues(++generation))) return 1;
        if (first) KilledWriter::SayReady();
    }
}
} // namespace

class IniKillTest : public QObject {
    Q_OBJECT

  private slots:
    void fileSurvivesKilledWriters() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("config/tessary.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(OtherSection);
        }
        QVERIFY(DialogIni::WriteIniSection(path, Section, SectionValues(0)));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KILL_INI_FILE"), path);

        long long last = 0;
        KilledWriter::Run(Rounds, environment,
                          [&](int round) { return checkFile(path, round, last); });
        qInfo("last generation %lld", last);
    }

  private:
    bool checkFile(const QString& path, int round, long long& last) {
        const QByteArray content = ReadAll(path);
        const long long generation = GenerationOf(content);
        const QString where =
            QStringLiteral("round %1: generation %2 after %3").arg(round).arg(generation).arg(last);
        [&] {
            QVERIFY2(content.startsWith(OtherSection), qPrintable(where));
            QVERIFY2(generation >= last, qPrintable(where));
            // The dialogs' own reader: the value cut to the profile functions' length.
            QCOMPARE(DialogIni::ReadIniString(path, Section, Key(Keys - 1), QString()),
                     Value(generation).left(249));
            QCOMPARE(DialogIni::ReadIniString(path, QStringLiteral("Other"), QStringLiteral("Path"),
                                              QString()),
                     QStringLiteral("/home/player"));
        }();
        last = generation;
        return !QTest::currentTestFailed();
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (KilledWriter::IsWriter(argc, argv)) return Writer();
    IniKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialogs_ini_kill.moc"
