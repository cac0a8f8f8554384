#pragma once
// zentaro-card: the camera's settings on a mounted card, from the command line.
#include <ostream>
#include <string>
#include <vector>

class EjectSystem;
class Platform;

enum CardToolExit {
    kExitDone = 0,
    kExitUsage = 1,      // bad usage or a value the setting does not take
    kExitNoCard = 2,     // no card found
    kExitNotSaved = 3,   // a card file could not be read, or written, or did not read back
    kExitNotEjected = 4, // the card is still mounted
    kExitNoOutput = 5    // what the command had to say could not be written
};

struct CardToolContext {
    Platform& platform;
    EjectSystem& ejectSystem;
    std::ostream& out;
    std::ostream& err;
    long utcOffsetSeconds = 0; // this computer's offset from UTC now, east positive
};

// Runs one command line (without the program name) and returns the exit code. The output is
// flushed at the end; output that could not be written is reported on err and is never a success.
int RunCardTool(const std::vector<std::string>& arguments, CardToolContext& context);
