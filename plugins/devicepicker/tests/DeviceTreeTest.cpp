// The device tree with two producers whose interfaces have the same id: each
// camera is listed under the interface of the producer that found it. A tree
// of many cameras stays where the user left it when a camera is opened or
// closed and when the list changes.

#include "DeviceInfoImpl.h"
#include "devicepickerwidget.h"
#include "devicepickerwidget_ui.h"
#include "devicepickerwidgetitems.h"

#include <DeviceRoster/Services.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;

namespace {

// The roster's enumeration pass, without the roster plug-in's thread.
struct Enumeration : DR::ICameraEnumerationService
{
    QVector<DR::TransportLayerInfoPtr> layers;
    QVector<DR::TransportLayerInfoPtr> enumerate() override { return layers; }
    QVector<DR::TransportLayerInfoPtr> enumerate(QString) override { return {}; }
    QVector<DR::CameraInfoPtr> getOpenCameras() override { return {}; }
    void forceUpdate() override {}
    bool isEnumerationEnabled() override { return false; }
    void setEnumerationEnabled(bool) override {}
};

// Open devices and the active one, as the roster keeps them.
struct Status : DR::ICameraStatusService
{
    QSet<const DR::IBaseInfo*> open;
    DR::BaseInfoPtr active;
    bool isDeviceOpen(DR::BaseInfoPtr info) override { return open.contains(info.data()); }
    void setActiveDevice(DR::BaseInfoPtr info) override { active = info; }
    DR::BaseInfoPtr getActiveDevice() override { return active; }
    bool isCameraOpenExclusive(DR::CameraInfoPtr) override { return false; }
    bool isCameraGrabbing(DR::CameraInfoPtr) override { return false; }
    qint64 getCountGrabbing() override { return 0; }
};

// A line of emulated cameras (two layers of them) in a Devices pane that
// shows a part of the list.
struct ManyCameras : ::testing::Test
{
    QSharedPointer<Enumeration> enumeration = QSharedPointer<Enumeration>::create();
    QSharedPointer<Status> status = QSharedPointer<Status>::create();
    DR::Internal::CTransportLayerList list;
    CDevicepickerWidget picker;
    QTreeWidget* tree = picker.form()->treeWidget;

    void SetUp() override
    {
        qputenv("ZELTO_MIRROX", "30");
        qputenv("ZELTO_USB_EMULATION", "12");
        DR::Internal::CTransportLayerList::refreshTransportLayerList(list, false, false, false);
        qputenv("ZELTO_MIRROX", "0");
        qunsetenv("ZELTO_USB_EMULATION");
        for (const auto& layer : list)
            if (layer->getCameraInfoList().size() >= 12)
                enumeration->layers << layer;
        ASSERT_EQ(enumeration->layers.size(), 2) << "the emulated cameras and the emulated USB cameras";
        picker.injectCameraStatusService(status);
        picker.injectCameraEnumerationService(enumeration);
        picker.resize(300, 220);
        picker.show();
        picker.update();
        QCoreApplication::processEvents();
    }

    QTreeWidgetItem* rowOf(const DR::CameraInfoPtr& camera) const
    {
        const auto item = picker.findItem(camera);
        return item ? item.data() : nullptr;
    }
    // The camera of the layer listed last, far down the list.
    DR::CameraInfoPtr cameraFarDown(int index) const
    {
        return enumeration->layers.first()->getCameraInfoList().at(index);
    }
};

} // namespace

// Opening a camera far down the list, or closing it, marks its row and
// moves nothing: the rows stay the same objects (the list is not built
// again for each camera, which made opening N cameras N whole rebuilds) and
// the list stays scrolled where it was.
TEST_F(ManyCameras, OpeningAndClosingACameraKeepsTheListInPlace)
{
    const DR::CameraInfoPtr camera = cameraFarDown(20);
    QTreeWidgetItem* row = rowOf(camera);
    ASSERT_NE(row, nullptr);
    // The user scrolls the row to the top of the pane and picks it.
    tree->scrollToItem(row, QAbstractItemView::PositionAtTop);
    const int scrolled = tree->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0) << "the list is longer than the pane";
    status->active = camera;
    picker.setSeletectedDevice(camera);
    ASSERT_EQ(tree->verticalScrollBar()->value(), scrolled) << "the row was in view";

    for (const bool open : {true, false}) {
        if (open) {
            status->open.insert(camera.data());
            emit status->deviceOpened(camera);
        } else {
            status->open.remove(camera.data());
            emit status->deviceClosed(camera);
        }
        EXPECT_EQ(rowOf(camera), row) << (open ? "opened" : "closed") << ": the row is the same";
        EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled) << (open ? "opened" : "closed");
        EXPECT_EQ(tree->itemAt(0, 0), row) << "the row is still at the top";
        EXPECT_EQ(tree->currentItem(), row);
        EXPECT_EQ(row->font(0).bold(), open);
    }
}

// A camera whose connection is lost leaves the enumeration and is then
// closed: its row goes, so that no one opens the camera that is gone.
TEST_F(ManyCameras, ACameraLostWhileOpenLeavesTheList)
{
    const DR::CameraInfoPtr camera = cameraFarDown(9);
    status->open.insert(camera.data());
    emit status->deviceOpened(camera);
    ASSERT_TRUE(rowOf(camera));
    auto* layer = qobject_cast<DR::Internal::CTransportLayerInfo*>(enumeration->layers.first().data());
    ASSERT_TRUE(layer);
    layer->removeCamera(camera);
    status->open.remove(camera.data());
    emit status->cameraConnectionLost(camera);
    emit status->deviceClosed(camera);
    EXPECT_FALSE(rowOf(camera));
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        EXPECT_NE((*it)->text(0), camera->getFriendlyName());
}

// In a narrow pane every camera's row still shows what tells it from the
// others of its model: the serial number at the end of its name.
TEST_F(ManyCameras, ANarrowPaneShowsEachCamerasSerialNumber)
{
    picker.resize(190, 220);
    QCoreApplication::processEvents();
    int elided = 0;
    for (const DR::TransportLayerInfoPtr& layer : qAsConst(enumeration->layers)) {
        for (const DR::CameraInfoPtr& camera : layer->getCameraInfoList()) {
            QTreeWidgetItem* row = rowOf(camera);
            ASSERT_TRUE(row);
            const QString name = row->text(0);
            const QString serial = name.mid(name.lastIndexOf(QLatin1Char('(')));
            const QString shown =
                QFontMetrics(row->font(0)).elidedText(name, tree->textElideMode(), tree->visualItemRect(row).width());
            elided += shown != name;
            EXPECT_TRUE(shown.endsWith(serial)) << name.toStdString() << " shows " << shown.toStdString();
        }
    }
    EXPECT_GT(elided, 0) << "the pane is narrower than the names";
}

// When the list changes (a camera comes or goes), the rebuilt list keeps the
// branches the user folded, the row at the top of the pane and the active
// camera as the current row.
TEST_F(ManyCameras, ANewListKeepsFoldedBranchesAndTheRowAtTheTop)
{
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // The layer listed first (the USB cameras) is folded out of the way.
    tree->topLevelItem(0)->setExpanded(false);
    const DR::CameraInfoPtr active = cameraFarDown(5);
    status->active = active;
    picker.setSeletectedDevice(active);
    const DR::CameraInfoPtr atTop = cameraFarDown(12);
    tree->scrollToItem(rowOf(atTop), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(tree->itemAt(0, 0), rowOf(atTop));

    picker.update();

    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded()) << "the folded layer stays folded";
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_EQ(tree->itemAt(0, 0), rowOf(atTop))
        << "showing " << (tree->itemAt(0, 0) ? tree->itemAt(0, 0)->text(0) : QString()).toStdString();
    EXPECT_EQ(tree->currentItem(), rowOf(active)) << "the active camera is the current row, out of view";
}

TEST(DeviceTree, EachCameraIsListedUnderItsOwnProducer)
{
    qputenv("MIPISIM_DEVICES", "video0=Alder5C,serial=SN:1;video1=Birch13C,serial=SN:2");
    DR::Internal::CTransportLayerList list;
    DR::Internal::CTransportLayerList::refreshTransportLayerList(list, false, false, false);
    auto enumeration = QSharedPointer<Enumeration>::create();
    for (const auto& layer : list) {
        const QString file = layer->getFullName();
        if (file.contains(QLatin1String("vardek-alder5-imx8")) || file.contains(QLatin1String("vardek-birch13-imx8")))
            enumeration->layers << layer;
    }
    ASSERT_EQ(enumeration->layers.size(), 2) << "both producers are found";

    CDevicepickerWidget picker;
    picker.injectCameraEnumerationService(enumeration);
    picker.update();
    QTreeWidget* tree = picker.form()->treeWidget;
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The tree lists the layers from the last to the first.
        const DR::TransportLayerInfoPtr layer = enumeration->layers[1 - i];
        const bool alder = layer->getFullName().contains(QLatin1String("alder5"));
        QTreeWidgetItem* item = tree->topLevelItem(i);
        ASSERT_EQ(item->childCount(), 1) << "one interface per producer";
        QTreeWidgetItem* interfaceItem = item->child(0);
        ASSERT_EQ(interfaceItem->childCount(), 1) << layer->getFullName().toStdString();
        EXPECT_TRUE(interfaceItem->child(0)->text(0).contains(alder ? "Alder5C" : "Birch13C"))
            << layer->getFullName().toStdString() << " lists " << interfaceItem->child(0)->text(0).toStdString();
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DevicepickerTest"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
