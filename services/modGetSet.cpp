#include "services/modGetSet.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {
const QString keepCaps = QStringLiteral("KeepCaps");

// A value typed by hand without quotes, such as 1250,bombastic, is read by
// QSettings as a list; the stored text is its items joined by commas.
QString storedText(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QStringList) return value.toStringList().join(u',');
    return value.toString();
}

// QSettings guards a write with a lock file. A writer killed right after creating it leaves it
// empty, without the process id that would show it as abandoned, and the next write would wait
// 30 s for it to age. A write takes milliseconds, so a lock this old was left behind.
constexpr int AbandonedLockMs = 2000;

void clearAbandonedLock(const QString& path) {
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(AbandonedLockMs);
    if (lock.tryLock(AbandonedLockMs + 1000)) lock.unlock();
}

void write(const SettingsKey& where, const QString& value) {
    const QString path = SettingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    clearAbandonedLock(path);
    QSettings store(path, QSettings::IniFormat);
    store.setValue(where.section + u'/' + where.key, value);
    // QSettings replaces the file through a temporary file and a rename, so a
    // crash leaves either the old or the new store. A failed write is ignored.
    store.sync();
}
} // namespace

QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tessary/Tessary.ini");
}

SettingsKey SplitKey(const QString& keyPath) {
    if (keyPath.startsWith(QStringLiteral("ScreenPos/"), Qt::CaseSensitive))
        return {QStringLiteral("ScreenPos"), keyPath.mid(10)};
    if (keyPath.startsWith(QStringLiteral("Data/"), Qt::CaseSensitive))
        return {QStringLiteral("Data"), keyPath.mid(5)};
    return {QStringLiteral("Options"), keyPath};
}

QString GetSet(const QString& keyPath, const QString& defaultValue, const QString& flag) {
    const SettingsKey where = SplitKey(keyPath);
    QString text;
    {
        QSettings store(SettingsFilePath(), QSettings::IniFormat);
        text = storedText(store.value(where.section + u'/' + where.key));
    }
    const bool keep = flag == keepCaps;
    if (!keep) text = text.toLower();
    if (text.isEmpty()) {
        if (!defaultValue.isEmpty()) write(where, defaultValue);
        text = keep ? defaultValue : defaultValue.toLower();
    }
    return text;
}

void SaveSet(const QString& keyPath, const QString& value) {
    write(SplitKey(keyPath), value);
}

QString GetSet(const SettingDefinition& setting) {
    return GetSet(QString::fromLatin1(setting.keyPath),
                  QString::fromLatin1(setting.defaultValue ? setting.defaultValue : ""),
                  QString::fromLatin1(setting.flag));
}

QString GetSet(const SettingDefinition& setting, const QString& computedDefault) {
    return GetSet(QString::fromLatin1(setting.keyPath), computedDefault,
                  QString::fromLatin1(setting.flag));
}
