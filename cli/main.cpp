#include <ctime>
#include <iostream>

#include "CardTool.h"
#include "EjectSystem.h"
#include "Platform.h"
#include "TimeZones.h"

int main(int argc, char** argv)
{
    CardToolContext context{SystemPlatform(), SystemEjectSystem(), std::cout, std::cerr,
                            UtcOffsetAt(std::time(nullptr))};
    return RunCardTool(std::vector<std::string>(argv + 1, argv + argc), context);
}
