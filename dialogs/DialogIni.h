#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <optional>

// The dialog wrapper's INI file: read key by key like the classic profile
// functions, written all at once and atomically.
namespace DialogIni {

// <per-user config folder>/<executable name without extension>.ini
QString IniFilePath();

// Folder of the running executable, without a trailing separator.
QString ProgramFolder();

// Text value of `key` in `section` (names compared without regard to case):
// at most 249 characters; an absent or empty value gives `defaultValue`.
QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue);

// The value's leading decimal number (0 when it has none); `defaultValue`
// only when the key is absent.
int32_t ReadIniLong(const QString& file, const QString& section, const QString& key,
                    int32_t defaultValue);

using KeyValues = QList<QPair<QString, QString>>;

// Rewrites `section` with `values` in the given order, each text cut at its
// first NUL or line break and written as UTF-8. Every other line of the file,
// in this section or another, is kept byte for byte, whatever its encoding
// and line end. Creates the file and its folder when missing. False when the
// file cannot be written; the old file is then left as it was.
bool WriteIniSection(const QString& file, const QString& section, const KeyValues& values);

// Pure forms of the two operations on the file's bytes, for callers with them at hand.
std::optional<QString> IniValue(const QByteArray& content, const QString& section,
                                const QString& key);
QByteArray WithSection(const QByteArray& content, const QString& section, const KeyValues& values);

} // namespace DialogIni
