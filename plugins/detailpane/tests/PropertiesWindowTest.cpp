// The property rows of the current feature, with and without the active
// device's collection, and their refresh from the feature's snapshots.

#include "PropertiesWindow.h"
#include "TestSupport.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace WidgetryTest;

namespace {

QMap<QString, QString> rows(const PropertiesWindow& window)
{
    QMap<QString, QString> map;
    for (int row = 0; row < window.table()->rowCount(); ++row)
        map.insert(window.table()->item(row, 0)->text(), window.table()->item(row, 1)->text());
    return map;
}

QStringList names(const PropertiesWindow& window)
{
    QStringList list;
    for (int row = 0; row < window.table()->rowCount(); ++row)
        list << window.table()->item(row, 0)->text();
    return list;
}

// The roster's answer for the active device, without the roster plug-in.
struct ActiveDevice : Plugin::DeviceRoster::IDeviceStatusService
{
    Plugin::DeviceRoster::BaseInfoPtr active;
    bool isDeviceOpen(Plugin::DeviceRoster::BaseInfoPtr) override { return true; }
    void setActiveDevice(Plugin::DeviceRoster::BaseInfoPtr info) override { active = info; }
    Plugin::DeviceRoster::BaseInfoPtr getActiveDevice() override { return active; }
};

// A property pane that shows the features of an emulated camera, the active
// device.
struct ShowingCamera
{
    ShowingCamera()
    {
        status->active = camera.info;
        window.injectService(
            QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService>(&camera.parameters, [](auto*) {}), status);
    }
    EmulatedCamera camera;
    PropertiesWindow window{QStringLiteral("Properties")};
    QSharedPointer<ActiveDevice> status = QSharedPointer<ActiveDevice>::create();
};

} // namespace

TEST(PropertiesWindow, ListsAFloatFeatureWithItsRelations)
{
    ShowingCamera pane;
    ASSERT_TRUE(pane.camera.isOpen());
    EmulatedCamera& camera = pane.camera;
    PropertiesWindow& window = pane.window;
    auto gain = camera.tunables->get(QStringLiteral("@CameraDevice/Gain")).dynamicCast<Tunables::IFloatParameter>();
    ASSERT_TRUE(gain);
    gain->setValue(12.5);
    window.onCurrentParameterSelectionChanged(gain);
    EXPECT_EQ(names(window),
              QStringList({"Value",
                           "Minimum",
                           "Maximum",
                           "HasIncrement",
                           "Increment",
                           "AccessMode",
                           "Name",
                           "Interface",
                           "NameSpace",
                           "Visibility",
                           "PollingTime",
                           "CachingMode",
                           "IsAccessModeCacheable",
                           "EventID",
                           "IsStreamable",
                           "Representation",
                           "Unit",
                           "DisplayNotation",
                           "DisplayPrecision",
                           "Category",
                           "Selected by",
                           "Selecting"}));
    auto shown = rows(window);
    EXPECT_EQ(shown["Value"].toDouble(), 12.5) << shown["Value"].toStdString();
    EXPECT_EQ(shown["Minimum"].toDouble(), 0.0);
    EXPECT_EQ(shown["Maximum"].toDouble(), 24.0);
    EXPECT_EQ(shown["Name"], "Gain");
    EXPECT_EQ(shown["Interface"], "IFloat");
    EXPECT_EQ(shown["Unit"], "dB");
    EXPECT_EQ(shown["Category"], "AnalogControl");
    // The emulated camera's description has no selector relations.
    EXPECT_EQ(shown["Selected by"], "-");
    EXPECT_EQ(shown["Selecting"], "-");

    // A new snapshot of the feature refreshes the value, without new rows.
    gain->setValue(3.0);
    gain->scheduleParameterDataChangedCheck(true);
    ASSERT_TRUE(waitFor([&] { return rows(window)["Value"].toDouble() == 3.0; }, 5000))
        << rows(window)["Value"].toStdString();
    EXPECT_EQ(window.table()->rowCount(), 22);

    // The camera closes: the feature is let go before its parameters are.
    window.onDeviceClosing(camera.info);
    EXPECT_EQ(window.table()->rowCount(), 0);
    camera.close();
    window.onCurrentParameterSelectionChanged({});
    EXPECT_EQ(window.table()->rowCount(), 0);
}

TEST(PropertiesWindow, ForgetsTheFeatureOfAClosingCameraThatIsNoLongerActive)
{
    ShowingCamera pane;
    ASSERT_TRUE(pane.camera.isOpen());
    EmulatedCamera& camera = pane.camera;
    PropertiesWindow& window = pane.window;
    window.onCurrentParameterSelectionChanged(camera.tunables->get(QStringLiteral("@CameraDevice/Gain")));
    ASSERT_GT(window.table()->rowCount(), 0);
    // Another camera became active; the shown feature is still the first's.
    const auto other = QSharedPointer<Plugin::DeviceRoster::Internal::CCameraInfo>::create(Zelto::CDeviceInfo());
    pane.status->active = other;
    window.onDeviceClosing(other);
    EXPECT_GT(window.table()->rowCount(), 0) << "another camera's closing leaves the feature";
    window.onDeviceClosing(camera.info);
    EXPECT_EQ(window.table()->rowCount(), 0);
    camera.close();
    window.onCurrentParameterSelectionChanged({});
    EXPECT_EQ(window.table()->rowCount(), 0);
}

TEST(PropertiesWindow, RowsFollowTheTypeAndTheServices)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    PropertiesWindow window(QStringLiteral("Properties"));
    // Without the services the table ends with the node properties.
    window.onCurrentParameterSelectionChanged(camera.tunables->get(QStringLiteral("@CameraDevice/Width")));
    EXPECT_EQ(names(window).mid(0, 4), QStringList({"Value", "Minimum", "Maximum", "Increment"}));
    EXPECT_EQ(names(window).last(), "DisplayPrecision");
    window.onCurrentParameterSelectionChanged(camera.tunables->get(QStringLiteral("@CameraDevice/PixelFormat")));
    EXPECT_EQ(names(window).mid(0, 2), QStringList({"Value", "IntValue"}));
    EXPECT_EQ(rows(window)["Interface"], "IEnumeration");
    window.onCurrentParameterSelectionChanged(camera.tunables->get(QStringLiteral("@CameraDevice/AcquisitionStart")));
    EXPECT_EQ(names(window).mid(0, 2), QStringList({"Value", "IsDone"}));
    // A null parameter rebuilds the rows of the one shown.
    window.onCurrentParameterSelectionChanged({});
    EXPECT_EQ(names(window).mid(0, 2), QStringList({"Value", "IsDone"}));
    // A late snapshot of another type is ignored.
    auto stale = QSharedPointer<Tunables::IntegerParameterData>::create();
    stale->parameterType = Tunables::EParameterType::Integer;
    stale->readable = true;
    stale->valueText = "999";
    window.updateShownNodeData(stale);
    EXPECT_NE(rows(window)["Value"], "999");
}

TEST(PropertiesWindow, ColumnWidthsRoundTrip)
{
    PropertiesWindow window(QStringLiteral("Properties"));
    window.resize(400, 300);
    window.table()->horizontalHeader()->resizeSection(0, 170);
    const QByteArray state = window.saveState(3);
    window.table()->horizontalHeader()->resizeSection(0, 90);
    EXPECT_FALSE(window.restoreState(state, 4));
    EXPECT_EQ(window.table()->horizontalHeader()->sectionSize(0), 90);
    EXPECT_FALSE(window.restoreState(QByteArray(), 3));
    EXPECT_TRUE(window.restoreState(state, 3));
    EXPECT_EQ(window.table()->horizontalHeader()->sectionSize(0), 170);
}

// Switching the active camera shows what the user last chose on that camera,
// or nothing; never the previous camera's feature.
TEST(PropertiesWindow, FollowsTheActiveCamera)
{
    ShowingCamera pane;
    ASSERT_TRUE(pane.camera.isOpen());
    PropertiesWindow& window = pane.window;
    window.onCurrentParameterSelectionChanged(pane.camera.tunables->get(QStringLiteral("@CameraDevice/Gain")));
    ASSERT_EQ(rows(window).value(QStringLiteral("Name")), QStringLiteral("Gain"));

    const auto other = QSharedPointer<Plugin::DeviceRoster::Internal::CCameraInfo>::create(Zelto::CDeviceInfo());
    pane.status->active = other;
    window.onActiveDeviceChanged(other);
    EXPECT_EQ(window.table()->rowCount(), 0) << "the other camera has no feature chosen yet";

    pane.status->active = pane.camera.info;
    window.onActiveDeviceChanged(pane.camera.info);
    EXPECT_EQ(rows(window).value(QStringLiteral("Name")), QStringLiteral("Gain")) << "the first camera's choice again";

    // A feature tree that reports the new camera's feature before the switch
    // arrives keeps it.
    window.onCurrentParameterSelectionChanged(pane.camera.tunables->get(QStringLiteral("@CameraDevice/Width")));
    window.onActiveDeviceChanged(pane.camera.info);
    EXPECT_EQ(rows(window).value(QStringLiteral("Name")), QStringLiteral("Width"));
}
