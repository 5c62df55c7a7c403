// Reading regular files whole.
#include <GenApi/RegularFile.h>
#include <GenICam/GCException.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace GenApi {

using namespace GenICam;

// Both out-pointers may be null. stat follows symbolic links, so a link to a regular file passes.
// On failure, missing becomes true only for ENOENT; a lack of permission, for example, leaves it
// false and puts the system's text in why. On success why is left untouched.
bool IsRegularFile(const std::string& path, std::string* why, bool* missing)
{
    struct stat info
    {};
    if (missing)
        *missing = false;
    if (stat(path.c_str(), &info) != 0) {
        if (missing)
            *missing = errno == ENOENT;
        if (why)
            *why = errno == ENOENT ? "does not exist" : std::strerror(errno);
        return false;
    }
    if (S_ISREG(info.st_mode))
        return true;
    if (why)
        *why = S_ISDIR(info.st_mode)                         ? "is a folder"
            : S_ISFIFO(info.st_mode)                         ? "is a FIFO, not a regular file"
            : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "is a device, not a regular file"
                                                             : "is not a regular file";
    return false;
}

// Checks the path first for a precise message, then trusts only the opened descriptor. Every
// failure throws, and each throw after the open closes fd first because nothing else owns it.
std::string ReadRegularFile(const std::string& path, uint64_t limit, const char* what)
{
    const std::string name = std::string(what) + " '" + path + "'";
    std::string why;
    bool missing = false;
    if (!IsRegularFile(path, &why, &missing)) {
        if (missing)
            GCTHROW(FileNotFoundException, name + " " + why);
        GCTHROW(FileIOException, name + " cannot be read: it " + why);
    }
    // Non-blocking, so that a file swapped for a FIFO since the check does
    // not hang the open; the descriptor is checked again.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        GCTHROW(FileIOException, name + " cannot be opened: " + std::strerror(errno));
    struct stat info
    {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        GCTHROW(FileIOException, name + " cannot be read: it is not a regular file");
    }
    // Refuses an oversized file before reading any of it; a size equal to limit is accepted.
    if (static_cast<uint64_t>(info.st_size) > limit) {
        close(fd);
        GCTHROW(FileIOException,
                name + " is too large (" + std::to_string(info.st_size) + " bytes; at most " + std::to_string(limit)
                    + ")");
    }
    std::string data;
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // close may overwrite errno, so the cause of the failed read is saved first.
            const int error = errno;
            close(fd);
            GCTHROW(FileIOException, name + " cannot be read: " + std::strerror(error));
        }
        if (got == 0)
            break;
        // The size from fstat is not enough: a file can grow while it is read, and some, such as
        // those under /proc, report 0 bytes. Testing before the append keeps data within limit.
        if (data.size() + static_cast<uint64_t>(got) > limit) {
            close(fd);
            GCTHROW(FileIOException, name + " is too large (more than " + std::to_string(limit) + " bytes)");
        }
        data.append(chunk, static_cast<size_t>(got));
    }
    close(fd);
    return data;
}

// umask() can only report the mask by replacing it for the whole process, so the mask is read from
// /proc instead.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number is octal and strtoul skips the blank before it: "Umask:", a tab and "0022"
        // give 022, which is 18 in decimal.
        if (line.compare(0, 6, "Umask:") == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    // Used when the status file cannot be opened or has no such line.
    return 022;
}

} // namespace GenApi
