#include "resources/Catalogue.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPixmapCache>
#include <QResource>
#include <fontconfig/fontconfig.h>
#include <future>
#include <map>
#include <mutex>
#include <set>

#include "resources/FontMap.h"

namespace Catalogue {

namespace {
QString PicturePath(int id) {
    return QStringLiteral(":/pictures/%1.png").arg(id);
}

QString LayoutPath(const QString& name) {
    return QStringLiteral(":/layout/%1.png").arg(name);
}

// The start-up threads' work; only the GUI thread starts and takes it.
std::future<void> fontSetUp;
std::future<std::map<QString, QImage>> decoding;
std::map<QString, QImage> decoded;

QImage TakeDecoded(const QString& path) {
    if (decoding.valid()) decoded = decoding.get();
    const auto found = decoded.find(path);
    if (found == decoded.end()) return {};
    QImage image = std::move(found->second);
    decoded.erase(found);
    return image;
}

QPixmap Load(const QString& path) {
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap)) return pixmap;
    QImage early = TakeDecoded(path);
    // Qt keeps the pictures it decodes itself in the same cache, under keys of its own.
    if (early.isNull()) return QPixmap(path);
    pixmap = QPixmap::fromImage(std::move(early));
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}
} // namespace

void StartFontSetUp() {
    if (!fontSetUp.valid()) fontSetUp = std::async(std::launch::async, [] { FcInit(); });
}

void StartDecoding(const QList<int>& pictures, const QStringList& layoutPictures) {
    if (decoding.valid()) return;
    QStringList paths;
    for (int id : pictures)
        paths.append(PicturePath(id));
    for (const QString& name : layoutPictures)
        paths.append(LayoutPath(name));
    decoding = std::async(std::launch::async, [paths] {
        std::map<QString, QImage> images;
        for (const QString& path : paths)
            images.emplace(path, QImage(path));
        return images;
    });
}

QPixmap Picture(int id) {
    return Load(PicturePath(id));
}

QPixmap LayoutPicture(const QString& name) {
    if (name.isEmpty()) return {};
    return Load(LayoutPath(name));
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
    if (fontSetUp.valid()) fontSetUp.get();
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
