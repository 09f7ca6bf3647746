#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The version file on the maker's web server: the newest version times ten
// ("21" is version 2.1) and the address of the download page. Plain
// functions of the file's bytes, so that any download, however broken,
// meets the same rules.
namespace VersionFile {

// The file's items in order. Items are separated by commas or line ends;
// blanks and empty lines before an item are skipped, blanks after it
// dropped; an item in double quotes is taken without them and may hold
// commas (anything between the closing quote and the next separator is
// dropped).
QStringList Items(const QByteArray& bytes);

struct Reading {
    // False when the file has fewer than two items: nothing can be said.
    bool readable = false;
    // The first item is a newer version than the program's own.
    bool newer = false;
    // The second item, as written.
    QString downloadPage;
};

// Compares the file's version with the program's own, `ownTimesTen` being
// major * 10 + minor. The first item counts by the value of its leading
// number (0 without one), so "2.1" is version 0.21 and "20.5" is 2.05.
Reading Read(const QByteArray& bytes, int ownTimesTen);

// The only addresses the game hands to the browser from a downloaded file:
// absolute http or https addresses with a host, never a file or a program.
bool IsWebPage(const QString& address);

} // namespace VersionFile
