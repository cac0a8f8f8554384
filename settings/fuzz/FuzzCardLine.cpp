// The line reader and the number parser on any bytes, without a file on disk.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CardFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The whole input as one line (up to its first NUL, as the readers see a line).
    const std::string text(reinterpret_cast<const char*>(data), size);
    ParseTrailingNumber(text.c_str());

    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!file) return 0;
    char line[kCardLineBuffer];
    std::size_t consumed = 0;
    while (!std::feof(file)) {
        const int count = ReadCardLine(file, line);
        if (count < 0 || count > kMaxCardText || line[count] != '\0') std::abort();
        ParseTrailingNumber(line);
        // Every call either stores characters or consumes a line end or reaches the end.
        const long at = std::ftell(file);
        if (count == 0 && static_cast<std::size_t>(at) == consumed && !std::feof(file)) std::abort();
        consumed = static_cast<std::size_t>(at);
    }
    std::fclose(file);
    return 0;
}
