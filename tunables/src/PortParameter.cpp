/*
 * Gives raw read and write access to a port node, on top of the shared parameter behaviour.
 * Attaching keeps a typed pointer to the port; each transfer checks its arguments first, then
 * takes the object-state lock, checks for disposal and calls the port.
 */
#include "TypedNodeAccess.h"

namespace Tunables {
namespace Internal {

CPortParameter::CPortParameter(const QString& name, const QString& nodeMapName,
                               QSharedPointer<CObjectState> objectState,
                               QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

GenApi::IPort& CPortParameter::typedNode() { return presentNode(m_typed); }

void CPortParameter::parseAndSetValue(const QString&)
{
    // A port has no text value to set, so this always throws; a disposed parent is reported first.
    raiseExceptionIfDisposed();
    throw Core::Exception::OperationNotSupportedException(QStringLiteral("This operation is not supported."));
}

void CPortParameter::readRaw(long address, void* buffer, long length)
{
    // Tested before anything else, so a transfer of 0 bytes succeeds even with a null buffer or a
    // disposed parent.
    if (length == 0)
        return;
    if (length < 0)
        throw Core::Exception::ArgumentException(
            QStringLiteral("CPortParameter::readRaw Argument must not be negative."));
    if (!buffer)
        throw Core::Exception::ArgumentException(QStringLiteral("CPortParameter::readRaw Invalid buffer passed."));
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    translateGenICamExceptions([&] { typedNode().Read(buffer, address, length); });
}

void CPortParameter::writeRaw(long address, void* buffer, long length)
{
    if (length == 0)
        return;
    if (length < 0)
        throw Core::Exception::ArgumentException(
            QStringLiteral("CPortParameter::writeRaw Argument must not be negative."));
    if (!buffer)
        throw Core::Exception::ArgumentException(QStringLiteral("CPortParameter::writeRaw Invalid buffer passed."));
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    // typedNode() is called inside the translation so that GenICam exceptions from it are
    // translated as well.
    translateGenICamExceptions([&] { typedNode().Write(buffer, address, length); });
}

bool CPortParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

} // namespace Internal
} // namespace Tunables
