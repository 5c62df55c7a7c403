// The recording plug-in's life cycle with an initializer that holds only
// what the plug-in registers (no roster, no Support plug-in).

#include "TapedeckPlugin.h"
#include "TapedeckView.h"

#include "Tapedeck/ITapedeckOptionsService.h"
#include "Tapedeck/ITapedeckService.h"

#include <Foundry/IFeature.h>
#include <Ventrix/IPluginInitializer.h>

#include <QLabel>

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
