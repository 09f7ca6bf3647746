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

std::optional<QString> SectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QChar('['))) return std::nullopt;
    const qsizetype close = trimmed.indexOf(QChar(']'));
    if (close < 0) return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

std::optional<QString> KeyName(const QString& line) {
    const qsizetype eq = line.indexOf(QChar('='));
    if (eq < 0) return std::nullopt;
    return line.left(eq).trimmed();
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList LinesOf(const QString& content) {
    QStringList lines = content.split(QChar('\n'));
    for (QString& line : lines)
        if (line.endsWith(QChar('\r'))) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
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

std::optional<QString> FileValue(const QString& file, const QString& section, const QString& key) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    return IniValue(QString::fromUtf8(in.readAll()), section, key);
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

std::optional<QString> IniValue(const QString& content, const QString& section,
                                const QString& key) {
    bool inSection = false;
    for (const QString& line : LinesOf(content)) {
        if (const auto name = SectionName(line)) {
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection) continue;
        const auto name = KeyName(line);
        if (name && SameName(*name, key)) return line.mid(line.indexOf(QChar('=')) + 1).trimmed();
    }
    return std::nullopt;
}

QString WithSection(const QString& content, const QString& section, const KeyValues& values) {
    const QStringList lines = LinesOf(content);
    QStringList keyLines;
    for (const auto& [key, value] : values)
        keyLines.append(key + QChar('=') + StorableText(value));

    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size() && start < 0; ++i) {
        const auto name = SectionName(lines.at(i));
        if (name && SameName(*name, section)) start = i;
    }

    QStringList out;
    if (start < 0) {
        out = lines;
        if (!out.isEmpty() && !out.last().trimmed().isEmpty()) out.append(QString());
        out.append(QChar('[') + section + QChar(']'));
        out.append(keyLines);
    } else {
        qsizetype end = start + 1;
        while (end < lines.size() && !SectionName(lines.at(end)))
            ++end;
        out = lines.mid(0, start + 1);
        out.append(keyLines);
        // Lines of the section that are not ours stay, after our keys.
        for (qsizetype i = start + 1; i < end; ++i) {
            const auto name = KeyName(lines.at(i));
            const bool ours =
                name && std::any_of(values.begin(), values.end(),
                                    [&](const auto& kv) { return SameName(kv.first, *name); });
            if (!ours) out.append(lines.at(i));
        }
        out.append(lines.mid(end));
    }
    return out.join(QChar('\n')) + QChar('\n');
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
    QString content;
    QFile in(file);
    if (in.exists()) {
        // Never replace a file whose other sections could not be read.
        if (!in.open(QIODevice::ReadOnly)) return false;
        content = QString::fromUtf8(in.readAll());
        in.close();
    }

    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(WithSection(content, section, values).toUtf8());
    return out.commit();
}

} // namespace DialogIni
