// The plug-in's option: the page, its setting and the nodes that follow it.

#include "FlowworksOptionsPage.h"
#include "FlowworksPlugin.h"

#include <Flowbase/NodeBase.h>
#include <Flowbase/NodeScene.h>
#include <Flowworks/ImageConverterDataModel.h>
#include <Flowworks/ImageDecompressorDataModel.h>

#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Plugin::Flowworks::CFlowworksPlugin;
using Plugin::Flowworks::CImageConverterDataModel;
using Plugin::Flowworks::CImageDecompressorDataModel;
using Plugin::Flowworks::Internal::CFlowworksOptionsPage;

namespace {
// Follows one option from the settings through the options page and the plug-in to the
// decompressor models. The page writes the setting and signals only when apply() finds a changed
// check box; the plug-in reads the setting and passes it to models created in the scenes it was
// given. Settings outlive a test, so each test sets the stored state with storeOption() first and
// clears it at the end. An invalid QVariant removes the whole group, which brings back the
// default.
void storeOption(const QVariant& value)
{
    QSettings settings;
    if (value.isValid())
        settings.setValue(QStringLiteral("FlowworksOptions/ShowFailedBuffers"), value);
    else
        settings.remove(QStringLiteral("FlowworksOptions"));
}
} // namespace

TEST(FlowworksOptionsPage, AppliesOnlyAChangedStateAndRebuildsItsWidget)
{
    storeOption(QVariant());
    CFlowworksOptionsPage page;
    EXPECT_EQ(page.category().toString(), "Zeltoscope.Options.Gerneral");
    QSignalSpy changed(&page, &CFlowworksOptionsPage::showFailedBuffersChanged);
    // Must do nothing without a check box to read; the signal count of 0 further down covers this
    // call too.
    page.apply(); // no widget yet
    QWidget* widget = page.widget();
    EXPECT_EQ(page.widget(), widget);
    EXPECT_EQ(widget->objectName(), "CFlowworksOptionsPage");
    auto* box = widget->findChild<QCheckBox*>(QStringLiteral("checkBoxShowFailedBuffers"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked()); // default
    EXPECT_EQ(box->text(), "Display partial or &corrupt images");
    // The box still has its default state, so this apply() neither signals nor writes the key.
    page.apply();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("FlowworksOptions/ShowFailedBuffers")));
    box->setChecked(false);
    page.apply();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(QSettings().value(QStringLiteral("FlowworksOptions/ShowFailedBuffers")).toBool());

    // The widget is deleted from outside, so the page must notice this and build a new one instead
    // of returning a dangling pointer.
    delete widget;
    QWidget* again = page.widget();
    ASSERT_TRUE(again);
    // The new box starts from the applied value, false, and not from the default.
    EXPECT_FALSE(again->findChild<QCheckBox*>()->isChecked());
    delete again;
    storeOption(QVariant());
}

TEST(FlowworksPlugin, NewDecompressorsFollowTheOptionUntilTheyAreDeleted)
{
    // Stored before initialize(), so the plug-in starts with false. Models start with true on
    // their own, so a false found in one can only come from the plug-in.
    storeOption(false);
    CFlowworksPlugin plugin;
    ASSERT_TRUE(plugin.initialize({}));
    EXPECT_FALSE(plugin.showFailedBuffers());
    // Declared after the plug-in and so destroyed before it: the nodes go while the plug-in still
    // exists.
    Plugin::Flowbase::CNodeScene scene(Plugin::Hubrix::InfoPtr{});
    plugin.onSceneAdded(&scene);
    plugin.onSceneAdded(nullptr);

    // The scene takes ownership through the unique_ptr; these raw pointers stay valid only as long
    // as their nodes do.
    auto* first = new CImageDecompressorDataModel();
    auto* second = new CImageDecompressorDataModel();
    auto* converter = new CImageConverterDataModel();
    scene.createNode(std::unique_ptr<Plugin::Flowbase::CNodeDataModel>(first));
    auto* secondNode = scene.createNode(std::unique_ptr<Plugin::Flowbase::CNodeDataModel>(second));
    // A converter is no decompressor, and the plug-in has to pass over it.
    scene.createNode(std::unique_ptr<Plugin::Flowbase::CNodeDataModel>(converter));
    EXPECT_FALSE(first->getShowFailedBuffers());
    EXPECT_FALSE(second->getShowFailedBuffers());

    // A direct call (not from a scene) does nothing.
    auto* loose = new CImageDecompressorDataModel();
    Plugin::Flowbase::CNodeScene other(Plugin::Hubrix::InfoPtr{});
    auto* looseNode = other.createNode(std::unique_ptr<Plugin::Flowbase::CNodeDataModel>(loose));
    plugin.onNodeCreated(*looseNode);
    // Still the model's own default, although the plug-in's option is false.
    EXPECT_TRUE(loose->getShowFailedBuffers());

    // Deletes the second model, so the pointer must not be used from here on. The change of option
    // that follows must reach first without touching the deleted one.
    scene.removeNode(*secondNode);
    QCoreApplication::processEvents();
    plugin.setShowFailedBuffers(true);
    EXPECT_TRUE(first->getShowFailedBuffers());
    plugin.setShowFailedBuffers(true); // unchanged: nothing to do
    EXPECT_TRUE(plugin.showFailedBuffers());
    storeOption(QVariant());
}
