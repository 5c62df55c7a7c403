// The recording plug-in's life cycle with an initializer that holds only
// what the plug-in registers (no roster, no Support plug-in).

#include "TestSupport.h" // the fake camera descriptions of the node tests

#include "ActiveCameraStatus.h"
#include "TapedeckPlugin.h"
#include "TapedeckView.h"

#include "Tapedeck/ITapedeckOptionsService.h"
#include "Tapedeck/ITapedeckService.h"
#include "Tapedeck/RecordingOptions.h"

#include <Foundry/IFeature.h>
#include <Ventrix/IPluginInitializer.h>

#include <QLabel>
#include <QSettings>

#include <gtest/gtest.h>

using namespace Plugin::Tapedeck;

namespace {
class CInitializer : public Core::Plugin::IPluginInitializer
{
public:
    QList<QSharedPointer<Core::Service::IService>> services;
    QList<QSharedPointer<Core::Factory::IFeature>> features;
    void registerService(const QSharedPointer<Core::Service::IService>& service) override { services << service; }
    void deRegisterService(const QSharedPointer<Core::Service::IService>& service) override
    {
        services.removeOne(service);
    }
    QList<QSharedPointer<Core::Service::IService>> getServices() const override { return services; }
    // As the plug-in manager does: the shared pointers become the only owners.
    void addFeature(const QSharedPointer<Core::Factory::IFeature>& feature) override
    {
        feature->setParent(nullptr);
        features << feature;
    }
    QList<QSharedPointer<Core::Factory::IFeature>> getFeatures() const override { return features; }
};
} // namespace

TEST(TapedeckPlugin, RunsWithoutSupportAndWithdrawsItsRecordingService)
{
    CInitializer initializer;
    auto* plugin = new CTapedeckPlugin;
    ASSERT_TRUE(plugin->initialize(&initializer));
    ASSERT_EQ(initializer.features.size(), 1);
    EXPECT_EQ(initializer.features.first()->getId(), Core::CId("TapedeckFeature"));
    auto options = initializer.getService<ITapedeckOptionsService>();
    ASSERT_TRUE(options);
    EXPECT_TRUE(initializer.getService<ITapedeckService>());
    EXPECT_FALSE(options->getActiveRecordingOptions());
    EXPECT_TRUE(plugin->postInitialize());

    auto* factory = plugin->dockPanelFactory();
    ASSERT_TRUE(factory);
    const auto first = factory->createDockPanel();
    const auto second = factory->createDockPanel();
    EXPECT_EQ(first.widget, second.widget);
    EXPECT_EQ(first.id, Core::CId("Tapedeck.Widget.Settings"));
    EXPECT_EQ(first.title, QStringLiteral("Recording Settings"));
    EXPECT_EQ(first.placement, 2);
    EXPECT_TRUE(first.inWindowMenu);
    // Without the Support plug-in the help link stays hidden.
    auto* help = first.widget->findChild<QLabel*>(QStringLiteral("getHelp"));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isHidden());

    EXPECT_TRUE(plugin->unInitialize(&initializer));
    EXPECT_FALSE(initializer.getService<ITapedeckService>());
    EXPECT_TRUE(initializer.getService<ITapedeckOptionsService>());
    QWidget* pane = first.widget;
    delete plugin;
    initializer.features.clear();
    delete pane; // the window framework's, when the panel goes
}

// At quit the plug-ins are uninitialized and their services released before
// the roster closes the cameras: what the user set for a camera still open
// is saved when the plug-in is uninitialized, and the next opening finds it.
TEST(TapedeckPlugin, QuittingWithTheCameraOpenKeepsItsRecordingOptions)
{
    const QString name = QStringLiteral("Options kept at quit");
    const QString group = CRecordingOptions::settingsGroup(name);
    QSettings().remove(group);
    const Plugin::DeviceRoster::CameraInfoPtr camera(new FlowworksTest::CFakeCameraInfo(name));
    QString folder;
    {
        CInitializer initializer;
        auto status = QSharedPointer<CActiveCameraStatus>::create();
        initializer.registerService(status);
        auto* plugin = new CTapedeckPlugin;
        ASSERT_TRUE(plugin->initialize(&initializer));
        ASSERT_TRUE(plugin->postInitialize());
        emit status->deviceOpened(camera);
        status->setActiveDevice(camera);
        auto options = initializer.getService<ITapedeckOptionsService>()->getActiveRecordingOptions();
        ASSERT_TRUE(options);
        options->setSampleRateUnit(ETimeUnit::Seconds);
        options->setSampleRate(1);
        folder = options->getOutputFolder() + QStringLiteral("/elsewhere");
        options->setOutputFolder(folder);
        options.reset();

        // The plug-in manager's order at quit; no closing notice arrives.
        EXPECT_TRUE(plugin->unInitialize(&initializer));
        initializer.services.clear();
        QWidget* pane = plugin->dockPanelFactory()->getView();
        delete plugin;
        initializer.features.clear();
        delete pane;
    }
    CRecordingOptions restored;
    restored.tryRestoreFromSettings(name);
    EXPECT_EQ(int(restored.getSampleRateUnit()), int(ETimeUnit::Seconds));
    EXPECT_EQ(restored.getSampleRate(), 1);
    EXPECT_EQ(restored.getOutputFolder().toStdString(), folder.toStdString());
    QSettings().remove(group);
}
