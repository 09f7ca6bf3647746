#include "resources/Catalogue.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPixmapCache>
#include <QResource>
#include <condition_variable>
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

// The start-up threads' work; only the GUI thread starts it.
std::future<void> fontSetUp;

// Pictures decoded ahead, in the order asked for; each is handed out as soon as it is ready.
struct Decoding {
    std::mutex mutex;
    std::condition_variable ready;
    std::set<QString> pending;
    std::map<QString, QImage> images;
    std::future<void> worker;
};
Decoding decoding;

QImage TakeDecoded(const QString& path) {
    std::unique_lock<std::mutex> lock(decoding.mutex);
    decoding.ready.wait(lock, [&path] { return !decoding.pending.count(path); });
    const auto found = decoding.images.find(path);
    if (found == decoding.images.end()) return {};
    QImage image = std::move(found->second);
    decoding.images.erase(found);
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
    if (decoding.worker.valid()) return;
    // The small layout pictures first: the window asks for them before the big ones.
    QStringList paths;
    for (const QString& name : layoutPictures)
        paths.append(LayoutPath(name));
    for (int id : pictures)
        paths.append(PicturePath(id));
    {
        const std::lock_guard<std::mutex> lock(decoding.mutex);
        decoding.pending.insert(paths.begin(), paths.end());
    }
    decoding.worker = std::async(std::launch::async, [paths] {
        for (const QString& path : paths) {
            QImage image(path);
            const std::lock_guard<std::mutex> lock(decoding.mutex);
            decoding.images.emplace(path, std::move(image));
            decoding.pending.erase(path);
            decoding.ready.notify_all();
        }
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
