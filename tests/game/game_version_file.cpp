// Reading the version file: its items, the version comparison and which
// download pages may be opened. No window.
#include "game/VersionFile.h"

#include <QTest>

// Calls the version-file functions directly on bytes and strings; no window or network is used.
class VersionFileTest : public QObject {
    Q_OBJECT

  private slots:
    void items_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        const QStringList two{"21", "https://tessary.org/get"};
        QTest::newRow("two lines") << QByteArray("21\nhttps://tessary.org/get\n") << two;
        QTest::newRow("CR LF lines") << QByteArray("21\r\nhttps://tessary.org/get\r\n") << two;
        QTest::newRow("one line, comma") << QByteArray("21,https://tessary.org/get") << two;
        // Blanks and tabs around each item are dropped, and a trailing CR LF ends the line.
        QTest::newRow("blanks around items")
            << QByteArray("  21 \t,\t https://tessary.org/get  \r\n") << two;
        // Empty lines make no items, but an empty item between two commas is kept, as the next
        // cases show.
        QTest::newRow("empty lines between")
            << QByteArray("\n\n21\r\n\r\n\nhttps://tessary.org/get") << two;
        // Quotes group a comma into the item and are removed. Text after the closing quote, up to
        // the end of the line, is dropped.
        QTest::newRow("quoted items keep commas, lose quotes")
            << QByteArray("\"21\",\"https://a.org/?x=1,2\" junk\n")
            << QStringList{"21", "https://a.org/?x=1,2"};
        QTest::newRow("empty item between commas")
            << QByteArray("21,,https://a.org/") << QStringList{"21", "", "https://a.org/"};
        // A quote that is never closed takes in the rest of the bytes, comma included.
        QTest::newRow("unclosed quote runs to the end")
            << QByteArray("21,\"https://a.org/,b") << QStringList{"21", "https://a.org/,b"};
        QTest::newRow("one item") << QByteArray("21\n") << QStringList{"21"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
        QTest::newRow("only blanks and lines") << QByteArray(" \r\n\t\n") << QStringList{};
        // The literal is split so that "\0" followed by "1" is not read as one octal escape. The
        // length 5 is given because the bytes contain a NUL; the NUL stays inside the first item.
        QTest::newRow("NUL bytes are text") << QByteArray("2\0"
                                                          "1,x",
                                                          5)
                                            << QStringList{QString::fromLatin1("2\0"
                                                                               "1",
                                                                               3),
                                                           "x"};
    }
    void items() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QCOMPARE(VersionFile::Items(bytes), items);
    }

    // The program at 2.0 (twenty tenths).
    void comparison_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same version") << QByteArray("20\nhttps://a.org/") << true << false;
        QTest::newRow("one tenth newer") << QByteArray("21\nhttps://a.org/") << true << true;
        QTest::newRow("older") << QByteArray("19\nhttps://a.org/") << true << false;
        // The first item is read as a number of tenths: "2.1" is 2.1 tenths, below 20, so it
        // counts as older. "20.5" is above 20, so it counts as newer.
        QTest::newRow("2.1 is 0.21") << QByteArray("2.1\nhttps://a.org/") << true << false;
        QTest::newRow("20.5 is 2.05") << QByteArray("20.5\nhttps://a.org/") << true << true;
        QTest::newRow("same on one line") << QByteArray("20,https://a.org/") << true << false;
        QTest::newRow("newer on one line") << QByteArray("21,https://a.org/") << true << true;
        // The blank inside "2 1" is ignored, which gives 21, one tenth newer.
        QTest::newRow("blanks inside the digits")
            << QByteArray("2 1\nhttps://a.org/") << true << true;
        QTest::newRow("leading number only")
            << QByteArray("21beta\nhttps://a.org/") << true << true;
        // A first item with no number counts as 0, which is older; the file is still readable.
        QTest::newRow("not a number counts 0")
            << QByteArray("new\nhttps://a.org/") << true << false;
        QTest::newRow("negative") << QByteArray("-30\nhttps://a.org/") << true << false;
        // In every unreadable case the bytes give fewer than two items. The single-line HTML page
        // holds no comma or line break, so it is one item.
        QTest::newRow("one item") << QByteArray("21") << false << false;
        QTest::newRow("empty") << QByteArray("") << false << false;
        QTest::newRow("an HTML error page")
            << QByteArray("<html><body>Not here</body></html>") << false << false;
    }
    void comparison() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(bool, newer);
        // The second argument is the program's own version in tenths, here 20.
        const VersionFile::Reading reading = VersionFile::Read(bytes, 20);
        QCOMPARE(reading.readable, readable);
        QCOMPARE(reading.newer, newer);
        // The download page is the second item, and it is only compared when the file was
        // readable.
        if (readable) QCOMPARE(reading.downloadPage, QString("https://a.org/"));
    }

    void webPages_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        // Only http and https addresses with a host count as web pages, whatever the case of the
        // scheme.
        QTest::newRow("https") << "https://www.tessary.org/download" << true;
        QTest::newRow("http with port and query") << "http://127.0.0.1:8080/get?v=21" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://tessary.org/" << true;
        QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("program name") << "xterm" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false;
        QTest::newRow("ftp") << "ftp://tessary.org/tessary.tar" << false;
        QTest::newRow("no host") << "http:///get" << false;
        QTest::newRow("empty") << "" << false;
        // A blank inside an otherwise valid address is enough to reject it.
        QTest::newRow("blank inside") << "https://tessary.org/a b" << false;
    }
    void webPages() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QCOMPARE(VersionFile::IsWebPage(address), opened);
    }
};

QTEST_APPLESS_MAIN(VersionFileTest)
#include "game_version_file.moc"
