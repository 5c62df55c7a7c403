// The feature tree's model stack over an emulated camera's node maps.

#include "TestSupport.h"

#include <Widgetry/AsyncErrorQueue.h>
#include <Widgetry/NodeFavorites.h>
#include <Widgetry/NodetreeItem.h>
#include <Widgetry/NodetreeModel.h>
#include <Widgetry/NodetreeProxyModel.h>
#include <Widgetry/NodetreeView.h>
#include <Widgetry/NodetreeWidget.h>

#include <Tunables/Tunables.h>

#include <GenApi/GenApi.h>
#include <GenApi/MemoryPort.h>

#include <ZsTest/Polling.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

using namespace WidgetryTest;

namespace {

// Counts the model tester's complaints.
int g_modelFaults = 0;
QtMessageHandler g_previousHandler = nullptr;
void countModelFaults(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && QByteArray(context.category).startsWith("qt.modeltest") && type >= QtWarningMsg)
        ++g_modelFaults;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Expands every row the view can reach (which loads every category).
void expandAll(QTreeView& view)
{
    view.expandAll();
    QCoreApplication::processEvents();
}

QModelIndex findByName(const QAbstractItemModel* model, const QString& fullName, const QModelIndex& parent = {})
{
    for (int i = 0; i < model->rowCount(parent); ++i) {
        const QModelIndex index = model->index(i, 0, parent);
        if (index.data(FullNameRole).toString() == fullName)
            return index;
        const QModelIndex found = findByName(model, fullName, index);
        if (found.isValid())
            return found;
    }
    return {};
}

// A model over the emulated camera's device features.
struct ModelOverCamera
{
    ModelOverCamera()
    {
        model.addTunables(camera.tunables, QStringLiteral("Camera"), QStringLiteral("@CameraDevice"), false);
    }
    EmulatedCamera camera;
    NodetreeModel model;
};

} // namespace

TEST(NodetreeModel, TesterFindsNoFaultWhileValuesChangeAndTheCameraCloses)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    g_modelFaults = 0;
    g_previousHandler = qInstallMessageHandler(countModelFaults);
    {
        NodetreeView view;
        auto* proxy = qobject_cast<NodetreeProxyModel*>(view.model());
        ASSERT_TRUE(proxy);
        NodetreeModel* model = proxy->getNodetreeModel();
        QAbstractItemModelTester modelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
        QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::Warning);
        view.resize(600, 800);
        view.show();
        proxy->rebuildFavoriteItems();
        proxy->addTunables(camera.tunables, QStringLiteral("Camera"), QStringLiteral("@CameraDevice"), false);
        proxy->addTunables(camera.tunables, QStringLiteral("Stream Parameters"), QStringLiteral("@StreamGrabber0"),
                           false);
        proxy->invalidate();
        expandAll(view);
        EXPECT_GT(model->rowCount(), 3); // search help, favourites, two node maps

        // Values change on the camera: snapshots arrive, polling runs.
        proxy->EnablePolling(true);
        auto gain = camera.tunables->get(Tunables::FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
        auto width = camera.tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
        for (int i = 0; i < 5; ++i) {
            gain->setValue(1.0 + i);
            width->setValue(64 + 8 * i, true);
            processFor(40);
        }
        const QModelIndex gainRow = findByName(proxy, QStringLiteral("@CameraDevice/Gain"));
        ASSERT_TRUE(gainRow.isValid());
        EXPECT_TRUE(waitFor([&] { return gainRow.sibling(gainRow.row(), 1).data().toString() == "5"; }))
            << gainRow.sibling(gainRow.row(), 1).data().toString().toStdString();

        // A search over the tree, then the camera closes under the tree.
        proxy->setFilterFixedString(QStringLiteral("gain"));
        expandAll(view);
        proxy->setFilterFixedString(QString());
        camera.close();
        proxy->SetDeviceAlive(false);
        processFor(400);
        view.repaint();
        proxy->clear();
        processFor(20);
    }
    qInstallMessageHandler(g_previousHandler);
    EXPECT_EQ(g_modelFaults, 0);
}

TEST(NodetreeModel, ItemsAnswerRolesAndEditorTypesAndLoadCategoriesOnce)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    NodetreeModel model;
    EXPECT_TRUE(model.hasChildren(QModelIndex()));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Feature");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Value");
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_TRUE(qobject_cast<QObject*>(&model)->qt_metacast("INodetreeModelExtension"));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.addTunables(camera.tunables, QStringLiteral("Camera"), QStringLiteral("@CameraDevice"), false);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex root = model.index(0, 0);
    EXPECT_EQ(root.data(FullNameRole).toString(), "@CameraDevice*Root");
    EXPECT_TRUE(root.data(FullRowRole).toBool());

    const QModelIndex analog = findByName(&model, QStringLiteral("@CameraDevice/AnalogControl"));
    ASSERT_TRUE(analog.isValid());
    EXPECT_TRUE(model.hasChildren(analog));
    // A category's features are made when they are first asked for (the
    // category is expanded), once.
    const int before = inserted.count();
    EXPECT_EQ(model.rowCount(analog), 3); // Gain, BlackLevel, Gamma
    EXPECT_EQ(inserted.count(), before + 1);
    EXPECT_EQ(model.rowCount(analog), 3);
    EXPECT_EQ(inserted.count(), before + 1);

    struct Case
    {
        const char* name;
        EEditorType type;
    };
    const Case cases[] = {
        {"@CameraDevice/Width", EEditorType::Integer},
        {"@CameraDevice/Gain", EEditorType::FloatSlider},
        {"@CameraDevice/Gamma", EEditorType::Float},
        {"@CameraDevice/PixelFormat", EEditorType::Enumeration},
        {"@CameraDevice/AcquisitionFrameRateEnable", EEditorType::Boolean},
        {"@CameraDevice/DeviceUserID", EEditorType::String},
        {"@CameraDevice/TriggerSoftware", EEditorType::Command},
        {"@CameraDevice/AnalogControl", EEditorType::None},
    };
    for (const Case& c : cases) {
        const QModelIndex index = findByName(&model, QString::fromLatin1(c.name));
        ASSERT_TRUE(index.isValid()) << c.name;
        EXPECT_EQ(model.getNodetreeItem(index)->editorType(), static_cast<int>(c.type)) << c.name;
        // Only a category has rows below it, and only a category does not
        // say it never has any.
        const bool category = c.type == EEditorType::None;
        EXPECT_EQ(model.hasChildren(index), category) << c.name;
        EXPECT_EQ(!(index.flags() & Qt::ItemNeverHasChildren), category) << c.name;
    }
    {
        // Expanding the whole tree expands the categories and leaves the
        // features alone (the view keeps no expanded state for each one).
        QTreeView view;
        view.setModel(&model);
        expandAll(view);
        EXPECT_TRUE(view.isExpanded(analog));
        EXPECT_FALSE(view.isExpanded(findByName(&model, QStringLiteral("@CameraDevice/Gain"))));
    }
    EXPECT_EQ(NodetreeINodeItem::editorType({}), static_cast<int>(EEditorType::Invalid));

    const QModelIndex gain = findByName(&model, QStringLiteral("@CameraDevice/Gain"));
    EXPECT_EQ(gain.data().toString(), "Gain [dB]");
    EXPECT_EQ(gain.data(NameRole).toString(), "Gain");
    // Camera texts are escaped in the rich-text tool tip.
    EXPECT_TRUE(gain.data(Qt::ToolTipRole).toString().startsWith("<nobr><b>Gain (Gain)</b></nobr><br><nobr>"));
    const QModelIndex flag = findByName(&model, QStringLiteral("@CameraDevice/AcquisitionFrameRateEnable"));
    EXPECT_EQ(flag.sibling(flag.row(), 1).data().toString(), "");
    EXPECT_EQ(GetNodemapName(QStringLiteral("@DeviceTransportLayer/BitAlignment")), "TransportLayer");
    EXPECT_EQ(GetNodemapName(QStringLiteral("@CameraDevice*Root")), "Invalid");

    // A category's name matches nothing by itself; its matching children keep it.
    NodetreeProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setFilterFixedString(QStringLiteral("AnalogControl"));
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.setFilterFixedString(QStringLiteral("blacklevel"));
    EXPECT_EQ(proxy.rowCount(), 1);
    EXPECT_EQ(proxy.getVisibleMatchCount(), 1);
}

TEST(NodetreeModel, ARefusedWriteShowsTheCamerasValueAgainAndReportsOnce)
{
    ModelOverCamera fixture;
    ASSERT_TRUE(fixture.camera.isOpen());
    NodetreeModel& model = fixture.model;
    // A float (integers are checked before they are written, below).
    const QModelIndex gain = findByName(&model, QStringLiteral("@CameraDevice/Gain"));
    ASSERT_TRUE(gain.isValid());
    const QModelIndex cell = gain.sibling(gain.row(), 1);
    const QString before = cell.data().toString();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy shown(GetTheGlobalAsyncErrorQueue(), &AsyncErrorQueue::displayError);
    EXPECT_FALSE(model.setData(cell, QStringLiteral("not a number"), Qt::EditRole));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(cell.data().toString(), before);
    EXPECT_TRUE(waitFor([&] { return shown.count() == 1; }));
    processFor(50);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(model.setData(cell, before, Qt::EditRole)); // the same value writes nothing
    model.SetDeviceAlive(false);
    EXPECT_FALSE(model.setData(cell, QStringLiteral("6"), Qt::EditRole));
}

namespace {
// The lines of the message log with their level, as the log shows them.
QStringList g_infoLines;
void collectInfoLines(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtInfoMsg)
        g_infoLines << QStringLiteral("Information ") + text;
    else if (type == QtWarningMsg)
        g_infoLines << QStringLiteral("Warning ") + text;
}
} // namespace

// An integer the feature's limits do not allow is not written: the message
// log warns why as it does for floats (with the increment where that was the
// reason), no error box comes up, and the cell shows the camera's value again.
TEST(NodetreeModel, ARefusedIntegerIsSaidAndTheCellShowsTheCamerasValue)
{
    ModelOverCamera fixture;
    ASSERT_TRUE(fixture.camera.isOpen());
    NodetreeModel& model = fixture.model;
    auto tunables = fixture.camera.tunables;
    const auto integer = [&](const char* name) {
        return tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/") + name));
    };
    auto width = integer("Width");
    auto height = integer("Height");
    ASSERT_TRUE(width && height && integer("OffsetX") && integer("OffsetY"));
    // Width below its maximum leaves OffsetX room; Height at its maximum
    // leaves OffsetY none (0 to 0).
    width->setValue(width->getMaximum() - 1024, true);
    height->setValue(height->getMaximum(), true);
    const QString widthMax = QString::number(width->getMaximum());
    const QString offsetMax = QString::number(integer("OffsetX")->getMaximum());
    ASSERT_GT(integer("OffsetX")->getIncrement(), 1);
    const QString offsetIncrement = QString::number(integer("OffsetX")->getIncrement());
    struct Case
    {
        const char* feature;
        QString typed;
        QString said;
    };
    const QList<Case> cases = {
        {"Width", "99999",
         "99999 is out of range: allowed are " + QString::number(width->getMinimum()) + " to " + widthMax
             + ". The value was not changed."},
        {"OffsetX", "101",
         "101 is not a step of the increment: allowed are 0 to " + offsetMax + " in steps of " + offsetIncrement
             + ". The value was not changed."},
        {"OffsetX", "abc",
         "\"abc\" is not a whole number: allowed are 0 to " + offsetMax + ". The value was not changed."},
        {"OffsetY", "100", "100 is out of range: allowed are 0 to 0. The value was not changed."},
    };
    QSignalSpy shown(GetTheGlobalAsyncErrorQueue(), &AsyncErrorQueue::displayError);
    const QtMessageHandler previous = qInstallMessageHandler(collectInfoLines);
    for (const Case& c : cases) {
        const QModelIndex row = findByName(&model, QStringLiteral("@CameraDevice/") + c.feature);
        ASSERT_TRUE(row.isValid()) << c.feature;
        const QModelIndex cell = row.sibling(row.row(), 1);
        const QString before = integer(c.feature)->toString();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        g_infoLines.clear();
        model.setData(cell, c.typed, Qt::EditRole);
        // The message log shows the line with the feature as its source, as a
        // warning: the user's value was not taken.
        EXPECT_EQ(g_infoLines, QStringList{QStringLiteral("Warning @{%1};").arg(c.feature) + c.said})
            << c.feature << " " << c.typed.toStdString();
        EXPECT_EQ(integer(c.feature)->toString(), before);
        // The cell is told to show the camera's value again.
        EXPECT_TRUE(waitFor([&] {
            for (const QList<QVariant>& signal : changed)
                if (signal.at(0).toModelIndex() == cell)
                    return true;
            return false;
        })) << c.feature;
        EXPECT_EQ(cell.data().toString(), before);
    }
    // A value on the grid and in range is written.
    const QModelIndex offsetX = findByName(&model, QStringLiteral("@CameraDevice/OffsetX"));
    EXPECT_TRUE(model.setData(offsetX.sibling(offsetX.row(), 1), offsetIncrement, Qt::EditRole));
    qInstallMessageHandler(previous);
    EXPECT_EQ(integer("OffsetX")->toString(), offsetIncrement);
    processFor(50);
    EXPECT_EQ(shown.count(), 0);
}

// A row reads its value when it is first shown, not when it is made: the
// value shown is the camera's at that time, and a change the camera makes
// later is still announced and shown.
TEST(NodetreeModel, AValueReadWhenFirstShownFollowsTheCamera)
{
    ModelOverCamera fixture;
    ASSERT_TRUE(fixture.camera.isOpen());
    EmulatedCamera& camera = fixture.camera;
    NodetreeModel& model = fixture.model;
    const QModelIndex gain = findByName(&model, QStringLiteral("@CameraDevice/Gain"));
    const QModelIndex width = findByName(&model, QStringLiteral("@CameraDevice/Width"));
    ASSERT_TRUE(gain.isValid() && width.isValid());
    const QModelIndex gainValue = gain.sibling(gain.row(), 1);
    const QModelIndex widthValue = width.sibling(width.row(), 1);
    auto gainParameter = camera.tunables->get(Tunables::FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
    auto widthParameter = camera.tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/Width")));

    // Changed before the row was ever shown.
    gainParameter->setValue(3.0);
    EXPECT_EQ(gainValue.data().toString(), "3");
    EXPECT_EQ(gainValue.data(Qt::EditRole).toString(), "3");
    // The snapshot an editor gets is the one read for the row.
    auto* item = qobject_cast<NodetreeINodeItem*>(model.getNodetreeItem(widthValue));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getParameterData()->valueText, widthValue.data().toString());
    EXPECT_TRUE(item->isEditable());

    // Changed after it was shown: the model announces both rows and shows the new values.
    processFor(50);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const auto announced = [&](const QModelIndex& cell) {
        for (const QList<QVariant>& signal : changed)
            if (signal.at(0).toModelIndex() == cell)
                return true;
        return false;
    };
    gainParameter->setValue(7.0);
    widthParameter->setValue(96, true);
    EXPECT_TRUE(waitFor([&] { return announced(gainValue) && announced(widthValue); }));
    EXPECT_EQ(gainValue.data().toString(), "7");
    EXPECT_EQ(widthValue.data().toString(), "96");
    EXPECT_EQ(item->getParameterData()->valueText, "96");
}

namespace {

// A node map made in the test: Basics holds a Beginner feature, Tuning an
// Expert one, Deep Guru features only, Outer only a category (Inner) of Guru
// features, and Absent a Beginner feature that is not implemented.
struct LevelledNodeMap
{
    LevelledNodeMap() : port(64)
    {
        const auto feature = [](const char* name, const char* level, const char* extra = "") {
            return std::string("<Integer Name=\"") + name + "\"><Visibility>" + level + "</Visibility>" + extra
                + "<Value>1</Value></Integer>\n";
        };
        std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<RegisterDescription ModelName=\"Levels\" VendorName=\"Test\" StandardNameSpace=\"None\" "
                        "SchemaMajorVersion=\"1\" SchemaMinorVersion=\"1\" SchemaSubMinorVersion=\"0\" "
                        "MajorVersion=\"1\" MinorVersion=\"0\" SubMinorVersion=\"0\" ToolTip=\"levels\" "
                        "ProductGuid=\"00000000-0000-0000-0000-000000000011\" "
                        "VersionGuid=\"00000000-0000-0000-0000-000000000012\" "
                        "xmlns=\"http://www.genicam.org/GenApi/Version_1_1\">\n<Port Name=\"Device\"/>\n"
                        "<Category Name=\"Root\"><pFeature>Basics</pFeature><pFeature>Tuning</pFeature>"
                        "<pFeature>Deep</pFeature><pFeature>Outer</pFeature><pFeature>Absent</pFeature></Category>\n"
                        "<Category Name=\"Basics\"><pFeature>Width</pFeature></Category>\n"
                        "<Category Name=\"Tuning\"><pFeature>Offset</pFeature></Category>\n"
                        "<Category Name=\"Deep\"><pFeature>Trim</pFeature><pFeature>TrimDepth</pFeature></Category>\n"
                        "<Category Name=\"Outer\"><pFeature>Inner</pFeature></Category>\n"
                        "<Category Name=\"Inner\"><pFeature>InnerTrim</pFeature></Category>\n"
                        "<Category Name=\"Absent\"><pFeature>Missing</pFeature></Category>\n";
        x += feature("Width", "Beginner") + feature("Offset", "Expert") + feature("Trim", "Guru")
            + feature("TrimDepth", "Guru") + feature("InnerTrim", "Guru")
            + feature("Missing", "Beginner", "<ImposedAccessMode>NI</ImposedAccessMode>");
        x += "</RegisterDescription>\n";
        nodeMap = GenApi::CreateNodeMapFromXml(x);
        nodeMap->Connect(&port, "Device");
        state.reset(new Tunables::CObjectState(nullptr));
        state->setState(Tunables::EObjectState::Open);
        tunables.reset(new Tunables::CTunables(state));
        tunables->announceNodeMap(Tunables::ParameterPath::CameraDevice);
        tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, nodeMap.get());
    }
    ~LevelledNodeMap()
    {
        tunables.reset();
        state->setState(Tunables::EObjectState::Disposed);
    }
    GenApi::CMemoryPort port;
    std::unique_ptr<GenApi::INodeMap> nodeMap;
    QSharedPointer<Tunables::CObjectState> state;
    QSharedPointer<Tunables::CTunables> tunables;
};

// The levelled node map's tree and its filter (searches ignore case).
struct LevelledTree
{
    LevelledTree()
    {
        model.addTunables(device.tunables, QStringLiteral("Levels"), QStringLiteral("@CameraDevice"), false);
        proxy.setSourceModel(&model);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    }

    LevelledNodeMap device;
    NodetreeModel model;
    NodetreeProxyModel proxy;
};

} // namespace

// A category is shown when a feature below it is shown at the user level and
// matches the search text; one whose features are all for a higher level
// stays hidden, whether its rows are made yet or not. Judging or showing a
// category whose rows are not made makes none.
TEST(NodetreeModel, CategoriesShowWhatTheirFeaturesShowAtEachUserLevel)
{
    LevelledTree tree;
    NodetreeModel& model = tree.model;
    NodetreeProxyModel& proxy = tree.proxy;
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex sourceRoot = model.index(0, 0);

    const auto shownCategories = [&] {
        QStringList names;
        const QModelIndex root = proxy.index(0, 0);
        for (int i = 0; i < proxy.rowCount(root); ++i)
            names << proxy.index(i, 0, root).data(NameRole).toString();
        return names.join(QLatin1Char(' '));
    };
    const auto rowsMade = [&] {
        QStringList names;
        for (int i = 0; i < model.rowCount(sourceRoot); ++i) {
            const QModelIndex category = model.index(i, 0, sourceRoot);
            auto* item = qobject_cast<NodetreeINodeItem*>(model.getNodetreeItem(category));
            if (item && !item->rowsPending())
                names << category.data(NameRole).toString();
        }
        return names.join(QLatin1Char(' '));
    };
    struct Case
    {
        GenApi::EVisibility level;
        const char* search;
        const char* shown;
    };
    const Case cases[] = {
        {GenApi::Beginner, "", "Basics"},
        {GenApi::Expert, "", "Basics Tuning"},
        {GenApi::Guru, "", "Basics Tuning Deep Outer"},
        {GenApi::Invisible, "", "Basics Tuning Deep Outer Absent"},
        {GenApi::Expert, "depth", ""},
        {GenApi::Guru, "depth", "Deep"},
        {GenApi::Guru, "innertrim", "Outer"},
    };
    const auto check = [&](const char* when) {
        for (const Case& c : cases) {
            proxy.setVisibility(c.level);
            proxy.setSearchText(QString::fromLatin1(c.search));
            EXPECT_EQ(shownCategories(), QString::fromLatin1(c.shown))
                << when << ", level " << int(c.level) << ", search \"" << c.search << '"';
        }
    };

    check("rows not made");
    EXPECT_EQ(rowsMade(), "");

    // A view showing the categories folded makes none of their rows either;
    // expanding the whole tree (at Invisible) makes them all.
    proxy.setVisibility(GenApi::Invisible);
    proxy.setSearchText(QString());
    QTreeView view;
    view.setModel(&proxy);
    view.expandToDepth(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(proxy.rowCount(proxy.index(0, 0)), 5);
    EXPECT_EQ(rowsMade(), "");
    expandAll(view);
    EXPECT_EQ(rowsMade(), "Basics Tuning Deep Outer Absent");
    check("rows made");
}

// Rows made while a search text is in force are judged by that text, and by
// the next one once it changes: rows made together share one reading of the
// text, which must be the one in force when they are made.
TEST(NodetreeModel, RowsMadeDuringASearchFollowItAndTheNextOne)
{
    LevelledTree tree;
    NodetreeProxyModel& proxy = tree.proxy;
    proxy.setVisibility(GenApi::Guru);
    QTreeView view;
    view.setModel(&proxy);

    // The features shown below each shown category, "Category:Feature".
    const auto shownFeatures = [&] {
        QStringList names;
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int i = 0; i < proxy.rowCount(parent); ++i) {
                const QModelIndex row = proxy.index(i, 0, parent);
                if (!row.data(IsCategoryRole).toBool())
                    names << parent.data(NameRole).toString() + QLatin1Char(':') + row.data(NameRole).toString();
                walk(row);
            }
        };
        walk(QModelIndex());
        return names.join(QLatin1Char(' ')).toStdString();
    };

    proxy.setSearchText(QStringLiteral("depth"));
    expandAll(view); // the rows of the shown categories are made now
    EXPECT_EQ(shownFeatures(), "Deep:TrimDepth");

    struct Case
    {
        const char* search;
        const char* shown;
    };
    const Case cases[] = {
        {"", "Basics:Width Tuning:Offset Deep:Trim Deep:TrimDepth Inner:InnerTrim"},
        {"trim", "Deep:Trim Deep:TrimDepth Inner:InnerTrim"},
        {"width", "Basics:Width"},
        {"nothing at all", ""},
        {"depth", "Deep:TrimDepth"},
    };
    for (const Case& c : cases) {
        proxy.setSearchText(QString::fromLatin1(c.search));
        expandAll(view); // makes the rows of categories shown for the first time
        EXPECT_EQ(shownFeatures(), c.shown) << "search \"" << c.search << '"';
    }
}

namespace {

// The emulated camera's tree shown in a view, with Gain a favourite as well:
// Gain has two rows, one in the tree and one among the favourites.
struct TreeWithFavouriteGain
{
    explicit TreeWithFavouriteGain(EmulatedCamera& camera) : tunables(camera.tunables)
    {
        clearFavourites();
        NodetreeModel::m_favorites.appendNode(
            {QStringLiteral("Gain"), QStringLiteral("Gain"), QStringLiteral("@CameraDevice")});
        view.setModel(&model);
        build();
    }
    ~TreeWithFavouriteGain() { clearFavourites(); }
    static void clearFavourites()
    {
        while (NodetreeModel::m_favorites.countNodes() > 0)
            NodetreeModel::m_favorites.removeNode(0);
    }
    void build()
    {
        model.rebuildFavoriteItems();
        model.addTunables(tunables, QStringLiteral("Camera"), QStringLiteral("@CameraDevice"), false);
        expandAll(view);
    }
    QModelIndex favouriteGainCell() { return model.index(0, 1, model.GetFavoritesRootIndex()); }
    QModelIndex treeCell(const QString& name)
    {
        const QModelIndex row = findByName(&model, QStringLiteral("@CameraDevice/") + name);
        return row.sibling(row.row(), 1);
    }
    NodetreeINodeItem* item(const QModelIndex& index)
    {
        return qobject_cast<NodetreeINodeItem*>(model.getNodetreeItem(index));
    }

    QSharedPointer<Tunables::ITunables> tunables;
    NodetreeModel model;
    QTreeView view;
};

} // namespace

// Every row of a parameter follows what the camera reports, value and access
// alike: both rows of a favourite, rows in a category collapsed and expanded
// again, and rows made again after the tree was cleared.
TEST(NodetreeModel, EveryRowOfAParameterFollowsTheCamerasChanges)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    TreeWithFavouriteGain tree(camera);
    auto gain = camera.tunables->get(Tunables::FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
    auto locked = camera.tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/TLParamsLocked")));
    ASSERT_TRUE(tree.item(tree.favouriteGainCell()));
    EXPECT_EQ(tree.item(tree.favouriteGainCell())->node(), tree.item(tree.treeCell("Gain"))->node());

    const QModelIndex analog = findByName(&tree.model, QStringLiteral("@CameraDevice/AnalogControl"));
    tree.view.collapse(analog);
    QCoreApplication::processEvents();
    tree.view.expand(analog);

    struct Step
    {
        double gain;
        qint64 locked;
        const char* shown;
        bool widthEditable;
    };
    const Step steps[] = {{5.0, 1, "5", false}, {2.0, 0, "2", true}};
    for (const Step& step : steps) {
        gain->setValue(step.gain);
        locked->setValue(step.locked, true);
        EXPECT_TRUE(waitFor([&] {
            return tree.favouriteGainCell().data().toString() == step.shown
                && tree.treeCell("Gain").data().toString() == step.shown
                && tree.item(tree.treeCell("Width"))->isEditable() == step.widthEditable;
        })) << "gain "
            << step.gain << ": favourite shows " << tree.favouriteGainCell().data().toString().toStdString()
            << ", tree " << tree.treeCell("Gain").data().toString().toStdString();

        // The rows are made again for the next step.
        tree.model.clear();
        tree.build();
    }
    gain->setValue(4.0);
    EXPECT_TRUE(waitFor([&] {
        return tree.favouriteGainCell().data().toString() == "4" && tree.treeCell("Gain").data().toString() == "4";
    }));
}

// A row watches its parameter only while it lives: once the rows are gone the
// camera's changes of that parameter queue no more change checks, and a
// snapshot already on its way to rows deleted meanwhile touches none of them.
TEST(NodetreeModel, RowsThatAreGoneAreNeitherWatchedNorHandedSnapshots)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    auto gain = camera.tunables->get(Tunables::FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
    auto height = camera.tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/Height")));

    // Snapshots the collection passes on, seen in its decoupling thread.
    // Connected after the models, so that the count goes up only once the
    // snapshot has been queued to both (slots run in the order they were
    // connected): counted before, the snapshot could still be on the
    // decoupling thread's side while the rows went.
    QObject context;
    std::atomic<int> gainSnapshots{0};
    std::atomic<int> heightSnapshots{0};
    const auto countSnapshots = [&] {
        QObject::connect(
            camera.tunables.data(), &Tunables::ITunables::watchedParameterDataChanged, &context,
            [&](QPointer<Tunables::IParameter> parameter, QSharedPointer<const Tunables::ParameterData>) {
                if (parameter == gain.data())
                    ++gainSnapshots;
                else if (parameter == height.data())
                    ++heightSnapshots;
            },
            Qt::DirectConnection);
    };

    {
        TreeWithFavouriteGain cleared(camera);
        TreeWithFavouriteGain kept(camera);
        ASSERT_TRUE(cleared.treeCell("Gain").isValid() && kept.treeCell("Gain").isValid());
        countSnapshots();
        QSignalSpy keptChanged(&kept.model, &QAbstractItemModel::dataChanged);

        // The snapshot is on its way (queued to both models) when the rows
        // of one model go.
        gain->setValue(9.0);
        ASSERT_TRUE(WaitUntil([&] { return gainSnapshots.load() > 0; }));
        cleared.model.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        EXPECT_GT(keptChanged.count(), 0);
        EXPECT_EQ(kept.treeCell("Gain").data().toString(), "9");
        EXPECT_EQ(cleared.model.rowCount(), 0);
    }

    // No row watches Gain any more: a change of Gain queues no check, while
    // a change of Height made after it (watched here) is checked and passed on.
    gainSnapshots = 0;
    height->watch();
    gain->setValue(3.0);
    height->setValue(height->getValue() == 64 ? 72 : 64, true);
    EXPECT_TRUE(WaitUntil([&] { return heightSnapshots.load() > 0; }));
    EXPECT_EQ(gainSnapshots.load(), 0);
    height->unwatch();
}

// Most of the rows go at once (the favourites turn into placeholders again)
// before any parameter has changed: the rows left still follow the camera.
TEST(NodetreeModel, RowsLeftWhenMostGoStillFollowTheCamera)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    TreeWithFavouriteGain::clearFavourites();
    NodetreeModel model;
    model.rebuildFavoriteItems();
    model.addTunables(camera.tunables, QStringLiteral("Camera"), QStringLiteral("@CameraDevice"), false);
    const QModelIndex analog = model.findItemByFullName(QStringLiteral("@CameraDevice/AnalogControl"), nullptr, 0);
    ASSERT_GT(model.rowCount(analog), 0);
    const QModelIndex gainRow = model.findItemByFullName(QStringLiteral("@CameraDevice/Gain"), nullptr, 1);
    ASSERT_TRUE(gainRow.isValid());
    const int rowsLeft = model.rowCount(model.index(model.rowCount() - 1, 0)) + model.rowCount(analog);

    for (const char* category : {"DeviceControl", "ImageFormatControl", "AcquisitionControl", "ChunkDataControl"})
        for (const auto& parameter :
             camera.tunables->getChildParameters(QStringLiteral("@CameraDevice/") + QLatin1String(category)))
            model.AddFavorite(parameter, NodetreeModel::m_favorites.countNodes());
    model.rebuildFavoriteItems();
    model.replaceFavoritesZombies(camera.tunables, QStringLiteral("@CameraDevice"));
    const int favourites = model.rowCount(model.GetFavoritesRootIndex());
    ASSERT_GT(favourites, rowsLeft + 2) << "more rows go than stay";
    model.rebuildFavoriteItems();

    auto gain = camera.tunables->get(Tunables::FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
    gain->setValue(6.0);
    EXPECT_TRUE(waitFor([&] { return gainRow.data().toString() == "6"; })) << gainRow.data().toString().toStdString();
    TreeWithFavouriteGain::clearFavourites();
}
