#pragma once

// A file written under a temporary name beside its target and renamed over
// the target only when complete, so readers never see a partial file and a
// failed write leaves the chosen name untouched. A target that is a symbolic
// link is written through: the file it points to is replaced, the link
// stays. The folder is held open from the start, so a folder renamed while
// the file is written still receives it under its name.
//
// A file that grows while it is written and is usable at every step (a
// video written in fragments) is written in place instead, under its own
// name from the start, when no file of that name exists yet: whatever was
// written before a failure (a disk that turns read-only or fails) stays
// under the name, and no temporary file is left on a disk that refuses
// every later write. A file of that name that exists is written under a
// temporary name; it is replaced when the new one is complete, or by what
// the new one holds when the writer keeps it (see keep).

#include <string>

namespace Zelto {
namespace Internal {

// Flushes a file's data (and the size that makes it readable) to the disk:
// 0, or the error number. A file that cannot be flushed (not on a disk)
// counts as flushed.
int SyncData(int fd);

class CAtomicFile
{
public:
    enum class EMode
    {
        Replace,     // under a temporary name until committed
        InPlaceIfNew // under the target's name when it does not exist yet
    };
    // Creates the file (the temporary one, or the target itself in place)
    // exclusively; throws RuntimeException when the folder cannot take it.
    explicit CAtomicFile(const std::string& target, EMode mode = EMode::Replace);
    ~CAtomicFile(); // removes the temporary file unless committed
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    int fd() const { return m_fd; }
    const std::string& target() const { return m_target; }

    // Writes all bytes or throws.
    void write(const void* data, size_t size);
    // Whether commit waits until the file is on the disk (the default).
    // Without, commit only starts writing it to the disk: a writer of many
    // files makes them durable together with one flush of their file
    // system, and counts them as kept only then.
    void setFlush(bool flush) { m_flush = flush; }
    // Flushes to disk (see setFlush), gives the file the usual permissions
    // and renames it over the target. After a failure the target is
    // unchanged.
    void commit();
    // Drops the temporary file, or the file written in place.
    void discard();
    // The path of a file begun for the target that a failure left behind,
    // as the disk refused its removal (a disk turned read-only); empty
    // when none is left.
    const std::string& leftover() const { return m_leftover; }
    // Ends the writing of a file that could not be completed and keeps what
    // it holds: a file written in place stays under its name as it is; a
    // temporary file is renamed over the target if the folder still allows
    // it. True when the target holds the file now.
    bool keep();
    // Flushes the folder's entries to the disk (the file's name in it, once
    // created or renamed): 0, or the error number. A file system that keeps
    // no such entries to flush counts as done.
    int syncFolder() const;

private:
    // Removes the file of that name in the folder; remembers it as left
    // over when the disk refuses.
    void remove(const std::string& name);
    void removeTemp();

    std::string m_target;
    std::string m_folderPath; // as the file is created there, with the slash
    std::string m_leftover;
    std::string m_base; // the name in the folder, links followed
    std::string m_temp; // the temporary name in the folder
    int m_folder = -1;
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_flush = true;
};

} // namespace Internal
} // namespace Zelto
