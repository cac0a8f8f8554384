#pragma once
// A card folder of the fuzzing process's own, into which each input is written as a card
// file before the reader under test opens it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CardFiles.h"

inline void RemoveFuzzCard();

inline const CardPaths& FuzzCardPaths()
{
    // Never destroyed: the folder is removed at exit, after static objects are gone.
    static const CardPaths& paths = *[] {
        // In memory where the system offers it: millions of writes should not wear a disk.
        struct stat info;
        const char* base = stat("/dev/shm", &info) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
        std::string folder = std::string(base ? base : "/tmp") + "/zentaro-fuzz-" + std::to_string(getpid());
        mkdir(folder.c_str(), 0700);
        auto* made = new CardPaths;
        made->folder = folder;
        made->configPath = folder + "/config.txt";
        made->clockPath = folder + "/RTC_time.ini";
        made->versionPath = folder + "/ver.txt";
        std::atexit(RemoveFuzzCard);
        return made;
    }();
    return paths;
}

inline void RemoveFuzzCard()
{
    const CardPaths& paths = FuzzCardPaths();
    for (const std::string& path : {paths.configPath, paths.clockPath, paths.versionPath})
        std::remove(path.c_str());
    rmdir(paths.folder.c_str());
}

inline void PutFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}
