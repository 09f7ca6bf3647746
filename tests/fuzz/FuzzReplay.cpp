// Runs a fuzz target's stored inputs once each (no fuzzing): every file in the
// folders or files named on the command line goes to LLVMFuzzerTestOneInput. A
// fault aborts through the target's own checks or the sanitizers.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
void runFile(const std::filesystem::path& file, int& count) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++count;
}
} // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file()) runFile(entry.path(), count);
        } else if (std::filesystem::is_regular_file(path)) {
            runFile(path, count);
        }
    }
    std::printf("%d inputs run\n", count);
    // No input at all means the folders are missing: a broken set-up, not a pass.
    return count > 0 ? 0 : 1;
}
