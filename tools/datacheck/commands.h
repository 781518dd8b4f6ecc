#pragma once

// The commands of dodoree-data. Each takes the arguments after its name and returns the exit
// status. A new command is a new file and a line in main.cpp's table.

#include <string>
#include <vector>

int RunInfo(const std::vector<std::string>& args);   // info FILE
int RunCheck(const std::vector<std::string>& args);  // check DIR
int RunSheet(const std::vector<std::string>& args);  // sheet DIR OUT.png [TEXT]
