#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <iostream>

#include "CardTool.h"
#include "EjectSystem.h"
#include "Platform.h"
#include "TimeZones.h"

namespace {

// A standard stream started closed would hand its number to the next file opened, a card file
// among them, and the tool's words would go there. Each closed one is held on /dev/null instead;
// a closed standard output still fails every write, so the tool says it could not write.
bool HoldClosedStandardStreams()
{
    bool outputClosed = false;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
        if (fd == STDOUT_FILENO) outputClosed = true;
    }
    return outputClosed;
}

} // namespace

int main(int argc, char** argv)
{
    if (HoldClosedStandardStreams()) std::cout.setstate(std::ios::badbit);
    CardToolContext context{SystemPlatform(), SystemEjectSystem(), std::cout, std::cerr,
                            UtcOffsetAt(std::time(nullptr))};
    return RunCardTool(std::vector<std::string>(argv + 1, argv + argc), context);
}
