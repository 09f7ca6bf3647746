#include "resources/Catalogue.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <mutex>
#include <set>

#include "resources/FontMap.h"

namespace Catalogue {

QPixmap Picture(int id) {
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(id));
}

QPixmap LayoutPicture(const QString& name) {
    if (name.isEmpty()) return {};
    return QPixmap(QStringLiteral(":/layout/%1.png").arg(name));
}

QByteArray Sound(int id) {
    QFile f(QStringLiteral(":/sounds/%1.wav").arg(id));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

namespace {
// Registers each font file once, however often and in whatever order it is asked for.
void LoadFontFile(std::string_view file) {
    static std::mutex mutex;
    static std::set<std::string_view> loaded;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!loaded.insert(file).second) return;
    const QString path =
        QStringLiteral(":/fonts/") + QString::fromLatin1(file.data(), qsizetype(file.size()));
    // An uncompressed font is read where it lies in the program, not from a copy.
    const QResource font(path);
    if (font.isValid() && font.compressionAlgorithm() == QResource::NoCompression)
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
    else
        QFontDatabase::addApplicationFont(path);
}
} // namespace

void LoadStartFonts() {
    for (auto file : kStartFontFiles)
        LoadFontFile(file);
}

void LoadFonts() {
    for (auto file : kFontFiles)
        LoadFontFile(file);
}

QString FontFamily(const QString& specFontName) {
    for (const auto& s : kFontSubstitutes)
        if (specFontName == QLatin1String(s.requested.data(), qsizetype(s.requested.size())))
            return QString::fromLatin1(s.family.data(), qsizetype(s.family.size()));
    return specFontName;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon/tessary-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace Catalogue
