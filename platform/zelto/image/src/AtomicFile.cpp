#include "AtomicFile.h"

#include <GenApi/RegularFile.h>

#include "Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelto {
namespace Internal {

namespace {

std::string reason() { return std::strerror(errno); }

} // namespace

CAtomicFile::CAtomicFile(const std::string& target) : m_target(target)
{
    if (target.empty())
        ThrowInvalidArgument("The file name is empty.");
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty())
        ThrowInvalidArgument("The file name '" + target + "' names a folder.");
    // A short temporary name: the target's name may be as long as the folder
    // allows, with no room left to add to it.
    std::string pattern = folder + ".save-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0)
        ThrowRuntime("Cannot create the file '" + target + "': " + reason() + ".");
    m_temp = name.data();
}

CAtomicFile::~CAtomicFile() { discard(); }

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
    // Keep the permissions of a file being replaced; a new file gets the
    // ones any other new file would get.
    struct stat existing;
    const mode_t mode =
        ::stat(m_target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~GenApi::CurrentUmask());
    if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0)
        ThrowRuntime("Cannot write the file '" + m_target + "': " + reason() + ".");
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
        ThrowRuntime("Cannot write the file '" + m_target + "': " + reason() + ".");
    }
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        const std::string why = reason();
        ::unlink(m_temp.c_str());
        m_temp.clear();
        ThrowRuntime("Cannot write the file '" + m_target + "': " + why + ".");
    }
    m_temp.clear();
}

void CAtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

} // namespace Internal
} // namespace Zelto
