#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Plain text rules of the dialog wrapper: the NUL-separated filter and file
// buffers the dialogs exchange, path splitting, error texts and the font size.
// Paths use '/' as their separator; a folder keeps its trailing separator.
namespace DialogText {

inline constexpr QChar Nul = QChar(0);
inline constexpr QChar Separator = QChar('/');

// Text before the first NUL, or the whole text when it has none.
QString StripAtNull(const QString& text);

// Path up to and including its last separator; "" when it has none.
QString FolderOfPath(const QString& path);

// Text after the last separator; the whole text when it has none.
QString FileNameOfPath(const QString& path);

// Every occurrence of the first character of `find` replaced by the first
// character of `replacement`; the text unchanged when either is empty.
QString ReplaceChar(const QString& text, const QString& find, const QString& replacement);

// "desc|pattern|..." turned into the dialog form: each '|' a NUL, ending with
// two NULs ("" gives two NULs; a trailing '|' gives three).
QString DialogFilterFromText(const QString& text);

// One entry of a dialog filter list: what the user reads and the patterns.
struct FilterEntry {
    QString description;
    QString pattern;
};
// Entries of a dialog-form filter list, up to the empty description that ends it.
QList<FilterEntry> FilterEntries(const QString& dialogFilter);
// Qt name filters for those entries ("desc (patterns)"); ';' between patterns
// becomes a blank and "*.*" matches every name, as it does on the desktop the
// filters were written for.
QStringList QtNameFilters(const QString& dialogFilter);

// The dialog's file buffer for the chosen paths: one path followed by two NULs,
// or, with several paths, the folder, NUL, each name followed by NUL, one more NUL.
QString FileBufferOf(const QStringList& paths);

// Number of files in a file buffer (see FileBufferOf).
int CountSelectedFiles(const QString& buffer);
// Folder part of a several-file buffer with a separator at its end; "" without a NUL.
QString MultiSelectFolder(const QString& buffer);
// The names of a several-file buffer, each followed by NUL, and one more NUL.
QString MultiSelectNames(const QString& buffer);
// The names of such a list, in order.
QStringList SplitNames(const QString& names);
// The folder with a separator added when it lacks one.
QString WithTrailingSeparator(const QString& folder);

// Text for a dialog failure code.
QString DialogErrorText(int32_t code);

// Point size shown for the dialog's size in tenths of a point: values below 10
// count as 100; halves round to the even neighbour.
int32_t FontSizeFromTenths(int32_t tenths);

// The leading decimal number of a text (blanks before it skipped, an optional
// sign), 0 when it does not begin with one; clamped to the 32-bit range.
int32_t LeadingDecimalNumber(const QString& text);

} // namespace DialogText
