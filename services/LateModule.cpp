#include "services/LateModule.h"

#include <QtGlobal>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

void* LateSymbol(const char* module, const char* symbol) {
    static std::mutex lock;
    static std::map<std::string, void*> loaded;
    const std::lock_guard<std::mutex> guard(lock);
    void*& handle = loaded[module];
    if (!handle) {
        // dlopen from here searches the program's run path, where the build puts the modules.
        const std::string file = "lib" + std::string(module) + ".so";
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qWarning("%s", dlerror());
            return nullptr;
        }
    }
    return dlsym(handle, symbol);
}
