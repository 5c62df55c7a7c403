// The wizard's camera trees: building, selection by camera model, the update
// order and the queries the steps make.

#include "FakeInfos.h"

#include "firmwareupdatetreemodel.h"
#include "treeviewheaderstyle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>

#include <ZsTest/ShownText.h>

#include <gtest/gtest.h>

using namespace Plugin::Flashwright::Internal;
using Entity::CFirmwareUpdateEntity;
using Model::CFirmwareUpdateTreeModel;
namespace DR = Plugin::DeviceRoster;

namespace {

DR::CameraInfoPtr camera(const QString& name, const QString& model, const QString& layer)
{
    return DR::CameraInfoPtr(new CFakeCameraInfo(name, model, layer));
}

// Each entity is dereferenced without a check, so the list must hold live camera entities. A model
// or layer row may have no camera behind it.
QStringList namesOf(const QList<QPointer<CFirmwareUpdateEntity>>& entities)
{
    QStringList names;
    for (const auto& entity : entities)
        names << entity->getCameraInfo()->getFriendlyName();
    return names;
}

// The tree under test has layer A with c2 and c1 of model M1 and x1 of model M2, layer B with c3
// of model M1, and a layer without cameras. M1 spans two layers so that spreading by model can be
// seen, and c2 is listed before c1 so that sorting can be seen.
class WizardModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layers = {DR::TransportLayerInfoPtr(new CFakeTransportLayerInfo(
                      "A", {camera("c2", "M1", "A"), camera("c1", "M1", "A"), camera("x1", "M2", "A")})),
                  DR::TransportLayerInfoPtr(new CFakeTransportLayerInfo("B", {camera("c3", "M1", "B")})),
                  DR::TransportLayerInfoPtr(new CFakeTransportLayerInfo("Empty", {}))};
        model.setTransportLayerInfoVector(layers);
    }
    QModelIndex cameraIndex(const QString& layer, const QString& name, int column = 0)
    {
        // The id is put together as the fake camera's getFullName() does it, for example "A::c1".
        // A camera that is not on the given layer yields an invalid index.
        return model.getModelIndexForCameraId(layer, layer + "::" + name, column);
    }
    CFirmwareUpdateEntity* entity(const QModelIndex& index)
    {
        // The model keeps the entity in the index's internal pointer. An invalid index gives null,
        // and the tests dereference the result directly, so pass an index that exists.
        return static_cast<CFirmwareUpdateEntity*>(index.internalPointer());
    }
    // Ticks or unticks a row as the selection delegate does.
    void tick(const QModelIndex& index, bool on)
    {
        // The row is written first, because the second call receives just the index and has to
        // find the new state in the model.
        model.setData(index, on, Qt::EditRole);
        model.updateAllNodesBySelection(index);
    }
    QVector<DR::TransportLayerInfoPtr> layers;
    CFirmwareUpdateTreeModel model;
};

} // namespace

TEST_F(WizardModel, BuildsLayersModelsAndCamerasAndFindsCameras)
{
    ASSERT_EQ(model.rowCount(), 2) << "a transport layer without cameras has no row";
    const QModelIndex layerA = model.index(0, 0);
    EXPECT_EQ(model.data(layerA).toString(), "A layer");
    EXPECT_EQ(model.rowCount(layerA), 2);
    // A layer row stands for no single camera, so its firmware cell is empty.
    EXPECT_FALSE(model.data(model.index(0, CFirmwareUpdateEntity::CurrentFirmware)).isValid());
    const QModelIndex c1 = cameraIndex("A", "c1", CFirmwareUpdateEntity::CurrentFirmware);
    ASSERT_TRUE(c1.isValid());
    EXPECT_EQ(model.data(c1).toString(), "1.4.0");
    // Two steps up from a camera: c1, then the M1 row, then layer A.
    EXPECT_EQ(model.parent(c1).parent(), layerA);
    EXPECT_FALSE(cameraIndex("B", "c1").isValid()) << "c1 is not on layer B";
    EXPECT_FALSE(cameraIndex("A", "c1", 8).isValid());
    EXPECT_EQ(model.headerData(8, Qt::Horizontal).toString(), "Enabled");
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_TRUE(model.flags(c1.sibling(c1.row(), 0)) & Qt::ItemIsEditable);
    // A name cut by a narrow column shows whole in its tool tip.
    EXPECT_EQ(shownText(model.data(c1.sibling(c1.row(), 0), Qt::ToolTipRole).toString()),
              model.data(c1.sibling(c1.row(), 0)).toString());
    EXPECT_FALSE(model.data(c1.sibling(c1.row(), 0), Qt::ToolTipRole).toString().isEmpty());
    EXPECT_FALSE(model.data(c1, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.flags(layerA) & Qt::ItemIsEditable);

    // The spy starts before the refused writes, so a count of 0 shows that they stay silent, and
    // the accepted write after them must bring it to exactly 1.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (int column : {1, 3, 5, 8})
        EXPECT_FALSE(model.setData(c1.sibling(c1.row(), column), true, Qt::EditRole)) << column;
    EXPECT_FALSE(model.setData(c1.sibling(c1.row(), 0), true, Qt::DisplayRole));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(model.setData(c1.sibling(c1.row(), CFirmwareUpdateEntity::UpdateResult),
                              int(CFirmwareUpdateEntity::Failed), Qt::EditRole));
    ASSERT_EQ(changed.count(), 1);
    // Argument 2 of dataChanged is its list of roles, and the test expects the model to put the
    // column number UpdateResult there.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({CFirmwareUpdateEntity::UpdateResult}));
    int failed = 0, ok = 0, skipped = 0;
    // Of the four cameras c1 has just been marked as failed. The other three, c2, x1 and c3, have
    // no result yet and count as skipped.
    model.getModelStatistics(failed, ok, skipped);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(skipped, 3);
}

// Camera names and models are the camera's texts: the name column's tool
// tip shows them as they are, never as markup.
TEST(WizardModelTexts, TheNameToolTipShowsCameraTextsAsTheyAre)
{
    // Besides tags, the texts cover a bare ampersand and less-than sign, a line break and a name
    // of 10000 characters, which must not be cut or altered either.
    const QStringList texts = {
        "<b>bold</b>", "<img src=\"file:///etc/passwd\">", "<a href=\"http://x\">x</a>", "a & b < c",
        "two\nlines",  QString(10000, QLatin1Char('n'))};
    for (const QString& text : texts) {
        CFirmwareUpdateTreeModel model;
        // The text serves as both name and model, so the camera row and the model row above it
        // show it and both tool tips can be compared.
        model.setTransportLayerInfoVector(
            {DR::TransportLayerInfoPtr(new CFakeTransportLayerInfo("A", {camera(text, text, "A")}))});
        const QModelIndex cameraRow = model.getModelIndexForCameraId("A", "A::" + text, 0);
        // Failure messages quote at most 40 characters, which keeps the 10000-character case
        // readable.
        ASSERT_TRUE(cameraRow.isValid()) << text.left(40).toStdString();
        ASSERT_EQ(model.data(cameraRow).toString(), text);
        for (const QModelIndex& row : {cameraRow, cameraRow.parent()})
            EXPECT_EQ(shownText(model.data(row, Qt::ToolTipRole).toString()), model.data(row).toString())
                << text.left(40).toStdString();
    }
}

TEST_F(WizardModel, SelectionSpreadsByModelAndDisablesTheOthers)
{
    const QModelIndex x1 = cameraIndex("A", "x1");
    const QModelIndex modelM1 = model.parent(cameraIndex("A", "c1"));
    // A camera model row ticks all its cameras, on every layer, and disables the other models.
    tick(modelM1, true);
    // c3 sits on layer B and is selected through the M1 row of layer A. The order follows the full
    // names: A::c1, A::c2, B::c3.
    EXPECT_EQ(namesOf(model.getSelectedCameraList()), QStringList({"c1", "c2", "c3"}));
    EXPECT_FALSE(entity(x1)->isEnabled());
    EXPECT_FALSE(entity(model.parent(x1))->isEnabled());
    tick(modelM1, false);
    EXPECT_TRUE(model.getSelectedCameraList().isEmpty());
    EXPECT_TRUE(entity(x1)->isEnabled());

    // One camera ticks its model row but not its siblings; the last one
    // unticked frees the other models again.
    tick(cameraIndex("A", "c2"), true);
    tick(cameraIndex("A", "c1"), true);
    EXPECT_TRUE(entity(modelM1)->isSelected());
    EXPECT_FALSE(entity(cameraIndex("B", "c3"))->isSelected());
    EXPECT_EQ(namesOf(model.getSelectedCameraList()), QStringList({"c1", "c2"})) << "ordered by full name";
    tick(cameraIndex("A", "c2"), false);
    // c1 is still ticked, so the model row stays ticked and M2 stays disabled until the last M1
    // camera is unticked.
    EXPECT_TRUE(entity(modelM1)->isSelected());
    EXPECT_FALSE(entity(x1)->isEnabled());
    tick(cameraIndex("A", "c1"), false);
    EXPECT_FALSE(entity(modelM1)->isSelected());
    EXPECT_TRUE(entity(x1)->isEnabled());
}

TEST_F(WizardModel, EntityCopiesAndTheFlatListOwnTheirEntities)
{
    CFirmwareUpdateEntity* original = entity(cameraIndex("A", "c1"));
    original->setSelected(true);
    original->setSelectedFirmware("1.5.0");
    // The copy takes over the camera and the selection state but not the place in the tree: no
    // parent, no children, row 0. It belongs to nobody until a model receives it below, and the
    // QPointer lets the test see when it is deleted.
    QPointer<CFirmwareUpdateEntity> copy = new CFirmwareUpdateEntity(*original);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->getChildCount(), 0);
    EXPECT_EQ(copy->getCameraInfo(), original->getCameraInfo());
    EXPECT_TRUE(copy->isSelected());
    EXPECT_EQ(copy->getSelectedFirmware(), "1.5.0");
    EXPECT_EQ(copy->getRow(), 0);
    QSignalSpy selected(copy.data(), &CFirmwareUpdateEntity::selectedChanged);
    // Setting a value the entity already has must not emit selectedChanged, and neither must
    // setting the same camera again.
    copy->setSelected(true);
    copy->setCameraInfo(DR::CameraInfoPtr(original->getCameraInfo()));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_FALSE(copy->getData(-1).isValid());
    EXPECT_FALSE(copy->getData(8).isValid());
    EXPECT_EQ(copy->property("updateStatus").value<CFirmwareUpdateEntity::EFirmwareUpdateStatus>(),
              CFirmwareUpdateEntity::Waiting);

    CFirmwareUpdateTreeModel list;
    // From here the list model owns the copy, so the test must not delete it. The original stays
    // with the fixture's model.
    list.setCameraDeviceList({copy.data()});
    // The copy was made from a selected entity, so it counts as selected here without being ticked
    // again.
    EXPECT_EQ(list.getSelectedCameraList().size(), 1);
    list.setCameraDeviceList({});
    EXPECT_TRUE(copy.isNull()) << "a rebuild deletes the previous entities";
}

// The wizard's camera trees get new headers; they leave no look behind when
// they go, and going they are not styled again.
TEST(WizardHeader, LeavesNoStyleBehindAndIsNotRestyledWhenItGoes)
{
    struct StyleChanges : QObject
    {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++seen;
            // Returning false lets the event go on to the header, so the filter counts without
            // changing what happens.
            return false;
        }
    } changes;
    QVector<QPointer<QStyle>> looks;
    for (int i = 0; i < 3; ++i) {
        auto* header = new View::CTreeViewHeaderView;
        looks << header->style();
        ASSERT_TRUE(qobject_cast<Style::CTreeViewHeaderStyle*>(looks.last().data()));
        // Installed once the header is built, so style changes during construction are not counted
        // and a later one can come only from its destruction.
        header->installEventFilter(&changes);
        delete header;
    }
    // Styles released with deleteLater() are still alive at this point. Delivering the deferred
    // deletions now keeps them from being counted as left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSet<QStyle*> kept;
    for (const QPointer<QStyle>& look : looks)
        if (look)
            kept << look.data();
    // One style shared by the three headers may live on and collapses to a single entry in the
    // set. A style left over per header would give 3.
    EXPECT_LE(kept.size(), 1);
    EXPECT_EQ(changes.seen, 0);
}
