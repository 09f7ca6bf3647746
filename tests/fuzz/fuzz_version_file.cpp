// The version file as the update check reads it: any bytes give an answer,
// and only an http or https page with a host is ever offered to the browser.
#include "FuzzCheck.h"
#include "game/VersionFile.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList items = VersionFile::Items(bytes);
    const VersionFile::Reading reading = VersionFile::Read(bytes, 20);
    FUZZ_CHECK(reading.readable == (items.size() >= 2));
    if (reading.readable) FUZZ_CHECK(reading.downloadPage == items.at(1));
    if (VersionFile::IsWebPage(reading.downloadPage)) {
        const QUrl page(reading.downloadPage);
        FUZZ_CHECK(page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https"));
        FUZZ_CHECK(!page.host().isEmpty());
    }
    return 0;
}
