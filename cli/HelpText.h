#pragma once
// The --help texts of the tool and of each command.
#include <string>
#include <vector>

// The tool's help for an empty command, a command's own help otherwise; "" for no such command.
std::string HelpText(const std::string& command);

// The commands, in the order the help lists them.
const std::vector<std::string>& CommandNames();

// "zentaro-card 1.2.3" and the copyright lines, as --version prints them.
std::string VersionText();
