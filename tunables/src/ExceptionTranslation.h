#pragma once

#include "Tunables/GenICamExceptions.h"

#include <GenApi/GenApi.h>
#include <Utils/Exceptions.h>

#include <QString>

namespace Tunables {
namespace Internal {

// Runs body and turns GenICam exceptions into the viewer's exception
// classes (see rethrowGenICamException). Other exceptions pass.
template <typename Body>
auto translateGenICamExceptions(Body&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const GenICam::GenericException& e) {
        rethrowGenICamException(e);
    }
}

inline bool isReadableMode(GenApi::EAccessMode mode) { return mode == GenApi::RO || mode == GenApi::RW; }
inline bool isWritableMode(GenApi::EAccessMode mode) { return mode == GenApi::WO || mode == GenApi::RW; }
inline bool isImplementedMode(GenApi::EAccessMode mode) { return mode != GenApi::NI; }
inline bool isAvailableMode(GenApi::EAccessMode mode) { return mode != GenApi::NI && mode != GenApi::NA; }

inline GenICam::gcstring toGc(const QString& text) { return GenICam::gcstring(text.toUtf8().constData()); }
inline QString fromGc(const GenICam::gcstring& text) { return QString::fromUtf8(text.c_str()); }

// The text handed to parameterValueAboutToBeSet: the UTF-8 bytes, each byte
// taken as one Latin-1 character (equal to the value for ASCII texts).
inline QString notificationText(const QString& value) { return QString::fromLatin1(value.toUtf8()); }

// Holds a node map's lock for a scope; a null map or node does nothing.
class CNodeMapLockGuard
{
public:
    explicit CNodeMapLockGuard(GenApi::INode* node)
    {
        GenApi::INodeMap* map = node ? node->GetNodeMap() : nullptr;
        m_lock = map ? &map->GetLock() : nullptr;
        if (m_lock)
            m_lock->Lock();
    }
    ~CNodeMapLockGuard() { release(); }
    void release()
    {
        if (m_lock) {
            m_lock->Unlock();
            m_lock = nullptr;
        }
    }
    CNodeMapLockGuard(const CNodeMapLockGuard&) = delete;
    CNodeMapLockGuard& operator=(const CNodeMapLockGuard&) = delete;

private:
    GenApi::CLock* m_lock = nullptr;
};

} // namespace Internal
} // namespace Tunables
