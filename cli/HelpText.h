#pragma once
// The --help texts of the tool and of each command.
#include <string>

// The tool's help for an empty command, a command's own help otherwise; "" for no such command.
std::string HelpText(const std::string& command);
