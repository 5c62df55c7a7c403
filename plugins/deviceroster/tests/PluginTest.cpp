// The roster plug-in loaded through the plug-in manager.

#include "TestSupport.h"

#include "DeviceRoster/Services.h"

#include <Utils/Exceptions.h>
#include <Ventrix/IPluginInitializer.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginService.h>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;
using Core::Plugin::PluginInfo;
using Core::Plugin::PluginService;

// The service pointers live outside the inner block, which holds the plug-in manager. The block
// loads the plug-in, checks what it registers and uses the services against an emulated camera.
// The code after the block calls the same objects again once the manager is destroyed.
TEST(DeviceRosterPlugin, RegistersTheEightServicesThatStaySafeAfterThePluginIsGone)
{
    // Set before the manager loads the plug-in, so that code reading the environment during
    // loading already sees it.
    qputenv("ZELTO_MIRROX", "1");
    QSharedPointer<ICameraControlService> control;
    QSharedPointer<ICameraStatusService> status;
    QSharedPointer<IDeviceParameterService> parameters;
    QSharedPointer<ICameraStreamControlService> stream;
    QSharedPointer<ICameraSignalcastService> signalcast;
    QSharedPointer<ICameraEnumerationService> enumeration;
    QSharedPointer<IImageDecompressorService> decompressors;
    // The description is kept out here too, because the calls after the block need a valid camera
    // argument. With a null one they could fail for that reason alone.
    CameraInfoPtr camera;
    {
        PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_DEVICEROSTER_PLUGINS"))});
        PluginInfo* info = manager.plugin(QStringLiteral("DeviceRoster"));
        // An ASSERT ends the test here, since info is dereferenced in the lines that follow. The
        // size check on the dependencies guards the index in the same way.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->version(), "1.2.3");
        EXPECT_EQ(info->description(), "The camera pool plugin for the zelto application framework.");
        ASSERT_EQ(info->dependencies().size(), 2);
        EXPECT_EQ(info->dependencies()[0].toString(), "Flowbase(1.2.3)");
        manager.loadPlugins();
        ASSERT_FALSE(info->hasError()) << info->errorString().toStdString();

        // The initializer may also hand out services of other plug-ins, such as the dependency.
        // The namespace prefix of the meta-object's class name keeps only this plug-in's own.
        QList<QSharedPointer<Core::Service::IService>> roster;
        for (const auto& service : manager.initializer()->getServices())
            if (QString::fromLatin1(service->metaObject()->className()).startsWith("Plugin::DeviceRoster::"))
                roster.append(service);
        // Fatal on a mismatch, because indexes 0 to 7 are read next. Those casts also pin the
        // order in which the services are returned, as a cast to the wrong interface gives null.
        ASSERT_EQ(roster.size(), 8);
        EXPECT_TRUE(roster[0].dynamicCast<ICameraEnumerationService>());
        EXPECT_TRUE(roster[1].dynamicCast<ICameraStatusService>());
        EXPECT_TRUE(roster[2].dynamicCast<ICameraControlService>());
        EXPECT_TRUE(roster[3].dynamicCast<IDeviceParameterService>());
        EXPECT_TRUE(roster[4].dynamicCast<ICameraStreamControlService>());
        EXPECT_TRUE(roster[5].dynamicCast<ICameraSignalcastService>());
        EXPECT_TRUE(roster[6].dynamicCast<IDeviceFirmwareUpdateService>());
        EXPECT_TRUE(roster[7].dynamicCast<IImageDecompressorService>());

        enumeration = manager.initializer()->getService<ICameraEnumerationService>();
        control = manager.initializer()->getService<ICameraControlService>();
        status = manager.initializer()->getService<ICameraStatusService>();
        parameters = manager.initializer()->getService<IDeviceParameterService>();
        stream = manager.initializer()->getService<ICameraStreamControlService>();
        signalcast = manager.initializer()->getService<ICameraSignalcastService>();
        decompressors = manager.initializer()->getService<IImageDecompressorService>();

        // The camera list is not expected to be ready right after loading, so it is polled for up
        // to 3000 ms.
        ASSERT_TRUE(waitFor([&] { return !enumeration->enumerate().isEmpty(); }, 3000));
        // There is no break, so the last layer that has cameras supplies the one used below.
        for (const auto& layer : enumeration->enumerate())
            if (!layer->getCameraInfoList().isEmpty())
                camera = layer->getCameraInfoList().first();
        ASSERT_TRUE(camera);
        EXPECT_TRUE(control->open(camera, false));
        EXPECT_TRUE(status->isDeviceOpen(camera));
        EXPECT_TRUE(parameters->getTunables(camera));
        status->setActiveDevice(camera);
        EXPECT_EQ(status->getActiveDevice(), camera);
        EXPECT_FALSE(signalcast->isScheduledSupported(camera));
        EXPECT_EQ(enumeration->getOpenCameras().size(), 1);

        // No GigE camera at that (loopback) address: the command goes out and
        // nothing comes back; adding it as a remote camera fails.
        QVector<SGigEActionCommandResult> results(4);
        // Goes in as 4, matching the four prepared results. The call must overwrite both, leaving
        // an empty vector and a count of 0.
        unsigned int count = 4;
        EXPECT_TRUE(signalcast->issue(1, 2, 3, results, QStringLiteral("127.0.0.9"), 100, &count));
        EXPECT_TRUE(results.isEmpty());
        EXPECT_EQ(count, 0u);
        // A malformed address makes the call return false, unlike a well-formed address where
        // nobody answers, which still counts as issued.
        EXPECT_FALSE(signalcast->issue(1, 2, 3, results, QStringLiteral("not an address"), 100, &count));
        EXPECT_THROW(control->addRemoteGigECamera(QStringLiteral("127.0.0.9")), Core::Exception::ArgumentException);

        // Shut down while the manager still exists, so that the initializer can be asked once more
        // and must no longer list the service. The pointers held by the test keep their objects
        // alive.
        manager.shutdown();
        EXPECT_TRUE(manager.initializer()->getServices<ICameraControlService>().isEmpty());
    }
    // The plug-in and its pools are gone; the held services answer neutrally.
    EXPECT_FALSE(control->open(camera, false));
    EXPECT_FALSE(control->open());
    // Returns nothing to compare; the check is that the call comes back without its pool. The same
    // holds for the two grabbing calls below.
    control->close();
    EXPECT_FALSE(control->tryLock(camera));
    EXPECT_FALSE(status->isDeviceOpen(camera));
    EXPECT_EQ(status->getCountGrabbing(), 0);
    EXPECT_FALSE(parameters->getTunables(camera));
    stream->startGrabbing(camera);
    stream->stopGrabbingAll();
    EXPECT_FALSE(signalcast->isSupported(camera));
    EXPECT_TRUE(enumeration->getOpenCameras().isEmpty());
    EXPECT_FALSE(decompressors->getImageDecompressor(camera));
    // Setting a null device must also work without the pools, and the getter must then return
    // null, not the camera made active earlier.
    status->setActiveDevice(BaseInfoPtr());
    EXPECT_FALSE(status->getActiveDevice());
}
