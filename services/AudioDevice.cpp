#include "services/AudioDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
enum class State { Untried, Open, Resting, Failed, Closed };
State state = State::Untried;
AudioDeviceOptions options;
SdlMixerLibrary library;

struct Hook {
    int token;
    std::function<void(AudioDeviceClosing)> release;
};

// Never destroyed: users that are themselves static may unhook at exit.
std::vector<Hook>& releaseHooks() {
    static auto* hooks = new std::vector<Hook>;
    return *hooks;
}

// Watches for the silence while the device is open; owned by the
// application, so it goes with it.
QPointer<QTimer> silenceWatch;
QElapsedTimer sinceLastSound;

void runHooks(AudioDeviceClosing why) {
    // A hook may remove itself, so run them from a copy.
    const std::vector<Hook> hooks = releaseHooks();
    for (const auto& hook : hooks)
        hook.release(why);
}

void close(AudioDeviceClosing why) {
    if (silenceWatch) silenceWatch->stop();
    library.Mix_HaltChannel(-1);
    library.Mix_HaltMusic();
    runHooks(why);
    library.Mix_CloseAudio();
    // The audio subsystem goes too: some drivers keep a thread of their own.
    library.SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void checkSilence() {
    if (state != State::Open) return;
    if (library.Mix_Playing(-1) > 0 || library.Mix_PlayingMusic()) {
        sinceLastSound.start();
        return;
    }
    if (sinceLastSound.elapsed() < options.silenceDelay.count()) return;
    close(AudioDeviceClosing::Resting);
    state = State::Resting;
}

// The device closes from the event loop, never from SDL's audio thread.
void watchForSilence() {
    sinceLastSound.start();
    if (!QCoreApplication::instance()) return;
    if (!silenceWatch) {
        silenceWatch = new QTimer(QCoreApplication::instance());
        QObject::connect(silenceWatch, &QTimer::timeout, checkSilence);
    }
    // A few looks per delay; the device wakes far more often while open.
    const auto delay = std::max<long long>(1, options.silenceDelay.count());
    silenceWatch->setInterval(int(std::clamp<long long>(delay / 4, 10, 1000)));
    if (!silenceWatch->isActive()) silenceWatch->start();
}

bool open() {
    if (library.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (library.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        library.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    library.Mix_AllocateChannels(8);
    library.Mix_ReserveChannels(1); // keeps free-channel picks off the effects' channel
    return true;
}
} // namespace

void ConfigureAudioDevice(AudioDeviceOptions newOptions) {
    options = std::move(newOptions);
}

bool AudioDeviceReady() {
    if (state == State::Untried) {
        state = State::Failed;
        if (!LoadSdlMixerLibrary(options.libraries, library)) return false;
        // SDL would otherwise take over SIGINT and SIGTERM for its own quit
        // event, which nothing here reads: the program could not be stopped.
        library.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        library.Mix_Init(MIX_INIT_MP3);
        if (!open()) {
            library.Mix_Quit();
            return false;
        }
        state = State::Open;
        if (QCoreApplication::instance()) qAddPostRoutine(CloseAudioDevice);
    } else if (state == State::Resting) {
        if (!open()) return false; // tried again at the next sound
        state = State::Open;
    }
    if (state != State::Open) return false;
    watchForSilence();
    return true;
}

bool AudioDeviceIsOpen() {
    return state == State::Open;
}

const SdlMixerLibrary& AudioLibrary() {
    return library;
}

int OnAudioDeviceClosing(std::function<void(AudioDeviceClosing)> release) {
    static int lastToken = 0;
    releaseHooks().push_back({++lastToken, std::move(release)});
    return lastToken;
}

void RemoveAudioDeviceHook(int token) {
    std::erase_if(releaseHooks(), [token](const Hook& h) { return h.token == token; });
}

void CloseAudioDevice() {
    if (state == State::Open) {
        close(AudioDeviceClosing::ForGood);
    } else if (state == State::Resting) {
        runHooks(AudioDeviceClosing::ForGood);
    } else {
        return;
    }
    releaseHooks().clear();
    library.Mix_Quit();
    state = State::Closed;
}
