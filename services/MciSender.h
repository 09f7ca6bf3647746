#pragma once

#include <QString>

// A multimedia command-string interface: text commands such as
// "open <file> type MPEGVideo Alias MusicFile" or "status MusicFile length".
class MciSender {
  public:
    virtual ~MciSender() = default;
    // Runs one command. Returns 0 on success, else an error code for
    // ErrorString. With replyLength > 0 the answer goes to *reply, cut to
    // replyLength - 1 characters.
    virtual int SendString(const QString& command, QString* reply, int replyLength) = 0;
    virtual QString ErrorString(int code) = 0;
};

// The sender the music module uses: the program's own interpreter on the
// shared audio device, or the one given to SetMciSender.
MciSender& CurrentMciSender();

// Substitutes the sender (not owned); nullptr restores the program's own.
void SetMciSender(MciSender* sender);
