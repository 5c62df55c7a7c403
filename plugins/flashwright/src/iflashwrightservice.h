#pragma once

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>
#include <Diarist/Logging.h>

#include <QPoint>
#include <QSize>

namespace Plugin {
namespace Flashwright {

// What the wizard's steps reach of the one wizard service: the support
// address, the chosen package, the run's temporary log and failure message,
// and the geometry the five pages share.
class IFlashwrightService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IFlashwrightService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual bool postInitialize() = 0;
    virtual void startFlashwright() = 0;
    virtual QString getVardekSupportUrl() const = 0;
    virtual QSharedPointer<Plugin::DeviceRoster::ICameraInfo> getSelectedCamera() const = 0;
    virtual void setSelectedCamera(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) = 0;
    virtual bool isCompatibleCamera(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) = 0;
    virtual QString getSelectedUpdatePath() const = 0;
    virtual void openTemporaryLogFile() = 0;
    // Returns the message unchanged.
    virtual QString addTemporaryLogMessage(Core::Logging::ELogLevel const& level, QString const& message) = 0;
    virtual QString getCurrentTemporaryLogFilePath() const = 0;
    virtual QString getUpdateFailureMessage() const = 0;
    virtual void setUpdateFailureMessage(QString const& message) = 0;
    virtual void closeTemporaryLogFile() = 0;
    virtual void setDialogPos(QPoint const& pos) = 0;
    virtual QPoint getDialogPos() const = 0;
    virtual void setDialogSize(QSize const& size) = 0;
    virtual QSize getDialogSize() const = 0;
    virtual void setDialogWindowState(Qt::WindowStates const& state) = 0;
    virtual Qt::WindowStates getDialogWindowState() const = 0;

public Q_SLOTS:
    virtual void onEnumerationChanged() = 0;
};

} // namespace Flashwright
} // namespace Plugin
