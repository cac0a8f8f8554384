// ver.txt with any bytes at all.
#include "FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CardPaths& paths = FuzzCardPaths();
    PutFuzzFile(paths.versionPath, data, size);

    VersionInfo info;
    ReadVersionFile(info, paths);
    // A text comes from one line of a card file, which is never longer than that.
    if (info.modelText.size() > kMaxCardText || info.versionText.size() > kMaxCardText) std::abort();
    return 0;
}
