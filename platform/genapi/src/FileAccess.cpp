// Device files over the standard file-access features.
#include <GenApi/Filestream.h>
#include <GenApi/Pointer.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace GenApi {

// Node handles found by attach(). A null map means not attached, and the operations test it before
// they touch a node.
struct FileProtocolAdapter::Impl
{
    INodeMap* map = nullptr;
    CEnumerationPtr selector, operation, openMode, status;
    CCommandPtr execute;
    CRegisterPtr buffer;
    CIntegerPtr offset, length, result, size;

    // Skips the write when the wanted file is already selected. Node errors pass through to the
    // caller's try block.
    bool Select(const char* fileName)
    {
        if (!fileName)
            return false;
        if (selector->ToString() != fileName)
            selector->FromString(fileName);
        return true;
    }

    // Runs one file operation; true when the device reports success.
    bool Run(const char* op)
    {
        // An operation that the device does not list, or does not offer at the moment, fails here
        // before anything is executed.
        if (!operation->GetEntryByName(op) || !IsAvailable(operation->GetEntryByName(op)->GetNode()))
            return false;
        operation->FromString(op);
        execute->Execute();
        // Devices may finish asynchronously; give them a few seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Polls about once a millisecond and gives up with false after five seconds.
        while (!execute->IsDone()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The status feature is optional; without it, a finished command counts as success.
        return !status.IsValid() || status->ToString() == "Success";
    }

    // Moves up to count bytes of a device file from position on, in pieces of
    // the file buffer's size, running op once a piece: fill(chunk, done, n)
    // prepares the buffer before the run, take(chunk, done, n, result) handles
    // the device's positive result and says whether to go on. Returns the
    // bytes moved, or -1 when nothing could be moved.
    template <class Fill, class Take>
    std::streamsize Transfer(const char* fileName, const char* op, std::streamoff position, std::streamsize count,
                             bool validBuffer, Fill&& fill, Take&& take)
    {
        if (!map || count < 0 || !validBuffer)
            return -1;
        // Held for the whole transfer, because the selected file, offset and length are shared
        // state of the node map: another thread changing them between two pieces would redirect
        // the rest.
        AutoLock lock(map->GetLock());
        try {
            if (!Select(fileName))
                return -1;
            const int64_t unit = buffer->GetLength();
            std::vector<uint8_t> chunk(static_cast<size_t>(unit), 0);
            std::streamsize done = 0;
            while (done < count) {
                // With a 1024-byte buffer, a count of 2500 moves in pieces of 1024, 1024 and 452.
                const int64_t n = std::min<int64_t>(unit, count - done);
                fill(chunk, done, n);
                if (offset)
                    offset->SetValue(position + done);
                length->SetValue(n);
                if (!Run(op))
                    return done ? done : -1;
                // The device's own count decides progress, not the size that was asked for. A
                // count of zero or less ends the loop with what has been moved so far, which may
                // be 0.
                const int64_t moved = result->GetValue();
                if (moved <= 0)
                    break; // nothing more written, or end of file
                if (!take(chunk, done, n, moved))
                    break;
            }
            return done;
        } catch (const GenICam::GenericException&) {
            return -1;
        }
    }
};

FileProtocolAdapter::FileProtocolAdapter() : m_impl(std::make_unique<Impl>()) {}
FileProtocolAdapter::~FileProtocolAdapter() = default;

bool FileProtocolAdapter::attach(INodeMap* map)
{
    Impl& d = *m_impl;
    // Drops the handles of an earlier map first, so a failed attach leaves the adapter detached
    // instead of bound to the old device.
    d = Impl();
    if (!map)
        return false;
    AutoLock lock(map->GetLock());
    d.selector = map->GetNode("FileSelector");
    d.operation = map->GetNode("FileOperationSelector");
    d.openMode = map->GetNode("FileOpenMode");
    d.status = map->GetNode("FileOperationStatus");
    d.execute = map->GetNode("FileOperationExecute");
    d.buffer = map->GetNode("FileAccessBuffer");
    d.offset = map->GetNode("FileAccessOffset");
    d.length = map->GetNode("FileAccessLength");
    d.result = map->GetNode("FileOperationResult");
    d.size = map->GetNode("FileSize");
    // Open mode, status, offset and file size may be missing; their users check for that. The map
    // is stored only after this test, so a non-null map guarantees the required nodes.
    if (!d.selector || !d.operation || !d.execute || !d.buffer || !d.length || !d.result)
        return false;
    d.map = map;
    return true;
}

bool FileProtocolAdapter::openFile(const char* fileName, std::ios_base::openmode mode)
{
    Impl& d = *m_impl;
    if (!d.map)
        return false;
    AutoLock lock(d.map->GetLock());
    try {
        if (!d.Select(fileName))
            return false;
        if (d.openMode) {
            // Only the in and out bits count: out alone gives "Write", both give "ReadWrite",
            // anything else "Read".
            const char* m = (mode & std::ios_base::out) ? ((mode & std::ios_base::in) ? "ReadWrite" : "Write") : "Read";
            d.openMode->FromString(m);
        }
        return d.Run("Open");
    } catch (const GenICam::GenericException&) {
        return false;
    }
}

bool FileProtocolAdapter::closeFile(const char* fileName)
{
    Impl& d = *m_impl;
    if (!d.map)
        return false;
    AutoLock lock(d.map->GetLock());
    try {
        // Closing runs only after the selection succeeded; otherwise it would act on whichever
        // file was selected before.
        return d.Select(fileName) && d.Run("Close");
    } catch (const GenICam::GenericException&) {
        return false;
    }
}

std::streamsize FileProtocolAdapter::write(const char* buffer, std::streamoff offset, std::streamsize length,
                                           const char* fileName)
{
    Impl& d = *m_impl;
    // A null buffer is accepted for a length of zero, where the loop never runs and the result is
    // 0.
    return d.Transfer(
        fileName, "Write", offset, length, buffer || !length,
        [&](std::vector<uint8_t>& chunk, std::streamsize done, int64_t n) {
            // The register is written at its full length even for a short last piece; clearing
            // first keeps bytes of the previous piece out of the tail.
            std::memset(chunk.data(), 0, chunk.size());
            std::memcpy(chunk.data(), buffer + done, static_cast<size_t>(n));
            d.buffer->Set(chunk.data(), static_cast<int64_t>(chunk.size()));
        },
        [&](std::vector<uint8_t>&, std::streamsize& done, int64_t n, int64_t written) {
            // A device may take less than it was given, never more: what it
            // claims beyond the piece was never sent.
            done += std::min<int64_t>(written, n);
            // A short write does not end the transfer. If the device takes 1000 of 1024 bytes, the
            // next piece starts at byte 1000 of the caller's data.
            return true;
        });
}

std::streamsize FileProtocolAdapter::read(char* buffer, std::streamoff offset, std::streamsize length,
                                          const char* fileName)
{
    Impl& d = *m_impl;
    // Nothing to prepare before a read: the device fills the file buffer during the run, and it is
    // copied out afterwards.
    return d.Transfer(
        fileName, "Read", offset, length, buffer || !length, [](std::vector<uint8_t>&, std::streamsize, int64_t) {},
        [&](std::vector<uint8_t>& chunk, std::streamsize& done, int64_t n, int64_t got) {
            // Caps the copy at the piece asked for, so a larger count from the device cannot run
            // past the caller's buffer.
            const int64_t take = std::min<int64_t>(got, n);
            // The last argument bypasses the cache: each run puts new data behind the same
            // register, and a cached copy would repeat the previous piece.
            d.buffer->Get(chunk.data(), static_cast<int64_t>(chunk.size()), false, true);
            std::memcpy(buffer + done, chunk.data(), static_cast<size_t>(take));
            done += take;
            // A short piece marks the end of the file. Asking for 4096 bytes of a 1500-byte file
            // through a 1024-byte buffer yields 1024, then 476, and stops with 1500.
            return got >= n;
        });
}

// The open mode has no influence. The result is the length of the file buffer, the same piece size
// that Transfer works in, or 0 when detached or on a node error.
int64_t FileProtocolAdapter::getBufSize(const char* fileName, std::ios_base::openmode)
{
    Impl& d = *m_impl;
    if (!d.map)
        return 0;
    AutoLock lock(d.map->GetLock());
    try {
        d.Select(fileName);
        return d.buffer->GetLength();
    } catch (const GenICam::GenericException&) {
        return 0;
    }
}

// Returns -1 when detached, when the device has no size feature or when a node fails, which keeps
// these cases apart from an empty file's 0.
int64_t FileProtocolAdapter::getFileSize(const char* fileName)
{
    Impl& d = *m_impl;
    if (!d.map || !d.size)
        return -1;
    AutoLock lock(d.map->GetLock());
    try {
        d.Select(fileName);
        return d.size->GetValue();
    } catch (const GenICam::GenericException&) {
        return -1;
    }
}

bool FileProtocolAdapter::deleteFile(const char* fileName)
{
    Impl& d = *m_impl;
    if (!d.map)
        return false;
    AutoLock lock(d.map->GetLock());
    try {
        // The selection must succeed first, or the delete would hit the file selected earlier. A
        // device without a "Delete" entry gives false.
        return d.Select(fileName) && d.Run("Delete");
    } catch (const GenICam::GenericException&) {
        return false;
    }
}

} // namespace GenApi
