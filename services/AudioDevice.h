#pragma once

#include "services/SdlMixerLibrary.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The one audio device of the program, shared by sound effects and music.
// It is opened when something is to be played and closed again after a
// silence: an open device wakes the machine many times a second to mix
// silence. The sound libraries are loaded with the first sound. A machine
// without them, or without a sound device, leaves it closed and every sound
// stays silent.

struct AudioDeviceOptions {
    // How long the device stays open once no effect and no song plays.
    std::chrono::milliseconds silenceDelay{3000};
    // The sound libraries, loaded at the first sound.
    std::vector<std::string> libraries = DefaultSdlMixerLibraries();
};

// Sets the options. The silence delay counts from the next sound on; the
// libraries are used if none has been loaded yet.
void ConfigureAudioDevice(AudioDeviceOptions options);

// True when the device is open (opening it, after a silence or on the first
// call): the caller is about to play. A machine where the first open fails
// is not tried again, so a silent machine pays for the attempt only once.
// The device closes after the silence delay only while an event loop runs.
bool AudioDeviceReady();

// True while the device is open; never tries to open it.
bool AudioDeviceIsOpen();

// The functions of the sound libraries; to be called only while the device
// is open, or to free what was made while it was.
const SdlMixerLibrary& AudioLibrary();

enum class AudioDeviceClosing {
    Resting, // after a silence; the device opens again for the next sound
    ForGood, // at program end; it stays closed
};

// Runs `release` before every close of the device, so users can free what
// belongs to the open device (and, for good, everything they loaded).
// Returns a token for RemoveAudioDeviceHook, for users that go away earlier.
int OnAudioDeviceClosing(std::function<void(AudioDeviceClosing)> release);
void RemoveAudioDeviceHook(int token);

// Closes the device for good (runs the release hooks first); called at
// program end.
void CloseAudioDevice();

// The mixer channel that sound effects play on: one at a time, a new effect
// replacing the one still playing.
constexpr int SoundEffectChannel = 0;
