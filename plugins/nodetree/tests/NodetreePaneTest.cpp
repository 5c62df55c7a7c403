// The "Features" pane: one tree per registered camera, the active one shown,
// the copy command, and the services that carry its state to the other panes.

#include "NodetreeWidget.h"
#include "NodetreeWidgetFactory.h"
#include "TestSupport.h"

#include <Widgetry/NodetreeServiceClasses.h>
#include <Widgetry/NodetreeView.h>
#include <Widgetry/NodetreeWidget.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace WidgetryTest;
using Plugin::Nodetree::CNodetreeWidget;
using Plugin::Nodetree::CNodetreeWidgetFactory;
using Plugin::Nodetree::Internal::CNodetreeControlService;
using Plugin::Nodetree::Internal::CNodetreeStatusService;

namespace {

// The deleter does nothing because the service is a member of the camera; a normal one would free
// it with the last pointer. The camera must outlive the returned pointer and its copies.
QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> serviceOf(EmulatedCamera& camera)
{
    // The camera owns its service; the pane only borrows it.
    return QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService>(&camera.parameters, [](auto*) {});
}

// A pane wired to its own control service, with no menu service. The member order matters: control
// is built first since widget receives it, and widget is destroyed first.
struct Pane
{
    explicit Pane(EmulatedCamera& camera)
        : control(new CNodetreeControlService), widget(nullptr, control, serviceOf(camera))
    {}
    QSharedPointer<CNodetreeControlService> control;
    CNodetreeWidget widget;
};

} // namespace

// Known node map names get readable captions, and the device and interface maps take the camera's
// friendly name. Other names only lose their '@' signs, wherever they stand: "@Camera@Instance"
// becomes "CameraInstance".
TEST(NodetreePane, CaptionsFollowTheNodeMapNames)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    const Plugin::DeviceRoster::BaseInfoPtr info = camera.info;
    const struct
    {
        const char* nodeMap;
        QString caption;
    } cases[] = {
        {"@CameraDevice", info->getFriendlyName()},        {"@Interface", info->getFriendlyName()},
        {"@DeviceTransportLayer", "Host Transport Layer"}, {"@StreamGrabber0", "Stream Parameters"},
        {"@EventGrabber", "Event Grabber Parameters"},     {"@ImageFormatConverter", "Image Format Conversion"},
        {"@PixelDataConverter", "PixelDataConverter"},     {"@Camera@Instance", "CameraInstance"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNodetreeWidget::caption(c.nodeMap, info), c.caption) << c.nodeMap;
}

TEST(NodetreePane, ShowsTheActiveCameraAndCopiesItsFeatures)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Pane pane(camera);
    // The pane is never shown, so isVisible() would be false for the label either way; isHidden()
    // tells the label's own state.
    EXPECT_FALSE(pane.widget.placeholder()->isHidden());
    EXPECT_FALSE(pane.widget.copyAction()->isEnabled());
    EXPECT_EQ(pane.widget.shownTree(), nullptr);

    // Listens before the registration, so the count of one below also proves that registering
    // reports no parameter.
    QSignalSpy current(&pane.widget, &CNodetreeWidget::currentChanged);
    // Registering is enough to show the tree; no setActiveDevice() call is needed.
    pane.control->registerDevice(camera.info);
    ::NodetreeWidget* tree = pane.widget.shownTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(pane.widget.placeholder()->isHidden());
    EXPECT_TRUE(pane.widget.copyAction()->isEnabled());

    // One subtree per node map, captioned for people.
    QStringList roots;
    const QAbstractItemModel* model = tree->nodetreeView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        roots << model->index(row, 0).data().toString();
    EXPECT_TRUE(roots.contains(camera.info->getFriendlyName())) << roots.join('|').toStdString();
    EXPECT_TRUE(roots.contains("Stream Parameters")) << roots.join('|').toStdString();

    // Text left over from elsewhere must not satisfy the checks below.
    QApplication::clipboard()->clear();
    pane.widget.copyAction()->trigger();
    const QString copied = QApplication::clipboard()->text();
    // One line per item, "name<tab>value", children indented below their root.
    const QString root = "\n" + QRegularExpression::escape(camera.info->getFriendlyName()) + "\\s+\t\n";
    // The friendly name is escaped because it may hold characters with a meaning in patterns. The
    // root has no value, so its tab is followed directly by the line end.
    EXPECT_TRUE(copied.contains(QRegularExpression(root))) << copied.left(300).toStdString();
    EXPECT_TRUE(copied.contains(QRegularExpression("\\n\\s+Gain \\[dB\\]\\s+\\t"))) << copied.left(2000).toStdString();

    // The shown tree's current parameter leaves the pane once per change.
    const QModelIndex gain = tree->getFeatureExtension()->findItemByFullName("@CameraDevice/Gain", nullptr, 0);
    ASSERT_TRUE(gain.isValid());
    tree->nodetreeView()->setCurrentIndex(gain);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).value<QSharedPointer<Tunables::IParameter>>()->getName(), "Gain");
}

TEST(NodetreePane, SwitchesTreesAndForwardsOnlyTheShownOne)
{
    EmulatedCamera first(0);
    ASSERT_TRUE(first.isOpen());
    EmulatedCamera second(1);
    ASSERT_TRUE(second.isOpen());
    // One service for both devices: the second camera's pool also answers.
    auto control = QSharedPointer<CNodetreeControlService>::create();
    // The first camera's service gives null for a device it does not know, which sends the request
    // on to the second.
    struct Both : Plugin::DeviceRoster::IDeviceParameterService
    {
        EmulatedCamera* a;
        EmulatedCamera* b;
        QSharedPointer<Tunables::ITunables> getTunables(Plugin::DeviceRoster::BaseInfoPtr info) override
        {
            auto t = a->parameters.getTunables(info);
            return t ? t : b->parameters.getTunables(info);
        }
    };
    auto both = QSharedPointer<Both>::create();
    both->a = &first;
    both->b = &second;
    CNodetreeWidget pane(nullptr, control, both);
    QSignalSpy current(&pane, &CNodetreeWidget::currentChanged);

    control->registerDevice(first.info);
    ::NodetreeWidget* treeA = pane.shownTree();
    control->registerDevice(second.info);
    ::NodetreeWidget* treeB = pane.shownTree();
    ASSERT_NE(treeA, treeB);
    // The latest registration takes over the display, which hides the first tree without deleting
    // it.
    EXPECT_TRUE(treeA->isHidden());

    // A -> B -> A, and A -> placeholder -> A: A reports once per change.
    control->setActiveDevice(first.info);
    control->setActiveDevice(Plugin::DeviceRoster::BaseInfoPtr());
    EXPECT_EQ(pane.shownTree(), treeA) << "a null device changes nothing";
    control->setActiveDevice(second.info);
    control->setActiveDevice(first.info);
    // A new info object for the same camera is a different key, since trees are looked up by
    // pointer, so the pane falls back to the placeholder.
    control->setActiveDevice(Plugin::DeviceRoster::BaseInfoPtr(
        new Plugin::DeviceRoster::Internal::CCameraInfo(first.info->getZeltoDeviceInfo())));
    EXPECT_EQ(pane.shownTree(), nullptr);
    control->setActiveDevice(first.info);
    EXPECT_EQ(pane.shownTree(), treeA);
    const QModelIndex gain = treeA->getFeatureExtension()->findItemByFullName("@CameraDevice/Gain", nullptr, 0);
    treeA->nodetreeView()->setCurrentIndex(gain);
    // Tree A was shown again several times by now; a connection left over from an earlier turn
    // would make this count higher.
    EXPECT_EQ(current.count(), 1);
    current.clear();
    // A hidden tree no longer forwards anything.
    control->setActiveDevice(second.info);
    const QModelIndex width = treeA->getFeatureExtension()->findItemByFullName("@CameraDevice/Width", nullptr, 0);
    treeA->nodetreeView()->setCurrentIndex(width);
    EXPECT_EQ(current.count(), 0);

    // Unregistering the hidden device's tree still returns to the placeholder.
    control->unregisterDevice(first.info);
    // B's tree was shown until now and still exists, as the last check confirms, yet the pane
    // shows neither.
    EXPECT_EQ(pane.shownTree(), nullptr);
    EXPECT_FALSE(pane.placeholder()->isHidden());
    EXPECT_FALSE(pane.copyAction()->isEnabled());
    EXPECT_EQ(pane.treeOf(first.info), nullptr);
    EXPECT_NE(pane.treeOf(second.info), nullptr);
}

TEST(NodetreePane, AClosingCameraEmptiesItsTreeBeforeTheParametersGo)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Pane pane(camera);
    pane.control->registerDevice(camera.info);
    ::NodetreeWidget* tree = pane.widget.shownTree();
    ASSERT_NE(tree, nullptr);
    // Polling and a fully expanded tree keep parameter reads going, which makes a late access
    // after the close more likely to surface.
    tree->setPolling(true);
    tree->nodetreeView()->expandAll();
    processFor(50);
    // The viewer unregisters a camera before closing it.
    pane.control->unregisterDevice(camera.info);
    camera.close();
    camera.tunables.reset();
    // Gives leftover timers and queued calls the chance to run once the parameters are gone; the
    // tree must not reach for them any more.
    processFor(400);
    EXPECT_EQ(pane.widget.shownTree(), nullptr);
    EXPECT_FALSE(pane.widget.placeholder()->isHidden());
}

TEST(NodetreePane, NullAndUnknownDevicesChangeNothing)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Pane pane(camera);
    // The empty braces give a null device pointer, which must not create a tree.
    pane.control->registerDevice({});
    pane.control->unregisterDevice({});
    EXPECT_EQ(pane.widget.shownTree(), nullptr);
    pane.control->registerDevice(camera.info);
    ASSERT_NE(pane.widget.shownTree(), nullptr);
    // Activating a device the pane never saw shows the placeholder.
    EmulatedCamera other(1);
    // Only the info of the second camera is used; it was never registered, so the lookup finds no
    // tree.
    pane.control->setActiveDevice(other.info);
    EXPECT_EQ(pane.widget.shownTree(), nullptr);
    EXPECT_FALSE(pane.widget.copyAction()->isEnabled());
}

TEST(NodetreePaneFactory, MakesOneWidgetAndNeedsTheParameterService)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    CNodetreeWidgetFactory factory(Core::CId("Plugin", "Nodetree", "Factory"), nullptr);
    factory.injectNodetreeControlService(QSharedPointer<CNodetreeControlService>::create());
    auto status = QSharedPointer<CNodetreeStatusService>::create();
    factory.injectNodetreeStatusService(status);
    // No parameter service is injected yet, so the product keeps its defaults: a null widget and
    // placement 5 in place of the panel's 3.
    const auto empty = factory.createDockPanel();
    EXPECT_EQ(empty.widget, nullptr);
    EXPECT_EQ(empty.placement, 5);

    factory.injectParameterService(serviceOf(camera));
    const auto first = factory.createDockPanel();
    const auto again = factory.createDockPanel();
    ASSERT_NE(first.widget, nullptr);
    EXPECT_EQ(first.widget, again.widget);
    EXPECT_EQ(first.placement, 3);
    EXPECT_EQ(first.title, "Features");
    EXPECT_EQ(first.id, Core::CId("Nodetree.Widget"));
    // Asking twice does not make the status service report twice.
    QSignalSpy text(status.data(), &Plugin::Nodetree::INodetreeStatusService::newText);
    // Both successful createDockPanel() calls went through the connects; without the unique
    // connection type this one emission would arrive twice.
    emit static_cast<CNodetreeWidget*>(first.widget)->newText("x");
    EXPECT_EQ(text.count(), 1);

    // The widget has no parent and was handed to nobody else, so the test deletes it. The
    // factory's pointer then turns null and the next call builds a new one. Comparing with the old
    // address would prove nothing, as the memory may be reused.
    delete first.widget;
    const auto remade = factory.createDockPanel();
    EXPECT_NE(remade.widget, nullptr);
    delete remade.widget;
}
