/*
 * Turns the downloaded version file's bytes into a Reading. Items splits the bytes into comma- or
 * line-separated fields, Read takes the first field as the newest version in tenths and the second
 * as the download page, and IsWebPage decides whether an address may go to the browser. All three
 * depend only on their arguments.
 */
#include "game/VersionFile.h"

#include "services/Numbers.h"

#include <QUrl>

namespace VersionFile {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

} // namespace

QStringList Items(const QByteArray& bytes) {
    QStringList items;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && (IsBlank(bytes[i]) || IsLineEnd(bytes[i])))
            ++i;
        if (i >= n) break;
        QByteArray item;
        if (bytes[i] == '"') {
            // An unclosed quote runs to the end of the bytes, so `"a,b` with no closing quote
            // gives the single item a,b.
            const qsizetype close = bytes.indexOf('"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            item = bytes.mid(i + 1, end - i - 1);
            i = end;
            while (i < n && bytes[i] != ',' && !IsLineEnd(bytes[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && bytes[i] != ',' && !IsLineEnd(bytes[i]))
                ++i;
            qsizetype end = i;
            while (end > start && IsBlank(bytes[end - 1]))
                --end;
            item = bytes.mid(start, end - start);
        }
        items.append(QString::fromLatin1(item));
        if (i < n && bytes[i] == ',')
            ++i; // the next item starts here, even an empty one
        else if (i >= n)
            break;
    }
    return items;
}

Reading Read(const QByteArray& bytes, int ownTimesTen) {
    Reading reading;
    const QStringList items = Items(bytes);
    // With fewer than two items everything stays false and empty; a third or later item is
    // ignored.
    if (items.size() < 2) return reading;
    reading.readable = true;
    // Compared as tenths, so that no rounding of the division by ten decides.
    reading.newer = double(ownTimesTen) < TextValue(items[0]);
    reading.downloadPage = items[1];
    return reading;
}

bool IsWebPage(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // Relative addresses and ones without a host, such as a mailto address, fail before the scheme
    // is looked at.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace VersionFile
