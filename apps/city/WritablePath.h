// Checks, before a run that ends by writing a file, that the file can be written there, so that a typo in
// a folder name fails at once instead of after the whole run.
#pragma once

#include <string>

namespace city {

// True when `path` can be created or overwritten: its folder exists and takes files, and the path is not a
// folder. Leaves no file behind that was not there. False with the reason in `error` otherwise.
bool CanWriteFile(const std::string& path, std::string& error);

}  // namespace city
