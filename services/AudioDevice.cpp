#include "services/AudioDevice.h"

#include <QCoreApplication>

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

namespace {
enum class State { Untried, Open, Failed, Closed };
State state = State::Untried;

struct Hook {
    int token;
    std::function<void()> release;
};

// Never destroyed: users that are themselves static may unhook at exit.
std::vector<Hook>& releaseHooks() {
    static auto* hooks = new std::vector<Hook>;
    return *hooks;
}
} // namespace

bool AudioDeviceReady() {
    if (state == State::Untried) {
        state = State::Failed;
        // SDL would otherwise take over SIGINT and SIGTERM for its own quit
        // event, which nothing here reads: the program could not be stopped.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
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

bool AudioDeviceIsOpen() {
    return state == State::Open;
}

int OnAudioDeviceClosing(std::function<void()> release) {
    static int lastToken = 0;
    releaseHooks().push_back({++lastToken, std::move(release)});
    return lastToken;
}

void RemoveAudioDeviceHook(int token) {
    std::erase_if(releaseHooks(), [token](const Hook& h) { return h.token == token; });
}

void CloseAudioDevice() {
    if (state != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // A hook may remove itself, so run them from a copy.
    const std::vector<Hook> hooks = std::move(releaseHooks());
    releaseHooks().clear();
    for (const auto& hook : hooks)
        hook.release();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Closed;
}
