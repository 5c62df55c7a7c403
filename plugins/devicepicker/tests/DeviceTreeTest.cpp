// The device tree with two producers whose interfaces have the same id: each
// camera is listed under the interface of the producer that found it.

#include "DeviceInfoImpl.h"
#include "devicepickerwidget.h"
#include "devicepickerwidget_ui.h"

#include <DeviceRoster/Services.h>

#include <QApplication>
#include <QTreeWidget>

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

} // namespace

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
