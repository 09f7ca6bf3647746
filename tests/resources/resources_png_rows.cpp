// Every committed PNG is stored the way the game decodes it fastest: filter None on every row and
// no ancillary chunk (gAMA or cHRM make Qt give the image a colour space, tIME changes the bytes
// from run to run). Pictures written by Qt's own PNG writer fail here.
//
//   resources_png_rows <resources folder>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

uint32_t BigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Bits per pixel of an IHDR's colour type and bit depth, 0 for an unknown colour type.
uint32_t BitsPerPixel(int colourType, int bitDepth) {
    switch (colourType) {
    case 0:
        return uint32_t(bitDepth); // grey
    case 2:
        return 3u * uint32_t(bitDepth); // RGB
    case 3:
        return uint32_t(bitDepth); // palette
    case 4:
        return 2u * uint32_t(bitDepth); // grey and alpha
    case 6:
        return 4u * uint32_t(bitDepth); // RGBA
    default:
        return 0;
    }
}

// Why `png` is not stored for fast decoding; empty when it is.
std::string Fault(const Bytes& png) {
    static const unsigned char Signature[] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    if (png.size() < sizeof Signature ||
        !std::equal(std::begin(Signature), std::end(Signature), png.begin()))
        return "not a PNG file";
    uint32_t width = 0, height = 0, bitsPerPixel = 0;
    Bytes compressed;
    for (size_t at = sizeof Signature;;) {
        if (png.size() - at < 12 || BigEndian(&png[at]) > png.size() - at - 12)
            return "truncated chunk";
        const uint32_t length = BigEndian(&png[at]);
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const unsigned char* data = &png[at + 8];
        at += 12 + length;
        if (type[0] >= 'a' && type[0] <= 'z') return "ancillary chunk " + type;
        if (type == "IHDR" && length == 13) {
            width = BigEndian(data);
            height = BigEndian(data + 4);
            bitsPerPixel = BitsPerPixel(data[9], data[8]);
            if (data[12] != 0) return "interlaced";
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        }
    }
    if (width == 0 || height == 0 || bitsPerPixel == 0) return "no usable IHDR";
    // Each row is its filter byte followed by its pixels.
    const size_t stride = (size_t(width) * bitsPerPixel + 7) / 8 + 1;
    Bytes rows(stride * height);
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, compressed.data(), compressed.size()) != Z_OK ||
        size != rows.size())
        return "IDAT does not inflate to the picture's rows";
    for (uint32_t y = 0; y < height; ++y)
        if (rows[y * stride] != 0)
            return "row " + std::to_string(y) + " has filter " + std::to_string(rows[y * stride]);
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: resources_png_rows <resources folder>\n");
        return 2;
    }
    int files = 0, faults = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string fault = Fault(png);
        if (!fault.empty()) {
            ++faults;
            std::fprintf(stderr, "%s: %s\n", entry.path().c_str(), fault.c_str());
        }
    }
    std::printf("%d PNG files, %d not stored for fast decoding\n", files, faults);
    if (files == 0) std::fprintf(stderr, "no PNG file under %s\n", argv[1]);
    return files > 0 && faults == 0 ? 0 : 1;
}
