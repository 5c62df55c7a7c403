#pragma once

// A file written under a temporary name beside its target and renamed over
// the target only when complete, so readers never see a partial file and a
// failed write leaves the chosen name untouched. A target that is a symbolic
// link is written through: the file it points to is replaced, the link
// stays. The folder is held open from the start, so a folder renamed while
// the file is written still receives it under its name.

#include <string>

namespace Zelto {
namespace Internal {

class CAtomicFile
{
public:
    // Creates the temporary file exclusively; throws RuntimeException when
    // the folder cannot take it.
    explicit CAtomicFile(const std::string& target);
    ~CAtomicFile(); // removes the temporary file unless committed
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    int fd() const { return m_fd; }
    const std::string& target() const { return m_target; }

    // Writes all bytes or throws.
    void write(const void* data, size_t size);
    // Flushes to disk, gives the file the usual permissions and renames it
    // over the target. After a failure the target is unchanged.
    void commit();
    // Drops the temporary file.
    void discard();

private:
    std::string m_target;
    std::string m_base; // the name in the folder, links followed
    std::string m_temp; // the temporary name in the folder
    int m_folder = -1;
    int m_fd = -1;
};

} // namespace Internal
} // namespace Zelto
