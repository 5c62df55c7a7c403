#pragma once

#include <QObject>

namespace Plugin {
namespace Hubrix {

// Implemented by dock-panel widgets that must finish work (stop a stream,
// store state) before the main window closes. The window service finds it
// through qobject_cast, so implementers list it in Q_INTERFACES.
class INotifyAboutToClose
{
public:
    virtual ~INotifyAboutToClose() = default;
    virtual void onAboutToClose() = 0;
};

} // namespace Hubrix
} // namespace Plugin

Q_DECLARE_INTERFACE(Plugin::Hubrix::INotifyAboutToClose, "Plugin::Hubrix::INotifyAboutToClose")
