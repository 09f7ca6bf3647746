#include "services/AudioDevice.h"

#include <QCoreApplication>

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

namespace {
enum class State { Untried, Open, Failed, Closed };
State state = State::Untried;

std::vector<std::function<void()>>& releaseHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

bool AudioDeviceReady() {
    if (state == State::Untried) {
        state = State::Failed;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(8);
        Mix_ReserveChannels(1); // keeps free-channel picks off the effects' channel
        state = State::Open;
        if (QCoreApplication::instance()) qAddPostRoutine(CloseAudioDevice);
    }
    return state == State::Open;
}

void OnAudioDeviceClosing(std::function<void()> release) {
    releaseHooks().push_back(std::move(release));
}

void CloseAudioDevice() {
    if (state != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& release : releaseHooks())
        release();
    releaseHooks().clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Closed;
}
