#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

// The few SDL and SDL_mixer functions the program calls, looked up in the
// libraries at run time: the program does not link them, so they (and the
// codec and sound-server libraries they pull in) are loaded only when the
// first sound is to be played, never while the window comes up.
struct SdlMixerLibrary {
    decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem = nullptr;
    decltype(&::Mix_Init) Mix_Init = nullptr;
    decltype(&::Mix_Quit) Mix_Quit = nullptr;
    decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) Mix_QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) Mix_ReserveChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
    decltype(&::Mix_Playing) Mix_Playing = nullptr;
    decltype(&::Mix_LoadMUS) Mix_LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) Mix_FreeMusic = nullptr;
    decltype(&::Mix_MusicDuration) Mix_MusicDuration = nullptr;
    decltype(&::Mix_PlayMusic) Mix_PlayMusic = nullptr;
    decltype(&::Mix_SetMusicPosition) Mix_SetMusicPosition = nullptr;
    decltype(&::Mix_GetMusicPosition) Mix_GetMusicPosition = nullptr;
    decltype(&::Mix_PlayingMusic) Mix_PlayingMusic = nullptr;
    decltype(&::Mix_HaltMusic) Mix_HaltMusic = nullptr;
    decltype(&::Mix_VolumeMusic) Mix_VolumeMusic = nullptr;
};

// The sound libraries as the system installs them: SDL first, then the mixer
// that needs it.
std::vector<std::string> DefaultSdlMixerLibraries();

// Loads the libraries (file names as for dlopen) and looks up every function.
// False when a library or a function is missing; `library` is then left empty
// and nothing stays loaded. The libraries stay loaded for the program's run.
bool LoadSdlMixerLibrary(const std::vector<std::string>& libraries, SdlMixerLibrary& library);
