#pragma once

#include <QByteArray>

#include <functional>

// Where the sound effects come from: the whole WAVE file of effect `id`, empty when there is
// none. The program hands in its resource catalogue; tests hand in their own files.
using SoundSource = std::function<QByteArray(int id)>;

// Plays sound effect `id` and returns at once; the sound goes on by itself. The effect is read
// from `source` the first time it plays and kept decoded for the rest of the run (read again only
// if the device opens in another sample format), so later calls for the same id do not read again.
// A new effect replaces one still playing. A missing or broken sound, or a machine without a sound
// device, plays nothing.
void PlaySoundEffect(int id, const SoundSource& source);
