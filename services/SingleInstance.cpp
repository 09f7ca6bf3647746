#include "services/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstanceLock::SingleInstanceLock(const QString& folder) {
    // Qt creates the runtime folder with owner-only rights when it is
    // missing, and refuses one that others can write.
    QString dir = folder.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                      : folder;
    if (dir.isEmpty()) {
        // No usable runtime folder (Qt refuses one that others own): the
        // user's own cache folder still keeps the lock private.
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
              QStringLiteral("/Tessary");
        QDir().mkpath(dir);
    }
    path_ = QDir(dir).filePath(QStringLiteral("tessary.lock"));
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a lock whose owner has died counts as stale, never an old one of a
    // long-running game.
    lock_->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::TryAcquire() {
    if (!held_) {
        held_ = lock_->tryLock(0);
        heldElsewhere_ = !held_ && lock_->error() == QLockFile::LockFailedError;
    }
    return held_;
}

bool AnotherInstanceRunning() {
    static SingleInstanceLock lock;
    return !lock.TryAcquire() && lock.HeldElsewhere();
}

QString CommandLineText() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args.removeFirst();
    return args.join(u' ');
}
