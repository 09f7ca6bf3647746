/*
 * Converts between the classic dialog text formats and plain Qt strings: filter lists and file
 * buffers where NUL separates fields and two NULs end the list, '/' paths split into folder and
 * name, failure codes into messages, tenths of a point into points, and text into a leading
 * number. FileBufferOf builds the buffer the file dialogs hand back, and CountSelectedFiles,
 * MultiSelectFolder, MultiSelectNames and SplitNames take it apart again. DialogFilterFromText
 * produces the form that FilterEntries and QtNameFilters read. No function keeps state; the only
 * shared value is the DoubleNul constant.
 */
#include "dialogs/DialogText.h"

#include <algorithm>
#include <limits>

namespace DialogText {

namespace {
// Two NULs in a row mark the end of both filter lists and file buffers.
const QString DoubleNul = QString(2, Nul);
} // namespace

QString StripAtNull(const QString& text) {
    const qsizetype pos = text.indexOf(Nul);
    return pos < 0 ? text : text.left(pos);
}

QString FolderOfPath(const QString& path) {
    // For "/d/a.txt" the result is "/d/"; for "a.txt", with no separator, it is empty.
    const qsizetype pos = path.lastIndexOf(Separator);
    return pos < 0 ? QString() : path.left(pos + 1);
}

QString FileNameOfPath(const QString& path) {
    const qsizetype pos = path.lastIndexOf(Separator);
    return pos < 0 ? path : path.mid(pos + 1);
}

QString ReplaceChar(const QString& text, const QString& find, const QString& replacement) {
    // Only the first character of each argument is used, so a longer find text still replaces a
    // single character.
    if (find.isEmpty() || replacement.isEmpty()) return text;
    QString result = text;
    result.replace(find.at(0), replacement.at(0));
    return result;
}

QString DialogFilterFromText(const QString& text) {
    QString result = ReplaceChar(text, QStringLiteral("|"), QString(Nul));
    // The end mark is added only when missing, so "A|*.a" gives "A", NUL, "*.a", NUL, NUL.
    if (!result.endsWith(DoubleNul)) result += DoubleNul;
    return result;
}

QList<FilterEntry> FilterEntries(const QString& dialogFilter) {
    QList<FilterEntry> entries;
    const QStringList parts = dialogFilter.split(Nul);
    // Entries come as description and pattern pairs; for "T", NUL, "*.t", NUL, NUL the split gives
    // "T", "*.t", "", "" and the loop stops at the empty third part.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (parts.at(i).isEmpty()) break;
        // A description with nothing after it, as in text lacking the double NUL, gets an empty
        // pattern.
        const QString pattern = i + 1 < parts.size() ? parts.at(i + 1) : QString();
        entries.append({parts.at(i), pattern});
        // An empty pattern is followed by the double NUL that ends the list.
        if (pattern.isEmpty()) break;
    }
    return entries;
}

QStringList QtNameFilters(const QString& dialogFilter) {
    QStringList filters;
    for (const FilterEntry& entry : FilterEntries(dialogFilter)) {
        QStringList patterns;
        // The pattern "*.*; *.txt" yields "*" and "*.txt", so the entry "All" becomes "All (*
        // *.txt)".
        for (const QString& raw : entry.pattern.split(QChar(';'), Qt::SkipEmptyParts)) {
            const QString pattern = raw.trimmed();
            if (pattern.isEmpty()) continue;
            patterns.append(pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
        }
        filters.append(entry.description + QStringLiteral(" (") + patterns.join(QChar(' ')) +
                       QChar(')'));
    }
    return filters;
}

QString WithTrailingSeparator(const QString& folder) {
    return folder.endsWith(Separator) ? folder : folder + Separator;
}

QString FileBufferOf(const QStringList& paths) {
    // One path is returned whole with the end mark: "/d/a" gives "/d/a", NUL, NUL.
    if (paths.size() == 1) return paths.first() + DoubleNul;
    if (paths.isEmpty()) return DoubleNul;
    // The folder comes from the first path only and each path adds just its name, so "/d/a" and
    // "/d/b" give "/d", NUL, "a", NUL, "b", NUL, NUL. A root folder "/" keeps its separator, since
    // dropping it would leave nothing.
    QString folder = FolderOfPath(paths.first());
    if (folder.size() > 1 && folder.endsWith(Separator)) folder.chop(1);
    QString buffer = folder + Nul;
    for (const QString& path : paths)
        buffer += FileNameOfPath(path) + Nul;
    return buffer + Nul;
}

int CountSelectedFiles(const QString& buffer) {
    // Counts the NULs before the end mark: the buffer "/d", NUL, "a", NUL, "b", NUL, NUL has two,
    // so two files; "/d/a" with its end mark has none but text, so one; a bare end mark gives 0;
    // no end mark at all counts as one file.
    const qsizetype end = buffer.indexOf(DoubleNul);
    if (end < 0) return 1;
    const int nuls = static_cast<int>(buffer.left(end).count(Nul));
    return (end > 0 && nuls < 1) ? 1 : nuls;
}

QString MultiSelectFolder(const QString& buffer) {
    const qsizetype pos = buffer.indexOf(Nul);
    // The folder field is the text before the first NUL; the two-file buffer above gives "/d/".
    return pos < 0 ? QString() : WithTrailingSeparator(buffer.left(pos));
}

QString MultiSelectNames(const QString& buffer) {
    const qsizetype end = buffer.indexOf(DoubleNul);
    // Keeps the end mark and drops anything after it; the two-file buffer yields "a", NUL, "b",
    // NUL, NUL.
    const QString upToEnd = end < 0 ? buffer : buffer.left(end + 2);
    const qsizetype first = upToEnd.indexOf(Nul);
    return first < 0 ? QString() : upToEnd.mid(first + 1);
}

QStringList SplitNames(const QString& names) {
    QStringList result;
    for (const QString& name : names.split(Nul)) {
        // The first empty part is the end mark, so whatever follows it is ignored.
        if (name.isEmpty()) break;
        result.append(name);
    }
    return result;
}

QString DialogErrorText(int32_t code) {
    switch (code) {
    case 0:
        return QStringLiteral("General Codes Failure");
    case 1:
        return QStringLiteral("Structure Size Error");
    case 2:
        return QStringLiteral("Initialization Failure");
    case 3:
        return QStringLiteral("No Template");
    case 4:
        return QStringLiteral("No Instance Handle");
    case 5:
        return QStringLiteral("Load String Failure");
    case 6:
        return QStringLiteral("Find Resource Failure");
    case 7:
        return QStringLiteral("Load Resource Failure");
    case 8:
        return QStringLiteral("Lock Resource Failure");
    case 9:
        return QStringLiteral("Memory Allocation Failure");
    case 10:
        return QStringLiteral("Memory Lock Failure");
    case 11:
        return QStringLiteral("No Hook");
    case 12:
        return QStringLiteral("Register Message Failure");
    case 0xFFFF:
        return QStringLiteral("Dialog Failure");
    case 0x3000:
        return QStringLiteral("File Name Codes Error");
    case 0x3001:
        return QStringLiteral("Subclassing Failure");
    case 0x3002:
        return QStringLiteral("Invalid File Name");
    case 0x3003:
        return QStringLiteral("File Name/Title Buffer Too Small");
    // Any code not listed, negative ones included, gives this text.
    default:
        return QStringLiteral("Unknown Error");
    }
}

int32_t FontSizeFromTenths(int32_t tenths) {
    // Zero, negative and tiny sizes fall back to 100 tenths, that is 10 points.
    if (tenths < 10) tenths = 100;
    int32_t points = tenths / 10;
    const int32_t rest = tenths % 10;
    // Halves go to the even neighbour: 125 gives 12, 135 gives 14, and 126 gives 13.
    if (rest > 5 || (rest == 5 && points % 2 != 0)) ++points;
    return points;
}

int32_t LeadingDecimalNumber(const QString& text) {
    qsizetype i = 0;
    // Only blanks and tabs are skipped; any other first character, such as a letter, ends the scan
    // with 0.
    while (i < text.size() && (text.at(i) == QChar(' ') || text.at(i) == QChar('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QChar('-') || text.at(i) == QChar('+'))) {
        negative = text.at(i) == QChar('-');
        ++i;
    }
    // The running value is capped at 2^31, one past the largest int32, so any number of digits
    // leaves the 64-bit accumulator in range and a minus sign can still reach the smallest int32.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (; i < text.size() && text.at(i) >= QChar('0') && text.at(i) <= QChar('9'); ++i)
        value = std::min(limit, value * 10 + (text.at(i).unicode() - '0'));
    if (negative) return static_cast<int32_t>(-value);
    // "99999999999" gives 2147483647, while "-99999999999" gives -2147483648.
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

} // namespace DialogText
