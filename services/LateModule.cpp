#include "services/LateModule.h"

#include <QtGlobal>

#include <dlfcn.h>
#include <link.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {
// `file` from the folders the program's own libraries are searched in (its run path first).
// dlopen alone searches the run path of the object that calls it, which is not the program
// when a sanitizer's runtime stands in for dlopen.
void* OpenOnProgramPath(const std::string& file) {
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return nullptr;
    std::vector<char> buffer(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info) != 0) return nullptr;
    for (unsigned i = 0; i < info->dls_cnt; ++i) {
        const std::string path = std::string(info->dls_serpath[i].dls_name) + "/" + file;
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    return nullptr;
}
} // namespace

void* LateSymbol(const char* module, const char* symbol) {
    static std::mutex lock;
    static std::map<std::string, void*> loaded;
    const std::lock_guard<std::mutex> guard(lock);
    void*& handle = loaded[module];
    if (!handle) {
        const std::string file = "lib" + std::string(module) + ".so";
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const std::string why = dlerror();
            handle = OpenOnProgramPath(file);
            if (!handle) {
                qWarning("%s", why.c_str());
                return nullptr;
            }
        }
    }
    return dlsym(handle, symbol);
}
