#include "dialogs/DialogIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "dialogs/DialogText.h"

#include <algorithm>

namespace DialogIni {

namespace {
// The classic profile functions read text values into a 250-character buffer.
constexpr qsizetype MaxTextValue = 249;

QString ExecutablePath() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// The file is handled as bytes: only the lines of the keys we write change, so text of other
// programs or other sections, whatever its encoding or line ends, comes back byte for byte.
// Our own values are UTF-8.

// One line of the file with its line end ("\n", "\r\n", or none for a last line without one).
struct Line {
    QByteArray text;
    QByteArray end;
};

QList<Line> LinesOf(const QByteArray& content) {
    QList<Line> lines;
    qsizetype from = 0;
    while (from < content.size()) {
        const qsizetype newline = content.indexOf('\n', from);
        if (newline < 0) {
            lines.append({content.mid(from), QByteArray()});
            break;
        }
        const bool crlf = newline > from && content.at(newline - 1) == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        lines.append({content.mid(from, textEnd - from), crlf ? "\r\n" : "\n"});
        from = newline + 1;
    }
    return lines;
}

bool SameName(const QByteArray& a, const QString& b) {
    return QString::fromUtf8(a).compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> SectionName(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

std::optional<QByteArray> KeyName(const QByteArray& line) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return std::nullopt;
    return line.left(eq).trimmed();
}

// A value may not carry a line break: it would end the line and let the rest
// of the text read as keys of its own.
QString StorableText(const QString& value) {
    qsizetype end = value.size();
    for (const QChar stop : {QChar(0), QChar('\r'), QChar('\n')}) {
        const qsizetype pos = value.indexOf(stop);
        if (pos >= 0 && pos < end) end = pos;
    }
    return value.left(end);
}

// The line end for lines we add: the one the file already uses, "\n" in a new file.
QByteArray LineEndOf(const QList<Line>& lines) {
    for (const Line& line : lines)
        if (!line.end.isEmpty()) return line.end;
    return "\n";
}

std::optional<QString> FileValue(const QString& file, const QString& section, const QString& key) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    return IniValue(in.readAll(), section, key);
}
} // namespace

QString ProgramFolder() {
    return QFileInfo(ExecutablePath()).absolutePath();
}

QString IniFilePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QChar('/') + QFileInfo(ExecutablePath()).completeBaseName() +
           QStringLiteral(".ini");
}

std::optional<QString> IniValue(const QByteArray& content, const QString& section,
                                const QString& key) {
    bool inSection = false;
    for (const Line& line : LinesOf(content)) {
        if (const auto name = SectionName(line.text)) {
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection) continue;
        const auto name = KeyName(line.text);
        if (name && SameName(*name, key))
            return QString::fromUtf8(line.text.mid(line.text.indexOf('=') + 1).trimmed());
    }
    return std::nullopt;
}

QByteArray WithSection(const QByteArray& content, const QString& section, const KeyValues& values) {
    const QList<Line> lines = LinesOf(content);
    const QByteArray eol = LineEndOf(lines);
    QByteArray keyLines;
    for (const auto& [key, value] : values)
        keyLines += (key + QChar('=') + StorableText(value)).toUtf8() + eol;

    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size() && start < 0; ++i) {
        const auto name = SectionName(lines.at(i).text);
        if (name && SameName(*name, section)) start = i;
    }

    // Lines kept as they are; a last line without a line end gets one when more follows.
    QByteArray out;
    auto keep = [&](const Line& line) { out += line.text + line.end; };
    auto endLine = [&] {
        if (!out.isEmpty() && !out.endsWith('\n')) out += eol;
    };

    if (start < 0) {
        for (const Line& line : lines)
            keep(line);
        endLine();
        if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty()) out += eol;
        out += ('[' + section + ']').toUtf8() + eol + keyLines;
        return out;
    }

    qsizetype end = start + 1;
    while (end < lines.size() && !SectionName(lines.at(end).text))
        ++end;
    for (qsizetype i = 0; i <= start; ++i)
        keep(lines.at(i));
    endLine();
    out += keyLines;
    // Lines of the section that are not ours stay, after our keys.
    for (qsizetype i = start + 1; i < end; ++i) {
        const auto name = KeyName(lines.at(i).text);
        const bool ours = name && std::any_of(values.begin(), values.end(), [&](const auto& kv) {
                              return SameName(*name, kv.first);
                          });
        if (!ours) keep(lines.at(i));
    }
    for (qsizetype i = end; i < lines.size(); ++i) {
        endLine();
        keep(lines.at(i));
    }
    return out;
}

QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue) {
    const auto value = FileValue(file, section, key);
    if (!value || value->isEmpty()) return defaultValue;
    return value->left(MaxTextValue);
}

int32_t ReadIniLong(const QString& file, const QString& section, const QString& key,
                    int32_t defaultValue) {
    const auto value = FileValue(file, section, key);
    if (!value) return defaultValue;
    return DialogText::LeadingDecimalNumber(*value);
}

bool WriteIniSection(const QString& file, const QString& section, const KeyValues& values) {
    QByteArray content;
    QFile in(file);
    if (in.exists()) {
        // Never replace a file whose other sections could not be read.
        if (!in.open(QIODevice::ReadOnly)) return false;
        content = in.readAll();
        in.close();
    }

    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(WithSection(content, section, values));
    return out.commit();
}

} // namespace DialogIni
