#include "services/SoundEffects.h"

#include "services/AudioDevice.h"

#include <SDL_mixer.h>

#include <map>

namespace {
// Decoded effects, kept for the program's run; nullptr marks a sound that
// could not be read, so it is not tried again.
std::map<int, Mix_Chunk*>& chunks() {
    static std::map<int, Mix_Chunk*> cache;
    return cache;
}

Mix_Chunk* load(int id, const SoundSource& source) {
    const QByteArray data = source ? source(id) : QByteArray();
    if (data.isEmpty()) return nullptr;
    // The chunk gets its own copy of the samples, so the bytes may go.
    SDL_RWops* rw = SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

void releaseChunks() {
    for (auto& [id, chunk] : chunks())
        if (chunk) Mix_FreeChunk(chunk);
    chunks().clear();
}
} // namespace

void PlaySoundEffect(int id, const SoundSource& source) {
    if (!AudioDeviceReady()) return;
    static const bool hooked = (OnAudioDeviceClosing(releaseChunks), true);
    (void)hooked;
    auto found = chunks().find(id);
    if (found == chunks().end()) found = chunks().emplace(id, load(id, source)).first;
    if (found->second) Mix_PlayChannel(SoundEffectChannel, found->second, 0);
}
