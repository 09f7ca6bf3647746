#include <cstdio>

#include "tools/assetgen/Sounds.h"

namespace assetgen {

bool WriteSongs(const QString&) {
    std::fprintf(stderr, "assetgen: songs not written yet\n");
    return false;
}

} // namespace assetgen
