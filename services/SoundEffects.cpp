#include "services/SoundEffects.h"

#include "services/AudioDevice.h"

#include <map>

namespace {
// Decoded effects, kept for the program's run (also while the device rests
// after a silence); nullptr marks a sound that could not be read, so it is
// not tried again.
std::map<int, Mix_Chunk*>& chunks() {
    static std::map<int, Mix_Chunk*> cache;
    return cache;
}

// The device's sample format the effects were decoded for.
struct Format {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const Format&) const = default;
};
Format decodedFor;

Format deviceFormat() {
    Format f;
    AudioLibrary().Mix_QuerySpec(&f.frequency, &f.format, &f.channels);
    return f;
}

Mix_Chunk* load(int id, const SoundSource& source) {
    const QByteArray data = source ? source(id) : QByteArray();
    if (data.isEmpty()) return nullptr;
    // The chunk gets its own copy of the samples, so the bytes may go.
    const SdlMixerLibrary& sdl = AudioLibrary();
    SDL_RWops* rw = sdl.SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size()));
    return rw ? sdl.Mix_LoadWAV_RW(rw, 1) : nullptr;
}

void releaseChunks() {
    for (auto& [id, chunk] : chunks())
        if (chunk) AudioLibrary().Mix_FreeChunk(chunk);
    chunks().clear();
}
} // namespace

void PlaySoundEffect(int id, const SoundSource& source) {
    if (!AudioDeviceReady()) return;
    static const bool hooked = (OnAudioDeviceClosing([](AudioDeviceClosing why) {
                                    if (why == AudioDeviceClosing::ForGood) releaseChunks();
                                }),
                                true);
    (void)hooked;
    // Decoded samples suit only the format they were decoded for: a device
    // that opens again in another format gets them decoded anew.
    const Format format = deviceFormat();
    if (!(format == decodedFor)) {
        releaseChunks();
        decodedFor = format;
    }
    auto found = chunks().find(id);
    if (found == chunks().end()) found = chunks().emplace(id, load(id, source)).first;
    if (found->second) AudioLibrary().Mix_PlayChannel(SoundEffectChannel, found->second, 0);
}
