// Device files through the standard file-access features (FileSelector,
// FileOperationSelector, FileOperationExecute, FileOpenMode,
// FileAccessBuffer, FileAccessOffset, FileAccessLength, FileOperationStatus,
// FileOperationResult, FileSize): an adapter and std streams on top of it.
#pragma once

#include <GenApi/Interfaces.h>

#include <algorithm>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <vector>

namespace GenApi {

// Each transfer names its file and offset, so the adapter's callers keep the position themselves.
// The stream buffers below own one adapter each and use it in a fixed order: attach, openFile,
// getBufSize, transfers, closeFile.
class FileProtocolAdapter
{
public:
    FileProtocolAdapter();
    ~FileProtocolAdapter();
    FileProtocolAdapter(const FileProtocolAdapter&) = delete;
    FileProtocolAdapter& operator=(const FileProtocolAdapter&) = delete;

    // False when the map lacks the file-access features.
    bool attach(INodeMap* map);
    // Mode: std::ios_base::in (read), out (write), out|trunc or out|app.
    bool openFile(const char* fileName, std::ios_base::openmode mode);
    bool closeFile(const char* fileName);
    // Returns the number of bytes transferred, or -1 on failure.
    std::streamsize write(const char* buffer, std::streamoff offset, std::streamsize length, const char* fileName);
    std::streamsize read(char* buffer, std::streamoff offset, std::streamsize length, const char* fileName);
    // The transfer unit (FileAccessBuffer's length) for the file and mode.
    int64_t getBufSize(const char* fileName, std::ios_base::openmode mode);
    // FileSize of the file, -1 when unknown.
    int64_t getFileSize(const char* fileName);
    bool deleteFile(const char* fileName);

private:
    // Defined elsewhere, which is why the destructor is only declared above: unique_ptr needs the
    // complete type where it deletes.
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Input stream buffer: reads the device file in chunks of the adapter's unit.
template <typename CharType, typename Traits = std::char_traits<CharType>>
class IDevFileStreamBuf : public std::basic_streambuf<CharType, Traits>
{
    // Buffers are cast to char and byte counts serve as element counts, which holds only for
    // one-byte characters.
    static_assert(sizeof(CharType) == 1, "device files are byte streams");

public:
    using int_type = typename Traits::int_type;

    ~IDevFileStreamBuf() override { close(); }

    // Works on a local adapter and takes it over after the last check, so a failed open leaves the
    // buffer closed and ready for another try. Null while a file is already open, which stays
    // untouched.
    IDevFileStreamBuf* open(INodeMap* map, const char* fileName, std::ios_base::openmode mode = std::ios_base::in)
    {
        if (m_adapter)
            return nullptr;
        auto adapter = std::make_unique<FileProtocolAdapter>();
        if (!map || !fileName || !adapter->attach(map) || !adapter->openFile(fileName, mode))
            return nullptr;
        const int64_t unit = adapter->getBufSize(fileName, mode);
        // The file is open on the device by now and has to be closed before the adapter is
        // dropped.
        if (unit <= 0) {
            adapter->closeFile(fileName);
            return nullptr;
        }
        m_fileName = fileName;
        // The get area points into this vector, so its size must not change until close().
        m_buffer.assign(static_cast<size_t>(unit), CharType());
        m_offset = 0;
        m_adapter = std::move(adapter);
        // An empty get area makes the first read call underflow(), so opening transfers no data.
        this->setg(m_buffer.data(), m_buffer.data(), m_buffer.data());
        return this;
    }

    // Releases everything even when the device refuses the close; null then reports the failure,
    // as it does when nothing was open.
    IDevFileStreamBuf* close()
    {
        if (!m_adapter)
            return nullptr;
        const bool ok = m_adapter->closeFile(m_fileName.c_str());
        m_adapter.reset();
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        this->setg(nullptr, nullptr, nullptr);
        return ok ? this : nullptr;
    }

    bool is_open() const { return m_adapter != nullptr; }

protected:
    // Fetches the next chunk once the last is used up. With a unit of 4, a file of 10 bytes
    // arrives as 4, 4 and 2, moving m_offset to 4, 8 and 10; the next read gives no bytes and ends
    // the stream.
    int_type underflow() override
    {
        if (!m_adapter)
            return Traits::eof();
        if (this->gptr() < this->egptr())
            return Traits::to_int_type(*this->gptr());
        const std::streamsize n = m_adapter->read(reinterpret_cast<char*>(m_buffer.data()), m_offset,
                                                  static_cast<std::streamsize>(m_buffer.size()), m_fileName.c_str());
        // The end of the file and a failed transfer (-1) look the same to the reader.
        if (n <= 0)
            return Traits::eof();
        m_offset += n;
        // The end follows n, not the buffer size, so a short last chunk does not expose bytes of
        // the one before.
        this->setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + n);
        return Traits::to_int_type(*this->gptr());
    }

private:
    std::unique_ptr<FileProtocolAdapter> m_adapter;
    std::vector<CharType> m_buffer;
    gcstring m_fileName;
    // Where the next chunk starts in the device file, which is ahead of the reader while buffered
    // bytes remain.
    std::streamoff m_offset = 0;
};

// Output stream buffer: collects bytes and writes them in units.
template <typename CharType, typename Traits = std::char_traits<CharType>>
class ODevFileStreamBuf : public std::basic_streambuf<CharType, Traits>
{
    static_assert(sizeof(CharType) == 1, "device files are byte streams");

public:
    using int_type = typename Traits::int_type;

    // A failure is lost here; call close() first to learn whether the last bytes arrived.
    ~ODevFileStreamBuf() override { close(); }

    ODevFileStreamBuf* open(INodeMap* map, const char* fileName,
                            std::ios_base::openmode mode = std::ios_base::out | std::ios_base::trunc)
    {
        if (m_adapter)
            return nullptr;
        auto adapter = std::make_unique<FileProtocolAdapter>();
        if (!map || !fileName || !adapter->attach(map) || !adapter->openFile(fileName, mode))
            return nullptr;
        const int64_t unit = adapter->getBufSize(fileName, mode);
        if (unit <= 0) {
            adapter->closeFile(fileName);
            return nullptr;
        }
        m_fileName = fileName;
        m_buffer.assign(static_cast<size_t>(unit), CharType());
        m_offset = 0;
        m_adapter = std::move(adapter);
        // The whole buffer is the put area, so the device sees data when a unit is full, on a
        // flush or at close.
        this->setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return this;
    }

    // Sends what is left, then closes. Null when a transfer or the close failed.
    ODevFileStreamBuf* close()
    {
        if (!m_adapter)
            return nullptr;
        bool ok = flushBuffer();
        // closeFile stands first so that it runs even after a failed flush; the other way round,
        // && would skip it and leave the file open.
        ok = m_adapter->closeFile(m_fileName.c_str()) && ok;
        m_adapter.reset();
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        this->setp(nullptr, nullptr);
        return ok ? this : nullptr;
    }

    bool is_open() const { return m_adapter != nullptr; }

protected:
    // Called when the buffer is full. With a unit of 4, the fifth byte first sends the four before
    // it and then takes the first place of the emptied buffer.
    int_type overflow(int_type c) override
    {
        if (!m_adapter || !flushBuffer())
            return Traits::eof();
        if (!Traits::eq_int_type(c, Traits::eof())) {
            *this->pptr() = Traits::to_char_type(c);
            this->pbump(1);
            return c;
        }
        // Without a character this is a plain flush, and success must be some value other than
        // eof.
        return Traits::not_eof(c);
    }

    int sync() override { return flushBuffer() ? 0 : -1; }

private:
    bool flushBuffer()
    {
        const std::streamsize pending = this->pptr() - this->pbase();
        if (pending <= 0)
            return true;
        const std::streamsize n =
            m_adapter->write(reinterpret_cast<const char*>(this->pbase()), m_offset, pending, m_fileName.c_str());
        // After a short write, buffer and offset stay as they were, so the next flush sends all
        // pending bytes again from the same offset.
        if (n != pending)
            return false;
        m_offset += n;
        this->setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return true;
    }

    std::unique_ptr<FileProtocolAdapter> m_adapter;
    std::vector<CharType> m_buffer;
    gcstring m_fileName;
    std::streamoff m_offset = 0;
};

template <typename CharType, typename Traits = std::char_traits<CharType>>
class IDevFileStreamBase : public std::basic_istream<CharType, Traits>
{
public:
    // The base is built before m_buf exists, so it starts with no buffer; init() then attaches the
    // finished one and clears the error state that null had set.
    IDevFileStreamBase() : std::basic_istream<CharType, Traits>(nullptr) { this->init(&m_buf); }
    IDevFileStreamBase(INodeMap* map, const char* fileName, std::ios_base::openmode mode = std::ios_base::in)
        : IDevFileStreamBase()
    {
        open(map, fileName, mode);
    }

    void open(INodeMap* map, const char* fileName, std::ios_base::openmode mode = std::ios_base::in)
    {
        // Success clears earlier errors, so one stream object can open another file after a
        // failure or an end of file.
        if (!m_buf.open(map, fileName, mode))
            this->setstate(std::ios_base::failbit);
        else
            this->clear();
    }
    bool is_open() const { return m_buf.is_open(); }
    void close()
    {
        if (!m_buf.close())
            this->setstate(std::ios_base::failbit);
    }
    // Hides the base's rdbuf() to give the concrete type; const as in the standard streams, hence
    // the cast.
    IDevFileStreamBuf<CharType, Traits>* rdbuf() const
    {
        return const_cast<IDevFileStreamBuf<CharType, Traits>*>(&m_buf);
    }

private:
    IDevFileStreamBuf<CharType, Traits> m_buf;
};

template <typename CharType, typename Traits = std::char_traits<CharType>>
class ODevFileStreamBase : public std::basic_ostream<CharType, Traits>
{
public:
    // Same order as in the input stream: no buffer first, then init() once m_buf is built.
    ODevFileStreamBase() : std::basic_ostream<CharType, Traits>(nullptr) { this->init(&m_buf); }
    ODevFileStreamBase(INodeMap* map, const char* fileName,
                       std::ios_base::openmode mode = std::ios_base::out | std::ios_base::trunc)
        : ODevFileStreamBase()
    {
        open(map, fileName, mode);
    }

    void open(INodeMap* map, const char* fileName,
              std::ios_base::openmode mode = std::ios_base::out | std::ios_base::trunc)
    {
        if (!m_buf.open(map, fileName, mode))
            this->setstate(std::ios_base::failbit);
        else
            this->clear();
    }
    bool is_open() const { return m_buf.is_open(); }
    void close()
    {
        // This is where a failed last transfer shows up, as failbit; closing a stream that is not
        // open sets it too.
        if (!m_buf.close())
            this->setstate(std::ios_base::failbit);
    }
    ODevFileStreamBuf<CharType, Traits>* rdbuf() const
    {
        return const_cast<ODevFileStreamBuf<CharType, Traits>*>(&m_buf);
    }

private:
    // Its destructor sends and closes whatever is still open when the stream goes away.
    ODevFileStreamBuf<CharType, Traits> m_buf;
};

using IDevFileStream = IDevFileStreamBase<char>;
using ODevFileStream = ODevFileStreamBase<char>;

} // namespace GenApi
