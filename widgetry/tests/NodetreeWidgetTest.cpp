// The feature tree widget over an emulated camera: editing every editor
// type, search, favourites and filter files.

#include "TestSupport.h"

#include <Widgetry/ItemEditors.h>
#include <Widgetry/NodeFavorites.h>
#include <Widgetry/NodeMapFilter.h>
#include <Widgetry/NodetreeItem.h>
#include <Widgetry/NodetreeModel.h>
#include <Widgetry/NodetreeProxyModel.h>
#include <Widgetry/NodetreeView.h>
#include <Widgetry/NodetreeWidget.h>
#include <Widgetry/SliderEditors.h>
#include <Widgetry/WheelGuard.h>
#include <ZsTest/Wheel.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace WidgetryTest;

namespace {

struct Tree
{
    explicit Tree(EmulatedCamera& camera, bool expanded = true)
        : widget(QStringLiteral("camera"), camera.info, nullptr, GenApi::Guru, false), view(*widget.nodetreeView())
    {
        widget.resize(700, 900);
        widget.show();
        widget.addTunables(camera.tunables, QStringLiteral("Camera"), QStringLiteral("@CameraDevice"), false);
        if (expanded)
            view.expandAll();
        QCoreApplication::processEvents();
    }
    INodetreeModelExtension* extension() { return widget.getFeatureExtension(); }
    QModelIndex row(const QString& name) { return extension()->findItemByFullName(name, nullptr, 0); }
    QModelIndex cell(const QString& name)
    {
        const QModelIndex r = row(name);
        return r.sibling(r.row(), 1);
    }
    // The editor of a row, scrolled into view as a user does: editors live
    // only in the rows inside the viewport.
    template <typename T>
    T* editorOf(const QString& name)
    {
        view.scrollTo(cell(name));
        QCoreApplication::processEvents();
        return qobject_cast<T*>(view.indexWidget(cell(name)));
    }
    // Opens the non-persistent editor of a cell and commits a text with Return.
    void typeInto(const QString& name, const QString& text)
    {
        const QModelIndex c = cell(name);
        view.setCurrentIndex(c);
        view.edit(c);
        QCoreApplication::processEvents();
        auto* edit = qobject_cast<QLineEdit*>(view.indexWidget(c));
        ASSERT_TRUE(edit) << name.toStdString();
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    NodetreeWidget widget;
    NodetreeView& view;
};

QString valueOf(EmulatedCamera& camera, const QString& name) { return camera.tunables->get(name)->toString(); }

} // namespace

TEST(NodetreeWidget, EditorsOfEveryTypeWriteToTheCamera)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);

    // Integer (plain line edit, committed by Return): a value on the grid,
    // then one the node refuses, which the cell shows back as the camera's.
    tree.typeInto(QStringLiteral("@CameraDevice/Width"), QStringLiteral("128"));
    EXPECT_EQ(valueOf(camera, "@CameraDevice/Width"), "128");
    tree.typeInto(QStringLiteral("@CameraDevice/Width"), QStringLiteral("100000"));
    EXPECT_EQ(valueOf(camera, "@CameraDevice/Width"), "128");
    EXPECT_TRUE(waitFor([&] { return tree.cell("@CameraDevice/Width").data().toString() == "128"; }));
    // Refused, Return closes the editor as it does for a written value. Typed as a user does: the
    // first key opens the editor, the others go to it.
    for (const char* text : {"100000", "abc"}) {
        const QModelIndex c = tree.cell(QStringLiteral("@CameraDevice/Width"));
        tree.view.setCurrentIndex(c);
        tree.widget.activateWindow();
        tree.view.setFocus();
        QTest::keyClicks(&tree.view, QString::fromLatin1(text).left(1));
        ASSERT_TRUE(waitFor([&] { return tree.view.indexWidget(c) != nullptr; })) << text;
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text).mid(1));
        EXPECT_EQ(qobject_cast<QLineEdit*>(tree.view.indexWidget(c))->text(), QString::fromLatin1(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(waitFor([&] { return !tree.view.indexWidget(tree.cell("@CameraDevice/Width")); })) << text;
    }
    EXPECT_EQ(valueOf(camera, "@CameraDevice/Width"), "128");
    // The camera's value comes again (the check after the refusal) while the
    // user types the next one: the typing stays and is written.
    {
        const QModelIndex c = tree.cell(QStringLiteral("@CameraDevice/Width"));
        tree.view.setCurrentIndex(c);
        tree.view.setFocus();
        QTest::keyClicks(&tree.view, QStringLiteral("2"));
        ASSERT_TRUE(waitFor([&] { return tree.view.indexWidget(c) != nullptr; }));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        emit tree.view.model()->dataChanged(c, c);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(waitFor([&] { return valueOf(camera, "@CameraDevice/Width") == "256"; }));
    }

    // String (the delegate's default editor).
    tree.typeInto(QStringLiteral("@CameraDevice/DeviceUserID"), QStringLiteral("bench left"));
    EXPECT_EQ(valueOf(camera, "@CameraDevice/DeviceUserID"), "bench left");

    // Float with an alias slider: the spin box writes the float, the slider the alias.
    auto* gain = tree.editorOf<FloatSliderEditor>(QStringLiteral("@CameraDevice/Gain"));
    ASSERT_TRUE(gain);
    auto* spin = gain->findChild<QDoubleSpinBox*>();
    spin->setValue(7.25);
    emit spin->editingFinished();
    EXPECT_DOUBLE_EQ(camera.tunables->get(Tunables::FloatParameterName("@CameraDevice/Gain"))->getValue(), 7.25);
    auto* slider = gain->findChild<QSlider*>();
    ASSERT_TRUE(waitFor([&] { return slider->value() == 725; }));
    slider->setValue(1200);
    EXPECT_DOUBLE_EQ(camera.tunables->get(Tunables::FloatParameterName("@CameraDevice/Gain"))->getValue(), 12.0);
    EXPECT_TRUE(waitFor([&] { return std::abs(spin->value() - 12.0) < 1e-9; }));

    // Enumeration, committed on activation.
    auto* format = tree.editorOf<EnumEditor>(QStringLiteral("@CameraDevice/TestImageSelector"));
    ASSERT_TRUE(format);
    const int entry = format->findData(QStringLiteral("Testimage2"));
    ASSERT_GE(entry, 0);
    format->setCurrentIndex(entry);
    emit format->activated(entry);
    EXPECT_EQ(valueOf(camera, "@CameraDevice/TestImageSelector"), "Testimage2");

    // Boolean, committed on click.
    auto* check = tree.editorOf<CheckBoxEditor>(QStringLiteral("@CameraDevice/AcquisitionFrameRateEnable"));
    ASSERT_TRUE(check);
    const bool was = check->isChecked();
    check->click();
    EXPECT_EQ(
        camera.tunables->get(Tunables::BooleanParameterName("@CameraDevice/AcquisitionFrameRateEnable"))->getValue(),
        !was);

    // Command: the button runs it and stays pressed until the camera reports it done.
    auto* button = tree.editorOf<ToolButtonEditor>(QStringLiteral("@CameraDevice/TriggerSoftware"));
    ASSERT_TRUE(button);
    QSignalSpy written(camera.tunables->get(QStringLiteral("@CameraDevice/TriggerSoftware")).data(),
                       &Tunables::IParameter::parameterChanged);
    button->click();
    EXPECT_EQ(written.count(), 1);
    // The view commits an editor again when it loses the focus (to a box
    // that reports a failure, say): that runs the command no second time.
    emit tree.view.itemDelegate()->commitData(button);
    EXPECT_EQ(written.count(), 1);
    EXPECT_TRUE(waitFor([&] { return !button->isChecked(); }));
}

// The resulting frame rate, greyed out, is the row a user reads to weigh the
// exposure against the frame rate: a write of the exposure time in its
// editor, or of the rate limit, shows the new rate without a refresh.
TEST(NodetreeWidget, TheResultingFrameRateFollowsTheExposureWithoutARefresh)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    const QString resulting = QStringLiteral("@CameraDevice/ResultingFrameRate");
    const auto shown = [&] { return tree.cell(resulting).data().toString(); };
    const auto rate = [&] { return camera.tunables->get(Tunables::FloatParameterName(resulting))->getValue(); };
    ASSERT_TRUE(tree.cell(resulting).isValid());
    ASSERT_TRUE(camera.tunables->get(Tunables::BooleanParameterName("@CameraDevice/AcquisitionFrameRateEnable"))
                    ->trySetValue(false));

    auto* exposure = tree.editorOf<FloatSliderEditor>(QStringLiteral("@CameraDevice/ExposureTime"));
    ASSERT_TRUE(exposure);
    auto* spin = exposure->findChild<QDoubleSpinBox*>();
    ASSERT_TRUE(spin);
    for (const double microseconds : {50000.0, 12500.0}) {
        SCOPED_TRACE(microseconds);
        spin->setValue(microseconds);
        emit spin->editingFinished();
        ASSERT_DOUBLE_EQ(rate(), 1.0e6 / microseconds);
        EXPECT_TRUE(waitFor([&] { return shown().toDouble() == 1.0e6 / microseconds; })) << shown().toStdString();
    }
    // The limit on: the rate it sets.
    ASSERT_TRUE(
        camera.tunables->get(Tunables::FloatParameterName("@CameraDevice/AcquisitionFrameRate"))->trySetValue(12.0));
    ASSERT_TRUE(camera.tunables->get(Tunables::BooleanParameterName("@CameraDevice/AcquisitionFrameRateEnable"))
                    ->trySetValue(true));
    EXPECT_TRUE(waitFor([&] { return shown().toDouble() == 12.0; })) << shown().toStdString();
}

// The list of an enumeration opens as wide as its longest entry, however
// narrow the value column: PixelFormat's entries that differ in the middle
// are all shown whole. Opened with a click, as a user does.
TEST(NodetreeWidget, AnEnumerationListOpensAsWideAsItsLongestEntry)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    tree.widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tree.widget));
    tree.view.setColumnWidth(0, 500);
    auto* format = tree.editorOf<EnumEditor>(QStringLiteral("@CameraDevice/PixelFormat"));
    ASSERT_TRUE(format);
    ASSERT_GT(format->count(), 1);
    ASSERT_TRUE(waitFor([&] { return format->isVisible() && format->width() < 200; })) << format->width();
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(format, Qt::LeftButton, {}, format->rect().center());
        QAbstractItemView* list = format->view();
        ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
        for (int i = 0; i < format->count(); ++i) {
            const QModelIndex entry = list->model()->index(i, 0);
            EXPECT_LE(list->sizeHintForIndex(entry).width(), list->viewport()->width())
                << format->itemText(i).toStdString() << " is cut in a list " << list->viewport()->width() << " wide";
        }
        QTest::keyClick(list, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !list->isVisible(); }));
    }
}

// A wheel over a value the user has not picked scrolls the tree and leaves
// the camera alone, whichever editor or part of one is under the pointer;
// the editor the user clicked into or tabbed to steps as before.
TEST(NodetreeWidget, TheWheelStepsOnlyTheEditorWithTheFocus)
{
    Widgetry::WheelGuard guard; // as the viewer has it
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    // Room to step down from.
    camera.tunables->get(Tunables::FloatParameterName("@CameraDevice/Gain"))->setValue(12.0);
    Tree tree(camera);
    tree.widget.resize(600, 320);
    QCoreApplication::processEvents();
    QScrollBar* bar = tree.view.verticalScrollBar();

    const struct
    {
        const char* feature;
        const char* part;
        // A float without an increment does not step: its spin box asks
        // for the step, and the editor leaves the value.
        bool steps;
    } cases[] = {
        {"@CameraDevice/PixelFormat", "QComboBox", true},                // enumeration
        {"@CameraDevice/TestImageSelector", "QComboBox", true},          // enumeration
        {"@CameraDevice/Gain", "QDoubleSpinBox", true},                  // float, linear slider
        {"@CameraDevice/Gain", "QSlider", true},                         //
        {"@CameraDevice/ExposureTime", "QDoubleSpinBox", true},          // float, logarithmic slider
        {"@CameraDevice/AutoTargetBrightness", "QDoubleSpinBox", false}, // plain float
    };
    // What the editor shows.
    const auto shown = [](QWidget* w) {
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return double(combo->currentIndex());
        if (auto* box = qobject_cast<QDoubleSpinBox*>(w))
            return box->value();
        return double(qobject_cast<QAbstractSlider*>(w)->value());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.feature) + " " + c.part);
        const QString name = QString::fromLatin1(c.feature);
        // The part of the row's editor, with the row in the middle of the viewport.
        const auto part = [&]() -> QWidget* {
            tree.view.scrollTo(tree.cell(name), QAbstractItemView::PositionAtCenter);
            QCoreApplication::processEvents();
            QWidget* editor = tree.view.indexWidget(tree.cell(name));
            if (!editor || editor->inherits(c.part))
                return editor;
            for (QWidget* child : editor->findChildren<QWidget*>())
                if (child->inherits(c.part))
                    return child;
            return nullptr;
        };
        // The steps a float's spin box asks its editor for.
        const auto stepsAsked = [](QWidget* w) {
            auto* box = qobject_cast<ZeltoQtDoubleSpinBox*>(w);
            return std::unique_ptr<QSignalSpy>(box ? new QSignalSpy(box, &ZeltoQtDoubleSpinBox::stepTriggered)
                                                   : nullptr);
        };

        // Writes to the feature, or to the alias its slider drives.
        int writes = 0;
        for (const QString& written : {name, name + QStringLiteral("/Alias")})
            if (auto parameter = camera.tunables->get(written); parameter && !parameter->isEmpty())
                QObject::connect(
                    parameter.data(), &Tunables::IParameter::parameterValueAboutToBeSet, &tree.widget,
                    [&writes] { ++writes; }, Qt::DirectConnection);

        QPointer<QWidget> w = part();
        ASSERT_TRUE(w);
        ASSERT_FALSE(w->hasFocus());
        double showing = shown(w);
        int top = bar->value();
        auto asked = stepsAsked(w);
        turnWheel(w, top < bar->maximum() ? -1 : 1);
        EXPECT_EQ(shown(w), showing);
        EXPECT_FALSE(w->hasFocus()) << "the wheel gives no focus";
        if (asked) {
            EXPECT_EQ(asked->count(), 0);
        }
        QCoreApplication::processEvents();
        EXPECT_NE(bar->value(), top) << "the tree scrolls";
        EXPECT_EQ(writes, 0);

        // Clicked into or tabbed to, the editor takes the wheel.
        w = part();
        ASSERT_TRUE(w);
        ASSERT_TRUE(waitFor([&] {
            if (!w->hasFocus()) {
                QApplication::setActiveWindow(&tree.widget);
                w->setFocus(Qt::TabFocusReason);
            }
            return w->hasFocus();
        }));
        showing = shown(w);
        top = bar->value();
        asked = stepsAsked(w);
        turnWheel(w, -1); // down: the next entry, a smaller number
        EXPECT_EQ(bar->value(), top) << "the tree stays";
        if (asked) {
            EXPECT_EQ(asked->count(), 1); // a spin box shows the camera's value once written
        } else {
            EXPECT_NE(shown(w), showing);
        }
        if (c.steps) {
            EXPECT_TRUE(waitFor([&] { return writes > 0; }));
        }
        tree.view.setFocus();
        QObject::disconnect(&tree.widget, nullptr, nullptr, nullptr);
    }
}

// Every row inside the viewport that takes a persistent editor has one, and
// no row outside it does, whether the view is scrolled, resized or filtered.
TEST(NodetreeWidget, EditorsFollowTheViewport)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    tree.widget.resize(500, 300);
    QCoreApplication::processEvents();
    NodetreeView& view = tree.view;

    struct Row
    {
        QString name;
        bool inViewport;
        bool takesEditor;
        bool hasEditor;
    };
    const auto rows = [&] {
        std::vector<Row> all;
        for (QModelIndex r = view.model()->index(0, 0); r.isValid(); r = view.indexBelow(r)) {
            const QModelIndex c = r.sibling(r.row(), 1);
            const QRect rect = view.visualRect(r);
            NodetreeItem* item = tree.extension()->getNodetreeItem(c);
            const bool takes =
                item && item->usePersistentEditor() && item->ShowMe(GenApi::Guru) && item->getAccessMode() > GenApi::NA;
            all.push_back({r.data(FullNameRole).toString(),
                           rect.bottom() >= 0 && rect.top() < view.viewport()->height(), takes,
                           view.indexWidget(c) != nullptr});
        }
        return all;
    };
    // Checks the rows and gives the names of those with an editor.
    const auto check = [&](const char* when) {
        QStringList withEditor;
        int inViewport = 0;
        const std::vector<Row> all = rows();
        for (const Row& row : all) {
            inViewport += row.inViewport;
            if (row.inViewport && row.takesEditor) {
                EXPECT_TRUE(row.hasEditor) << when << ": " << row.name.toStdString();
            }
            if (!row.inViewport) {
                EXPECT_FALSE(row.hasEditor) << when << ": " << row.name.toStdString();
            }
            if (row.hasEditor)
                withEditor.append(row.name);
        }
        EXPECT_LE(withEditor.size(), inViewport) << when;
        return withEditor;
    };

    ASSERT_GT(rows().size(), 30u);          // far more rows than the viewport holds
    const QStringList atTop = check("top"); // strings and categories only, maybe

    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    const QStringList inMiddle = check("middle");
    EXPECT_FALSE(inMiddle.isEmpty());
    for (const QString& name : inMiddle)
        EXPECT_FALSE(atTop.contains(name)) << name.toStdString();

    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    check("bottom");

    tree.widget.resize(500, 600); // more rows come into view
    QCoreApplication::processEvents();
    check("taller");

    bar->setValue(0);
    QCoreApplication::processEvents();
    const QStringList topAgain = check("top again"); // the taller viewport shows the first rows and more
    EXPECT_GT(topAgain.size(), atTop.size());
    EXPECT_EQ(topAgain.mid(0, atTop.size()), atTop);

    auto* search = tree.widget.findChild<QLineEdit*>();
    search->setText(QStringLiteral("gain"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(check("search").isEmpty());
    search->clear();
    QCoreApplication::processEvents();
    check("search cleared");

    view.collapseAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(check("collapsed").isEmpty());
}

TEST(NodetreeWidget, SearchExpandsCountsAndRestoresTheTree)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    // One feature of the searches only shows at a higher level.
    camera.tunables->get(QStringLiteral("@CameraDevice/BlackLevel"))
        ->getAdvancedParameterAccess()
        ->setProperty(QStringLiteral("Visibility"), QStringLiteral("Expert"));
    Tree tree(camera);
    tree.view.collapseAll();
    const QModelIndex root = tree.row(QStringLiteral("@CameraDevice*Root"));
    tree.view.expand(root);
    const QModelIndex image = tree.row(QStringLiteral("@CameraDevice/ImageFormatControl"));
    tree.view.expand(image);
    tree.view.setCurrentIndex(tree.row(QStringLiteral("@CameraDevice/Width")));
    tree.widget.setVisibility(GenApi::Beginner);

    QSignalSpy matches(&tree.widget, &NodetreeWidget::filterMatchesChanged);
    auto* search = tree.widget.findChild<SearchEdit*>();
    ASSERT_TRUE(search);
    search->setText(QStringLiteral("GAIN"));
    ASSERT_GE(matches.count(), 1);
    const auto counts = matches.last();
    EXPECT_GE(counts.at(0).toInt(), 1); // Gain (and its raw alias is invisible)
    const QModelIndex gain = tree.row(QStringLiteral("@CameraDevice/Gain"));
    ASSERT_TRUE(gain.isValid());
    EXPECT_TRUE(tree.view.isExpanded(gain.parent()));
    EXPECT_FALSE(tree.row(QStringLiteral("@CameraDevice/Width")).isValid()); // filtered out
    auto* highlighter = tree.view.getHightlighter();
    EXPECT_EQ(highlighter->getIndiceesToHighlight(QStringLiteral("Gain [dB]")).size(), 1);

    search->setText(QStringLiteral("level"));
    EXPECT_EQ(matches.last().at(1).toInt(), 1); // BlackLevel waits for Expert
    NodetreeItem* help = tree.extension()->getSearchHelpItem();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->getDisplayedName().contains("(1 of them visible at higher user level)"));
    EXPECT_EQ(help->getVisibility(), GenApi::Beginner);

    search->clear();
    EXPECT_EQ(matches.last().at(0).toInt(), 0);
    EXPECT_TRUE(tree.view.isExpanded(tree.row(QStringLiteral("@CameraDevice*Root"))));
    EXPECT_TRUE(tree.view.isExpanded(tree.row(QStringLiteral("@CameraDevice/ImageFormatControl"))));
    EXPECT_FALSE(tree.view.isExpanded(tree.row(QStringLiteral("@CameraDevice/AnalogControl"))));
    EXPECT_EQ(tree.view.currentIndex().data(FullNameRole).toString(), "@CameraDevice/Width");
}

// '*' on the camera's row after a category was opened by hand: the open
// category's editors made Qt lay the tree out while the rows below the first
// category were still being made, and every later category stayed folded on
// screen while the view said it was expanded.
TEST(NodetreeWidget, StarShowsEveryCategoryBelowTheCurrentRowExpanded)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera, false);
    QTreeView& view = tree.view;
    const QAbstractItemModel* m = view.model();
    // Found as a user finds them: looking up a feature by name would make
    // every row of the tree first.
    auto child = [m](const QModelIndex& parent, const QString& name) {
        for (int i = 0; i < m->rowCount(parent); ++i) {
            const QModelIndex index = m->index(i, 0, parent);
            if (index.data(FullNameRole).toString() == name)
                return index;
        }
        return QModelIndex();
    };
    const QModelIndex root = child({}, QStringLiteral("@CameraDevice*Root"));
    ASSERT_TRUE(root.isValid());
    view.setFocus();
    view.setCurrentIndex(root);
    QTest::keyClick(&view, Qt::Key_Right);
    const QModelIndex analog = child(root, QStringLiteral("@CameraDevice/AnalogControl"));
    ASSERT_TRUE(analog.isValid());
    ASSERT_GE(m->rowCount(root), 3) << "categories before and after the opened one";
    view.setCurrentIndex(analog);
    QTest::keyClick(&view, Qt::Key_Right);
    QCoreApplication::processEvents(); // its value cells get their editors
    view.setCurrentIndex(root);
    QTest::keyClick(&view, Qt::Key_Asterisk);
    QCoreApplication::processEvents();

    // Expanded as the view says and as it draws: an expanded category's first
    // row is laid out right below it.
    int categories = 0;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int i = 0; i < m->rowCount(parent); ++i) {
            const QModelIndex index = m->index(i, 0, parent);
            if (!m->hasChildren(index))
                continue;
            ++categories;
            const std::string name = index.data(FullNameRole).toString().toStdString();
            EXPECT_TRUE(view.isExpanded(index)) << name;
            view.scrollTo(index, QAbstractItemView::PositionAtTop);
            const QModelIndex below = view.indexBelow(index);
            EXPECT_TRUE(below.isValid() && below.parent() == index) << name << " is drawn folded";
            walk(index);
        }
    };
    walk(root);
    EXPECT_GE(categories, 3);
}

// The search filter reads a row's name, category flag and levels from the
// row itself: they must be what the row answers for the matching roles, for
// every kind of row (favourites, hints, the search help, categories,
// features).
TEST(NodetreeWidget, TheFilterJudgesEveryRowByWhatItsRolesSay)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    const QAbstractItemModel* m = tree.view.model();
    int rows = 0;
    std::function<void(const QModelIndex&)> check = [&](const QModelIndex& parent) {
        for (int i = 0; i < m->rowCount(parent); ++i) {
            const QModelIndex index = m->index(i, 0, parent);
            NodetreeItem* item = tree.extension()->getNodetreeItem(index);
            ASSERT_TRUE(item);
            const NodetreeItem::FilterFacts facts = item->filterFacts();
            const std::string name = index.data(FullNameRole).toString().toStdString();
            EXPECT_EQ(facts.name, index.data(NameRole).toString()) << name;
            EXPECT_EQ(facts.category, index.data(IsCategoryRole).toBool()) << name;
            EXPECT_EQ(facts.level, index.data(VisibilityRole).toInt()) << name;
            EXPECT_EQ(facts.shownAtGuru, index.data(ShownAtGuruRole).toBool()) << name;
            ++rows;
            check(index);
        }
    };
    check({});
    EXPECT_GT(rows, 20);
    auto* search = tree.widget.findChild<SearchEdit*>();
    ASSERT_TRUE(search);
    search->setText(QStringLiteral("level"));
    ASSERT_TRUE(tree.extension()->getSearchHelpItem());
    rows = 0;
    check({});
    EXPECT_GT(rows, 2);
}

// Two viewers on one settings file, each with the favourites it read at its
// start, quit one after the other: what each added or removed is kept, and
// one that only folded its favourites leaves the other's list as it is.
TEST(NodetreeWidget, FavouritesOfTwoViewersQuittingOneAfterTheOtherAreBothKept)
{
    using Item = FavoritesData::FavoritesDataItem;
    const auto item = [](const char* name) {
        return Item{QLatin1String(name), QLatin1String(name), QStringLiteral("@CameraDevice")};
    };
    const auto add = [&](const char* name) { return [&, name](FavoritesData& data) { data.appendNode(item(name)); }; };
    const struct
    {
        const char* name;
        std::function<void(FavoritesData&)> first, second;
        QStringList kept;
    } cases[] = {
        {"both add", add("Width"), add("Height"), {"Gain", "Exposure", "Width", "Height"}},
        {"one adds, the other folds the favourites",
         add("Width"),
         [](FavoritesData& data) { data.setExpanded(!data.getExpanded()); },
         {"Gain", "Exposure", "Width"}},
        {"one removes, the other adds",
         [](FavoritesData& data) { data.removeNode(0); },
         add("Height"),
         {"Exposure", "Height"}},
    };
    const QString group = QStringLiteral("FavTwoViewers");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings().remove(group);
        {
            FavoritesData start;
            start.setSettingsPath(group);
            start.appendNode(item("Gain"));
            start.appendNode(item("Exposure"));
            ASSERT_TRUE(start.SaveFavoritesIfChanged());
        }
        FavoritesData first, second;
        first.InitOnce(group);
        second.InitOnce(group);
        c.first(first);
        c.second(second);
        EXPECT_TRUE(first.SaveFavoritesIfChanged());
        EXPECT_TRUE(second.SaveFavoritesIfChanged());
        FavoritesData next;
        next.InitOnce(group);
        QStringList kept;
        for (int i = 0; i < next.countNodes(); ++i)
            kept << next.nodeAt(i)->name;
        EXPECT_EQ(kept.join(QStringLiteral(", ")).toStdString(), c.kept.join(QStringLiteral(", ")).toStdString());
    }
    QSettings().remove(group);
}

namespace {
std::atomic<int> g_favouriteWarnings{0};
std::atomic<int> g_addedNotKept{0};
QtMessageHandler g_previousFavouriteHandler = nullptr;

void countFavouriteWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("favourites")))
        ++g_favouriteWarnings;
    else if (type == QtWarningMsg && message.startsWith(QLatin1String("@{Favorites};"))
             && message.endsWith(QLatin1String("(1000 features, the most it can hold): Added.")))
        ++g_addedNotKept;
    else if (g_previousFavouriteHandler)
        g_previousFavouriteHandler(type, context, message);
}

// Runs the work on a thread of its own: true when it ended within a bound
// that only ends a hang. A hung work is left running, on its own objects.
bool endsInTime(std::function<void()> work)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread thread([work, done] {
        work();
        done->set_value();
    });
    if (ended.wait_for(std::chrono::seconds(90)) != std::future_status::ready) {
        thread.detach();
        return false;
    }
    thread.join();
    return true;
}
} // namespace

// A favourites group whose count the file does not back, or that holds far
// more entries than a user collects, is read up to the bound with one
// warning and saved in a time that grows with the entries the file holds;
// the save leaves exactly the written entries, also after another viewer
// wrote the long list anew (which, full, keeps no room for the favourite
// added here: that is said).
TEST(NodetreeWidget, DamagedOrLongFavouriteListsLoadAndSaveInBoundedTime)
{
    const QString group = QStringLiteral("FavDamaged");
    const auto entry = [](int i) { return QStringLiteral("F%1*F%1*@CameraDevice").arg(i); };
    const struct
    {
        const char* name;
        qint64 storedCount;
        int entries;
        int loaded;
        int warnings;
        bool addedKept;
    } cases[] = {
        {"a count the file does not back", 2147483647, 3, 3, 0, true},
        {"one entry beyond the bound", FavoritesData::MaxStoredFavorites + 1, FavoritesData::MaxStoredFavorites + 1,
         FavoritesData::MaxStoredFavorites, 1, false},
        {"100,000 entries", 100000, 100000, FavoritesData::MaxStoredFavorites, 1, false},
    };
    g_previousFavouriteHandler = qInstallMessageHandler(countFavouriteWarnings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto writeList = [&](int first) {
            QSettings settings;
            settings.remove(group);
            settings.beginGroup(group);
            for (int i = 0; i < c.entries; ++i)
                settings.setValue(QString::number(i), entry(first + i));
            settings.setValue(QStringLiteral("NumberOfEntries"), c.storedCount);
        };
        writeList(0);
        g_favouriteWarnings = 0;
        auto loaded = std::make_shared<int>(-1);
        auto store = std::make_shared<FavoritesData>();
        ASSERT_TRUE(endsInTime([store, group, loaded] {
            store->InitOnce(group);
            *loaded = store->countNodes();
        })) << "loading hung";
        EXPECT_EQ(*loaded, c.loaded);
        EXPECT_EQ(g_favouriteWarnings.load(), c.warnings);

        // Another viewer writes the list anew; this one removes its first
        // favourite and adds one, then quits.
        writeList(1);
        store->removeNode(0);
        store->appendNode({QStringLiteral("Added"), QStringLiteral("Added"), QStringLiteral("@CameraDevice")});
        g_addedNotKept = 0;
        ASSERT_TRUE(endsInTime([store] { store->SaveFavoritesIfChanged(); })) << "saving hung";
        QSettings settings;
        settings.beginGroup(group);
        const int count = settings.value(QStringLiteral("NumberOfEntries")).toInt();
        EXPECT_GE(count, 1);
        EXPECT_LE(count, FavoritesData::MaxStoredFavorites);
        EXPECT_EQ(settings.value(QString::number(count - 1)).toString() == "Added*Added*@CameraDevice", c.addedKept);
        EXPECT_EQ(g_addedNotKept.load(), c.addedKept ? 0 : 1);
        int numbered = 0;
        for (const QString& key : settings.childKeys()) {
            bool number = false;
            key.toLongLong(&number);
            numbered += number ? 1 : 0;
        }
        EXPECT_EQ(numbered, count) << "stale entries are left";
        EXPECT_EQ(g_favouriteWarnings.load(), c.warnings) << "saving warns again";
    }
    qInstallMessageHandler(g_previousFavouriteHandler);
    QSettings().remove(group);
}

TEST(NodetreeWidget, FavouritesRoundTripThroughTheSettingsAndTheTree)
{
    FavoritesData store;
    FavoritesData::FavoritesDataItem gain{QStringLiteral("Gain"), QStringLiteral("Gain"),
                                          QStringLiteral("@CameraDevice")};
    FavoritesData::FavoritesDataItem width{QStringLiteral("Width"), QString(), QStringLiteral("@CameraDevice")};
    FavoritesData::FavoritesDataItem lost{QStringLiteral("Lens"), QStringLiteral("Lens"), QStringLiteral("@Nowhere")};
    EXPECT_TRUE(store.appendNode(gain));
    EXPECT_TRUE(store.appendNode(width));
    EXPECT_TRUE(store.insertNode(-1, lost)); // before the last
    EXPECT_FALSE(store.insertNode(-4, lost));
    EXPECT_FALSE(store.appendNode({QStringLiteral("Gain"), QStringLiteral("Other"), QStringLiteral("@CameraDevice")}));
    EXPECT_EQ(store.nodeAt(1)->name, "Lens");
    EXPECT_TRUE(store.moveNode(0, 2)); // [Lens, Gain, Width]
    EXPECT_EQ(store.nodeAt(0)->name, "Lens");
    EXPECT_TRUE(store.moveNode(0, 9)); // beyond the end: last, not lost
    EXPECT_EQ(store.nodeAt(2)->name, "Lens");
    QSignalSpy updated(&store, &FavoritesData::dataUpdated);
    store.setDeferDataUpdatedSignals(true);
    store.removeNode(2);
    store.appendNode(lost);
    store.setViewAllFavorites(false);
    store.setDeferDataUpdatedSignals(false);
    EXPECT_EQ(updated.count(), 1);

    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("FavTest"));
        for (int i = 0; i < 5; ++i)
            settings.setValue(QString::number(i), QStringLiteral("Old*Old*@CameraDevice"));
        settings.setValue(QStringLiteral("NumberOfEntries"), 5);
    }
    ASSERT_TRUE(store.SaveFavorites(QStringLiteral("FavTest")));
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("FavTest"));
        EXPECT_EQ(settings.value("0").toString(), "Gain*Gain*@CameraDevice");
        EXPECT_EQ(settings.value("1").toString(), "Width*Width*@CameraDevice"); // an empty display name survives
        EXPECT_EQ(settings.value("NumberOfEntries").toInt(), 3);
        EXPECT_FALSE(settings.contains("3"));
        EXPECT_FALSE(settings.contains("4"));
        EXPECT_EQ(settings.value("Version").toInt(), 3);
        settings.setValue("1", "Width*@CameraDevice"); // malformed: skipped on load
    }
    FavoritesData loaded;
    ASSERT_TRUE(loaded.LoadFavorites(QStringLiteral("FavTest")));
    ASSERT_EQ(loaded.countNodes(), 2);
    EXPECT_EQ(loaded.nodeAt(1)->nodeMap, "@Nowhere");
    EXPECT_FALSE(loaded.getViewAllFavorites());

    // The shared store in a tree: a present favourite becomes a parameter row,
    // an absent one a placeholder counted in the root's tool tip.
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera); // the first view loads the shared store from the settings
    FavoritesData& shared = NodetreeModel::m_favorites;
    while (shared.countNodes() > 0)
        shared.removeNode(0);
    tree.widget.setViewAllFavorites(true);
    shared.appendNode(gain);
    shared.appendNode(lost);
    auto* extension = tree.extension();
    const QModelIndex favourites = extension->GetFavoritesRootIndex();
    ASSERT_TRUE(favourites.isValid());
    ASSERT_EQ(tree.view.model()->rowCount(favourites), 2);
    const QModelIndex first = tree.view.model()->index(0, 0, favourites);
    EXPECT_TRUE(qobject_cast<NodetreeINodeItem*>(extension->getNodetreeItem(first)));
    EXPECT_EQ(favourites.data(Qt::ToolTipRole).toString(), "2 Favorites (1 is unavailable for the current camera)");
    EXPECT_FALSE(extension->CanMoveFavorite(first, true));
    EXPECT_TRUE(extension->CanMoveFavorite(first, false));
    EXPECT_FALSE(extension->CanAddAsFavorite(first));
    const QModelIndex width2 = tree.row(QStringLiteral("@CameraDevice/Width"));
    EXPECT_TRUE(extension->CanAddAsFavorite(width2));
    tree.view.setCurrentIndex(width2);
    tree.widget.AddToFavourites_triggered();
    EXPECT_EQ(shared.countNodes(), 3);
    EXPECT_EQ(shared.nodeAt(2)->name, "Width");
    ASSERT_EQ(tree.view.model()->rowCount(extension->GetFavoritesRootIndex()), 3);
    // Drag data that names no item of the model is ignored.
    QMimeData forged;
    QByteArray payload;
    QDataStream(&payload, QIODevice::WriteOnly) << qint64(0x1234);
    forged.setData(QStringLiteral("application/x-fti"), payload);
    EXPECT_TRUE(tree.view.model()->dropMimeData(&forged, Qt::MoveAction, -1, 0, QModelIndex()));
    EXPECT_EQ(shared.countNodes(), 3);
    while (shared.countNodes() > 0)
        shared.removeNode(0);
}

// Closing a tree writes the favourites back only when they changed: an
// unchanged set leaves the settings as they are.
TEST(NodetreeWidget, FavouritesAreWrittenBackOnlyWhenTheyChanged)
{
    const QString group = QStringLiteral("FavWrittenWhenChanged");
    const auto storedVersion = [&] {
        QSettings settings;
        return settings.value(group + QStringLiteral("/Version")).toInt();
    };
    {
        QSettings settings;
        settings.beginGroup(group);
        settings.setValue(QStringLiteral("Version"), 1); // the store writes 3
        settings.setValue(QStringLiteral("NumberOfEntries"), 1);
        settings.setValue(QStringLiteral("0"), QStringLiteral("Gain*Gain*@CameraDevice"));
        settings.setValue(QStringLiteral("Expanded"), 1);
    }
    FavoritesData store;
    store.InitOnce(group);
    ASSERT_EQ(store.countNodes(), 1);
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.setExpanded(true);                                                                              // as loaded
    EXPECT_FALSE(store.appendNode({QStringLiteral("Gain"), QString(), QStringLiteral("@CameraDevice")})); // present
    EXPECT_FALSE(store.SaveFavoritesIfChanged());
    EXPECT_EQ(storedVersion(), 1);
    EXPECT_TRUE(store.appendNode({QStringLiteral("Width"), QString(), QStringLiteral("@CameraDevice")}));
    EXPECT_TRUE(store.SaveFavoritesIfChanged());
    EXPECT_EQ(storedVersion(), 3);
    EXPECT_FALSE(store.SaveFavoritesIfChanged());

    // The shared store of the trees: a tree closed without a change writes
    // nothing, one closed after a change writes the change.
    FavoritesData& shared = NodetreeModel::m_favorites;
    {
        NodetreeView view;
        shared.SaveFavoritesIfChanged();
        QSettings().setValue(shared.getSettingsPath() + QStringLiteral("/Version"), 1);
    }
    EXPECT_EQ(QSettings().value(shared.getSettingsPath() + QStringLiteral("/Version")).toInt(), 1);
    const bool viewAll = shared.getViewAllFavorites();
    {
        NodetreeView view;
        shared.setViewAllFavorites(!viewAll);
    }
    EXPECT_EQ(QSettings().value(shared.getSettingsPath() + QStringLiteral("/Version")).toInt(), 3);
    EXPECT_EQ(QSettings().value(shared.getSettingsPath() + QStringLiteral("/ViewAll")).toBool(), !viewAll);
    shared.setViewAllFavorites(viewAll);
    shared.SaveFavoritesIfChanged();
}

namespace {
// A device description with a chosen transport-layer type.
class FakeInfo : public Plugin::DeviceRoster::IBaseInfo
{
public:
    explicit FakeInfo(const QString& layerType) : tl(layerType) {}
    QString getFriendlyName() const override { return QStringLiteral("fake"); }
    QString getFullName() const override { return QStringLiteral("fake"); }
    QString getVendorName() const override { return QString(); }
    QString getTLType() const override { return tl; }
    int getType() const override { return 0; }
    QString errorString() const override { return QString(); }
    void clearError() override {}
    QString tl;
};
} // namespace

TEST(NodeMapFilter, FilesAreChosenByDeviceAndNodeMapAndTheShareFolderWins)
{
    const QString share = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zelto/viewer/");
    struct Case
    {
        const char* tl;
        const char* nodeMap;
        const char* expected;
    };
    const Case cases[] = {
        {"GEV", "@StreamGrabber0", ":/widgetry/Resources/GEV_StreamGrabber_Filter.xml"},
        {"GEV", "@CameraDevice", ":/widgetry/Resources/Default_Filter.xml"},
        {"U3V", "@CameraDevice", ":/widgetry/Resources/U3V_CameraDevice_Filter.xml"},
        {"Mirrox", "@ImageFormatConverter", ":/widgetry/Resources/ImageFormatConverter_Filter.xml"},
    };
    for (const Case& c : cases) {
        QString found;
        for (const QString& path :
             NodeMapFilter::candidatePaths(QString::fromLatin1(c.tl), QString::fromLatin1(c.nodeMap)))
            if (QFile::exists(path)) {
                found = path;
                break;
            }
        EXPECT_EQ(found, QString::fromLatin1(c.expected)) << c.tl << " " << c.nodeMap;
    }
    const QStringList digits = NodeMapFilter::candidatePaths(QStringLiteral("GEV"), QStringLiteral("@7"));
    EXPECT_TRUE(digits.at(0).endsWith("/GEV_Filter.xml"));
    EXPECT_TRUE(digits.at(2).endsWith("/Default_Filter.xml"));

    // A default file in the share folder hides a feature; a broken entry
    // fails alone and the entries after it still apply.
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    ASSERT_TRUE(QDir().mkpath(share));
    QFile file(share + QStringLiteral("Default_Filter.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Filter><Feature><Name>Gamma</Name><Visibility>guru</Visibility></Feature>"
               "<Feature><Name>NoSuchFeature</Name><Visibility>Expert</Visibility></Feature>"
               "<Feature><Name>BlackLevel</Name><Visibility>Invisible</Visibility><AccessMode>RO</AccessMode></Feature>"
               "</Filter>");
    file.close();
    const auto device = QSharedPointer<Plugin::DeviceRoster::IBaseInfo>(new FakeInfo(QStringLiteral("Mirrox")));
    EXPECT_TRUE(NodeMapFilter::applyFilter(camera.tunables, device, QStringLiteral("@CameraDevice")));
    QFile::remove(file.fileName());
    auto blackLevel = camera.tunables->get(QStringLiteral("@CameraDevice/BlackLevel"));
    EXPECT_EQ(blackLevel->getVisibility(), GenApi::Invisible);
    EXPECT_FALSE(blackLevel->isWriteable());
    EXPECT_EQ(camera.tunables->get(QStringLiteral("@CameraDevice/Gamma"))->getVisibility(), GenApi::Beginner);

    NodetreeWidget widget(QStringLiteral("camera"), device, nullptr, GenApi::Guru, false);
    widget.addTunables(camera.tunables, QStringLiteral("Camera"), QStringLiteral("@CameraDevice"), false);
    widget.nodetreeView()->expandAll();
    EXPECT_TRUE(widget.getFeatureExtension()->findItemByFullName("@CameraDevice/Gamma", nullptr, 0).isValid());
    EXPECT_FALSE(widget.getFeatureExtension()->findItemByFullName("@CameraDevice/BlackLevel", nullptr, 0).isValid());
}

TEST(NodetreeWidget, SavedColumnWidthsAndClipboardText)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    tree.view.header()->resizeSection(0, 321);
    const QByteArray state = tree.widget.saveState(7);
    tree.view.header()->resizeSection(0, 100);
    EXPECT_FALSE(tree.widget.restoreState(state, 8));
    EXPECT_EQ(tree.view.header()->sectionSize(0), 100);
    EXPECT_FALSE(tree.widget.restoreState(state.left(10), 7)); // short: nothing changes
    EXPECT_EQ(tree.view.header()->sectionSize(0), 100);
    EXPECT_TRUE(tree.widget.restoreState(state, 7));
    EXPECT_EQ(tree.view.header()->sectionSize(0), 321);

    tree.widget.copyToClipboard();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QString rootLine = QStringLiteral("Camera").leftJustified(40) + QLatin1Char('\t');
    EXPECT_TRUE(lines.contains(rootLine)) << QApplication::clipboard()->text().toStdString();
    const QString gain = QStringLiteral("    ") + QStringLiteral("Gain [dB]").leftJustified(36) + QLatin1Char('\t');
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(gain); }));
}

namespace {
// The lines logged while it lives, as the logging core receives them.
struct LoggedLines
{
    LoggedLines()
    {
        lines().clear();
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
    }
    ~LoggedLines() { qInstallMessageHandler(previous); }
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }
    QtMessageHandler previous;
};
} // namespace

// A value out of range typed into an integer and into a float with real
// keys: the same tip at the cell, a line for the message log under the
// feature's name, and the value kept shown at once.
TEST(NodetreeWidget, ARefusedValueIsSaidAtItsCellAndInTheLogAndTheKeptValueShows)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    tree.widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tree.widget));
    struct Case
    {
        const char* feature;
        const char* typed;
        const char* said;
    };
    for (const Case& c : {Case{"Width", "100000", "100000 is out of range: allowed are "},
                          Case{"ExposureTime", "99999999", "99999999.0 is out of range: allowed are "},
                          Case{"Gain", "99", "99.0 is out of range: allowed are "}}) {
        const QString name = QStringLiteral("@CameraDevice/") + c.feature;
        const QString kept = valueOf(camera, name);
        const QModelIndex cell = tree.cell(name);
        ASSERT_TRUE(cell.isValid()) << c.feature;
        tree.view.scrollTo(cell);
        QCoreApplication::processEvents();
        QToolTip::hideText();
        LoggedLines logged;
        // Into the cell's editor as a user does: a click (into the number
        // box of an editor that stays open), the keys, Return.
        auto* box = tree.view.indexWidget(cell) ? tree.view.indexWidget(cell)->findChild<QAbstractSpinBox*>() : nullptr;
        if (box)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        else
            QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree.view.visualRect(cell).center());
        QWidget* editor = nullptr;
        ASSERT_TRUE(waitFor([&] {
            editor = QApplication::focusWidget();
            return editor && tree.view.viewport()->isAncestorOf(editor);
        })) << c.feature;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        // The tip, at the cell.
        EXPECT_TRUE(waitFor([] { return QToolTip::isVisible(); }, 10000)) << c.feature;
        EXPECT_TRUE(QToolTip::text().startsWith(QLatin1String(c.said))) << QToolTip::text().toStdString();
        EXPECT_TRUE(QToolTip::text().endsWith(QLatin1String("The value was not changed.")));
        // The message log's line, under the feature's name.
        EXPECT_EQ(
            logged.lines().filter(QStringLiteral("@{%1};%2").arg(QLatin1String(c.feature), QToolTip::text())).size(), 1)
            << c.feature << ": " << logged.lines().join('\n').toStdString();
        // The kept value, shown at once: in the editor still open, or in the cell.
        EXPECT_EQ(valueOf(camera, name), kept);
        QWidget* open = tree.view.indexWidget(cell);
        QString shown;
        if (auto* line = qobject_cast<QLineEdit*>(open))
            shown = line->text();
        else if (box)
            shown = box->text();
        else
            shown = cell.data().toString();
        EXPECT_EQ(QLocale().toDouble(shown.trimmed()), QLocale().toDouble(kept))
            << c.feature << ": shows " << shown.toStdString() << ", kept " << kept.toStdString();
        const QString folder = QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOT_DIR"));
        if (!folder.isEmpty())
            tree.widget.grab().save(folder + QStringLiteral("/nodetree_refused_%1.png").arg(QLatin1String(c.feature)));
        QToolTip::hideText();
        QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree.view.visualRect(tree.row(name)).center());
    }
}

// A value greyed while the camera streams (its node locked by TLParamsLocked,
// which the camera holds while it streams) says so in the tool tip shown
// over its row; a value that is not locked does not, nor the same value once
// the camera stopped.
TEST(NodetreeWidget, AValueLockedWhileTheCameraStreamsSaysWhyInItsToolTip)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    const QString hint = QStringLiteral("Locked while the camera streams; stop grabbing to change it.");
    const QString width = QStringLiteral("@CameraDevice/Width");
    const QString exposure = QStringLiteral("@CameraDevice/ExposureTime");
    // The tip a resting pointer brings up over the row's name.
    const auto tipOver = [&](const QString& name) {
        const QModelIndex row = tree.row(name);
        tree.view.scrollTo(row);
        QCoreApplication::processEvents();
        QToolTip::hideText();
        const QPoint at = tree.view.visualRect(row).center();
        QHelpEvent event(QEvent::ToolTip, at, tree.view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.view.viewport(), &event);
        return waitFor([] { return QToolTip::isVisible(); }) ? QToolTip::text() : QString();
    };
    EXPECT_FALSE(tipOver(width).contains(hint));

    camera.pool.startGrabbing(camera.info);
    QString locked;
    EXPECT_TRUE(waitFor([&] { return (locked = tipOver(width)).contains(hint); })) << locked.toStdString();
    EXPECT_FALSE(camera.tunables->get(width)->isWriteable());
    EXPECT_TRUE(locked.contains(QLatin1String("(Width)"))) << locked.toStdString(); // the tip of the feature itself
    EXPECT_FALSE(tipOver(exposure).contains(hint));
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOT_DIR"));
    if (!folder.isEmpty())
        tree.widget.grab().save(folder + QStringLiteral("/nodetree_locked_while_streaming.png"));

    camera.pool.stopGrabbing(camera.info);
    ASSERT_TRUE(waitFor([&] { return camera.tunables->get(width)->isWriteable(); }));
    EXPECT_FALSE(tipOver(width).contains(hint));
    QToolTip::hideText();
}

// Favourites whose names are not ASCII, read and saved again as each start
// and quit of the viewer does: the settings file stays as it was, byte for
// byte, however often; and an unavailable one of them is found in the tree,
// so that it can be removed there.
TEST(NodetreeWidget, FavouritesOfAnyNameLeaveTheSettingsFileAsItWasAfterEachLoadAndSave)
{
    const QString group = QStringLiteral("FavAnyName");
    const struct
    {
        const char* name;
        const char* displayName;
    } cases[] = {
        {"Gain", "Gain"},
        {"Verst\xc3\xa4rkung", "Verst\xc3\xa4rkung"},                  // Latin-1
        {"\xe5\xa2\x9e\xe7\x9b\x8a", "\xe5\xa2\x9e\xe7\x9b\x8a [dB]"}, // beyond Latin-1
        {"Gain", "Gain \xc2\xb5s \xe2\x9c\x93"},                       // the display name alone
    };
    const auto fileBytes = [] {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayName);
        QSettings().remove(group);
        const FavoritesData::FavoritesDataItem item{QString::fromUtf8(c.name), QString::fromUtf8(c.displayName),
                                                    QStringLiteral("@CameraDevice")};
        {
            FavoritesData first;
            first.setSettingsPath(group);
            ASSERT_TRUE(first.appendNode(item));
            ASSERT_TRUE(first.SaveFavoritesIfChanged());
        }
        const QByteArray written = fileBytes();
        ASSERT_FALSE(written.isEmpty());
        for (int start = 1; start <= 6; ++start) {
            FavoritesData store;
            store.InitOnce(group);
            ASSERT_EQ(store.countNodes(), 1);
            EXPECT_EQ(store.nodeAt(0)->name, item.name) << "start " << start;
            EXPECT_EQ(store.nodeAt(0)->displayName, item.displayName) << "start " << start;
            ASSERT_TRUE(store.SaveFavorites(group));
            ASSERT_EQ(fileBytes(), written) << "after start " << start;
        }
    }
    QSettings().remove(group);

    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Tree tree(camera);
    FavoritesData& shared = NodetreeModel::m_favorites;
    while (shared.countNodes() > 0)
        shared.removeNode(0);
    tree.widget.setViewAllFavorites(true);
    ASSERT_TRUE(shared.appendNode(
        {QString::fromUtf8(cases[1].name), QString::fromUtf8(cases[1].displayName), QStringLiteral("@Nowhere")}));
    const QModelIndex favourites = tree.extension()->GetFavoritesRootIndex();
    ASSERT_EQ(tree.view.model()->rowCount(favourites), 1);
    EXPECT_TRUE(tree.extension()->RemoveFavorite(tree.view.model()->index(0, 0, favourites)));
    EXPECT_EQ(shared.countNodes(), 0);
}

// A favourite more than the list holds is refused when it is added, through
// the menu and by a drop, with the reason at the row and in the message log;
// two viewers that each add one to a list with room for one save no more
// than the list holds, and say which was not kept. The next start reads all
// that was saved, without a word.
TEST(NodetreeWidget, AFavouriteBeyondTheBoundIsRefusedWhenAddedAndTheNextStartReadsAllThatWasSaved)
{
    using Item = FavoritesData::FavoritesDataItem;
    const auto item = [](const QString& name, const char* nodeMap = "@Nowhere") {
        return Item{name, name, QLatin1String(nodeMap)};
    };
    const int bound = FavoritesData::MaxStoredFavorites;
    const QString said = QStringLiteral("@{Favorites};") + FavoritesData::fullMessage();
    EXPECT_EQ(FavoritesData::fullMessage(),
              "The favorites hold 1000 features, the most they can. Remove a favorite to add another.");
    {
        EmulatedCamera camera;
        ASSERT_TRUE(camera.isOpen());
        Tree tree(camera);
        tree.widget.activateWindow();
        FavoritesData& shared = NodetreeModel::m_favorites;
        while (shared.countNodes() > 0)
            shared.removeNode(0);
        tree.widget.setViewAllFavorites(true);
        shared.setDeferDataUpdatedSignals(true);
        for (int i = 0; i < bound; ++i)
            ASSERT_TRUE(shared.appendNode(item(QStringLiteral("F%1").arg(i))));
        shared.setDeferDataUpdatedSignals(false);
        EXPECT_TRUE(shared.isFull());
        const QModelIndex width = tree.row(QStringLiteral("@CameraDevice/Width"));
        ASSERT_TRUE(width.isValid());
        tree.view.scrollTo(width);
        tree.view.setCurrentIndex(width);
        const struct
        {
            const char* way;
            std::function<void()> add;
        } ways[] = {
            {"the menu", [&] { tree.widget.AddToFavourites_triggered(); }},
            {"a drop",
             [&] {
                 std::unique_ptr<QMimeData> dragged(tree.view.model()->mimeData({width}));
                 ASSERT_TRUE(dragged);
                 tree.view.model()->dropMimeData(dragged.get(), Qt::MoveAction, -1, 0, QModelIndex());
             }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.way);
            QToolTip::hideText();
            LoggedLines logged;
            way.add();
            EXPECT_EQ(shared.countNodes(), bound);
            EXPECT_EQ(shared.nodeAt(bound - 1)->name, QStringLiteral("F%1").arg(bound - 1));
            EXPECT_TRUE(waitFor([] { return QToolTip::isVisible(); }));
            EXPECT_EQ(QToolTip::text(), FavoritesData::fullMessage());
            EXPECT_EQ(logged.lines().filter(said).size(), 1) << logged.lines().join('\n').toStdString();
        }
        QToolTip::hideText();
        // With one removed there is room again.
        shared.removeNode(0);
        tree.view.setCurrentIndex(tree.row(QStringLiteral("@CameraDevice/Width")));
        tree.widget.AddToFavourites_triggered();
        EXPECT_EQ(shared.countNodes(), bound);
        EXPECT_EQ(shared.nodeAt(bound - 1)->name, "Width");
        while (shared.countNodes() > 0)
            shared.removeNode(0);
    }

    // Two viewers on one settings file whose list has room for one more.
    const QString group = QStringLiteral("FavFull");
    QSettings().remove(group);
    {
        FavoritesData start;
        start.setSettingsPath(group);
        for (int i = 0; i < bound - 1; ++i)
            ASSERT_TRUE(start.appendNode(item(QStringLiteral("F%1").arg(i), "@CameraDevice")));
        ASSERT_TRUE(start.SaveFavoritesIfChanged());
    }
    FavoritesData first, second;
    first.InitOnce(group);
    second.InitOnce(group);
    ASSERT_TRUE(first.appendNode(item(QStringLiteral("Width"), "@CameraDevice")));
    ASSERT_TRUE(second.appendNode(item(QStringLiteral("Height"), "@CameraDevice")));
    EXPECT_FALSE(second.appendNode(item(QStringLiteral("Gain"), "@CameraDevice")));
    LoggedLines logged;
    EXPECT_TRUE(first.SaveFavoritesIfChanged());
    EXPECT_TRUE(second.SaveFavoritesIfChanged());
    const QStringList notKept = logged.lines().filter(QStringLiteral("@{Favorites};"));
    ASSERT_EQ(notKept.size(), 1) << logged.lines().join('\n').toStdString();
    EXPECT_EQ(notKept.first(),
              "@{Favorites};Favorites added here could not be kept, as another viewer saved a full "
              "list (1000 features, the most it can hold): Height.");
    FavoritesData next;
    next.InitOnce(group);
    ASSERT_EQ(next.countNodes(), bound);
    EXPECT_EQ(next.nodeAt(bound - 1)->name, "Width");
    EXPECT_EQ(logged.lines().filter(QStringLiteral("features")).size(), 1)
        << "the next start warns: " << logged.lines().join('\n').toStdString();
    EXPECT_EQ(QSettings().value(group + QStringLiteral("/NumberOfEntries")).toInt(), bound);
    QSettings().remove(group);
}
