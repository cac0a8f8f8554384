#include <iostream>

#include "CardTool.h"
#include "EjectSystem.h"
#include "Platform.h"

int main(int argc, char** argv)
{
    CardToolContext context{SystemPlatform(), SystemEjectSystem(), std::cout, std::cerr};
    return RunCardTool(std::vector<std::string>(argv + 1, argv + argc), context);
}
