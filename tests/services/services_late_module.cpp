// Modules loaded at their first use: found through the test program's run
// path, loaded once, and a missing module or function is an answer, not a crash.
#include "services/LateModule.h"
#include "services/network/NetworkModule.h"
#include "services/printing/PrintingModule.h"

#include <QtTest>

#include <dlfcn.h>

namespace {
// Whether the library `soname` is in the process already (never loads it).
bool Loaded(const char* soname) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}
} // namespace

class LateModuleTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt's network and print libraries come with the module, not with the program.
    void librariesArriveWithTheirModule_data() {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QByteArray>("library");
        QTest::addColumn<bool>("firstUse");
        const QByteArray network("libQt6Network.so.6"), printing("libQt6PrintSupport.so.6");
        QTest::newRow("network") << QByteArray(NetworkModule::Name)
                                 << QByteArray(NetworkModule::WebGetSymbol) << network << true;
        QTest::newRow("print image")
            << QByteArray(PrintingModule::Name) << QByteArray(PrintingModule::PrintImageSymbol)
            << printing << true;
        QTest::newRow("page setup")
            << QByteArray(PrintingModule::Name) << QByteArray(PrintingModule::PageSetupDialogSymbol)
            << printing << false;
        QTest::newRow("print dialog")
            << QByteArray(PrintingModule::Name) << QByteArray(PrintingModule::PrintDialogSymbol)
            << printing << false;
    }
    void librariesArriveWithTheirModule() {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, symbol);
        QFETCH(QByteArray, library);
        QFETCH(bool, firstUse);
        if (firstUse)
            QVERIFY2(!Loaded(library.constData()), "loaded before the module's first use");
        void* function = LateSymbol(module.constData(), symbol.constData());
        QVERIFY(function);
        QVERIFY(Loaded(library.constData()));
        QCOMPARE(LateSymbol(module.constData(), symbol.constData()), function);
    }

    void missingModuleOrFunction() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("libtessary_no_such_module\\.so"));
        QVERIFY(!LateSymbol("tessary_no_such_module", "tessary_web_get"));
        QVERIFY(!LateSymbol(NetworkModule::Name, "tessary_no_such_function"));
        // A module still works after a failed look-up in it.
        QVERIFY(LateSymbol(NetworkModule::Name, NetworkModule::WebGetSymbol));
    }

    // Only web addresses are fetched; nothing else reaches the network library.
    void webGetRefusesOtherAddresses() {
        const auto get =
            LateFunction<NetworkModule::WebGet>(NetworkModule::Name, NetworkModule::WebGetSymbol);
        QVERIFY(get);
        for (const char* address : {"file:///etc/hostname", "", "ftp://127.0.0.1/x", "not a url"}) {
            QByteArray body("stale");
            QVERIFY2(!get(QString::fromLatin1(address), 1000, 1024, body), address);
            QVERIFY(body.isEmpty());
        }
    }
};

QTEST_MAIN(LateModuleTest)
#include "services_late_module.moc"
