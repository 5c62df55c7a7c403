/*
 * Declares a device that wraps one transport-layer interface of the SDK, with its info, its
 * tunables and its open or closed state.
 */
#pragma once

#include "DeviceRoster/Device.h"

#include <Tunables/ObjectState.h>
#include <Tunables/Tunables.h>

#include <QSharedPointer>

#include <exception>

namespace Zelto {
// A forward declaration is enough for the pointer member; this is a different type from the
// IInterface that CInterface derives from.
class IInterface;
}

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// A transport-layer interface whose node map is reachable as "@Interface".
class CInterface : public IInterface
{
public:
    CInterface(QSharedPointer<IInterfaceInfo> info, QObject* parent = nullptr);
    ~CInterface() override;

    BaseInfoPtr getInfo() const override;
    bool isConnected() const override { return true; }
    bool isOpen() const override;
    QSharedPointer<Tunables::ITunables> getTunables() const override;
    bool open(bool monitorMode) override;
    using IDevice::open;
    void close() override;

private:
    void createTunables();
    void lazyCreateInterface();
    void cleanup();
    void setErrorText(const QString& text);
    void reportError(const char* context, const std::exception& exception);

    // Null until the first open() and again after close(); cleanup() destroys it through its
    // transport layer.
    Zelto::IInterface* m_pInterface = nullptr;
    QSharedPointer<IInterfaceInfo> m_ptrInfo;
    QSharedPointer<Tunables::CTunables> m_ptrTunables;
    QSharedPointer<Tunables::CObjectState> m_ptrObjectState;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
