#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The sound effects the audio tests play: 101 a tone, 102 a WAVE header cut short, no other.
inline QByteArray FixtureSound(int id) {
    const char* name = id == 101 ? "tone.wav" : id == 102 ? "broken.wav" : nullptr;
    if (!name) return {};
    QFile file(QStringLiteral(FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
