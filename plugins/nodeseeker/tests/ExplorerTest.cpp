// The use-case explorer's parts: use cases, the feature table model, the
// parameter dump, the options menu and a user tab's life across restarts.

#include "TestDevice.h"
#include "TestSupport.h"

#include "internal/legacy/NodetreeWidget.h"
#include "internal/legacy/StringHelpers.h"
#include "internal/model/FeatureTableModel.h"
#include "internal/view/FeatureOptionsMenu.h"
#include "internal/view/FeatureTableView.h"
#include "src/NodeseekerWidget.h"
#include "src/UseCaseService.h"

#include <Utils/PlatformInfo.h>
#include <Widgetry/NodetreeServiceClasses.h>
#include <Widgetry/NodetreeWidget.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QQmlEngine>
#include <QQuickView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Plugin::Nodeseeker;
using Internal::Model::CFeatureTableModel;
using Internal::View::CFeatureOptionsMenu;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> borrowed(WidgetryTest::EmulatedCamera& camera)
{
    return QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService>(&camera.parameters, [](auto*) {});
}

} // namespace

TEST(UseCases, ShippedFilesInTheUsersLanguage)
{
    const struct
    {
        const char* language;
        const char* firstName;
    } cases[] = {{"en", "Changing the resolution"},
                 {"ja", "カメラが画像データを消失しているかどうかの確認"},
                 {"de", "Changing the resolution"}};
    for (const auto& c : cases) {
        Internal::CNodetreeUseCaseService service;
        service.setFolders(QString(), ":/nodeseeker/usecases/");
        service.setLanguage(c.language);
        ASSERT_TRUE(service.initialize());
        const QVariantMap map = service.getUseCaseMap();
        EXPECT_EQ(map.size(), 8) << c.language;
        EXPECT_EQ(map.firstKey(), QString::fromUtf8(c.firstName)) << c.language;
        EXPECT_EQ(service.getBasicUseCaseMap().keys(), QStringList{"Nodeseeker - Basic"});
        EXPECT_EQ(service.getBasicUseCaseMap().first().toStringList().size(), 13);
    }
    Internal::CNodetreeUseCaseService english;
    english.setFolders(QString(), ":/nodeseeker/usecases/");
    english.setLanguage("en");
    english.initialize();
    const QStringList lost =
        english.getUseCaseMap().value("Checking whether the camera is losing image data").toStringList();
    ASSERT_EQ(lost.size(), 11);
    EXPECT_EQ(lost.first(), "@StreamGrabber0/Statistic_Failed_Buffer_Count");
    EXPECT_EQ(lost.at(6), "@CameraDevice/ForceFailedBufferCount");
}

TEST(UseCases, InstalledFilesComeFirstAndBrokenOnesFallBack)
{
    QTemporaryDir installed;
    writeFile(installed.filePath("basic.json"),
              R"({"UseCases":[{"Name":[{"Text":"Nodeseeker - Basic","LanguageCode":"en"}],
                  "Parameters":["@CameraDevice/Gain","",7,"@CameraDevice/Gain"]},
                 {"Name":[{"Text":"Mine","LanguageCode":"en"},{"Text":"Twice","LanguageCode":"en"}]},
                 {"Name":[{"Text":"No code"}]}]})");
    writeFile(installed.filePath("usecases.json"), "{ not json");
    Internal::CNodetreeUseCaseService service;
    service.setFolders(installed.path() + "/", ":/nodeseeker/usecases/");
    service.setLanguage("en");
    EXPECT_TRUE(service.initialize());
    // The installed basic use case, empty and non-text entries dropped,
    // repeated ones kept; a use case without parameters stays.
    EXPECT_EQ(service.getBasicUseCaseMap().value("Nodeseeker - Basic").toStringList(),
              QStringList({"@CameraDevice/Gain", "@CameraDevice/Gain"}));
    EXPECT_TRUE(service.getUseCaseMap().contains("Mine"));
    EXPECT_FALSE(service.getUseCaseMap().contains("Twice"));
    EXPECT_FALSE(service.getUseCaseMap().contains("No code"));
    // The broken installed file gave way to the built-in one.
    EXPECT_TRUE(service.getUseCaseMap().contains("Controlling the brightness"));
}

TEST(FeatureTable, ModelKeepsQtsContractAndMissingFeatures)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    CFeatureTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setCollections({{camera.tunables, false}});
    model.setFeatures({"@CameraDevice/Width", "@CameraDevice/NoSuchFeature", "@CameraDevice/PixelFormat"});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.isMissing(1));
    EXPECT_EQ(model.index(1, 1).data().toString(), "<missing>");
    EXPECT_EQ(model.index(1, 0).data().toString(), "NoSuchFeature");
    EXPECT_EQ(model.features().at(1), "@CameraDevice/NoSuchFeature");
    EXPECT_TRUE(WidgetryTest::waitFor([&] { return !model.index(0, 1).data().toString().isEmpty(); }, 5000));
    // Reordering keeps the list, missing entries included.
    QSignalSpy moved(&model, &CFeatureTableModel::orderOfItemsChanged);
    EXPECT_TRUE(model.moveRow(2, true));
    EXPECT_EQ(model.features(),
              QStringList({"@CameraDevice/Width", "@CameraDevice/PixelFormat", "@CameraDevice/NoSuchFeature"}));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_FALSE(model.moveRow(0, true));
    // Writing a refused value changes nothing and reports no success.
    const QModelIndex width = model.findItemByFullName("@CameraDevice/Width", nullptr, 1);
    EXPECT_FALSE(model.setData(width, "not a number", Qt::EditRole));
    EXPECT_TRUE(model.setData(width, "320", Qt::EditRole));
    EXPECT_EQ(camera.tunables->get(QStringLiteral("@CameraDevice/Width"))
                  .dynamicCast<Tunables::IIntegerParameter>()
                  ->getValue(),
              320);
    model.setHighlightList({"@CameraDevice/Width"});
    model.setCollections({});
    EXPECT_TRUE(model.isMissing(0));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(FeatureTable, ExplorerWidgetModelsPassTheTester)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Legacy::NodetreeWidget widget(QString(), camera.info, nullptr, GenApi::Guru, false);
    QAbstractItemModelTester tree(widget.tree()->treeView()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester table(widget.table()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    widget.addTunables(camera.tunables, camera.info->getFriendlyName(), "@CameraDevice", false);
    widget.addTunables(camera.tunables, "Stream Parameters", "@StreamGrabber0", false);
    widget.tree()->treeView()->expandAll();
    widget.setUseCaseMap({{"Sizes", QStringList{"@CameraDevice/Width", "@CameraDevice/Height", "@CameraDevice/Nope"}}});
    widget.useCaseBox()->setCurrentIndex(1);
    EXPECT_EQ(widget.table()->featureModel()->features(), QStringList({"@CameraDevice/Width", "@CameraDevice/Height"}));
    widget.searchLine()->setText("wid");
    widget.setIsFilteredTreeWidget(true);
    widget.setParameterFilterList({Tunables::ParameterName("@CameraDevice/Gain")});
    widget.setPolling(true);
    WidgetryTest::processFor(700);
    widget.clear();
    EXPECT_EQ(widget.table()->featureModel()->rowCount(), 0);
}

TEST(ParameterDump, FixedNodeMapMatchesTheGoldenText)
{
    TestDevice::Fixture device;
    const quint64 mono8 = 1; // PixelFormat's register holds a valid entry
    device.port.Poke(0x18, &mono8, sizeof mono8);
    Legacy::NodetreeWidget widget(QString(), {}, nullptr, GenApi::Guru, false);
    widget.addTunables(device.tunables, "Test camera", "@CameraDevice", false);
    // Snapshots exist once each feature has been looked at.
    for (const auto& parameter : device.tunables->getAllParameter())
        parameter->scheduleParameterDataChangedCheck(true);
    ASSERT_TRUE(WidgetryTest::waitFor(
        [&] {
            for (const auto& parameter : device.tunables->getAllParameter())
                if (!parameter->getParameterData())
                    return false;
            return true;
        },
        5000));
    const QString dump = widget.dumpText();
    QFile golden(QStringLiteral(DUMP_GOLDEN));
    if (qEnvironmentVariableIsSet("ZS_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << DUMP_GOLDEN;
    EXPECT_EQ(dump.toStdString(), QString::fromUtf8(golden.readAll()).toStdString());
}

TEST(OptionsMenu, WorkingAndSavedCopies)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    CFeatureOptionsMenu menu;
    QSignalSpy lists(&menu, &CFeatureOptionsMenu::featureListsChanged);
    menu.setParameterNameList(1, {Tunables::ParameterName("@CameraDevice/Gain")});
    menu.onAddFeature(1, "@CameraDevice/Width");
    EXPECT_TRUE(menu.getFeatureLists().isEmpty()) << "no collection, nothing shown or added";
    menu.setTunables(camera.tunables);
    EXPECT_EQ(menu.getFeatureLists().size(), 4);
    lists.clear();
    menu.onAddFeature(1, "@StreamGrabber0/StreamLostFrameCount");
    menu.onAddFeature(1, "@StreamGrabber0/StreamLostFrameCount");
    EXPECT_EQ(lists.count(), 1);
    const QVariantList tab = menu.getFeatureLists().at(1).toList();
    ASSERT_EQ(tab.size(), 2);
    EXPECT_EQ(tab.at(1).toMap().value("name").toString(), "StreamLostFrameCount");
    menu.onRemove(1);
    EXPECT_TRUE(menu.getFeatureLists().at(1).toList().isEmpty());
    menu.reset();
    EXPECT_EQ(menu.getFeatureLists().at(1).toList().size(), 1) << "Cancel brings the saved list back";
    menu.onNameChanged(3, "D");
    menu.onNameChanged(1, "B");
    menu.resetUserSelection();
    EXPECT_EQ(menu.getUserTabIndex(), 1);
}

TEST(UserTab, MadeInTheOptionsMenuAndKeptAcrossRestarts)
{
    QSettings().clear();
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    qmlRegisterType<CFeatureOptionsMenu>("FeatureOptionsMenu", 1, 0, "FeatureOptionsMenu");
    qmlRegisterType<Utils::PlatformInfo>("Utils", 1, 0, "PlatformInfo");
    QQuickView view;
    view.setSource(QUrl("qrc:/nodeseeker/nodetreeoptionmenu.qml"));
    ASSERT_EQ(view.status(), QQuickView::Ready)
        << (view.errors().isEmpty() ? "" : view.errors().first().toString().toStdString());
    auto* menu = qobject_cast<CFeatureOptionsMenu*>(view.rootObject());
    ASSERT_NE(menu, nullptr);
    auto control = QSharedPointer<Plugin::Nodetree::Internal::CNodetreeControlService>::create();
    auto useCases = QSharedPointer<Internal::CNodetreeUseCaseService>::create();
    const Core::CId id("Nodeseeker.Widget.User2");
    {
        CNodetreeWidget tab(nullptr, control, borrowed(camera), useCases, nullptr, id, &view);
        control->registerDevice(camera.info);
        menu->setTunables(camera.tunables);
        menu->onAddFeature(2, "@CameraDevice/Gain");
        menu->onAddFeature(2, "@CameraDevice/Missing");
        QMetaObject::invokeMethod(menu, "add");
        EXPECT_EQ(tab.userTabName(), "My tab 3") << "a tab with features gets a name";
        EXPECT_TRUE(tab.userTabMenuAction()->isVisible());
        ASSERT_NE(tab.activeWidget(), nullptr);
        EXPECT_EQ(tab.activeWidget()->table()->featureModel()->rowCount(), 2);
        control->unregisterDevice(camera.info);
    }
    // The next start: name, features and the Window-menu entry are back, the
    // feature this camera lacks included.
    CNodetreeWidget again(nullptr, control, borrowed(camera), useCases, nullptr, id, &view);
    EXPECT_EQ(again.userTabName(), "My tab 3");
    EXPECT_EQ(again.userTabFeatures(), QStringList({"@CameraDevice/Gain", "@CameraDevice/Missing"}));
    EXPECT_TRUE(again.userTabMenuAction()->isVisible());
    EXPECT_TRUE(again.userTabMenuAction()->isChecked());
    control->registerDevice(camera.info);
    ASSERT_NE(again.activeWidget(), nullptr);
    EXPECT_TRUE(again.activeWidget()->table()->featureModel()->isMissing(1));
    control->unregisterDevice(camera.info);
}

TEST(StringHelpers, NumbersAndFields)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(formatDoubleValue(1234.5, 1, {}, QLocale(QLocale::English)), "1234.5");
    EXPECT_EQ(formatDoubleValue(1234.5, 1, KeepGroupSeparators, QLocale(QLocale::English)), "1,234.5");
    EXPECT_EQ(formatDoubleValue(2.0, 3, TrimTrailingZeros, c), "2.0");
    EXPECT_EQ(formatDoubleValue(2.4, 0, TrimTrailingZeros, c), "2");
    EXPECT_EQ(formatDoubleValue(3.0, 2, CutZeroFraction, c), "3");
    EXPECT_EQ(formatDoubleValueAndUnits(1536, 2, MultiplierKilo, "Hz", TrimTrailingZeros | ShowMultiplierPrefix, c),
              "1.54 kHz");
    EXPECT_EQ(formatDoubleValueAndUnits(1536, 2, MultiplierKilo, "B",
                                        TrimTrailingZeros | ShowMultiplierPrefix | PowerOfTwoMultiplier, c),
              "1.5 KiB");
    QString field = "kept";
    EXPECT_TRUE(extractSubString(field, "a;bc", 1, ";"));
    EXPECT_EQ(field, "bc");
    EXPECT_FALSE(extractSubString(field, "a;bc", 2, ";"));
    EXPECT_TRUE(field.isNull());
    field = "kept";
    EXPECT_FALSE(extractSubString(field, "", 0, ";"));
    EXPECT_EQ(field, "kept");
}
