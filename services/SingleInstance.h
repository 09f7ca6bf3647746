#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running instance per user: a lock file in the per-user runtime folder
// (XDG_RUNTIME_DIR, a folder only the user can write). A lock left behind by
// a crashed instance is taken over.
class SingleInstanceLock {
  public:
    // folder: where the lock lives; empty for the per-user runtime folder.
    explicit SingleInstanceLock(const QString& folder = QString());
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this object now holds the lock (also when it held it already).
    bool TryAcquire();
    // True when the last TryAcquire failed because a live process holds the
    // lock (not because the folder could not be written).
    bool HeldElsewhere() const { return heldElsewhere_; }
    QString Path() const { return path_; }

  private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
    bool heldElsewhere_ = false;
};

// True when another instance of the program runs for this user. The first
// call takes the program's lock and keeps it until the program ends. A lock
// that cannot be made at all (no writable folder) does not stop the game.
bool AnotherInstanceRunning();

// The command-line text: the arguments after the program name, joined by
// single blanks; empty without arguments.
QString CommandLineText();
