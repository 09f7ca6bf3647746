/*
 * Loads SDL and SDL_mixer at run time and fills an SdlMixerLibrary with pointers to the functions
 * the program calls. LoadSdlMixerLibrary opens the named libraries in order, then resolves each
 * function through find, which searches every opened handle. On any failure it closes what it
 * opened in reverse and empties the output. On success the handles are never closed, so the
 * pointers stay valid.
 */
#include "services/SdlMixerLibrary.h"

#include <dlfcn.h>

namespace {
// Looks `name` up in the loaded libraries, the first that has it.
template <typename Function>
bool find(const std::vector<void*>& handles, const char* name, Function& function) {
    // The first handle in list order that has the name wins.
    for (void* handle : handles)
        if (void* symbol = dlsym(handle, name)) {
            function = reinterpret_cast<Function>(symbol);
            return true;
        }
    return false;
}
} // namespace

std::vector<std::string> DefaultSdlMixerLibraries() {
    return {"libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0"};
}

bool LoadSdlMixerLibrary(const std::vector<std::string>& libraries, SdlMixerLibrary& library) {
    std::vector<void*> handles;
    bool ok = !libraries.empty();
    for (const auto& name : libraries) {
        // RTLD_NOW resolves a library's symbols when it loads, so a missing dependency fails here
        // and not at a later call. RTLD_LOCAL keeps each library's names out of the global scope,
        // which is why find asks each handle by itself.
        void* handle = ok ? dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
        if (!handle) {
            ok = false;
            break;
        }
        handles.push_back(handle);
    }
    // Lookups fill a local copy, so `library` receives either every pointer or none.
    SdlMixerLibrary l;
    // The && chain stops at the first name that no library has.
    ok = ok && find(handles, "SDL_SetHint", l.SDL_SetHint) &&
         find(handles, "SDL_InitSubSystem", l.SDL_InitSubSystem) &&
         find(handles, "SDL_QuitSubSystem", l.SDL_QuitSubSystem) &&
         find(handles, "SDL_RWFromConstMem", l.SDL_RWFromConstMem) &&
         find(handles, "Mix_Init", l.Mix_Init) && find(handles, "Mix_Quit", l.Mix_Quit) &&
         find(handles, "Mix_OpenAudio", l.Mix_OpenAudio) &&
         find(handles, "Mix_CloseAudio", l.Mix_CloseAudio) &&
         find(handles, "Mix_QuerySpec", l.Mix_QuerySpec) &&
         find(handles, "Mix_AllocateChannels", l.Mix_AllocateChannels) &&
         find(handles, "Mix_ReserveChannels", l.Mix_ReserveChannels) &&
         find(handles, "Mix_LoadWAV_RW", l.Mix_LoadWAV_RW) &&
         find(handles, "Mix_FreeChunk", l.Mix_FreeChunk) &&
         find(handles, "Mix_PlayChannel", l.Mix_PlayChannel) &&
         find(handles, "Mix_HaltChannel", l.Mix_HaltChannel) &&
         find(handles, "Mix_Playing", l.Mix_Playing) &&
         find(handles, "Mix_LoadMUS", l.Mix_LoadMUS) &&
         find(handles, "Mix_FreeMusic", l.Mix_FreeMusic) &&
         find(handles, "Mix_MusicDuration", l.Mix_MusicDuration) &&
         find(handles, "Mix_PlayMusic", l.Mix_PlayMusic) &&
         find(handles, "Mix_SetMusicPosition", l.Mix_SetMusicPosition) &&
         find(handles, "Mix_GetMusicPosition", l.Mix_GetMusicPosition) &&
         find(handles, "Mix_PlayingMusic", l.Mix_PlayingMusic) &&
         find(handles, "Mix_HaltMusic", l.Mix_HaltMusic) &&
         find(handles, "Mix_VolumeMusic", l.Mix_VolumeMusic);
    if (!ok) {
        // Unloaded in reverse: the mixer before the SDL it needs.
        for (auto h = handles.rbegin(); h != handles.rend(); ++h)
            dlclose(*h);
        library = SdlMixerLibrary();
        return false;
    }
    // The handles are dropped without dlclose, so the libraries stay loaded and these pointers
    // remain callable.
    library = l;
    return true;
}
