/*
 * Opens and closes one transport-layer interface and links its node map to a tunables object while
 * it is open. The SDK object is created at the first open(), and cleanup() hands it back to its
 * transport layer on close, so each reopening makes a new one. Opening, closing and the open query
 * run under the object-state lock. An open() that returns false leaves its reason as error text
 * when the info is a CInterfaceInfo.
 */
#include "Interface.h"

#include "DeviceInfoImpl.h"

#include <Diarist/FailureText.h>
#include <GenICam/GCException.h>
#include <Zelto/TlFactory.h>

#include <QCoreApplication>
#include <QDebug>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

namespace {
QString interfaceTr(const char* text) { return QCoreApplication::translate("Plugin::DeviceRoster::IInterface", text); }
} // namespace

CInterface::CInterface(QSharedPointer<IInterfaceInfo> info, QObject* parent)
    : IInterface(parent), m_ptrInfo(std::move(info))
{
    m_ptrObjectState = QSharedPointer<Tunables::CObjectState>::create(this);
    createTunables();
}

CInterface::~CInterface()
{
    // An exception must not leave the destructor. After a normal close() the cleanup() below finds
    // no SDK object and returns at once.
    try {
        if (m_pInterface && m_pInterface->IsOpen())
            close();
    } catch (...) {
    }
    if (m_ptrTunables)
        m_ptrTunables->detachNodeMap(Tunables::ParameterPath::Interface);
    cleanup();
    m_ptrObjectState->setState(Tunables::EObjectState::Disposed);
}

void CInterface::createTunables()
{
    if (m_ptrTunables)
        return;
    m_ptrTunables = QSharedPointer<Tunables::CTunables>::create(m_ptrObjectState);
    m_ptrTunables->announceNodeMap(Tunables::ParameterPath::Interface);
}

BaseInfoPtr CInterface::getInfo() const { return m_ptrInfo; }

QSharedPointer<Tunables::ITunables> CInterface::getTunables() const { return m_ptrTunables; }

bool CInterface::isOpen() const
{
    Tunables::CScopedObjectStateLock lock(m_ptrObjectState.data());
    return m_pInterface && m_pInterface->IsOpen();
}

void CInterface::lazyCreateInterface()
{
    if (m_pInterface)
        return;
    const Zelto::CInterfaceInfo& record = m_ptrInfo->getZeltoInterfaceInfo();
    auto& factory = Zelto::CTlFactory::GetInstance();
    Zelto::ITransportLayer* tl = factory.CreateTl(record.GetDeviceClass());
    // m_pInterface stays null when there is no transport layer, and open() turns that into a
    // refusal.
    if (!tl)
        return;
    try {
        m_pInterface = tl->CreateInterface(record);
    } catch (...) {
        // Each CreateTl() needs its ReleaseTl(), on the throwing path as well.
        factory.ReleaseTl(tl);
        throw;
    }
    factory.ReleaseTl(tl);
}

void CInterface::setErrorText(const QString& text)
{
    // An info of another class is left as it is, and the text is dropped.
    if (auto* info = dynamic_cast<CInterfaceInfo*>(m_ptrInfo.data()))
        info->setErrorString(text);
}

void CInterface::reportError(const char* context, const std::exception& exception)
{
    setErrorText(Core::Logging::failureText(exception, context));
}

bool CInterface::open(bool)
{
    Tunables::CScopedObjectStateLock lock(m_ptrObjectState.data());
    lazyCreateInterface();
    // A refused open says why: the user sees the text.
    if (!m_pInterface) {
        setErrorText(interfaceTr("The interface could not be opened: its transport layer gives no access to it."));
        return false;
    }
    if (m_pInterface->IsOpen()) {
        setErrorText(interfaceTr("The interface is open already."));
        return false;
    }
    // Tells a failed Open() from a failed attach: only after the latter must the interface be
    // closed again.
    bool sdkOpened = false;
    try {
        m_pInterface->Open();
        sdkOpened = true;
        m_ptrTunables->attachNodeMap(Tunables::ParameterPath::Interface, m_pInterface->GetNodeMap());
    } catch (const std::exception& e) {
        reportError("Interface could not be opened", e);
        // Do not leave the SDK interface open behind a failed open.
        if (sdkOpened) {
            try {
                // Detached before closing, as in close(), so that the tunables do not keep a node
                // map of a closed interface.
                m_ptrTunables->attachNodeMap(Tunables::ParameterPath::Interface, nullptr);
                m_pInterface->Close();
            } catch (...) {
            }
        }
        return false;
    }
    m_ptrObjectState->setState(Tunables::EObjectState::Open);
    emit deviceOpened();
    return true;
}

void CInterface::close()
{
    Tunables::CScopedObjectStateLock lock(m_ptrObjectState.data());
    if (!m_pInterface || !m_pInterface->IsOpen())
        return;
    try {
        // The node map goes first, then the state changes, then the SDK closes; a throwing detach
        // must not keep the interface open.
        m_ptrTunables->attachNodeMap(Tunables::ParameterPath::Interface, nullptr);
        m_ptrObjectState->setState(Tunables::EObjectState::Closed);
    } catch (...) {
    }
    m_pInterface->Close();
    cleanup();
    emit deviceClosed();
}

void CInterface::cleanup()
{
    if (!m_pInterface)
        return;
    {
        // close() already holds this lock when it gets here, so the lock has to allow nesting.
        Tunables::CScopedObjectStateLock lock(m_ptrObjectState.data());
        try {
            m_ptrTunables->detachAllNodeMaps();
        } catch (const std::exception& e) {
            reportError("Could not detach from interface node maps. Unexpected exceptions e.g. from callbacks", e);
        }
    }
    auto& factory = Zelto::CTlFactory::GetInstance();
    // The layer is fetched again by device class because lazyCreateInterface() kept no reference
    // to it.
    if (Zelto::ITransportLayer* tl = factory.CreateTl(m_ptrInfo->getZeltoInterfaceInfo().GetDeviceClass())) {
        tl->DestroyInterface(m_pInterface);
        factory.ReleaseTl(tl);
    }
    m_pInterface = nullptr;
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
