// The data-flow plug-in, loaded through the plug-in manager.

#include "Flowbase/INodeService.h"
#include "Flowbase/NodeDecouplerDataModel.h"
#include "Flowbase/ZeltoGrabResultData.h"

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginService.h>
#include <Zelto/Zelto.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Plugin::Flowbase;
using Core::Plugin::PluginInfo;
using Core::Plugin::PluginService;

TEST(FlowbasePlugin, RegistersTheNodeServiceWithTheGrabResultDecoupler)
{
    QCoreApplication::setOrganizationName(QStringLiteral("FlowbaseTest"));
    // Declared outside the block so that it outlives the plug-in manager, as the last checks need.
    QSharedPointer<INodeService> service;
    {
        PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        // The plug-in directory comes from the environment; qgetenv gives an empty value if the
        // variable isn't set.
        manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_FLOWBASE_PLUGINS"))});
        // Set before loading, so that the plug-in comes up with a translator for this language.
        manager.setLanguage(QStringLiteral("ja"));
        PluginInfo* info = manager.plugin(QStringLiteral("Flowbase"));
        ASSERT_NE(info, nullptr);
        // Version, dependencies and description can be read before loadPlugins, while the plug-in
        // itself is asked for only after it.
        EXPECT_EQ(info->version(), "1.2.3");
        EXPECT_EQ(info->compatVersion(), "1.2.0");
        EXPECT_TRUE(info->isRequired());
        EXPECT_EQ(info->description(), "The data processing core plugin for the zelto application framework.");
        ASSERT_EQ(info->dependencies().size(), 1);
        EXPECT_EQ(info->dependencies()[0].toString(), "Hubrix(1.2.3)");

        manager.loadPlugins();
        // Stops here with the loader's own message, before the plug-in object is used.
        ASSERT_FALSE(info->hasError()) << info->errorString().toStdString();
        EXPECT_EQ(info->state(), PluginInfo::Running);
        auto* plugin = dynamic_cast<Core::Plugin::ALocalizedPlugin*>(info->plugin());
        ASSERT_NE(plugin, nullptr);
        EXPECT_NE(plugin->translator(), nullptr); // the empty catalogue of the language

        const auto services = manager.initializer()->getServices<INodeService>();
        ASSERT_EQ(services.size(), 1);
        // This copy is a reference of the test's own and keeps the service alive after the manager
        // has dropped its one.
        service = services[0];

        std::unique_ptr<ANodeDataModel> decoupler = service->createNodeDataModel(QStringLiteral("DecouplerZGR"));
        ASSERT_NE(decoupler, nullptr);
        EXPECT_NE(dynamic_cast<CGenericNodeDecouplerDataModel<CZeltoGrabResultData>*>(decoupler.get()), nullptr);
        EXPECT_EQ(decoupler->caption(), "Decoupler for ZGR");
        EXPECT_EQ(service->registry().categories(), (std::set<QString>{"Tools"}));
        EXPECT_EQ(service->registry().registeredModelsCategoryAssociation().at("DecouplerZGR"), "Tools");

        manager.shutdown();
        // Shutdown withdraws the service from the manager, though the object itself still exists
        // through the test's pointer.
        EXPECT_TRUE(manager.initializer()->getServices<INodeService>().isEmpty());
    }
    // A consumer that still holds the service may use it.
    EXPECT_NE(service->createNodeDataModel(QStringLiteral("DecouplerZGR")), nullptr);
    // Watches the object without owning it. If it turns null after the reset, the test held the
    // last reference and nothing else kept the service alive.
    QPointer<INodeService> watch(service.data());
    service.reset();
    EXPECT_TRUE(watch.isNull());
}

TEST(ZeltoGrabResultData, NamesItsTypeAndHoldsTheGrabResult)
{
    CZeltoGrabResultData empty;
    EXPECT_EQ(empty.type().id, "zelto Grab Result");
    EXPECT_EQ(empty.type().name, "ZGR");
    EXPECT_FALSE(empty.grabResult().IsValid());

    CGenericNodeDecouplerDataModel<CZeltoGrabResultData> decoupler;
    // The model name is "Decoupler" followed by the short type name "ZGR", the name under which
    // the service creates it. The frame rate of 25 is what an untouched decoupler saves.
    EXPECT_EQ(decoupler.save(),
              (QJsonObject{{"name", "DecouplerZGR"},
                           {"is_unique", false},
                           {"property", QJsonObject{{"frames_per_second", 25}}}}));
    EXPECT_EQ(decoupler.portCaption(ENodePortType::In, 0), "ZGR");
}

TEST(ZeltoGrabResultData, KeepsTheFrameAliveWhileHeld)
{
    Zelto::CDeviceInfo info;
    info.SetDeviceClass(Zelto::MirroxDeviceClass);
    info.SetSerialNumber(Zelto::Mirrox::SerialNumberOf(0));
    Zelto::CInstantCamera camera(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    Zelto::CGrabResultPtr result;
    ASSERT_TRUE(camera.GrabOne(5000, result));

    CNodeDataPtr data(new CZeltoGrabResultData(result));
    // The data object holds a reference to the frame beside the local one.
    EXPECT_FALSE(result.IsUnique());
    auto* frame = dynamic_cast<CZeltoGrabResultData*>(data.data());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->grabResult(), result);
    // Shares the same data object and adds no further reference to the frame.
    CNodeDataPtr receiver = data;
    data.reset();
    EXPECT_FALSE(result.IsUnique()); // a receiver still holds it
    receiver.reset();
    // Dropping the last pointer deletes the data object and with it its hold on the frame, so the
    // local result is the sole owner again. The raw frame pointer must not be used from here on.
    EXPECT_TRUE(result.IsUnique());
}
