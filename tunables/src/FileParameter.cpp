/*
 * Transfers one camera file through GenApi's file streams, as raw bytes or as text. The first read
 * or write opens a stream in its direction, later calls continue at the position reached, and the
 * other direction is refused until close. CFileParameter holds the stream through a helper made on
 * demand, and its public operations work on it under the object-state lock. Attaching to another
 * node map ends the transfer first.
 */
#include "FileParameter.h"

namespace Tunables {
namespace Internal {

// Holds the open stream of one device file: for reading or for writing,
// never both.
class CFileStreamHelper
{
public:
    ~CFileStreamHelper()
    {
        try {
            // An exception leaving a destructor would end the program, so a failed close goes
            // unnoticed here; a caller that needs the result has to close beforehand.
            Close();
        } catch (const std::exception&) {
        }
    }

    // Expects that no stream is open, which the callers check through input() and output(). A null
    // map counts as a failed open.
    bool Open(GenApi::INodeMap* map, const char* fileName, bool forReading)
    {
        m_fileName = fileName;
        if (forReading) {
            m_input = std::make_unique<GenApi::IDevFileStream>();
            if (map)
                m_input->open(map, fileName, std::ios_base::in);
            if (!map || !m_input->is_open()) {
                // Drops the stream object that did not open; if it stayed, input() would be
                // non-null and later calls would take the file for open.
                Close();
                return false;
            }
        } else {
            m_output = std::make_unique<GenApi::ODevFileStream>();
            if (map)
                m_output->open(map, fileName, std::ios_base::out | std::ios_base::trunc);
            if (!map || !m_output->is_open()) {
                Close();
                return false;
            }
        }
        return true;
    }

    // Closes the open stream; false when the last transfer or the close of
    // an output stream failed, so a caller learns that data was lost.
    bool Close()
    {
        bool ok = true;
        try {
            if (m_input) {
                if (m_input->is_open())
                    m_input->close();
                m_input.reset();
            }
            if (m_output) {
                if (m_output->is_open()) {
                    m_output->close();
                    // Asked after close(), because buffered bytes may go out only then, and before
                    // reset() destroys the stream.
                    ok = !m_output->fail();
                }
                m_output.reset();
            }
        } catch (...) {
            // Both streams are dropped before the exception goes on, so the helper is empty and
            // can be opened again.
            m_input.reset();
            m_output.reset();
            throw;
        }
        m_fileName.clear();
        return ok;
    }

    // Null unless a file is open in that direction; CFileParameter tells the state of the transfer
    // from these two pointers.
    GenApi::IDevFileStream* input() const { return m_input.get(); }
    GenApi::ODevFileStream* output() const { return m_output.get(); }

private:
    GenICam::gcstring m_fileName;
    std::unique_ptr<GenApi::IDevFileStream> m_input;
    std::unique_ptr<GenApi::ODevFileStream> m_output;
};

} // namespace Internal

using Internal::CFileStreamHelper;
using Internal::translateGenICamExceptions;

CFileParameter::CFileParameter(const QString& fileName, const QString& nodeMapName,
                               QSharedPointer<CObjectState> objectState,
                               QSharedPointer<Internal::CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(fileName, nodeMapName, std::move(objectState), std::move(decoupler), parent)
    , m_fileName(fileName)
    , m_nodeMapNameCopy(nodeMapName)
{}

CFileParameter::~CFileParameter()
{
    try {
        close();
    } catch (...) {
    }
}

// The reference is good only until close(), which destroys the helper; fetch it again after that.
CFileStreamHelper& CFileParameter::holder()
{
    if (!m_holder)
        m_holder = std::make_unique<CFileStreamHelper>();
    return *m_holder;
}

bool CFileParameter::isAvailable()
{
    CScopedObjectStateLock lock(m_objectState.data());
    return translateGenICamExceptions([&] {
        holder();
        if (!m_map)
            return false;
        // The cast gives null both for a missing node and for one that is no enumeration, and the
        // file then counts as unavailable.
        auto* selector = dynamic_cast<GenApi::IEnumeration*>(m_map->GetNode("FileSelector"));
        if (!selector)
            return false;
        const QByteArray wanted = m_fileName.toUtf8();
        GenApi::NodeList_t entries;
        selector->GetEntries(entries);
        for (GenApi::INode* node : entries) {
            if (!GenApi::IsAvailable(node->GetAccessMode()))
                continue;
            auto* entry = dynamic_cast<GenApi::IEnumEntry*>(node);
            if (entry && entry->GetSymbolic() == GenICam::gcstring(wanted.constData()))
                return true;
        }
        return false;
    });
}

// A file whose selector entry is present but not accessible at the moment counts as not
// implemented and as empty.
bool CFileParameter::isImplemented() { return isAvailable(); }
bool CFileParameter::isEmpty() { return !isAvailable(); }

bool CFileParameter::attach(GenApi::INodeMap* map)
{
    CScopedObjectStateLock lock(m_objectState.data());
    // An open stream works on the old node map, so it has to go before m_map changes.
    close();
    m_map = map;
    return isAvailable();
}

bool CFileParameter::openForReading() { return holder().Open(m_map, m_fileName.toUtf8().constData(), true); }

bool CFileParameter::openForWriting() { return holder().Open(m_map, m_fileName.toUtf8().constData(), false); }

bool CFileParameter::isReadable()
{
    CScopedObjectStateLock lock(m_objectState.data());
    return translateGenICamExceptions([&] {
        CFileStreamHelper& h = holder();
        // An open stream settles the answer without touching the transfer. Only with none open is
        // a trial open made, and closed again at once.
        if (h.input())
            return true;
        if (h.output())
            return false;
        const bool ok = openForReading();
        close();
        return ok;
    });
}

bool CFileParameter::isWriteable()
{
    CScopedObjectStateLock lock(m_objectState.data());
    return translateGenICamExceptions([&] {
        CFileStreamHelper& h = holder();
        if (h.input())
            return false;
        if (h.output())
            return true;
        const bool ok = openForWriting();
        close();
        return ok;
    });
}

// Returns the number of bytes read. A 600-byte file read in steps of 256 gives 256, 256, 88 and
// then 0. Zero also stands for a file open for writing, a failed open, and a null buffer or a
// length of zero or less.
long CFileParameter::read(void* buffer, long length)
{
    CScopedObjectStateLock lock(m_objectState.data());
    return translateGenICamExceptions([&]() -> long {
        CFileStreamHelper& h = holder();
        if (h.output())
            return 0;
        if (!h.input() && !openForReading())
            return 0;
        if (length <= 0 || !buffer)
            return 0;
        h.input()->read(static_cast<char*>(buffer), length);
        return static_cast<long>(h.input()->gcount());
    });
}

bool CFileParameter::write(void* buffer, long length)
{
    CScopedObjectStateLock lock(m_objectState.data());
    return translateGenICamExceptions([&] {
        CFileStreamHelper& h = holder();
        if (h.input())
            return false;
        if (!h.output() && !openForWriting())
            return false;
        // With nothing to write the stream has still been opened, and it stays open until close.
        if (length > 0 && buffer)
            h.output()->write(static_cast<const char*>(buffer), length);
        return !(h.output()->fail() || h.output()->bad()) || h.output()->eof();
    });
}

bool CFileParameter::close()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // False also means that there was nothing to close.
    if (!m_holder)
        return false;
    bool ok = true;
    translateGenICamExceptions([&] { ok = m_holder->Close(); });
    // Not reached when Close throws, but the helper that stays behind has already dropped its
    // streams.
    m_holder.reset();
    return ok;
}

QString CFileParameter::toString()
{
    CScopedObjectStateLock lock(m_objectState.data());
    QString text;
    // Room for the 256 bytes asked for and the terminator: n is at most 256, so chunk[n] stays
    // inside the array.
    char chunk[257];
    for (;;) {
        const long n = read(chunk, 256);
        if (n <= 0)
            break;
        chunk[n] = '\0';
        text += QString::fromUtf8(chunk); // a chunk ends at its first NUL byte
    }
    return text;
}

void CFileParameter::parseAndSetValue(const QString& text)
{
    CScopedObjectStateLock lock(m_objectState.data());
    QByteArray bytes = text.toUtf8();
    const bool written = write(bytes.data(), bytes.size());
    // Closed before either result is looked at, so a failed write leaves no stream open. Both
    // results count, since data can still be lost while closing.
    const bool closed = close();
    if (!written || !closed)
        throw Core::Exception::IOException(QStringLiteral("Writing the camera file %1 failed.").arg(m_fileName));
}

} // namespace Tunables
