// The settings store killed while it writes: a writer process rewrites the
// store again and again and is killed with SIGKILL at random moments. After
// each kill the file must hold a whole store, the last one written or the one
// before (never a mix, never empty), and the game's reader must read it.
#include "KilledWriter.h"
#include "services/Numbers.h"
#include "services/modGetSet.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int Rounds = 50;
constexpr int FixedKeys = 40;
constexpr int PayloadLength = 100000;
const QString PayloadKey = QStringLiteral("Data/Payload");

QString FixedKey(int i) {
    return QStringLiteral("Fixed%1").arg(i);
}
QString FixedValue(int i) {
    return QStringLiteral("value %1 of the store").arg(i);
}
// Generation g: "g:" and then one letter, repeated.
QString Payload(long long generation) {
    return QString::number(generation) + u':' +
           QString(PayloadLength, QChar(static_cast<char16_t>(u'a' + generation % 26)));
}
// The generation of a whole payload, -1 for anything else.
long long GenerationOf(const QString& payload) {
    const qsizetype colon = payload.indexOf(u':');
    if (colon < 0) return -1;
    const long long generation = WholeValue(payload.left(colon));
    return payload == Payload(generation) ? generation : -1;
}

int Writer() {
    long long generation = GenerationOf(GetSet(PayloadKey, QString(), QStringLiteral("KeepCaps")));
    for (bool first = true;; first = false) {
        SaveSet(PayloadKey, Payload(++generation));
        if (first) KilledWriter::SayReady();
    }
}
} // namespace

class GetSetKillTest : public QObject {
    Q_OBJECT

  private slots:
    void storeSurvivesKilledWriters() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        for (int i = 0; i < FixedKeys; ++i)
            SaveSet(FixedKey(i), FixedValue(i));
        SaveSet(PayloadKey, Payload(0));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

        long long last = 0;
        KilledWriter::Run(Rounds, environment, [&](int round) {
            const QString where = QStringLiteral("round %1").arg(round);
            QFile file(SettingsFilePath());
            [&] { QVERIFY2(file.size() > PayloadLength, qPrintable(where)); }();
            if (QTest::currentTestFailed()) return false;
            {
                QSettings store(SettingsFilePath(), QSettings::IniFormat);
                [&] { QCOMPARE(store.status(), QSettings::NoError); }();
                for (int i = 0; i < FixedKeys && !QTest::currentTestFailed(); ++i)
                    [&] {
                        QCOMPARE(store.value(QStringLiteral("Options/") + FixedKey(i)).toString(),
                                 FixedValue(i));
                    }();
            }
            // Read as the game reads it: a whole store, no older than the last one seen.
            const long long generation =
                GenerationOf(GetSet(PayloadKey, QString(), QStringLiteral("KeepCaps")));
            [&] {
                QVERIFY2(generation >= last,
                         qPrintable(
                             where +
                             QStringLiteral(": generation %1 after %2").arg(generation).arg(last)));
            }();
            last = generation;
            return !QTest::currentTestFailed();
        });
        qInfo("last generation %lld", last);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (KilledWriter::IsWriter(argc, argv)) return Writer();
    GetSetKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "services_getset_kill.moc"
