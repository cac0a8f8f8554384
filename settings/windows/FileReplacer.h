#pragma once
// The system's one-step replace of a file by another, behind a seam. Windows refuses to
// replace a read-only file; run as root under Wine the same replace succeeds, so tests put in
// a replacer that refuses the way Windows does.
#include <memory>
#include <string>

class Platform;

class FileReplacer {
public:
    virtual ~FileReplacer() = default;
    // Puts `from` in the place of `to`, on the medium when this returns.
    virtual bool Replace(const std::wstring& from, const std::wstring& to) = 0;
};

FileReplacer& SystemFileReplacer();

// The Windows platform, replacing files through `replacer` (which must outlive it).
std::unique_ptr<Platform> MakeWindowsPlatform(FileReplacer& replacer);
