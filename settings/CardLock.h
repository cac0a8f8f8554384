#pragma once
// One run at a time on a card: a save reads the card's settings, writes config.txt and the
// clock file and reads config.txt back while holding the card's parameter folder, so a second
// run neither takes away the first's temporary nor saves over settings it has not seen.
#include <string>

#include "CardFiles.h"

// How long a second run waits for the first one to finish before it calls the card busy.
constexpr int kCardBusyWaitMilliseconds = 5000;

// Holds the card for its lifetime. Holds nest within a program (one thread): an inner one, as
// each write takes, adds to the outer one. The first hold removes what interrupted saves left.
class CardLock {
public:
    explicit CardLock(const CardPaths& paths, int waitMilliseconds = kCardBusyWaitMilliseconds);
    ~CardLock();
    CardLock(const CardLock&) = delete;
    CardLock& operator=(const CardLock&) = delete;

    bool Held() const { return held_; }
    // Why it is not held, as an errno value (EBUSY: another run kept the card).
    int Error() const { return error_; }

private:
    bool held_ = false;
    int error_ = 0;
};
