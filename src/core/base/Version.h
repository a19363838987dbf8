#pragma once

#include <string>

// The program's version as shown by --version and the about box.
std::string GetProgramVersion();
