// Services of the operating system.
#pragma once

#include <string>

namespace platform {

// The full path of the running program's file.
std::string ProgramFilePath();
// The folder part of a path, ending in the separator ("/").
std::string ExtractFilePath(const std::string& path);

}  // namespace platform
