#include "AtomicFile.h"

#include <GenApi/RegularFile.h>

#include "Errors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelto {
namespace Internal {

namespace {

std::string reason() { return std::strerror(errno); }

// Splits a path into its folder (with the slash, empty for the current
// folder) and its last name.
void split(const std::string& path, std::string& folder, std::string& base)
{
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    base = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path a chain of symbolic links ends at, as the system follows it; the
// path itself when it is no link. A link whose target is missing yet names
// the file to create.
std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::vector<char> link(size_t(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0 || size_t(length) >= link.size())
            return current;
        const std::string target(link.data(), size_t(length));
        std::string folder, base;
        split(current, folder, base);
        current = !target.empty() && target[0] == '/' ? target : folder + target;
    }
    return current; // a loop: the rename reports it
}

// The error number of a flush that failed; 0 when it succeeded or the file
// has nothing to flush to (EINVAL: a pipe, a special file, a file system
// that does not flush).
int flushed(int result) { return result == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS ? 0 : errno; }

} // namespace

int SyncData(int fd)
{
    int result;
    while ((result = ::fdatasync(fd)) != 0 && errno == EINTR) {
    }
    return flushed(result);
}

int CAtomicFile::syncFolder() const
{
    const int folder = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno;
    int result;
    while ((result = ::fsync(folder)) != 0 && errno == EINTR) {
    }
    const int error = flushed(result);
    ::close(folder);
    return error;
}

CAtomicFile::CAtomicFile(const std::string& target, EMode mode) : m_target(target)
{
    if (target.empty())
        ThrowInvalidArgument("The file name is empty.");
    std::string& folder = m_folderPath;
    split(followLinks(target), folder, m_base);
    if (m_base.empty())
        ThrowInvalidArgument("The file name '" + target + "' names a folder.");
    m_folder = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        ThrowRuntime("Cannot create the file '" + target + "': " + reason() + ".");
    if (mode == EMode::InPlaceIfNew) {
        // Permissions as any other new file gets them (the umask applies).
        m_fd = ::openat(m_folder, m_base.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_inPlace = true;
            return;
        }
        if (errno != EEXIST) {
            const std::string why = reason();
            ::close(m_folder);
            m_folder = -1;
            ThrowRuntime("Cannot create the file '" + target + "': " + why + ".");
        }
        // A file of that name exists: it is replaced once the new one is
        // complete.
    }
    // A short temporary name: the target's name may be as long as the folder
    // allows, with no room left to add to it.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        std::string name = ".save-";
        for (int i = 0; i < 6; ++i)
            name += letters[device() % (sizeof letters - 1)];
        m_fd = ::openat(m_folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            m_temp = name;
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const std::string why = reason();
        ::close(m_folder);
        m_folder = -1;
        ThrowRuntime("Cannot create the file '" + target + "': " + why + ".");
    }
}

CAtomicFile::~CAtomicFile()
{
    discard();
    if (m_folder >= 0)
        ::close(m_folder);
}

void CAtomicFile::write(const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, p, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowRuntime("Cannot write the file '" + m_target + "': " + reason() + ".");
        }
        p += written;
        size -= static_cast<size_t>(written);
    }
}

void CAtomicFile::commit()
{
    if (m_fd < 0)
        ThrowRuntime("The file '" + m_target + "' was already closed.");
    // Without a flush of its own the file's writing to the disk is begun
    // here, before its name is given: a file system that orders its data
    // before its names (ext4) then never shows the name without the bytes,
    // and the caller's flush finds little left to write.
    const auto flushed = [this](int fd) {
        if (m_flush)
            return ::fsync(fd) == 0;
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // a write error shows itself at the flush
        return true;
    };
    if (m_inPlace) {
        const int fd = m_fd;
        m_fd = -1;
        m_inPlace = false; // written: it stays whatever follows
        const bool synced = flushed(fd);
        const std::string why = reason();
        if (::close(fd) != 0 || !synced)
            ThrowRuntime("Cannot write the file '" + m_target + "': " + (synced ? reason() : why) + ".");
        return;
    }
    // Keep the permissions of a file being replaced; a new file gets the
    // ones any other new file would get.
    struct stat existing;
    const mode_t mode = ::fstatat(m_folder, m_base.c_str(), &existing, 0) == 0 ? (existing.st_mode & 07777)
                                                                               : (0666 & ~GenApi::CurrentUmask());
    if (::fchmod(m_fd, mode) != 0 || !flushed(m_fd))
        ThrowRuntime("Cannot write the file '" + m_target + "': " + reason() + ".");
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const std::string why = reason();
        removeTemp();
        ThrowRuntime("Cannot write the file '" + m_target + "': " + why + ".");
    }
    if (::renameat(m_folder, m_temp.c_str(), m_folder, m_base.c_str()) != 0) {
        const std::string why = reason();
        removeTemp();
        ThrowRuntime("Cannot write the file '" + m_target + "': " + why + ".");
    }
    m_temp.clear();
}

void CAtomicFile::remove(const std::string& name)
{
    if (::unlinkat(m_folder, name.c_str(), 0) != 0 && errno != ENOENT)
        m_leftover = m_folderPath + name;
}

void CAtomicFile::removeTemp()
{
    remove(m_temp);
    m_temp.clear();
}

void CAtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_inPlace) {
        remove(m_base);
        m_inPlace = false;
    }
    if (!m_temp.empty())
        removeTemp();
}

bool CAtomicFile::keep()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_inPlace) {
        m_inPlace = false;
        return true;
    }
    if (m_temp.empty())
        return false;
    const bool renamed = ::renameat(m_folder, m_temp.c_str(), m_folder, m_base.c_str()) == 0;
    if (renamed)
        m_temp.clear();
    else
        removeTemp();
    return renamed;
}

} // namespace Internal
} // namespace Zelto
