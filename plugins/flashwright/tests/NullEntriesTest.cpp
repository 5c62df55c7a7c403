// An enumeration may hold empty transport-layer entries (a layer that went
// away while it was listed): the plug-in and the wizard skip them.

#include "FakeInfos.h"

#include "flashwrightplugin.h"
#include "flashwrightservice.h"

#include <DeviceRoster/Services.h>
#include <Ventrix/IPluginInitializer.h>

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;

namespace {

// A minimal host for the plug-in that holds strong references to the registered services. A
// service therefore lives at least until it is deregistered, which the check at the end of the
// test depends on.
class CInitializer : public Core::Plugin::IPluginInitializer
{
public:
    void registerService(const QSharedPointer<Core::Service::IService>& service) override { m_services << service; }
    void deRegisterService(const QSharedPointer<Core::Service::IService>& service) override
    {
        m_services.removeOne(service);
    }
    QList<QSharedPointer<Core::Service::IService>> getServices() const override { return m_services; }
    void addFeature(const QSharedPointer<Core::Factory::IFeature>&) override {}
    QList<QSharedPointer<Core::Factory::IFeature>> getFeatures() const override { return {}; }

private:
    QList<QSharedPointer<Core::Service::IService>> m_services;
};

// enumerate() hands out whatever the test has put into layers, while the overload with a string
// and the list of open cameras stay empty.
class CEnumeration : public DR::ICameraEnumerationService
{
public:
    QVector<DR::TransportLayerInfoPtr> layers;
    QVector<DR::TransportLayerInfoPtr> enumerate() override { return layers; }
    QVector<DR::TransportLayerInfoPtr> enumerate(QString) override { return {}; }
    QVector<DR::CameraInfoPtr> getOpenCameras() override { return {}; }
    void forceUpdate() override {}
    bool isEnumerationEnabled() override { return true; }
    void setEnumerationEnabled(bool) override {}
};

} // namespace

TEST(FlashwrightEnumeration, EmptyLayerEntriesAreSkipped)
{
    CInitializer initializer;
    auto enumeration = QSharedPointer<CEnumeration>::create();
    // The empty pointer comes first, so code that stops at it or dereferences it never reaches the
    // camera on layer A.
    enumeration->layers = {DR::TransportLayerInfoPtr(),
                           DR::TransportLayerInfoPtr(new CFakeTransportLayerInfo(
                               QStringLiteral("A"), {DR::CameraInfoPtr(new CFakeCameraInfo("c1", "M1", "A"))}))};
    // Registered before the plug-in is initialised, so that the enumeration is there when the
    // plug-in looks for services.
    initializer.registerService(enumeration);

    Plugin::Flashwright::CFlashwrightPlugin plugin;
    ASSERT_TRUE(plugin.initialize(&initializer));
    ASSERT_TRUE(plugin.postInitialize());
    // Makes listeners go through the list with the empty entry once before the wizard is started.
    emit enumeration->enumerationChanged();

    auto service = initializer.getService<Plugin::Flashwright::Internal::Service::CFlashwrightService>();
    ASSERT_TRUE(service);
    service->postInitialize();
    service->startFlashwright();
    // The list may hold null dialogs, so each one is checked before it is asked whether it is
    // visible.
    const auto shown = [&] {
        for (QDialog* dialog : service->dialogs())
            if (dialog && dialog->isVisible())
                return true;
        return false;
    };
    // Waits in steps of 20 ms, at most 100 of them or about 2 seconds, and stops as soon as a
    // dialog is visible. qWait() keeps the event loop running, so work queued by
    // startFlashwright() can proceed.
    for (int i = 0; i < 100 && !shown(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(shown()) << "the wizard opens on the camera that is there";
    for (QDialog* dialog : service->dialogs())
        if (dialog)
            dialog->close();
    // The wizard's steps share the service; when the plug-in goes, so does
    // the service, while its code is still there.
    const QWeakPointer<Plugin::Flashwright::Internal::Service::CFlashwrightService> weak = service;
    // The test's own strong reference has to go first, or it would keep the service alive past
    // unInitialize(). The weak pointer does not count as an owner and turns null once the last
    // strong reference is gone, so a step or host that still held one would fail the check.
    service.reset();
    plugin.unInitialize(&initializer);
    EXPECT_TRUE(weak.isNull());
}
