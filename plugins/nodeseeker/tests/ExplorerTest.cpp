// The use-case explorer's parts: use cases, the feature table model, the
// parameter dump, the options menu and a user tab's life across restarts.

#include "TestDevice.h"
#include "TestSupport.h"

#include "internal/legacy/NodetreeDelegate.h"
#include "internal/legacy/NodetreeItem.h"
#include "internal/legacy/NodetreeModel.h"
#include "internal/legacy/NodetreeProxyModel.h"
#include "internal/legacy/NodetreeWidget.h"
#include "internal/legacy/SearchEdit.h"
#include "internal/legacy/StringHelpers.h"
#include "internal/model/FeatureTableModel.h"
#include "internal/view/FeatureOptionsMenu.h"
#include "internal/view/FeatureTableView.h"
#include "internal/view/TreeViewHeaderView.h"
#include "internal/view/UseCaseEdit.h"
#include "src/NodeseekerWidget.h"
#include "src/UseCaseService.h"

#include <GenApi/GenApi.h>
#include <Tunables/Tunables.h>
#include <Utils/PlatformInfo.h>
#include <Widgetry/NodetreeItem.h>
#include <Widgetry/NodetreeServiceClasses.h>

#include <QAbstractItemModelTester>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QQmlEngine>
#include <QQuickView>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <Widgetry/NodetreeHighlighter.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Plugin::Nodeseeker;
using Internal::Model::CFeatureTableModel;
using Internal::View::CFeatureOptionsMenu;

namespace {

// The ASSERT leaves only this helper, so the calling test goes on after a failure. The file is
// flushed and closed when the QFile goes out of scope, which means a reader started after the call
// sees the whole content.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The parameter service is a member of the camera, so the shared pointer gets a deleter that does
// nothing. The camera has to outlive each holder of the returned pointer, because the pointer does
// not keep it alive.
QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> borrowed(WidgetryTest::EmulatedCamera& camera)
{
    return QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService>(&camera.parameters, [](auto*) {});
}

// Collects the warnings of the explorer while it lives.
struct Warnings
{
    // Qt takes a plain function as its message handler, so the lambda cannot capture anything and
    // collects into a static list instead. The constructor empties that list, so two of these
    // objects alive at once would share and clear the same lines. Messages of other types are
    // swallowed while the handler is installed.
    Warnings()
    {
        lines().clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                lines() << text;
        });
    }
    // Puts the earlier handler back, so nested use has to end in reverse order, as scopes do.
    ~Warnings() { qInstallMessageHandler(previous); }
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }
    QtMessageHandler previous;
};

} // namespace

// An empty installed folder leaves just the built-in files. The "de" row expects the English name
// because the lookup falls back to the lowest language code present. firstKey() works as a check
// of the translation since the map is sorted by the translated names.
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
        // Thirteen is the length of the shipped basic list. Changing that file means changing this
        // number as well.
        EXPECT_EQ(service.getBasicUseCaseMap().first().toStringList().size(), 13);
    }
    Internal::CNodetreeUseCaseService english;
    english.setFolders(QString(), ":/nodeseeker/usecases/");
    english.setLanguage("en");
    english.initialize();
    // Checks the first and the seventh entry to show that the parameters keep the order of the
    // file.
    const QStringList lost =
        english.getUseCaseMap().value("Checking whether the camera is losing image data").toStringList();
    ASSERT_EQ(lost.size(), 11);
    EXPECT_EQ(lost.first(), "@StreamGrabber0/Statistic_Failed_Buffer_Count");
    EXPECT_EQ(lost.at(6), "@CameraDevice/ForceFailedBufferCount");
}

// Covers both outcomes of the folder lookup in one run. The installed basic.json is valid and
// replaces its built-in namesake, while usecases.json cannot be parsed. Of the four parameters of
// the first use case, "" and 7 both read as empty texts and fall out, which leaves Gain twice.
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
    // Still true with a broken installed file: the result turns false only when a built-in file
    // that is needed cannot be read.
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

// An installed use-case file of another shape, or one that is no regular
// file (a FIFO of the test's own), is skipped with a warning naming it; the
// built-in use cases stay.
TEST(UseCases, InstalledFilesOfAnotherShapeOrNoFileAreSkipped)
{
    const struct
    {
        const char* name;
        QByteArray content; // empty: a FIFO
    } cases[] = {
        {"a list", "[]"},
        {"no use cases", "{}"},
        {"use cases no list", R"({"UseCases": 5})"},
        {"no use case in the list", R"({"UseCases": [1, "x", {"Name": "y"}]})"},
        {"a FIFO", ""},
    };
    // Each content stops the reader at a different check. "[]" is no object, "{}" has no UseCases
    // value, 5 is not a list, and in the last JSON none of the three elements has a list of names,
    // so zero use cases are counted. The FIFO fails before any parsing.
    for (const auto& c : cases) {
        QTemporaryDir installed;
        ASSERT_TRUE(installed.isValid());
        const QString path = installed.filePath("usecases.json");
        // Opening a FIFO for reading normally blocks until someone opens it for writing, and
        // nobody does here. A reader that did not check the kind of file first would hang the
        // test.
        if (c.content.isEmpty())
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeFile(path, c.content);
        Internal::CNodetreeUseCaseService service;
        service.setFolders(installed.path() + "/", ":/nodeseeker/usecases/");
        service.setLanguage("en");
        Warnings warnings;
        EXPECT_TRUE(service.initialize()) << c.name;
        EXPECT_EQ(service.getUseCaseMap().size(), 8) << c.name;
        // The path lies in a fresh temporary folder, so filtering by it counts just the warnings
        // about this file. Exactly one is expected: none would hide the problem from the user, and
        // more would repeat it.
        EXPECT_EQ(Warnings::lines().filter(path).size(), 1)
            << c.name << ": " << Warnings::lines().join('\n').toStdString();
        EXPECT_EQ(service.getBasicUseCaseMap().keys(), QStringList{"Nodeseeker - Basic"}) << c.name;
    }
}

TEST(FeatureTable, ModelKeepsQtsContractAndMissingFeatures)
{
    // The camera is declared before the model so that it is destroyed after it.
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    CFeatureTableModel model;
    // Attached while the model is still empty, so the tester also watches the change signals of
    // the first rows. In Fatal mode a broken model rule aborts the run at once instead of being
    // recorded as a failed expectation.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setCollections({{camera.tunables, false}});
    // The middle name does not exist on the camera. It still has to take a row, with its short
    // name in column 0 and a placeholder as its value, because a user's list must survive a camera
    // that lacks a feature.
    model.setFeatures({"@CameraDevice/Width", "@CameraDevice/NoSuchFeature", "@CameraDevice/PixelFormat"});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.isMissing(1));
    EXPECT_EQ(model.index(1, 1).data().toString(), "<missing>");
    EXPECT_EQ(model.index(1, 0).data().toString(), "NoSuchFeature");
    EXPECT_EQ(model.features().at(1), "@CameraDevice/NoSuchFeature");
    // Values arrive some time after the rows do, so the test polls for up to five seconds instead
    // of reading the cell right away.
    EXPECT_TRUE(WidgetryTest::waitFor([&] { return !model.index(0, 1).data().toString().isEmpty(); }, 5000));
    // Reordering keeps the list, missing entries included.
    QSignalSpy moved(&model, &CFeatureTableModel::orderOfItemsChanged);
    EXPECT_TRUE(model.moveFeature(2, 1));
    EXPECT_EQ(model.features(),
              QStringList({"@CameraDevice/Width", "@CameraDevice/PixelFormat", "@CameraDevice/NoSuchFeature"}));
    EXPECT_EQ(moved.count(), 1);
    // A target outside the list and a move onto the row's own place both return false, so a caller
    // can tell that the order is unchanged.
    EXPECT_FALSE(model.moveFeature(0, -1));
    EXPECT_FALSE(model.moveFeature(1, 1));
    // Writing a refused value changes nothing and reports no success.
    const QModelIndex width = model.findItemByFullName("@CameraDevice/Width", nullptr, 1);
    EXPECT_FALSE(model.setData(width, "not a number", Qt::EditRole));
    EXPECT_TRUE(model.setData(width, "320", Qt::EditRole));
    // Reads the value from the camera's own parameter and not from the model, so a model that
    // merely remembered the text would fail here.
    EXPECT_EQ(camera.tunables->get(QStringLiteral("@CameraDevice/Width"))
                  .dynamicCast<Tunables::IIntegerParameter>()
                  ->getValue(),
              320);
    model.setParameterHighlightList({Tunables::ParameterName("@CameraDevice/Width")});
    EXPECT_TRUE(width.data(Legacy::IsHighlightedRole).toBool());
    // A write the camera refuses with an error is told with its reason.
    model.setFeatures({"@CameraDevice/Width", "@CameraDevice/DeviceUserID"});
    {
        Warnings warnings;
        const QModelIndex name = model.findItemByFullName("@CameraDevice/DeviceUserID", nullptr, 1);
        // Three hundred characters are more than the camera accepts for this feature. The refusal
        // has to come back as false and also leave one line in the log. The enclosing block limits
        // the collected warnings to this one write.
        EXPECT_FALSE(model.setData(name, QString(300, QLatin1Char('x')), Qt::EditRole));
        EXPECT_EQ(Warnings::lines().filter(QStringLiteral("setData")).size(), 1)
            << Warnings::lines().join('\n').toStdString();
    }
    // Taking the collections away keeps the list of names but makes each row a missing one. Only
    // clear() drops the names as well.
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
    // Both testers are in place before any collection is added, so each later step is checked as
    // it happens. That is why this test has few expectations of its own: a model that breaks Qt's
    // rules aborts inside one of the calls below.
    QAbstractItemModelTester tree(widget.treeView()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester table(widget.table()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    widget.addTunables(camera.tunables, camera.info->getFriendlyName(), "@CameraDevice", false);
    widget.addTunables(camera.tunables, "Stream Parameters", "@StreamGrabber0", false);
    widget.treeView()->expandAll();
    widget.setUseCaseMap({{"Sizes", QStringList{"@CameraDevice/Width", "@CameraDevice/Height", "@CameraDevice/Nope"}}});
    // Entry 0 is the fixed "Common Tasks" line, so index 1 is the first real use case. One of its
    // names does not exist on the camera, which brings a missing feature into play.
    widget.useCaseBox()->setCurrentIndex(1);
    widget.searchLine()->setText("wid");
    ASSERT_TRUE(widget.selectCategory("@CameraDevice/ImageFormatControl"));
    widget.setIsFilteredTreeWidget(true);
    widget.setParameterFilterList({Tunables::ParameterName("@CameraDevice/Gain")});
    widget.setPolling(true);
    // Gives polling and delayed updates time to reach the models while the testers still watch
    // them.
    WidgetryTest::processFor(700);
    // Clearing happens with polling switched on and filters set, and has to leave the table empty.
    widget.clear();
    EXPECT_EQ(widget.table()->featureModel()->rowCount(), 0);
}

namespace {

// The full names of the navigator's rows, depth first.
void collectRows(const QAbstractItemModel* model, const QModelIndex& parent, QStringList& names)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        names.append(index.data(FullNameRole).toString());
        collectRows(model, index, names);
    }
}

// Searches all levels from the first row on and stops at the first hit. Without a hit the returned
// index is invalid, and its data() reads as false for any mark. An EXPECT_FALSE on a row that does
// not exist would therefore pass unnoticed, so check the row itself where that matters.
QModelIndex rowOf(const QAbstractItemModel* model, const QString& fullName)
{
    const QModelIndexList hits = model->match(model->index(0, 0), FullNameRole, fullName, 1,
                                              Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchCaseSensitive);
    return hits.value(0);
}

} // namespace

TEST(ExplorerTree, CategoryNavigatorMarksUseCaseAndSearchWithoutHiding)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Legacy::NodetreeWidget widget(QString(), camera.info, nullptr, GenApi::Guru, false);
    widget.addTunables(camera.tunables, "Camera", "@CameraDevice", false);
    auto* proxy = widget.treeProxy();
    // This list of rows, taken before any use case or search is set, is the reference for the
    // later check that searching hides nothing.
    QStringList rows;
    collectRows(proxy, QModelIndex(), rows);
    // Categories only: the node map's root and its categories, no feature.
    ASSERT_TRUE(rows.contains("@CameraDevice*Root"));
    ASSERT_TRUE(rows.contains("@CameraDevice/AnalogControl"));
    EXPECT_FALSE(rows.contains("@CameraDevice/Gain"));
    for (const QString& name : qAsConst(rows))
        EXPECT_TRUE(rowOf(proxy, name).data(IsCategoryRole).toBool()) << name.toStdString();

    // The table shows the selected category's features; the root's own are
    // shown for the root.
    ASSERT_TRUE(widget.selectCategory("@CameraDevice/AnalogControl"));
    EXPECT_TRUE(widget.table()->featureModel()->features().contains("@CameraDevice/Gain"));
    EXPECT_FALSE(widget.table()->featureModel()->features().contains("@CameraDevice/Width"));

    // A use case marks its categories (and the root above them) in the tree
    // and its features in the table; the line names it in place of the list.
    widget.setUseCaseMap({{"Gain only", QStringList{"@CameraDevice/Gain"}}});
    EXPECT_EQ(widget.useCaseBox()->itemText(0), "Common Tasks");
    widget.useCaseBox()->setCurrentIndex(1);
    // These two indexes are plain ones, valid as long as the proxy does not rebuild its rows.
    // Setting a use case only marks rows, so they are looked up once and used right away.
    const QModelIndex analog = rowOf(proxy, "@CameraDevice/AnalogControl");
    const QModelIndex format = rowOf(proxy, "@CameraDevice/ImageFormatControl");
    EXPECT_TRUE(analog.data(Legacy::IsHighlightedRole).toBool());
    EXPECT_TRUE(rowOf(proxy, "@CameraDevice*Root").data(Legacy::IsHighlightedRole).toBool());
    EXPECT_FALSE(format.data(Legacy::IsHighlightedRole).toBool());
    // Kept for the search part further down. It stays usable there because neither the use case
    // nor the search changes the rows of the table, which still shows AnalogControl.
    const QModelIndex gainRow = widget.table()->featureModel()->findItemByFullName("@CameraDevice/Gain", nullptr, 0);
    EXPECT_TRUE(gainRow.data(Legacy::IsHighlightedRole).toBool());
    EXPECT_TRUE(widget.useCaseBox()->isHidden());
    EXPECT_FALSE(widget.useCaseEdit()->isHidden());
    EXPECT_EQ(widget.useCaseEdit()->fullText(), "Gain only");
    EXPECT_TRUE(widget.useCaseEdit()->isReadOnly());
    // Its cross goes back to "Common Tasks" and clears the marks.
    ASSERT_NE(widget.useCaseEdit()->crossAction(), nullptr);
    // Triggering the action does what a click on the cross does. The box, the read-only line and
    // the marks have to change together; otherwise the user would see "Common Tasks" with marks of
    // the old use case left in the tree.
    widget.useCaseEdit()->crossAction()->trigger();
    EXPECT_EQ(widget.useCaseBox()->currentIndex(), 0);
    EXPECT_FALSE(widget.useCaseBox()->isHidden());
    EXPECT_TRUE(widget.useCaseEdit()->isHidden());
    EXPECT_FALSE(rowOf(proxy, "@CameraDevice/AnalogControl").data(Legacy::IsHighlightedRole).toBool());

    // Search marks hits in any letter case, by display or technical name,
    // and the categories above them; it hides nothing.
    struct Case
    {
        const char* text;
        bool analogMarked;
        bool formatMarked;
    };
    // " GAIN " covers both rules at once: surrounding blanks are ignored and letter case does not
    // matter. "PixelFormat" moves the mark to the other category, and the empty text takes all
    // marks away again. Each case follows directly on the one before, so marks left over from the
    // last search would show up here.
    for (const Case& c : {Case{"gain", true, false}, Case{" GAIN ", true, false}, Case{"PixelFormat", false, true},
                          Case{"", false, false}, Case{"no such text", false, false}}) {
        widget.searchLine()->setText(c.text);
        EXPECT_EQ(rowOf(proxy, "@CameraDevice/AnalogControl").data(Legacy::IsSearchedRole).toBool(), c.analogMarked)
            << c.text;
        EXPECT_EQ(rowOf(proxy, "@CameraDevice/ImageFormatControl").data(Legacy::IsSearchedRole).toBool(),
                  c.formatMarked)
            << c.text;
        QStringList shown;
        collectRows(proxy, QModelIndex(), shown);
        // Compares complete lists, so a hidden row, an extra row and a changed order would each be
        // noticed.
        EXPECT_EQ(shown, rows) << c.text;
    }
    widget.searchLine()->setText("gain");
    EXPECT_TRUE(gainRow.data(Legacy::IsSearchedRole).toBool());
    // The table's highlighter needs the text separately from the row marks. It is the part that
    // finds the letters to colour inside a name.
    EXPECT_FALSE(widget.table()->getHighlighter()->getIndiceesToHighlight("Gain").isEmpty());

    // Table mode: only the table, with its switch for unavailable features.
    widget.setIsFilteredTreeWidget(true);
    EXPECT_TRUE(widget.treeView()->isHidden());
    EXPECT_TRUE(widget.searchLine()->isHidden());
    EXPECT_TRUE(widget.useCaseBox()->isHidden());
    EXPECT_FALSE(widget.unavailableBox()->isHidden());
    EXPECT_FALSE(widget.refreshButton()->isHidden());
}

// A click into a value editor of the table makes its row the current one, so
// the documentation follows the feature being edited; PixelFormat's list
// opens as wide as its longest entry. Real clicks, as a user's.
TEST(ExplorerTable, AClickIntoAValueEditorMakesItsRowCurrentAndItsListOpensWhole)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Legacy::NodetreeWidget widget(QString(), camera.info, nullptr, GenApi::Guru, false);
    widget.setIsFilteredTreeWidget(true);
    widget.addTunables(camera.tunables, "Camera", "@CameraDevice", false);
    widget.setParameterFilterList({Tunables::ParameterName("@CameraDevice/Width"),
                                   Tunables::ParameterName("@CameraDevice/PixelFormat"),
                                   Tunables::ParameterName("@CameraDevice/Gain")});
    widget.resize(360, 300);
    widget.show();
    // Clicks that move the focus need an active window, so the test asks for activation and waits
    // for it before it sends any input.
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    QStringList documented;
    // Records what the documentation pane would be told, in order. A null parameter is stored as
    // "(none)", so a change to no feature stays visible in the list.
    QObject::connect(&widget, &Legacy::NodetreeWidget::onCurrentChanged, &widget,
                     [&](QSharedPointer<Tunables::IParameter> parameter) {
                         documented << (parameter ? parameter->getName() : QStringLiteral("(none)"));
                     });
    auto* view = widget.table();
    // Finds the row by its full name and returns the widget placed over its value cell, or null if
    // the row or the editor is not there yet. Rows are counted in the view's own model, since that
    // is the model the view's index widgets belong to.
    const auto editorOf = [&](const char* name) -> QWidget* {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex cell = view->model()->index(row, 1);
            if (view->model()->index(row, 0).data(Legacy::FullNameRole).toString() == QLatin1String(name))
                return view->indexWidget(cell);
        }
        return nullptr;
    };
    // Editors are created some time after the rows appear. Clicking earlier would use a null
    // pointer.
    ASSERT_TRUE(waitFor([&] { return editorOf("@CameraDevice/Gain") && editorOf("@CameraDevice/PixelFormat"); }));
    // The documentation shows something else first.
    view->setCurrentIndex(view->model()->index(0, 0));
    // Drops the entries caused by selecting row 0 just above, so that whatever follows comes from
    // the click.
    documented.clear();

    // Into the spin box of Gain's editor.
    QWidget* gain = editorOf("@CameraDevice/Gain");
    auto* spin = gain->findChild<QAbstractSpinBox*>();
    QWidget* target = spin ? static_cast<QWidget*>(spin) : gain;
    // The point is four pixels from the left edge at half height, which lies in the text part of
    // the spin box and clear of the step buttons at its other end. A hit on a button would change
    // the value.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    ASSERT_TRUE(waitFor([&] { return !documented.isEmpty(); })) << "the documentation did not follow";
    EXPECT_EQ(documented.last(), "Gain");
    EXPECT_EQ(view->currentIndex().data(Legacy::FullNameRole).toString(), "@CameraDevice/Gain");

    // PixelFormat's list, opened with a click: current, and every entry whole.
    auto* format = qobject_cast<QComboBox*>(editorOf("@CameraDevice/PixelFormat"));
    ASSERT_TRUE(format);
    ASSERT_GT(format->count(), 1);
    QTest::mouseClick(format, Qt::LeftButton, {}, format->rect().center());
    QAbstractItemView* list = format->view();
    ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
    // Pictures are saved only if the environment variable names a folder. No expectation depends
    // on them.
    if (!qEnvironmentVariableIsEmpty("ZS_SCREENSHOTS")) {
        QDir().mkpath(qEnvironmentVariable("ZS_SCREENSHOTS"));
        list->window()->grab().save(qEnvironmentVariable("ZS_SCREENSHOTS") + "/explorer-pixelformat-list.png");
        widget.grab().save(qEnvironmentVariable("ZS_SCREENSHOTS") + "/explorer-pixelformat-table.png");
    }
    EXPECT_EQ(documented.last(), "PixelFormat");
    // The list's visible area has to be at least as wide as the size hint of its widest entry.
    // Comparing with the closed combo box would prove nothing, as that is only as wide as the
    // table column.
    for (int i = 0; i < format->count(); ++i)
        EXPECT_LE(list->sizeHintForIndex(list->model()->index(i, 0)).width(), list->viewport()->width())
            << format->itemText(i).toStdString() << " is cut in a list " << list->viewport()->width() << " wide";
    // Closes the popup before the widget is destroyed and shows that Escape is enough to do so.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !list->isVisible(); }));
}

// Names longer than the column's first width ("ResultingFrameRate [Hz]")
// widen it where the values keep room beside it: no name is cut short.
TEST(ExplorerTable, NamesShowWholeWhereTheValuesKeepRoom)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Legacy::NodetreeWidget widget(QString(), camera.info, nullptr, GenApi::Guru, false);
    widget.setIsFilteredTreeWidget(true);
    widget.addTunables(camera.tunables, "Camera", "@CameraDevice", false);
    widget.setParameterFilterList({Tunables::ParameterName("@CameraDevice/Width"),
                                   Tunables::ParameterName("@CameraDevice/AcquisitionFrameRateEnable"),
                                   Tunables::ParameterName("@CameraDevice/ResultingFrameRate")});
    widget.resize(520, 300);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    auto* view = widget.table();
    ASSERT_TRUE(waitFor([&] { return view->model()->rowCount() == 3; }));
    // Lets pending resize and layout work run first, so the column width read next is the final
    // one.
    QCoreApplication::processEvents();
    const int column = view->horizontalHeader()->sectionSize(0);
    // The delegate elides a name 20 pixels short of its cell, bold when the
    // row is current.
    QFont bold = view->font();
    // 75 is the bold weight on Qt 5's scale. Bold text is wider than normal text, so a column that
    // fits the bold name also fits the normal one.
    bold.setWeight(75);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QString name = view->model()->index(row, 0).data().toString();
        // The 20 pixels are the delegate's reserve. A name 150 pixels wide needs a column of at
        // least 170 to be drawn without an ellipsis.
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(name) + 20, column) << name.toStdString() << " in " << column;
    }
    // The counterpart of the check above: the name column may grow only as long as at least 120
    // pixels of the view are left for the values.
    EXPECT_GE(view->viewport()->width() - column, 120) << "the values keep room";
}

TEST(ExplorerTable, RowsMoveByKeysAndByTheContextMenu)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Legacy::NodetreeWidget widget(QString(), camera.info, nullptr, GenApi::Guru, false);
    widget.setIsFilteredTreeWidget(true);
    widget.addTunables(camera.tunables, "Camera", "@CameraDevice", false);
    widget.setParameterFilterList(
        {Tunables::ParameterName("@CameraDevice/Width"), Tunables::ParameterName("@CameraDevice/NoSuchFeature"),
         Tunables::ParameterName("@CameraDevice/Height"), Tunables::ParameterName("@CameraDevice/Gain")});
    widget.resize(600, 400);
    widget.show();
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    auto* view = widget.table();
    CFeatureTableModel* model = view->featureModel();
    // The feature the camera lacks is left out until the user asks for it.
    EXPECT_LT(view->viewRowOf(1), 0);
    // Takes a row of the full model, hidden rows included, and gives the matching index in the
    // view. The result is invalid for a row the proxy filters out, so it is used here only for
    // visible features.
    const auto atRow = [&](int row) { return view->proxy()->mapFromSource(model->index(row, 0)); };
    QSignalSpy moved(&widget, &Legacy::NodetreeWidget::orderOfTableItemsChanged);
    QSharedPointer<QMenu> menu;
    // Holding the shared pointer keeps the menu alive after the signal has returned, so its
    // actions can still be inspected.
    QObject::connect(&widget, &Legacy::NodetreeWidget::contextMenuRequested,
                     [&](const QPoint&, QSharedPointer<QMenu> m) { menu = m; });

    struct Step
    {
        const char* how; // "key" or "menu"
        bool up;
        int currentRow;
        QStringList order;
        int from;
        int to;
    };
    // Short names for the four features, so that the expected orders below can be read as plain
    // sequences.
    const QString w = "@CameraDevice/Width", n = "@CameraDevice/NoSuchFeature", h = "@CameraDevice/Height",
                  g = "@CameraDevice/Gain";
    // Each step starts from the order the previous one left, so the steps cannot be reordered.
    // With n hidden, a move jumps to the next visible neighbour. In the third step h stands at 1
    // in w, h, n, g; the next visible row is g at 3, so h goes from 1 to 3 and the order becomes
    // w, n, g, h. The last step brings back the starting order.
    const Step steps[] = {
        // Over the hidden row: Height goes before Width.
        {"key", true, 2, {h, w, n, g}, 2, 0},
        {"menu", false, 0, {w, h, n, g}, 0, 1},
        {"key", false, 1, {w, n, g, h}, 1, 3},
        {"menu", true, 3, {w, n, h, g}, 3, 2},
    };
    for (const Step& step : steps) {
        view->setFocus();
        view->setCurrentIndex(atRow(step.currentRow));
        // Emptied before each step, so the count and the arguments checked afterwards belong to
        // this move alone.
        moved.clear();
        if (QLatin1String(step.how) == QLatin1String("key")) {
            QTest::keyClick(view, step.up ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        } else {
            const QRect cell = view->visualRect(atRow(step.currentRow));
            // Emits the signal a right-click on the cell would cause. The menu's actions are then
            // triggered directly, without showing the menu on screen.
            emit view->customContextMenuRequested(cell.center());
            ASSERT_TRUE(menu);
            QStringList texts;
            for (QAction* action : menu->actions())
                texts.append(action->text());
            ASSERT_TRUE(texts.contains("Move Up") && texts.contains("Move Down")) << texts.join(",").toStdString();
            (step.up ? widget.moveUpAction() : widget.moveDownAction())->trigger();
        }
        EXPECT_EQ(model->features(), step.order) << step.how << step.currentRow;
        // One move has to give exactly one signal. The ASSERT also protects the two lines below,
        // which read the arguments of the first one.
        ASSERT_EQ(moved.count(), 1) << step.how << step.currentRow;
        EXPECT_EQ(moved.first().value(0).toInt(), step.from);
        EXPECT_EQ(moved.first().value(1).toInt(), step.to);
    }
    // At the ends the move that leads out is off.
    view->setCurrentIndex(atRow(0));
    EXPECT_FALSE(widget.moveUpAction()->isEnabled());
    EXPECT_TRUE(widget.moveDownAction()->isEnabled());
    view->setCurrentIndex(atRow(3));
    EXPECT_TRUE(widget.moveUpAction()->isEnabled());
    EXPECT_FALSE(widget.moveDownAction()->isEnabled());
    // Showing unavailable features gives the missing one a row in the view. It was in the model's
    // list all along, which is why positions count it.
    widget.unavailableBox()->setChecked(true);
    EXPECT_GE(view->viewRowOf(1), 0);
}

namespace {

// What a table view does with the cells of a row that a drag moved
// elsewhere (QAbstractItemView after a drop that took a move): it clears
// every role of each cell.
void clearLikeAMovedDrag(QAbstractItemModel* model, int row)
{
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex cell = model->index(row, column);
        // Starts from the roles the cell really has, so the empty values cover its text, its edit
        // value and each other role it reports, all in one setItemData() call.
        QMap<int, QVariant> roles = model->itemData(cell);
        for (auto it = roles.begin(); it != roles.end(); ++it)
            it.value() = QVariant();
        model->setItemData(cell, roles);
    }
}

} // namespace

TEST(FeatureTable, DraggedRowsAreNeitherBlankedNorWritten)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    // Gives the feature a recognisable value, so that a blanked or rewritten one can be told apart
    // in the saved text later.
    camera.tunables->get(QStringLiteral("@CameraDevice/DeviceUserID"))->parseAndSetValue("MyCam3");
    Legacy::NodetreeWidget widget(QString(), camera.info, nullptr, GenApi::Guru, false);
    widget.addTunables(camera.tunables, "Camera", "@CameraDevice", false);
    ASSERT_TRUE(widget.selectCategory("@CameraDevice/DeviceControl"));
    CFeatureTableModel* model = widget.table()->featureModel();
    // The two rows fail in different ways if a cleared cell is taken for an edit: the user ID
    // would be overwritten with nothing, and the reset command could take the camera away.
    const int user = model->features().indexOf("@CameraDevice/DeviceUserID");
    const int reset = model->features().indexOf("@CameraDevice/DeviceReset");
    ASSERT_GE(user, 0);
    ASSERT_GE(reset, 0);
    ASSERT_TRUE(WidgetryTest::waitFor([&] { return model->index(user, 1).data().toString() == "MyCam3"; }, 5000));
    // The whole camera state as one text. Comparing it before and after covers all features it
    // saves, not just the two whose rows are cleared. The ASSERT after it makes sure that the user
    // ID is really part of that text.
    const QString before = camera.tunables->saveFeatureStreamToString(QStringLiteral("@CameraDevice"));
    ASSERT_TRUE(before.contains("MyCam3"));
    const QString name = model->index(user, 0).data().toString();

    for (int row : {user, reset}) {
        ASSERT_GE(widget.table()->viewRowOf(row), 0);
        // The view works on the proxy, so the model's row number has to be translated to the
        // view's first.
        clearLikeAMovedDrag(widget.table()->model(), widget.table()->viewRowOf(row));
    }
    // A write could be queued and arrive later, so the comparison waits a moment before it looks.
    WidgetryTest::processFor(300);

    // The camera is still there, with every feature as it was.
    EXPECT_EQ(camera.tunables->saveFeatureStreamToString(QStringLiteral("@CameraDevice")), before);
    EXPECT_EQ(model->index(user, 1).data().toString(), "MyCam3");
    EXPECT_EQ(model->index(user, 0).data().toString(), name);
    // A value in the value cell as an edit still goes through.
    EXPECT_TRUE(model->setData(model->index(user, 1), "Renamed", Qt::EditRole));
    // Shows that the comparison above means something: a real edit does change the saved text.
    EXPECT_NE(camera.tunables->saveFeatureStreamToString(QStringLiteral("@CameraDevice")), before);
}

namespace {

// A node map whose categories go four levels deep, with features of every
// user level. Integer values are 1 ("implemented", readable, writable).
const char* const kDeepXml = R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="DeepCam" VendorName="Vardek" ToolTip="test" StandardNameSpace="None"
  SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0"
  MajorVersion="1" MinorVersion="0" SubMinorVersion="0"
  ProductGuid="11111111-2222-3333-4444-555555555555" VersionGuid="11111111-2222-3333-4444-777777777777"
  xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Category Name="Root"><pFeature>Top</pFeature><pFeature>Loose</pFeature><pFeature>Secret</pFeature></Category>
  <Category Name="Top"><pFeature>F1</pFeature><pFeature>Deep</pFeature><pFeature>HiddenCat</pFeature>
    <pFeature>F6</pFeature></Category>
  <Category Name="Deep"><Visibility>Beginner</Visibility><pFeature>DeeperCat</pFeature><pFeature>F2</pFeature></Category>
  <Category Name="DeeperCat"><Visibility>Expert</Visibility><pFeature>F3</pFeature></Category>
  <Category Name="HiddenCat"><Visibility>Invisible</Visibility><pFeature>F4</pFeature></Category>
  <Category Name="Secret"><Visibility>Invisible</Visibility><pFeature>F5</pFeature></Category>
  <Integer Name="F1"><DisplayName>Alpha</DisplayName><Visibility>Beginner</Visibility><pValue>R1</pValue></Integer>
  <Integer Name="F2"><Visibility>Expert</Visibility><pValue>R2</pValue></Integer>
  <Integer Name="F3"><Visibility>Guru</Visibility><pValue>R3</pValue></Integer>
  <Integer Name="F4"><pValue>R4</pValue></Integer>
  <Integer Name="F5"><pValue>R5</pValue></Integer>
  <Integer Name="F6"><Visibility>Invisible</Visibility><pValue>R6</pValue></Integer>
  <Integer Name="Loose"><pValue>R7</pValue></Integer>
  <IntReg Name="R1"><Address>0x0</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
  <IntReg Name="R2"><Address>0x4</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
  <IntReg Name="R3"><Address>0x8</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
  <IntReg Name="R4"><Address>0xc</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
  <IntReg Name="R5"><Address>0x10</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
  <IntReg Name="R6"><Address>0x14</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
  <IntReg Name="R7"><Address>0x18</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
  <Port Name="Device"/>
</RegisterDescription>
)";

// Every feature of the device has reported a snapshot.
bool settled(TestDevice::Fixture& device)
{
    // Asks each parameter to check its data now. The answers come in later, so the function then
    // waits until none of them lacks a snapshot, and returns false if that takes more than five
    // seconds. Tests assert the result because user levels and values are read from these
    // snapshots.
    for (const auto& parameter : device.tunables->getAllParameter())
        parameter->scheduleParameterDataChangedCheck(true);
    return TestDevice::waitFor(
        [&] {
            for (const auto& parameter : device.tunables->getAllParameter())
                if (!parameter->getParameterData())
                    return false;
            return true;
        },
        5000);
}

// The member function hides the free one of the same name, so its body has to write ::settled.
// Without the qualifier the compiler would find only the member, which takes no argument.
struct DeepDevice : TestDevice::Fixture
{
    DeepDevice() : TestDevice::Fixture(kDeepXml) {}
    bool settled() { return ::settled(*this); }
};

// Lists one level only, in row order, and does not descend. An empty result means no children.
QStringList childNames(const QAbstractItemModel& model, const QModelIndex& parent)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row)
        names.append(model.index(row, 0, parent).data(Legacy::FullNameRole).toString());
    return names;
}

QList<Tunables::ParameterName> names(const QStringList& texts)
{
    QList<Tunables::ParameterName> list;
    for (const QString& text : texts)
        list.append(Tunables::ParameterName(text));
    return list;
}

} // namespace

TEST(ExplorerTreeModel, ThreeLevelsWithDeeperCategoriesFoldedIn)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    Legacy::NodetreeModel model;
    model.addTunables(device.tunables, "Deep camera", "@CameraDevice", false);
    // Keeps the item itself, not just its index, so that the test can check further down that the
    // same object is still in use after the children were built.
    auto* firstTop = qobject_cast<Legacy::NodetreeINodeItem*>(
        model.getNodetreeItem(model.findItemByFullName("@CameraDevice/Top", nullptr, 0)));
    ASSERT_NE(firstTop, nullptr);
    EXPECT_EQ(firstTop->builtChildCount(), 0) << "children are made when first counted";
    // The tester has to come after the check above. It counts the rows of all items as soon as it
    // is attached, and counting is what makes an item build its children, so attached earlier it
    // would leave nothing at zero.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex root = model.index(0, 0);
    EXPECT_EQ(root.data().toString(), "Deep camera");
    EXPECT_EQ(root.data(Legacy::TechnicalNameRole).toString(), "Root");
    EXPECT_EQ(model.columnCount(root), 1);
    // Level 2: the root category's features; an invisible category is left
    // out with everything below it.
    EXPECT_EQ(childNames(model, root), QStringList({"@CameraDevice/Top", "@CameraDevice/Loose"}));
    // Top lists F1, Deep, HiddenCat and F6. Deep leads to DeeperCat with F3 and then holds F2, so
    // folding gives F3, F2 and after them Top's own F1 and F6. F4 goes with its invisible
    // category. F6 is invisible itself but is a feature, and the model keeps it; hiding it is left
    // to the proxy.
    const QModelIndex top = model.index(0, 0, root);
    auto* topItem = qobject_cast<Legacy::NodetreeINodeItem*>(model.getNodetreeItem(top));
    // The same object as before the tester ran: building the children must not replace the item,
    // since others may hold pointers to it.
    ASSERT_EQ(topItem, firstTop);
    EXPECT_TRUE(model.hasChildren(top));
    // Level 3: the features of deeper categories first (depth first, in
    // order), then the category's own; nothing deeper.
    EXPECT_EQ(childNames(model, top),
              QStringList({"@CameraDevice/F3", "@CameraDevice/F2", "@CameraDevice/F1", "@CameraDevice/F6"}));
    for (int row = 0; row < model.rowCount(top); ++row) {
        const QModelIndex feature = model.index(row, 0, top);
        EXPECT_EQ(feature.data(Legacy::LevelRole).toInt(), 3);
        EXPECT_EQ(model.rowCount(feature), 0);
    }
    EXPECT_EQ(top.data(Legacy::LevelRole).toInt(), 2);
    EXPECT_EQ(root.data(Legacy::LevelRole).toInt(), 1);
    EXPECT_TRUE(top.data(Legacy::HasParameterChildrenRole).toBool());
    // The tree has a single column with this heading, although findItemByFullName() also accepts
    // column 1 for a feature's value.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Category");

    // Marks: a use-case name (any letter case) marks its row and every
    // category above; search marks hits by display or technical name.
    model.setParameterHighlightList(names({"@cameradevice/f2"}));
    // The highlighted name was given in lower case while this lookup uses the exact spelling. A
    // mark found here shows that the comparison ignores case.
    const QModelIndex f2 = model.findItemByFullName("@CameraDevice/F2", nullptr, 0);
    for (const QModelIndex& index : {f2, top, root})
        EXPECT_TRUE(index.data(Legacy::IsHighlightedRole).toBool()) << index.data().toString().toStdString();
    EXPECT_FALSE(model.findItemByFullName("@CameraDevice/Loose", nullptr, 0).data(Legacy::IsHighlightedRole).toBool());
    // "alpha" is the display name of F1, whose technical name does not contain it, while " f3 "
    // hits a technical name and is trimmed. A hit also marks Top and the root above it, so each
    // successful search expects three names.
    const struct
    {
        const char* text;
        QStringList hits;
    } searches[] = {
        {"alpha", {"@CameraDevice/F1", "@CameraDevice/Top", "@CameraDevice*Root"}},
        {" f3 ", {"@CameraDevice/F3", "@CameraDevice/Top", "@CameraDevice*Root"}},
        {"F6", {}}, // invisible: never a hit
        {"  ", {}},
    };
    for (const auto& c : searches) {
        model.setSearchRegExp(c.text);
        QStringList hits;
        for (const char* name : {"@CameraDevice*Root", "@CameraDevice/Top", "@CameraDevice/Loose", "@CameraDevice/F1",
                                 "@CameraDevice/F2", "@CameraDevice/F3", "@CameraDevice/F6"})
            if (model.findItemByFullName(name, nullptr, 0).data(Legacy::IsSearchedRole).toBool())
                hits.append(name);
        QStringList expected = c.hits;
        // The expected names are written from the hit upwards, but the loop collects them from the
        // root downwards. Sorting both lists makes the comparison independent of that order.
        std::sort(expected.begin(), expected.end());
        std::sort(hits.begin(), hits.end());
        EXPECT_EQ(hits, expected) << c.text;
    }
    // Looking up a list of names finds the items in tree order and leaves
    // the names no item has.
    QList<Tunables::ParameterName> wanted = names({"@CameraDevice/F1", "@CameraDevice/Nope", "@CameraDevice/Loose"});
    // The list goes in by reference and is reduced to the names without an item. Three names go
    // in, two items come out and "Nope" stays behind. F1 comes before Loose because it lies below
    // Top, the root's first child.
    const QList<QObject*> found = model.getParameterFilterList(wanted);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(qobject_cast<Legacy::NodetreeINodeItem*>(found[0])->getFullName(), "@CameraDevice/F1");
    EXPECT_EQ(qobject_cast<Legacy::NodetreeINodeItem*>(found[1])->getFullName(), "@CameraDevice/Loose");
    ASSERT_EQ(wanted.size(), 1);
    EXPECT_EQ(wanted[0].text(), "@CameraDevice/Nope");
    // Writes: only a changed value of column 1, for a device still there.
    const QModelIndex f1Value = model.findItemByFullName("@CameraDevice/F1", nullptr, 1);
    // Column 0 holds the name and refuses writes; the value belongs to column 1. F1 starts at 1,
    // so "5" on the next line is a real change and is accepted.
    EXPECT_FALSE(model.setData(model.findItemByFullName("@CameraDevice/F1", nullptr, 0), "5", Qt::EditRole));
    EXPECT_TRUE(model.setData(f1Value, "5", Qt::EditRole));
    EXPECT_EQ(device.tunables->get("@CameraDevice/F1").dynamicCast<Tunables::IIntegerParameter>()->getValue(), 5);
    // Once the device counts as gone, the model refuses a write that it accepted two lines
    // earlier, although the index is the same.
    model.SetDeviceAlive(false);
    EXPECT_FALSE(model.setData(f1Value, "6", Qt::EditRole));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ExplorerTreeModel, FeaturesReportChangesOnlyWhileObserved)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    Legacy::NodetreeModel model;
    model.addTunables(device.tunables, "Deep camera", "@CameraDevice", false);
    const QModelIndex top = model.index(0, 0, model.index(0, 0));
    // Called for its effect, not its result: counting the rows makes Top build its children, so
    // that F1 has an item to look up.
    model.rowCount(top);
    auto* category = qobject_cast<Legacy::NodetreeINodeItem*>(model.getNodetreeItem(top));
    auto* feature = qobject_cast<Legacy::NodetreeINodeItem*>(
        model.getNodetreeItem(model.findItemByFullName("@CameraDevice/F1", nullptr, 0)));
    ASSERT_TRUE(category && feature);
    EXPECT_EQ(category->observerCount(), 1) << "categories follow their parameter from birth";
    EXPECT_EQ(feature->observerCount(), 0);
    // The leading :: picks the base class from the global namespace, which declares the signal,
    // and not the Legacy class derived from it.
    QSignalSpy updates(feature, &::NodetreeINodeItem::nodeUpdated);
    // Forces a check and waits up to half a second for a signal. Clearing the spy first keeps
    // signals from an earlier call out of the answer. Each expected false costs the full half
    // second.
    const auto reported = [&] {
        updates.clear();
        feature->node()->scheduleParameterDataChangedCheck(true);
        return TestDevice::waitFor([&] { return updates.count() > 0; }, 500);
    };
    EXPECT_FALSE(reported());
    // Three observers in, two out: still reporting; the third out stops it;
    // one more out changes nothing.
    for (int i = 0; i < 3; ++i)
        feature->addNodeUpdatedSignalObserver();
    // The counter goes 3, 2, 1 and reporting continues. The next removal brings it to 0, and the
    // one after that must leave it there. If it fell to -1, the next observer would only lift it
    // to 0 and get no updates.
    feature->removeNodeUpdatedSignalObserver();
    feature->removeNodeUpdatedSignalObserver();
    EXPECT_TRUE(reported());
    feature->removeNodeUpdatedSignalObserver();
    feature->removeNodeUpdatedSignalObserver();
    EXPECT_EQ(feature->observerCount(), 0);
    EXPECT_FALSE(reported());

    // A table observes the rows it shows while it shows them.
    CFeatureTableModel table;
    table.setCollections({{device.tunables, false}});
    table.setFeatures({"@CameraDevice/F1"});
    // QPointer turns null when the object is deleted, which lets the test see the moment of
    // deletion without keeping the row alive.
    QPointer<Legacy::NodetreeINodeItem> row =
        qobject_cast<Legacy::NodetreeINodeItem*>(table.getNodetreeItem(table.index(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->observerCount(), 1);
    table.clear();
    ASSERT_TRUE(row) << "let go of later, not while a write may still run";
    EXPECT_EQ(row->observerCount(), 0);
    // Deletion was only scheduled, and no event loop runs here that would carry it out. Sending
    // the deferred-delete events by hand does it at a known point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row);
}

TEST(ExplorerProxy, TreeKeepsCategoriesAndTableKeepsFeaturesByLevel)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    // Over the tree: a category navigator.
    Legacy::NodetreeModel tree;
    Legacy::NodetreeProxyModel treeProxy;
    treeProxy.setSourceModel(&tree);
    // The collection is added through the proxy, which passes it on to the tree model below.
    // invalidate() then makes the proxy filter again with the data now present.
    treeProxy.addTunables(device.tunables, "Deep camera", "@CameraDevice", false);
    treeProxy.invalidate();
    QStringList rows;
    collectRows(&treeProxy, QModelIndex(), rows);
    EXPECT_EQ(rows, QStringList({"@CameraDevice*Root", "@CameraDevice/Top"}));
    // A filter list keeps the categories that lead to the listed feature.
    treeProxy.setParameterFilterList(names({"@CAMERADEVICE/F2"}));
    rows.clear();
    collectRows(&treeProxy, QModelIndex(), rows);
    EXPECT_EQ(rows, QStringList({"@CameraDevice*Root", "@CameraDevice/Top"}));
    treeProxy.setParameterFilterList(names({"@CameraDevice/Nope"}));
    // No feature carries this name, so no category leads to one and even the root disappears.
    EXPECT_EQ(treeProxy.rowCount(), 0);

    // Over a table: features only, by user level and availability; the
    // names passing are counted, and those the level alone keeps out.
    CFeatureTableModel table;
    Legacy::NodetreeProxyModel tableProxy;
    tableProxy.setSourceModel(&table);
    table.setCollections({{device.tunables, false}});
    table.setFeatures(
        {"@CameraDevice/Top", "@CameraDevice/F1", "@CameraDevice/F2", "@CameraDevice/F3", "@CameraDevice/F6"});
    // Row 4 is F6, the last of the list. A valid value for this role shows that its snapshot has
    // arrived; until then the filter could not judge its user level.
    ASSERT_TRUE(TestDevice::waitFor([&] { return table.index(4, 0).data(Legacy::VisibleAtGuruRole).isValid(); }));
    // Runs the filter again and returns the names that pass. section() cuts off everything up to
    // the first slash, so "@CameraDevice/F1" becomes "F1".
    const auto shown = [&] {
        tableProxy.invalidate();
        QStringList names;
        for (int row = 0; row < tableProxy.rowCount(); ++row)
            names.append(tableProxy.index(row, 0).data(Legacy::FullNameRole).toString().section('/', 1));
        return names;
    };
    // The levels are Beginner for F1, Expert for F2, Guru for F3 and Invisible for F6; Top is a
    // category and does not pass in any case. At Beginner, F1 stays and F2 and F3 count as hidden
    // by level. F6 is not counted, because even Guru would not show it. With unavailable features
    // on, the level no longer matters and all four pass.
    const struct
    {
        GenApi::EVisibility level;
        bool unavailable;
        QStringList rows;
        int visible;
        int hiddenByLevel;
    } cases[] = {
        {GenApi::Guru, false, {"F1", "F2", "F3"}, 3, 0},
        {GenApi::Beginner, false, {"F1"}, 1, 2},
        {GenApi::Beginner, true, {"F1", "F2", "F3", "F6"}, 4, 0},
        {GenApi::Invisible, false, {"F1", "F2", "F3", "F6"}, 4, 0},
    };
    for (const auto& c : cases) {
        tableProxy.setVisibility(c.level);
        tableProxy.setShowUnavailableParameters(c.unavailable);
        EXPECT_EQ(shown(), c.rows) << c.level << c.unavailable;
        EXPECT_EQ(tableProxy.getVisibleMatchCount(), c.visible) << c.level << c.unavailable;
        EXPECT_EQ(tableProxy.getInvisibleMatchCount(), c.hiddenByLevel) << c.level << c.unavailable;
    }
    // The level alone filters nothing until the next pass.
    tableProxy.setShowUnavailableParameters(false);
    tableProxy.setVisibility(GenApi::Guru);
    // Compared without calling shown(), since that would invalidate the proxy and apply the new
    // level.
    const int before = tableProxy.rowCount();
    tableProxy.setVisibility(GenApi::Beginner);
    EXPECT_EQ(tableProxy.rowCount(), before);
    // The extension interface is a second base class of the proxy, so the pointers are compared
    // after a cast to that base.
    EXPECT_EQ(Legacy::extensionOf(&tableProxy), static_cast<Legacy::INodetreeModelExtension*>(&tableProxy));
    EXPECT_EQ(tableProxy.getFeatureTableModel(), &table);
    EXPECT_EQ(treeProxy.getNodetreeModel(), &tree);
}

TEST(ExplorerTable, RowsFollowTheUserLevelTheUserPicks)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    // Built without camera information, as the device here is only a node map. The widget has to
    // cope with a null pointer in its place.
    Legacy::NodetreeWidget widget(QString(), {}, nullptr, GenApi::Guru, false);
    widget.setIsFilteredTreeWidget(true);
    widget.addTunables(device.tunables, "Deep camera", "@CameraDevice", false);
    widget.setParameterFilterList(names({"@CameraDevice/F3", "@CameraDevice/F1", "@CameraDevice/F2"}));
    auto* table = widget.table();
    ASSERT_TRUE(TestDevice::waitFor([&] { return table->proxy()->rowCount() == 3; }));
    QSignalSpy levels(&widget, &Legacy::NodetreeWidget::visibilityChanged);
    ASSERT_FALSE(widget.userLevelBox()->isHidden());
    EXPECT_EQ(widget.userLevelBox()->currentIndex(), int(GenApi::Guru));
    // Each level adds one of the three features: F1 at Beginner, F2 at Expert and F3 at Guru. The
    // numbers of rows are therefore 1, 2 and 3.
    const struct
    {
        GenApi::EVisibility level;
        int rows;
    } steps[] = {{GenApi::Beginner, 1}, {GenApi::Expert, 2}, {GenApi::Guru, 3}};
    for (const auto& step : steps) {
        widget.userLevelBox()->setCurrentIndex(int(step.level));
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(). The
        // test sends it by hand to stand in for the click. The box index equals the numeric value
        // of the level.
        emit widget.userLevelBox()->activated(int(step.level));
        EXPECT_EQ(table->proxy()->rowCount(), step.rows) << step.level;
        EXPECT_EQ(widget.visibility(), step.level);
    }
    EXPECT_EQ(levels.count(), 3) << "each choice is announced";
}

namespace {

QColor pixelAt(const QImage& image, const QPoint& point) { return QColor(image.pixel(point)); }

} // namespace

TEST(ExplorerDelegate, SelectedRowKeepsItsMarks)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    Internal::View::CFeatureTableView view;
    view.setIsConnectedToTreeView(false);
    view.featureModel()->setCollections({{device.tunables, false}});
    view.featureModel()->setFeatures({"@CameraDevice/F1", "@CameraDevice/F2"});
    view.resize(500, 200);
    // A fixed width of 240 pixels is far more than the short names need, so the right part of each
    // cell shows background and no letters.
    view.horizontalHeader()->resizeSection(0, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(TestDevice::waitFor([&] { return view.proxy()->rowCount() == 2; }));
    view.proxy()->setParameterHighlightList(names({"@CameraDevice/F1", "@CameraDevice/F2"}));
    view.selectRow(0);
    const QRect selected = view.visualRect(view.proxy()->index(0, 0));
    const QRect other = view.visualRect(view.proxy()->index(1, 0));
    // Eight pixels in from the right edge lies beyond the name, so the colour found there is the
    // fill of the row.
    const QPoint inSelected(selected.right() - 8, selected.center().y());
    // The view as painted once the pixel checked first shows the colour.
    QImage image;
    // Grabs the view again and again until the pixel has the wanted colour or the wait runs out.
    // The result is not checked at the calls: the last picture stays in image, and the EXPECT that
    // follows reports the colour it really found.
    const auto shownWhen = [&](const QPoint& at, const QColor& colour) {
        return WidgetryTest::waitFor([&] {
            image = view.viewport()->grab().toImage();
            return pixelAt(image, at) == colour;
        });
    };
    shownWhen(inSelected, QColor(255, 216, 147));
    EXPECT_EQ(pixelAt(image, inSelected), QColor(255, 216, 147)) << "the use case's colour, not a selection fill";
    EXPECT_EQ(pixelAt(image, QPoint(other.right() - 8, other.center().y())), QColor(255, 216, 147));

    // A hit only in the technical name: a frame in the search colour, and
    // the use-case colour gives way inside it.
    view.proxy()->setSearchRegExp("F1");
    // The proxy decides which rows are hits and the highlighter which letters are marked, so both
    // need the same text. F1's display name is "Alpha", so "F1" matches only its technical name.
    view.getHighlighter()->setTextToHighlight("F1");
    view.clearSelection();
    // Three pixels below the top edge falls on the frame, while the middle of the row lies inside
    // it.
    shownWhen(QPoint(selected.right() - 8, selected.top() + 3), QColor(255, 255, 167));
    EXPECT_EQ(pixelAt(image, QPoint(selected.right() - 8, selected.top() + 3)), QColor(255, 255, 167));
    EXPECT_NE(pixelAt(image, inSelected), QColor(255, 216, 147));
    // A hit on the whole name fills the whole row with the search colour.
    view.proxy()->setSearchRegExp("alpha");
    // "alpha" covers the complete display name, so the whole cell is filled and the pixel in the
    // middle now shows the search colour too.
    view.getHighlighter()->setTextToHighlight("alpha");
    shownWhen(inSelected, QColor(255, 255, 167));
    EXPECT_EQ(pixelAt(image, inSelected), QColor(255, 255, 167));
}

TEST(ExplorerDelegate, SearchMarksAreAlwaysTheSearchLinesYellow)
{
    // The feature tree pane's mark colour setting is not the explorer's.
    QSettings().setValue("Nodetree/HighlightColor", "#ff0000");
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    Internal::View::CFeatureTableView view;
    view.setIsConnectedToTreeView(false);
    view.featureModel()->setCollections({{device.tunables, false}});
    view.featureModel()->setFeatures({"@CameraDevice/F1"});
    view.resize(500, 120);
    view.horizontalHeader()->resizeSection(0, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(TestDevice::waitFor([&] { return view.proxy()->rowCount() == 1; }));
    // A hit inside the name "Alpha": marked behind those letters only.
    view.proxy()->setSearchRegExp("lph");
    view.getHighlighter()->setTextToHighlight("lph");
    // The red stored in the settings above must not reach this highlighter. The test looks at the
    // colour it returns, the rich text it produces and, further down, the painted pixels.
    EXPECT_EQ(view.getHighlighter()->getHighlightColor(), QColor("#ffffa7"));
    EXPECT_TRUE(view.getHighlighter()->highlightText("Alpha").contains("background-color: #ffffa7"));
    const QRect cell = view.visualRect(view.proxy()->index(0, 0));
    // The view as painted once the mark shows.
    QImage image;
    // Scans one line of pixels across the middle of the cell until any of them is yellow. If none
    // turns up, the wait ends and the counts below fail on the last picture.
    WidgetryTest::waitFor([&] {
        image = view.viewport()->grab().toImage();
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (pixelAt(image, QPoint(x, cell.center().y())) == QColor(255, 255, 167))
                return true;
        return false;
    });
    int yellow = 0;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor colour = pixelAt(image, QPoint(x, cell.center().y()));
        EXPECT_NE(colour, QColor(255, 0, 0)) << x;
        // The comparison adds 1 for a yellow pixel and 0 for any other. The total is the width of
        // the mark along this line, apart from pixels covered by letters.
        yellow += colour == QColor(255, 255, 167);
    }
    EXPECT_GT(yellow, 0);
    EXPECT_LT(yellow, cell.width() / 2) << "only the letters of the hit";
    // Settings outlive a single test, so the red is removed again before others read them.
    QSettings().remove("Nodetree/HighlightColor");
}

namespace {

// The explorer's tree mode shown in an active window, the focus in its tree.
struct ShownExplorer
{
    // Focus and activation are only requested here, since the window system grants them later. A
    // fatal gtest assertion cannot be used in a constructor, so the waiting is left to ready().
    explicit ShownExplorer(TestDevice::Fixture& device) : widget(QString(), {}, nullptr, GenApi::Guru, false)
    {
        widget.addTunables(device.tunables, "Deep camera", "@CameraDevice", false);
        widget.resize(600, 400);
        widget.show();
        QApplication::setActiveWindow(&widget);
        widget.treeView()->setFocus();
    }
    // Has to be asserted before any key is sent. Both conditions matter: the window must be active
    // and the tree must really hold the focus.
    bool ready()
    {
        return QTest::qWaitForWindowActive(&widget)
            && TestDevice::waitFor([&] { return QApplication::focusWidget() == widget.treeView(); });
    }
    Legacy::NodetreeWidget widget;
};

} // namespace

TEST(ExplorerTree, EscapeTwiceClearsTheSearchLine)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    ShownExplorer shown(device);
    ASSERT_TRUE(shown.ready());
    Legacy::NodetreeWidget& widget = shown.widget;
    QWidget* search = widget.searchLine();
    QWidget* tree = widget.treeView();
    // Two presses count as a pair even if they go to different widgets, so line and tree share one
    // count. A single press, or any other key in between, leaves the text as it is.
    const struct
    {
        const char* name;
        QList<QPair<QWidget*, int>> keys;
        bool cleared;
    } cases[] = {
        {"in the search line", {{search, Qt::Key_Escape}, {search, Qt::Key_Escape}}, true},
        {"in the tree", {{tree, Qt::Key_Escape}, {tree, Qt::Key_Escape}}, true},
        {"first in the line, then in the tree", {{search, Qt::Key_Escape}, {tree, Qt::Key_Escape}}, true},
        {"once", {{tree, Qt::Key_Escape}}, false},
        {"another key between", {{tree, Qt::Key_Escape}, {tree, Qt::Key_Down}, {tree, Qt::Key_Escape}}, false},
    };
    for (const auto& c : cases) {
        // Any other key ends a started pair. Without it, the single Escape of the case "once"
        // would join the first Escape of the next case.
        QTest::keyClick(tree, Qt::Key_Right); // a fresh count
        widget.searchLine()->setText("alpha");
        for (const auto& key : c.keys)
            QTest::keyClick(key.first, Qt::Key(key.second));
        EXPECT_EQ(widget.searchLine()->text().isEmpty(), c.cleared) << c.name;
    }
}

TEST(ExplorerTree, KeysFoldAndUnfoldTheWholeTree)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    ShownExplorer shown(device);
    ASSERT_TRUE(shown.ready());
    Legacy::NodetreeWidget& widget = shown.widget;
    QTreeView* tree = widget.treeView();
    auto* proxy = widget.treeProxy();
    const QModelIndex root = proxy->index(0, 0);
    ASSERT_TRUE(root.isValid());
    // A root without children could not show whether it is expanded, so the test insists on at
    // least one row below it.
    ASSERT_GT(proxy->rowCount(root), 0);
    const QModelIndex top = rowOf(proxy, "@CameraDevice/Top");
    ASSERT_TRUE(top.isValid());
    ASSERT_TRUE(tree->isExpanded(root));
    const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    // Folding is checked on the root, which hides everything else. After unfolding, Top is checked
    // as well, because opening just the first level would not be enough.
    QTest::keyClick(tree, Qt::Key_Minus, keys);
    EXPECT_FALSE(tree->isExpanded(root));
    QTest::keyClick(tree, Qt::Key_Plus, keys);
    EXPECT_TRUE(tree->isExpanded(root));
    EXPECT_TRUE(tree->isExpanded(top));
    // From the search line as well.
    QTest::keyClick(widget.searchLine(), Qt::Key_Minus, keys);
    EXPECT_FALSE(tree->isExpanded(root));
}

TEST(ExplorerTree, HeadingsSmallFontsAndNoMenuOverEmptySpace)
{
    DeepDevice device;
    ASSERT_TRUE(device.settled());
    ShownExplorer shown(device);
    ASSERT_TRUE(shown.ready());
    Legacy::NodetreeWidget& widget = shown.widget;
    QTreeView* tree = widget.treeView();
    EXPECT_EQ(tree->font().pointSize(), 8);
    EXPECT_EQ(widget.searchLine()->font().pointSize(), 8);
    // A disabled tree has to keep the background of an active one; by default a style may draw it
    // grey.
    EXPECT_EQ(tree->palette().brush(QPalette::Disabled, QPalette::Base),
              tree->palette().brush(QPalette::Active, QPalette::Base));
    // The empty search line is drawn on the button colour, a search on the
    // search colour.
    EXPECT_TRUE(widget.searchLine()->styleSheet().contains("background-color: palette(button)"));
    // The field changes its colour as soon as it holds text, through its style sheet. Clearing it
    // afterwards keeps the search out of the checks that follow.
    widget.searchLine()->setText("alpha");
    EXPECT_TRUE(widget.searchLine()->styleSheet().contains("background-color: #ffffa7"));
    widget.searchLine()->clear();

    // A font given to the widget reaches its parts; the small ones stay small.
    QFont large = widget.font();
    large.setPointSize(14);
    // A font set on a parent normally passes down to its children. The parts that set their own 8
    // points must win over the 14 given here.
    widget.setFont(large);
    EXPECT_EQ(widget.searchLine()->font().pointSize(), 8);
    EXPECT_EQ(widget.treeView()->font().pointSize(), 8);

    // A right-click below the last row asks for no menu; one on a row does.
    QSignalSpy menus(&widget, &Legacy::NodetreeWidget::contextMenuRequested);
    // Folded, the tree has only its root row, which leaves the rest of the viewport empty. The
    // point five pixels above its lower edge then hits no row, and the ASSERT below makes sure of
    // that.
    tree->collapseAll();
    const QPoint below(10, tree->viewport()->height() - 5);
    ASSERT_FALSE(tree->indexAt(below).isValid());
    emit tree->customContextMenuRequested(below);
    EXPECT_EQ(menus.count(), 0);
    emit tree->customContextMenuRequested(tree->visualRect(widget.treeProxy()->index(0, 0)).center());
    EXPECT_EQ(menus.count(), 1);
}

// Counts the style changes its watched objects get.
struct StyleChanges : QObject
{
    // Filled by the event filter and reset by the test once the windows are up. The filter returns
    // false, so the watched objects still receive each event as usual.
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++seen;
        return false;
    }
};

// The explorer's search line: its text starts 7 pixels into the field, the
// magnifier fills 7/10 and the clear button 7/12 of icons made from the
// widget's height, and the hint is drawn after the margin, out of the icons'
// 30 pixels, cut with an ellipsis where the field is too narrow for it.
TEST(ExplorerSearchLine, HintIconsAndMarginAsDrawn)
{
    QWidget window;
    auto* edit = new Legacy::SearchEdit(&window);
    // Has to be read before the window is laid out, as the icons are sized from this first height
    // and not from a later one.
    const int side = edit->height() - 2; // the height at construction
    EXPECT_EQ(edit->textMargins(), QMargins(7, 0, 0, 0));
    const QList<QAction*> actions = edit->actions();
    ASSERT_EQ(actions.size(), 2);
    const auto iconSize = [](QAction* action) {
        const QList<QSize> sizes = action->icon().availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.first();
    };
    // The lens is side pixels wide and fills 7/10 of its icon, so the icon measures side times
    // 10/7. With a side of 28 that gives an icon of 40 pixels.
    EXPECT_EQ(iconSize(actions.at(0)), QSize(side, side) * 10 / 7) << "magnifier";
    // The style may return a smaller pixmap than it was asked for, so the real size is used. A
    // cross of 14 pixels would need an icon of 24.
    const QSize cross = edit->style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(side, side).size();
    EXPECT_EQ(iconSize(actions.at(1)), cross * 12 / 7) << "clear button";
    // The magnifier is the plug-in's own lens, centred on its canvas.
    const QImage lens = QIcon(QStringLiteral(":/nodeseeker/icons/lens.svg")).pixmap(side, side).toImage();
    ASSERT_FALSE(lens.isNull());
    const QImage canvas = actions.at(0)->icon().pixmap(iconSize(actions.at(0))).toImage();
    // The distance between the two centres is the corner where the lens starts on its larger
    // canvas. Copying that area out again has to give the lens pixel for pixel.
    const QPoint offset = QRect(QPoint(), canvas.size()).center() - QRect(QPoint(), lens.size()).center();
    EXPECT_EQ(canvas.copy(QRect(offset, lens.size())).convertToFormat(QImage::Format_ARGB32),
              lens.convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(actions.at(0)->isVisible());
    EXPECT_FALSE(actions.at(0)->isEnabled());
    EXPECT_FALSE(actions.at(1)->isVisible());

    QString hint = QStringLiteral("Search for a feature by its name or its display name");
    edit->setShadowDisplayString(hint);
    window.resize(400, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first width is the preferred one and has to show the whole hint. The other two are too
    // narrow and force the ellipsis.
    for (const int width : {edit->sizeHint().width(), 120, 60}) {
        SCOPED_TRACE(width);
        edit->setGeometry(0, 0, width, edit->sizeHint().height());
        const QImage shown = edit->grab().toImage();
        // The same field without a hint, with the hint drawn as it should be.
        QString none;
        edit->setShadowDisplayString(none);
        // The field without its hint supplies the frame, background and magnifier. Painting just
        // the hint on top gives a picture that can be compared exactly, whatever style is in use.
        QImage expected = edit->grab().toImage();
        edit->setShadowDisplayString(hint);
        QPainter painter(&expected);
        painter.setFont(edit->font());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(edit->palette().color(QPalette::Disabled, QPalette::Text));
        const int left = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 7;
        // A QRect built from two points includes both corners. In a field 120 pixels wide the last
        // column for text is 89, which leaves columns 90 to 119, thirty pixels, to the icon.
        const QRect room(QPoint(left, 0), QPoint(edit->width() - 31, edit->height() - 1));
        // A screen with 120 dots per inch gives 1.25, so 100 pixels of room count as only 80 when
        // the text is shortened.
        const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
        const QString elided = QFontMetrics(edit->font()).elidedText(hint, Qt::ElideRight, int(room.width() / scale));
        if (width < edit->sizeHint().width())
            EXPECT_TRUE(elided.endsWith(QChar(0x2026))) << elided.toStdString();
        else
            EXPECT_EQ(elided, hint);
        painter.drawText(room, Qt::AlignVCenter, elided);
        // Painting on the image has to be finished before the image is compared.
        painter.end();
        EXPECT_EQ(shown, expected) << "the hint is not drawn as \"" << elided.toStdString() << "\" at " << left;
    }
    // With text: the clear button instead of the magnifier, and no hint.
    edit->setText(QStringLiteral("gain"));
    EXPECT_FALSE(actions.at(0)->isVisible());
    EXPECT_TRUE(actions.at(1)->isVisible());
    // Triggering the clear button has to empty the text and swap the two icons back in the same
    // step.
    actions.at(1)->trigger();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(actions.at(0)->isVisible());
}

// Every feature pane of every camera opened makes two such headers. They
// leave no look behind when they go, and going they are not styled again
// (which would parse the style sheets of ancestors already gone once more
// and keep them), in a window with a style sheet (the explorer's frame has
// one) and without.
TEST(ExplorerHeader, LeavesNoStyleBehindAndIsNotRestyledWhenItGoes)
{
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "under a style sheet" : "plain");
        auto* frame = new QFrame;
        if (styled)
            frame->setStyleSheet(QStringLiteral("QFrame { background-color: white; }"));
        // These pointers turn null when a style is deleted, so the ones left over at the end can
        // be counted safely.
        QVector<QPointer<QStyle>> looks;
        StyleChanges changes;
        for (int i = 0; i < 3; ++i) {
            auto* header = new Internal::View::CTreeViewHeaderView;
            // Taken before the header gets its parent. Under a parent with a style sheet Qt puts
            // its own style in front, and style() would return that one instead of the header's.
            looks << header->style();
            ASSERT_TRUE(qobject_cast<Internal::Style::CTreeViewHeaderStyle*>(looks.last().data()));
            header->setParent(frame);
            header->installEventFilter(&changes);
        }
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        // Adding the headers to the frame and showing it may well cause style changes. Counting
        // starts afresh here, so only those sent during destruction remain.
        changes.seen = 0;
        delete frame;
        // Carries out deletions that were put off with deleteLater(); otherwise a style about to
        // go would count as left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSet<QStyle*> kept;
        for (const QPointer<QStyle>& look : looks)
            if (look)
                kept << look.data();
        // One style shared by all headers may live on, so a single survivor is accepted. Three
        // headers that each left their own would give three.
        EXPECT_LE(kept.size(), 1);
        EXPECT_EQ(changes.seen, 0);
    }
}

TEST(ParameterDump, FixedNodeMapMatchesTheGoldenText)
{
    TestDevice::Fixture device;
    const quint64 mono8 = 1; // PixelFormat's register holds a valid entry
    // Writes directly into the register before the widget reads it, so the dump shows a valid
    // entry for PixelFormat.
    device.port.Poke(0x18, &mono8, sizeof mono8);
    Legacy::NodetreeWidget widget(QString(), {}, nullptr, GenApi::Guru, false);
    widget.addTunables(device.tunables, "Test camera", "@CameraDevice", false);
    // Snapshots exist once each feature has been looked at.
    ASSERT_TRUE(settled(device));
    const QString dump = widget.dumpText();
    QFile golden(QStringLiteral(DUMP_GOLDEN));
    // With this variable set, the test writes the current dump as the new reference and ends
    // without comparing. Read the changes in that file before keeping them, as such a run passes
    // with any content.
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
    // Sets the saved list of tab 1. Features added afterwards go into a working copy, which is why
    // reset() can return to this one name.
    menu.setParameterNameList(1, {Tunables::ParameterName("@CameraDevice/Gain")});
    // Without a parameter collection the menu ignores this call. Width must not turn up later
    // either, which the size check of 2 below covers.
    menu.onAddFeature(1, "@CameraDevice/Width");
    EXPECT_TRUE(menu.getFeatureLists().isEmpty()) << "no collection, nothing shown or added";
    menu.setTunables(camera.tunables);
    menu.setWindowShown(true);
    EXPECT_EQ(menu.getFeatureLists().size(), 4);
    lists.clear();
    menu.onAddFeature(1, "@StreamGrabber0/StreamLostFrameCount");
    // The same feature a second time changes nothing, so only one signal is expected. The tab then
    // holds Gain and the new feature, two entries.
    menu.onAddFeature(1, "@StreamGrabber0/StreamLostFrameCount");
    EXPECT_EQ(lists.count(), 1);
    const QVariantList tab = menu.getFeatureLists().at(1).toList();
    ASSERT_EQ(tab.size(), 2);
    EXPECT_EQ(tab.at(1).toMap().value("name").toString(), "StreamLostFrameCount");
    // The argument is the tab's index. The working list of that tab is emptied, while the saved
    // one still holds Gain for reset().
    menu.onRemove(1);
    EXPECT_TRUE(menu.getFeatureLists().at(1).toList().isEmpty());
    menu.reset();
    EXPECT_EQ(menu.getFeatureLists().at(1).toList().size(), 1) << "Cancel brings the saved list back";
    // Tab 3 gets its name before tab 1, yet the selection goes to 1. It is the position of the
    // named tabs that counts, not the order of naming.
    menu.onNameChanged(3, "D");
    menu.onNameChanged(1, "B");
    menu.resetUserSelection();
    EXPECT_EQ(menu.getUserTabIndex(), 1);
}

namespace {

// The Edit Feature Tabs window as the explorer makes it.
struct OptionsWindow
{
    OptionsWindow()
    {
        // Both types have to be registered before setSource(), since the QML file imports them
        // while it loads. If loading fails, menu stays null, which the test asserts before using
        // it.
        qmlRegisterType<CFeatureOptionsMenu>("FeatureOptionsMenu", 1, 0, "FeatureOptionsMenu");
        qmlRegisterType<Utils::PlatformInfo>("Utils", 1, 0, "PlatformInfo");
        view.setSource(QUrl("qrc:/nodeseeker/nodetreeoptionmenu.qml"));
        menu = qobject_cast<CFeatureOptionsMenu*>(view.rootObject());
    }
    // The items the window shows for the selected tab's features.
    int featureItems() const
    {
        // The repeater's class is private to Qt Quick, so it is recognised by the start of its
        // class name. The first one found gives the count; -1 means there is none, which differs
        // from a repeater with no items.
        for (QObject* child : view.rootObject()->findChildren<QObject*>())
            if (QByteArray(child->metaObject()->className()).startsWith("QQuickRepeater"))
                return child->property("count").toInt();
        return -1;
    }
    QQuickView view;
    CFeatureOptionsMenu* menu = nullptr;
};

} // namespace

// A camera opened behind the closed Edit Feature Tabs window builds none of
// its items: a tab of many features costs nothing until the window opens.
TEST(OptionsMenu, ItemsAreBuiltOnlyWhileTheWindowIsOpen)
{
    WidgetryTest::EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    OptionsWindow window;
    ASSERT_NE(window.menu, nullptr);
    QList<Tunables::ParameterName> many;
    // None of these names exists on the camera, and the window still shows an item for each. The
    // number is high enough for needless building to be plain in the count.
    for (int i = 0; i < 300; ++i)
        many.append(Tunables::ParameterName("@CameraDevice/Feature" + QString::number(i)));
    window.menu->setUserTabName(0, "Many");
    window.menu->setParameterNameList(0, many);
    window.menu->setUserTabIndex(0);
    // The collection arrives while the window is closed, as it does when a camera is opened. This
    // is the moment at which no item may be built.
    window.menu->setTunables(camera.tunables);
    EXPECT_EQ(window.featureItems(), 0) << "the closed window built its items";
    window.menu->setWindowShown(true);
    EXPECT_EQ(window.featureItems(), 300);
    window.menu->setWindowShown(false);
    EXPECT_EQ(window.featureItems(), 0) << "a closed window keeps no items";
    // Lets go of the parameter collection while the camera still exists.
    window.menu->setTunables({});
}

// A user tab's stored list, as the program writes it (one quoted text) and as
// a hand edit leaves it (unquoted, read back as a list), is read; one that is
// too long is cut with one warning, one that cannot be read is named; neither
// is erased when the tab goes.
TEST(UserTab, StoredListsAreReadInBothFormsBoundedAndNeverErased)
{
    // Builds 200002 names joined by commas, far beyond the limit of MaxStoredFeatureNames. Each
    // name carries its position, so the last one read tells exactly where the list was cut.
    QString huge;
    for (int i = 0; i < 200002; ++i)
        huge += (i ? "," : "") + QStringLiteral("@CameraDevice/F%1").arg(i);
    // QSettings reads a quoted value as one text and an unquoted one with commas as a list of
    // texts, so both kinds reach the widget. "@Rect(1 2 3 4)" is its notation for a rectangle,
    // which cannot be turned into names. The empty list in the last case is not compared, as the
    // test checks the cut length instead.
    const struct
    {
        const char* name;
        QByteArray line; // of the settings file
        QStringList read;
        int warnings;
        bool kept; // the stored text is left as it was
    } cases[] = {
        {"quoted",
         "\"@CameraDevice/Gain,@CameraDevice/Width\"",
         {"@CameraDevice/Gain", "@CameraDevice/Width"},
         0,
         false},
        {"unquoted",
         "@CameraDevice/Gain, @CameraDevice/Width",
         {"@CameraDevice/Gain", "@CameraDevice/Width"},
         0,
         false},
        {"one name", "@CameraDevice/Gain", {"@CameraDevice/Gain"}, 0, false},
        {"no list", "@Rect(1 2 3 4)", {}, 1, true},
        {"too long", "\"" + huge.toUtf8() + "\"", {}, 1, true},
    };
    auto control = QSharedPointer<Plugin::Nodetree::Internal::CNodetreeControlService>::create();
    auto useCases = QSharedPointer<Internal::CNodetreeUseCaseService>::create();
    // Remembered because the loop changes it: the name decides which settings file QSettings
    // opens. It is put back at the end for the tests that follow.
    const QString application = QCoreApplication::applicationName();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int n = 0;
    for (const auto& c : cases) {
        // A settings file of the case's own.
        QCoreApplication::setApplicationName(QStringLiteral("UserTabList%1").arg(n++));
        const QString file = QSettings().fileName();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        // Written as raw text and not through QSettings, which would choose the notation itself
        // and could not produce the unquoted form.
        writeFile(file, "[Nodeseeker]\nUserTabName1=Mine\nUserTabFeatureNameList1=" + c.line + "\n");
        // Read before the widget exists, as the value to compare with once it is gone.
        const QVariant before = QSettings().value("Nodeseeker/UserTabFeatureNameList1");
        {
            Warnings warnings;
            CNodetreeWidget tab(nullptr, control, nullptr, useCases, nullptr, Core::CId("Nodeseeker.Widget.User1"),
                                nullptr);
            const QStringList read = tab.userTabFeatures();
            if (QLatin1String(c.name) == QLatin1String("too long")) {
                // The limit cuts the list but keeps its beginning. With 1000 names read, the last
                // one is F999, because the numbering starts at zero.
                ASSERT_EQ(read.size(), CNodetreeWidget::MaxStoredFeatureNames) << c.name;
                EXPECT_EQ(read.last(), QStringLiteral("@CameraDevice/F%1").arg(read.size() - 1));
            } else {
                EXPECT_EQ(read, c.read) << c.name;
            }
            // Each in the message log (a category of its own), whole.
            EXPECT_EQ(Warnings::lines().filter("UserTabFeatureNameList1").size(), c.warnings)
                << c.name << ": " << Warnings::lines().join('\n').toStdString();
            // The same lines are counted a second time against their full form: the source in
            // front, the settings key in the middle and the closing remark that the list is kept.
            EXPECT_EQ(Warnings::lines()
                          .filter(QRegularExpression("^@\\{Zeltoscope\\};The feature list "
                                                     "\\S*UserTabFeatureNameList1 .*kept as stored\\.$"))
                          .size(),
                      c.warnings)
                << c.name << ": " << Warnings::lines().join('\n').toStdString();
        }
        // The inner block has ended, so the widget is destroyed and whatever it stores is in the
        // settings. Lists read completely come back as one comma-joined text, including the one
        // that was unquoted before.
        const QVariant after = QSettings().value("Nodeseeker/UserTabFeatureNameList1");
        if (c.kept)
            EXPECT_EQ(after, before) << c.name;
        else
            EXPECT_EQ(after.toString(), c.read.join(',')) << c.name;
    }
    QCoreApplication::setApplicationName(application);
}

TEST(UserTab, MadeInTheOptionsMenuAndKeptAcrossRestarts)
{
    // Tabs stored by other tests would already have a name, so the settings start out empty.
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
    // Both services live through all three widgets. Only the tab widget is made anew, so whatever
    // a later one knows about its tab comes from the settings or the options menu.
    auto control = QSharedPointer<Plugin::Nodetree::Internal::CNodetreeControlService>::create();
    auto useCases = QSharedPointer<Internal::CNodetreeUseCaseService>::create();
    // The tab index in the id counts from zero and is the same 2 that is passed to onAddFeature().
    // The default name counts from one, hence "My tab 3".
    const Core::CId id("Nodeseeker.Widget.User2");
    {
        CNodetreeWidget tab(nullptr, control, borrowed(camera), useCases, nullptr, id, &view);
        // Registering the device is what gives the tab an active view. The widget has to exist
        // first, so that it hears of the new device.
        control->registerDevice(camera.info);
        menu->setTunables(camera.tunables);
        menu->onAddFeature(2, "@CameraDevice/Gain");
        menu->onAddFeature(2, "@CameraDevice/Missing");
        // Invoked by name, as the QML side does it. Until this call the two features are only in
        // the menu's working copy; afterwards the tab has a name, a visible menu entry and two
        // rows.
        QMetaObject::invokeMethod(menu, "add");
        EXPECT_EQ(tab.userTabName(), "My tab 3") << "a tab with features gets a name";
        EXPECT_TRUE(tab.userTabMenuAction()->isVisible());
        ASSERT_NE(tab.activeWidget(), nullptr);
        EXPECT_EQ(tab.activeWidget()->table()->featureModel()->rowCount(), 2);
        // The camera leaves while the widget still exists, so its view is taken down in the usual
        // order before the scope ends.
        control->unregisterDevice(camera.info);
    }
    // The next start: name, features and the Window-menu entry are back, the
    // feature this camera lacks included.
    {
        CNodetreeWidget again(nullptr, control, borrowed(camera), useCases, nullptr, id, &view);
        EXPECT_EQ(again.userTabName(), "My tab 3");
        // Checked before any device is registered, so the names can only come from what was stored
        // and not from the camera.
        EXPECT_EQ(again.userTabFeatures(), QStringList({"@CameraDevice/Gain", "@CameraDevice/Missing"}));
        EXPECT_TRUE(again.userTabMenuAction()->isVisible());
        EXPECT_TRUE(again.userTabMenuAction()->isChecked());
        control->registerDevice(camera.info);
        ASSERT_NE(again.activeWidget(), nullptr);
        EXPECT_TRUE(again.activeWidget()->table()->featureModel()->isMissing(1));
        // A move in the tab's table is kept for the next start too.
        again.activeWidget()->unavailableBox()->setChecked(true);
        auto* table = again.activeWidget()->table();
        // The missing feature was made visible just before. While it is hidden, Gain is the only
        // visible row and has nowhere to move, so the action below would do nothing.
        table->setCurrentIndex(table->proxy()->mapFromSource(table->featureModel()->index(0, 0)));
        again.activeWidget()->moveDownAction()->trigger();
        EXPECT_EQ(again.userTabFeatures(), QStringList({"@CameraDevice/Missing", "@CameraDevice/Gain"}));
        control->unregisterDevice(camera.info);
        // Gives delayed work from the unregistering time to finish before the widget is destroyed.
        WidgetryTest::processFor(50);
    }
    // No device is registered this time. The new order has to come back from storage alone.
    CNodetreeWidget third(nullptr, control, borrowed(camera), useCases, nullptr, id, &view);
    EXPECT_EQ(third.userTabFeatures(), QStringList({"@CameraDevice/Missing", "@CameraDevice/Gain"}));
}

TEST(StringHelpers, NumbersAndFields)
{
    const QLocale c = QLocale::c();
    // The English locale would group the digits as 1,234.5. Without the flag the separators are
    // removed from the result.
    EXPECT_EQ(formatDoubleValue(1234.5, 1, {}, QLocale(QLocale::English)), "1234.5");
    EXPECT_EQ(formatDoubleValue(1234.5, 1, KeepGroupSeparators, QLocale(QLocale::English)), "1,234.5");
    // Three decimals give "2.000". Trimming stops at one zero after the point, which leaves "2.0";
    // CutZeroFraction two lines below removes the fraction altogether.
    EXPECT_EQ(formatDoubleValue(2.0, 3, TrimTrailingZeros, c), "2.0");
    EXPECT_EQ(formatDoubleValue(2.4, 0, TrimTrailingZeros, c), "2");
    EXPECT_EQ(formatDoubleValue(3.0, 2, CutZeroFraction, c), "3");
    // 1536 divided by 1000 is 1.536, rounded to two decimals 1.54. With the power-of-two flag the
    // divisor is 1024, which gives 1.50, trimmed to 1.5, and the prefix changes to Ki.
    EXPECT_EQ(formatDoubleValueAndUnits(1536, 2, MultiplierKilo, "Hz", TrimTrailingZeros | ShowMultiplierPrefix, c),
              "1.54 kHz");
    EXPECT_EQ(formatDoubleValueAndUnits(1536, 2, MultiplierKilo, "B",
                                        TrimTrailingZeros | ShowMultiplierPrefix | PowerOfTwoMultiplier, c),
              "1.5 KiB");
    QString field = "kept";
    // Fields are counted from zero, so field 1 of "a;bc" is "bc". Asking for field 2 fails and
    // leaves a null string behind.
    EXPECT_TRUE(extractSubString(field, "a;bc", 1, ";"));
    EXPECT_EQ(field, "bc");
    EXPECT_FALSE(extractSubString(field, "a;bc", 2, ";"));
    EXPECT_TRUE(field.isNull());
    field = "kept";
    // An empty source fails as well but does not touch the output, unlike an index that is too
    // high. Callers that reuse a string have to go by the return value.
    EXPECT_FALSE(extractSubString(field, "", 0, ";"));
    EXPECT_EQ(field, "kept");
}
