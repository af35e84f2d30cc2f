#include "apps/city/WritablePath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace city {

bool CanWriteFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        error = "it is a folder";
        return false;
    }
    const bool existed = fs::exists(file, ec);
    // Opening without truncating keeps an existing file as it is until the run writes it.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int reason = errno;
        if (reason == ENOENT && !fs::exists(folder, ec)) {
            error = "the folder '" + folder + "' does not exist";
        } else if (reason == ENOTDIR) {
            error = "'" + folder + "' is not a folder";
        } else if (existed) {
            error = std::string("the file cannot be written (") + std::strerror(reason) + ")";
        } else {
            // Some folders (/proc) refuse new files with "no such file", which would only confuse.
            error = "the folder '" + folder + "' takes no new files" +
                    (reason == ENOENT ? std::string() : std::string(" (") + std::strerror(reason) + ")");
        }
        return false;
    }
    close(fd);
    if (!existed)
        fs::remove(file, ec);
    return true;
}

}  // namespace city
