#pragma once

#include <functional>

// The one audio device of the program, shared by sound effects and music.
// It is opened on first use; a machine without a sound device leaves it
// closed and every sound stays silent.

// True when the device is open (opening it on the first call). A failed
// open is not retried, so a silent machine pays for the attempt only once.
bool AudioDeviceReady();

// True while the device is open; never tries to open it.
bool AudioDeviceIsOpen();

// Runs `release` before the device closes at the end of the program, so
// users of the device can free what they loaded. Returns a token for
// RemoveAudioDeviceHook, for users that go away earlier.
int OnAudioDeviceClosing(std::function<void()> release);
void RemoveAudioDeviceHook(int token);

// Closes the device (runs the release hooks first); called at program end.
void CloseAudioDevice();

// The mixer channel that sound effects play on: one at a time, a new effect
// replacing the one still playing.
constexpr int SoundEffectChannel = 0;
