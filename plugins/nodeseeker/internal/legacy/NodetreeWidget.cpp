/*
 * Builds the explorer panel and keeps its category tree and feature table in step. Choosing a
 * category fills the table with the features the tree holds below it, while search text, use case
 * and user level go to the proxies of both views. In filtered mode the tree is hidden and the
 * table shows a fixed list, whose rows can be moved and which is polled from a timer here. The
 * list m_items holds the collections added so far; polling, refreshing, the text dump and the
 * table's look-ups work from it. Polling has to stop before the models and collections are let go.
 */
#include "NodetreeWidget.h"

#include "../model/FeatureTableModel.h"
#include "../view/ExplorerLook.h"
#include "../view/FeatureTableView.h"
#include "../view/TreeViewHeaderView.h"
#include "../view/UseCaseEdit.h"
#include "LegacyTree.h"
#include "Nodeseeker/Constants.h"
#include "NodetreeDelegate.h"
#include "NodetreeItem.h"
#include "NodetreeModel.h"
#include "NodetreeProxyModel.h"
#include "SearchEdit.h"

#include <DeviceRoster/Services.h>
#include <Utils/Exceptions.h>
#include <Widgetry/NodetreeView.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <exception>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

namespace {

// A look-up that may throw for a removed device; a failure costs that one
// feature.
QSharedPointer<Tunables::IParameter> lookUp(const STunablesItem& item, const QString& fullName)
{
    // A null result of get is handed back as it is, so callers have to test for null as well as
    // for an empty parameter.
    try {
        return item.tunables->get(fullName);
    } catch (const Core::Exception::BaseException&) {
    } catch (const std::exception&) {
    }
    qDebug() << __FILE__ << __LINE__ << " could not retrieve " << fullName << " from parameter collection";
    return {};
}

// Writes one feature as a line and then calls itself for its children, one level deeper. An
// Invisible feature, or one without data, returns before the recursion, so its whole branch is
// left out.
void writeFeature(QTextStream& stream, const STunablesItem& item, const QSharedPointer<Tunables::IParameter>& parameter,
                  int depth)
{
    if (parameter->getVisibility() == GenApi::Invisible)
        return;
    const QSharedPointer<const Tunables::ParameterData> data = parameter->getParameterData();
    if (!data)
        return;
    stream << QString(2 * depth, QLatin1Char(' '));
    const auto access = parameter->getAdvancedParameterAccess();
    QString label = access ? access->getPropertyOrDefault(QStringLiteral("DisplayName"), QString()) : QString();
    if (label.isEmpty())
        label = parameter->getName();
    const QString unit = access ? access->getPropertyOrDefault(QStringLiteral("Unit"), QString()) : QString();
    if (!unit.isEmpty())
        label += QStringLiteral(" [%1]").arg(unit);
    stream.setFieldAlignment(QTextStream::AlignLeft);
    // The indent and the field together make 40 characters, so the values line up: at depth 1 it
    // is 2 + 38, at depth 3 it is 6 + 34. A longer label is not cut; it pushes its value to the
    // right.
    stream.setFieldWidth(2 * (20 - depth));
    stream << label;
    // The width would otherwise stay in force and pad the tab and the value too.
    stream.setFieldWidth(0);
    if (parameter->getParameterType() != Tunables::EParameterType::Category) {
        stream << '\t';
        // The order of the tests matters: a feature that is not implemented is reported as such
        // whatever its access flags say, and one that can be written but not read shows no value.
        if (!data->implemented)
            stream << NodetreeWidget::tr("<not implemented>");
        else if (data->readable)
            stream << data->valueText;
        else if (data->writeable)
            stream << NodetreeWidget::tr("<not readable>");
        else
            stream << NodetreeWidget::tr("<not available>");
    }
    stream << '\n';
    const QStringList children =
        item.tunables->getParameterRelation(parameter->getFullName(), Tunables::EParameterRelation::Children, true);
    for (const QString& child : children) {
        const QSharedPointer<Tunables::IParameter> childParameter = lookUp(item, child);
        if (childParameter && !childParameter->isEmpty())
            writeFeature(stream, item, childParameter, depth + 1);
    }
}

QList<Tunables::ParameterName> parameterNames(const QStringList& texts)
{
    QList<Tunables::ParameterName> names;
    for (const QString& text : texts)
        names.append(Tunables::ParameterName(text));
    return names;
}

} // namespace

NodetreeView::NodetreeView(QWidget* parent) : QTreeView(parent)
{
    Plugin::Nodeseeker::Internal::applyExplorerLook(this);
}

// The hint is drawn after the base class has painted, so that it lies on top, and on the viewport,
// where a scroll area's contents are painted. A view without a model gets no hint.
void NodetreeView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (model() && model()->rowCount() == 0) {
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::Active, QPalette::Text));
        painter.drawText(QRect(QPoint(0, 0), size()), Qt::AlignHCenter | Qt::AlignTop,
                         tr("No parameters match favorite selection."));
    }
}

QStyleOptionViewItem NodetreeView::viewOptions() const
{
    // The look is applied to the returned copy, so the palette of the widget itself stays as it
    // is.
    QStyleOptionViewItem options = QTreeView::viewOptions();
    applyFeatureSelectionLook(options.palette);
    return options;
}

void ParameterDumper::dump(QTextStream& stream, const STunablesItem& item,
                           QSharedPointer<Tunables::IParameter> parameter, int depth)
{
    // This test lets dumpItem pass on the result of a failed look-up unchecked.
    if (parameter && !parameter->isEmpty())
        writeFeature(stream, item, parameter, depth);
}

void ParameterDumper::dumpItem(QTextStream& stream, const STunablesItem& item)
{
    stream << item.rootName << '\n';
    // A null collection still leaves its heading in the text.
    if (!item.tunables)
        return;
    // The top category is named after the role: a role name "Camera" gives "Camera/Root". Its
    // features start at depth 1, two blanks in from the heading.
    const QStringList features = item.tunables->getParameterRelation(item.roleName + QStringLiteral("/Root"),
                                                                     Tunables::EParameterRelation::Children, true);
    for (const QString& name : features)
        dump(stream, item, lookUp(item, name), 1);
}

NodetreeWidget::NodetreeWidget(const QString& name, Plugin::DeviceRoster::BaseInfoPtr info, QWidget* parent,
                               GenApi::EVisibility, bool)
    : QWidget(parent), m_info(info)
{
    if (!name.isEmpty())
        setObjectName(name);
    setMinimumSize(200, 300);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setStyleSheet(QStringLiteral("QFrame#frame { background-color: white; }"));

    m_useCaseEdit = new Internal::View::CUseCaseEdit(frame);
    m_useCaseEdit->setObjectName(QStringLiteral("useCaseEdit"));
    m_useCaseEdit->setMinimumSize(250, 20);
    m_useCaseEdit->hide();
    m_useCases = new QComboBox(frame);
    m_useCases->setObjectName(QStringLiteral("useCaseComboBox"));
    m_useCases->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_useCases->setMinimumSize(250, 20);
    // The list asks for its minimum width, not for its longest use case: the
    // search line beside it keeps room for its whole hint.
    m_useCases->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_useCases->addItem(tr("Common Tasks"), QStringList());
    m_search = new SearchEdit(frame);
    m_search->setObjectName(QStringLiteral("filterEdit"));
    m_search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_search->setMinimumSize(50, 20);
    QString hint = tr("Search for parameters");
    m_search->setShadowDisplayString(hint);

    // The view has no parent until the splitter takes it in below. Both models are its children,
    // so deleting the view in the destructor deletes them too.
    m_treeView = new NodetreeView;
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeModel = new NodetreeModel(m_treeView);
    m_treeProxy = new NodetreeProxyModel(m_treeView);
    // With this off, changed values in the source do not make the proxy filter again by itself; an
    // invalidate call has to follow wherever the rows may need a new judgement.
    m_treeProxy->setDynamicSortFilter(false);
    m_treeProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_treeProxy->setSourceModel(m_treeModel);
    m_treeHighlighter = new NodetreeHighlighter;
    // The proxy hands the highlighter to its source and drops the call when there is none, so the
    // source model must be set first.
    m_treeProxy->setHighlighter(m_treeHighlighter);
    m_treeView->setModel(m_treeProxy);
    m_treeView->setItemDelegate(new NodetreeDelegate(m_treeView, m_treeProxy, m_treeHighlighter));
    m_treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_treeView->setFrameShape(QFrame::NoFrame);
    m_treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one row instead of each, which counts when a search unfolds the whole
    // tree.
    m_treeView->setUniformRowHeights(true);
    m_treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeView->setMouseTracking(true);
    m_line = new QFrame;
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_line->setMinimumSize(1, 0);
    m_line->setMaximumWidth(1);
    m_line->setStyleSheet(QStringLiteral("background-color: palette(midlight);"));
    m_line->setFrameShape(QFrame::VLine);
    m_line->setLineWidth(0);
    m_table = new Internal::View::CFeatureTableView(nullptr);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setFrameShape(QFrame::NoFrame);
    QSizePolicy tablePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The table takes the extra width when the panel grows.
    tablePolicy.setHorizontalStretch(1);
    m_table->setSizePolicy(tablePolicy);
    m_splitter = new QSplitter(Qt::Horizontal, frame);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    // The one-pixel line widget shows the border in place of a handle. It makes the splitter hold
    // three parts, so code that reads sizes() expects three entries: the tree at 0, the table at
    // 2.
    m_splitter->setHandleWidth(0);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_treeView);
    m_splitter->addWidget(m_line);
    m_splitter->addWidget(m_table);
    m_splitter->setSizes({220, 1, 380});
    // The tree gets the tables' header (the table view makes its own).
    auto* treeHeader = new Internal::View::CTreeViewHeaderView(m_treeView);
    treeHeader->setFixedHeight(treeHeader->sizeHint().height());
    // The header replaces the one the view made for itself, so settings for the header have to
    // come after this call.
    m_treeView->setHeader(treeHeader);
    treeHeader->setStretchLastSection(true);
    // preferredWidth reckons with the same 170 pixels for the names; the two belong together.
    m_table->horizontalHeader()->resizeSection(0, 170);
    // The views sit on the white frame: rows without marks are white too.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{m_treeView, m_table}) {
        QPalette look = view->palette();
        look.setColor(QPalette::Window, look.color(QPalette::Base));
        view->setPalette(look);
    }

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->setContentsMargins(-1, 0, -1, 0);
    top->addWidget(m_useCaseEdit);
    top->addWidget(m_useCases);
    top->addWidget(m_search);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(11);
    inner->addLayout(top);
    inner->addWidget(m_splitter, 1);

    m_addButton = new QPushButton(tr("Edit Feature Tabs"), this);
    m_addButton->setObjectName(QStringLiteral("addNewFavoriteButton"));
    m_addButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_addButton->setFixedHeight(32);
    m_pollingBox = new QCheckBox(tr("P&olling"), this);
    m_pollingBox->setObjectName(QStringLiteral("checkBoxPolling"));
    m_pollingBox->setMinimumHeight(32);
    m_unavailableBox = new QCheckBox(tr("Show Unavailable Features"), this);
    m_unavailableBox->setObjectName(QStringLiteral("checkBoxUnavailableFavs"));
    m_unavailableBox->setMinimumHeight(32);
    // The user level: which features the tree and the tables show.
    m_levelBox = new QComboBox(this);
    m_levelBox->setObjectName(QStringLiteral("userLevelBox"));
    // The position in this list is used as the level itself: setVisibility selects by it and
    // onVisibilityChanged casts it back. Entries must therefore keep the order of the GenApi
    // values, Beginner 0, Expert 1 and Guru 2.
    m_levelBox->addItems({tr("Beginner"), tr("Expert"), tr("Guru")});
    m_levelBox->setCurrentIndex(GenApi::Guru);
    m_levelBox->setToolTip(tr("User level: the features shown"));
    m_levelBox->setMinimumHeight(28);
    m_refreshButton = new QPushButton(this);
    m_refreshButton->setObjectName(QStringLiteral("resetButton"));
    m_refreshButton->setFixedSize(32, 32);
    m_refreshButton->setIcon(QIcon(QStringLiteral(":/widgetry/Resources/sync_16.png")));
    m_refreshButton->setToolTip(tr("Refresh"));
    m_refreshButton->setStatusTip(tr("Refreshes the  feature tree"));
    m_refreshButton->setShortcut(QKeySequence(tr("F5")));
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(m_addButton);
    bottom->addSpacerItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Fixed));
    bottom->addSpacerItem(new QSpacerItem(91, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(m_pollingBox);
    bottom->addWidget(m_unavailableBox);
    bottom->addWidget(m_levelBox);
    bottom->addWidget(m_refreshButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(frame, 1);
    layout->addLayout(bottom);

    m_pollTimer = new QTimer(this);
    // The timer is started again after a poll has ended, so slow reading from a device cannot make
    // polls pile up.
    m_pollTimer->setSingleShot(true);
    m_pollTimer->setInterval(300);
    connect(m_pollTimer, &QTimer::timeout, this, &NodetreeWidget::onPollTimer);

    // Moving a row of a Basic or user tab.
    m_moveUp = new QAction(QIcon(QStringLiteral(":/widgetry/Resources/Move_Up.png")), tr("Move Up"), this);
    m_moveUp->setObjectName(QStringLiteral("actionMoveFavouriteUp"));
    m_moveUp->setShortcut(QKeySequence(tr("Ctrl+Up")));
    m_moveDown = new QAction(QIcon(QStringLiteral(":/widgetry/Resources/Move_Down.png")), tr("Move Down"), this);
    m_moveDown->setObjectName(QStringLiteral("actionMoveFavouriteDown"));
    m_moveDown->setShortcut(QKeySequence(tr("Ctrl+Down")));
    for (QAction* action : {m_moveUp, m_moveDown}) {
        // The shortcuts work while the focus is in this widget or a child. For that the actions
        // must be added to the widget as well; being in the context menu would not do.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(false);
        addAction(action);
    }
    connect(m_moveUp, &QAction::triggered, this, &NodetreeWidget::onFavoriteMoveUpTriggered);
    connect(m_moveDown, &QAction::triggered, this, &NodetreeWidget::onFavoriteMoveDownTriggered);

    for (const QKeySequence& key : {QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL + Qt::Key_F)})
        connect(new QShortcut(key, m_search), &QShortcut::activated, m_search, [this] { m_search->setFocus(); });
    // Folding and unfolding the whole category tree. They work where the
    // user is in this widget, so that the feature tree pane beside it keeps
    // the same keys for its own tree.
    auto* collapse = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Alt+-")), this, nullptr, nullptr,
                                   Qt::WidgetWithChildrenShortcut);
    connect(collapse, &QShortcut::activated, m_treeView, &QTreeView::collapseAll);
    auto* expand = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Alt++")), this, nullptr, nullptr,
                                 Qt::WidgetWithChildrenShortcut);
    connect(expand, &QShortcut::activated, this, &NodetreeWidget::expandTree);

    connect(m_useCaseEdit, &Internal::View::CUseCaseEdit::onCrossActionTriggered, this,
            &NodetreeWidget::onUseCaseEditAction);
    // The selection model exists once the view has its model, so this connection cannot be made
    // earlier. Setting another model on the view would replace the selection model and lose the
    // connection.
    connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NodetreeWidget::onTreeCurrentChanged);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NodetreeWidget::onTableCurrentChanged);
    // Whether a row can move depends on its place among the shown rows and on their number, so
    // each signal that can alter either leads to the same update.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, &NodetreeWidget::updateMoveActions);
    connect(m_table->proxy(), &QAbstractItemModel::rowsMoved, this, &NodetreeWidget::updateMoveActions);
    connect(m_table->proxy(), &QAbstractItemModel::layoutChanged, this, &NodetreeWidget::updateMoveActions);
    connect(m_table->proxy(), &QAbstractItemModel::modelReset, this, &NodetreeWidget::updateMoveActions);
    connect(m_table->proxy(), &QAbstractItemModel::rowsInserted, this, &NodetreeWidget::updateMoveActions);
    connect(m_table->proxy(), &QAbstractItemModel::rowsRemoved, this, &NodetreeWidget::updateMoveActions);
    // Over empty space there is nothing to act on: no menu.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{m_treeView, m_table})
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& pos) {
            if (view->indexAt(pos).isValid())
                contextualMenu(view->viewport()->mapToGlobal(pos));
        });
    // The signal clicked comes from the user and not from setChecked, so setPolling can set the
    // box without being called again or reporting a change.
    connect(m_pollingBox, &QCheckBox::clicked, this, [this](bool on) {
        setPolling(on);
        emit pollingStateChanged(on);
    });
    connect(m_unavailableBox, &QCheckBox::toggled, this, &NodetreeWidget::onCheckBoxUnavailableFavsTriggered);
    connect(m_refreshButton, &QPushButton::clicked, this, &NodetreeWidget::onResetButtonClicked);
    // Here too activated stands for a choice by the user; setVisibility can move the list to
    // another entry without coming back through onVisibilityChanged.
    connect(m_levelBox, QOverload<int>::of(&QComboBox::activated), this, &NodetreeWidget::onVisibilityChanged);
    connect(m_search, &QLineEdit::textChanged, this, &NodetreeWidget::onFilterTextChanged);
    connect(m_useCases, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NodetreeWidget::onUseCaseComboBoxCurrentIndexChanged);
    connect(m_addButton, &QPushButton::clicked, this, &NodetreeWidget::addFavoriteButtonClicked);
    connect(m_table->featureModel(), &Internal::Model::CFeatureTableModel::orderOfItemsChanged, this,
            &NodetreeWidget::orderOfTableItemsChanged);
    connect(m_table, &Internal::View::CFeatureTableView::firstSectionSizeChanged, this,
            [this](int width) { emit firstSectionSizeChanged(width, !m_filtered); });
    // setSizes does not raise this signal, so a width worked out in resizeEvent is not taken for
    // the user's choice. After a drag the widget stops adjusting the width by itself.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        m_categoryWidthChosen = true;
        const QList<int> sizes = m_splitter->sizes();
        if (sizes.size() == 3)
            emit categoryColumnWidthChanged(sizes.first());
    });
    // Comes last because it shows, hides and configures parts made all through the constructor.
    setIsFilteredTreeWidget(false);
}

// Polling ends first, so that no timer reaches models that are being taken down. The tree view
// goes before the highlighter, because its delegate was given that pointer.
NodetreeWidget::~NodetreeWidget()
{
    m_pollTimer->stop();
    m_treeModel->EnablePolling(false);
    // The table's rows refer to the collections; they go first.
    m_table->featureModel()->clear();
    delete m_treeView;
    delete m_treeHighlighter;
}

// Takes the wider of the top row and the two views and adds 28 pixels of margins. If the hint
// takes 120 pixels and the sample value 90, the top row needs 250 + 10 + 162 = 422 and the views
// 260 + 1 + 170 + 90 + 60 = 581, which makes 609.
int NodetreeWidget::preferredWidth()
{
    // The top row: the use-case list (at its minimum), then the search line
    // with its hint, its left text margin, the 30 pixels its icons keep and
    // its frame.
    QFont small = QApplication::font("QLineEdit");
    small.setPointSize(8);
    const int search = QFontMetrics(small).horizontalAdvance(tr("Search for parameters")) + 7 + 31 + 4;
    const int top = 250 + 10 + search;
    // Below: a category column and a table whose names (170) and values keep
    // their whole texts, in the table's font.
    QFont table = QApplication::font("QTableView");
    table.setPointSize(8);
    const int views = 260 + 1 + 170 + QFontMetrics(table).horizontalAdvance(QStringLiteral("Continuous [us]  ")) + 60;
    // Margins of the frame and of the widget.
    return qMax(top, views) + 2 * 11 + 2 + 2 * 2;
}

void NodetreeWidget::injectDeviceParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service)
{
    m_parameterService = service;
}

// Keeps the wish and gives the work to one side: the tree model while the tree is in use, the
// timer here in filtered mode. Calling it with the stored value, as setIsFilteredTreeWidget does,
// moves polling to the side that now needs it.
void NodetreeWidget::setPolling(bool polling)
{
    m_polling = polling;
    m_pollingBox->setChecked(polling);
    // The tree polls its collections itself; a table of a fixed list polls
    // here.
    m_treeModel->EnablePolling(polling && !m_filtered);
    if (polling && m_filtered)
        m_pollTimer->start();
    else
        m_pollTimer->stop();
}

// The first collection that fails ends the round before the timer is started again, so polling
// then rests until setPolling is called. The collections are not null, as addTunables turns null
// away.
void NodetreeWidget::onPollTimer()
{
    for (const STunablesItem& item : qAsConst(m_items)) {
        try {
            item.tunables->poll(300);
        } catch (const Core::Exception::BaseException& e) {
            qDebug() << "Polling failed:" << e.getMessage();
            return;
        } catch (const std::exception& e) {
            qDebug() << "Polling failed:" << e.what();
            return;
        }
    }
    m_table->featureModel()->refresh(QList<Tunables::ParameterName>());
    // Mode and wish are looked at again, since either may have changed since the timer was
    // started.
    if (m_polling && m_filtered)
        m_pollTimer->start();
}

void NodetreeWidget::setAddNewFavoriteButtonVisible(bool visible) { m_addButton->setVisible(visible); }

void NodetreeWidget::setIsFilteredTreeWidget(const bool& filtered)
{
    m_filtered = filtered;
    for (QWidget* part :
         std::initializer_list<QWidget*>{m_useCases, m_search, m_treeView, m_line, m_addButton, m_pollingBox})
        part->setVisible(!filtered);
    // The use-case line appears when a use case is chosen; index 0 is the entry for none.
    m_useCaseEdit->setVisible(!filtered && m_useCaseIndex > 0);
    m_unavailableBox->setVisible(filtered);
    m_table->setIsConnectedToTreeView(!filtered);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The wish to poll has not changed, but the side that must do it may have.
    setPolling(m_polling);
}

// Takes in one node map. The order counts: the proxy lets all rows in while loading, so it is
// invalidated next, and the marks follow once the items exist. A null collection changes nothing.
void NodetreeWidget::addTunables(QSharedPointer<Tunables::ITunables> pTunables, QString rootName, QString roleName,
                                 bool isUtf8)
{
    if (!pTunables)
        return;
    // The node map's filter file applies before anything shows its features.
    NodeMapFilter::applyFilter(pTunables, m_info, roleName);
    m_treeProxy->addTunables(pTunables, rootName, roleName, isUtf8);
    m_treeProxy->invalidate();
    // Marks of the use case and the search reach the new node map too.
    m_treeProxy->setParameterHighlightList(currentUseCaseList());
    m_treeProxy->setSearchRegExp(m_filterText);
    m_treeModel->refreshSpecialItems();
    if (m_treeProxy->rowCount() > 0)
        m_treeView->expand(m_treeProxy->index(0, 0));
    // updateTableCollections reads this list, so the entry has to be in it before the call.
    m_items.append(STunablesItem{rootName, roleName, pTunables, isUtf8});
    updateTableCollections();
}

// A collection added under two root names reaches the table once. Pointers are compared, and the
// UTF-8 flag of the first entry counts.
void NodetreeWidget::updateTableCollections()
{
    QList<QPair<QSharedPointer<Tunables::ITunables>, bool>> collections;
    for (const STunablesItem& item : qAsConst(m_items)) {
        bool known = false;
        for (const auto& entry : qAsConst(collections))
            known = known || entry.first == item.tunables;
        if (!known)
            collections.append({item.tunables, item.utf8});
    }
    m_table->featureModel()->setCollections(collections);
}

void NodetreeWidget::setUseCaseMap(const QVariantMap& map)
{
    // Clearing and filling the list changes its current index several times. With the slot still
    // connected, the first change would overwrite m_useCaseIndex, which is needed below to restore
    // the choice.
    disconnect(m_useCases, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &NodetreeWidget::onUseCaseComboBoxCurrentIndexChanged);
    m_useCaseMap = map;
    m_useCases->clear();
    int widest = 0;
    // The map is sorted by key, so the use cases appear in the order of their untranslated names,
    // with the neutral entry put in front afterwards.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString text = tr(qPrintable(it.key()));
        widest = qMax(widest, m_useCases->fontMetrics().horizontalAdvance(text));
        m_useCases->addItem(text, it.value());
    }
    m_useCases->insertItem(0, tr("Common Tasks"), QStringList());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The closed list asks for little width, so the opened one is widened to its longest entry
    // plus 20 pixels at 96 dpi; at 144 dpi the addition is 30.
    m_useCases->view()->setMinimumWidth(widest + int((screen ? screen->logicalDotsPerInch() : 96.0) / 96.0 * 20.0));
    // The choice made before applies again.
    m_useCases->setCurrentIndex(m_useCaseIndex);
    // Minus one differs from each valid index. Without it the slot would take the restored choice
    // for an unchanged one and return, and the new names would not be marked.
    m_useCaseIndex = -1;
    onUseCaseComboBoxCurrentIndexChanged(m_useCases->currentIndex());
    connect(m_useCases, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NodetreeWidget::onUseCaseComboBoxCurrentIndexChanged);
}

// Index 0 and an empty list both mean no use case and give no names, which takes the marks away.
QList<Tunables::ParameterName> NodetreeWidget::currentUseCaseList() const
{
    return parameterNames(m_useCases->currentIndex() > 0 ? m_useCases->currentData().toStringList() : QStringList());
}

// Exchanges the list for a line with the chosen use case, or back again, and hands its names to
// both proxies as marks. No row is filtered out by this. An index equal to the stored one is
// ignored.
void NodetreeWidget::onUseCaseComboBoxCurrentIndexChanged(int index)
{
    if (index == m_useCaseIndex)
        return;
    QList<Tunables::ParameterName> names;
    if (index <= 0) {
        m_useCaseEdit->hide();
        m_useCaseEdit->setText(QString());
        m_useCases->setVisible(!m_filtered);
    } else {
        names = parameterNames(m_useCases->itemData(index).toStringList());
        m_useCaseEdit->setText(m_useCases->itemText(index));
        m_useCaseEdit->setVisible(!m_filtered);
        m_useCases->hide();
    }
    m_treeProxy->setParameterHighlightList(names);
    m_table->proxy()->setParameterHighlightList(names);
    m_useCaseIndex = index;
    // A marked feature below a closed category would stay out of sight. Without names the tree
    // keeps its present folding.
    if (!names.isEmpty())
        m_treeView->expandAll();
    m_treeProxy->refreshSpecialItems();
    m_table->proxy()->refreshSpecialItems();
}

// Setting the index is enough: its change signal runs the slot above, which removes the marks and
// brings the list back.
void NodetreeWidget::onUseCaseEditAction() { m_useCases->setCurrentIndex(0); }

// The names become the table's own list of features; the filter list of the proxy is not touched.
void NodetreeWidget::setParameterFilterList(const QList<Tunables::ParameterName>& names)
{
    QStringList list;
    for (const Tunables::ParameterName& name : names)
        list.append(name.text());
    m_table->featureModel()->setFeatures(list);
}

// Shares the present width anew between tree and table: with 600 pixels in all, a width of 250
// leaves 350 for the table. A negative width, or one that leaves the table nothing, is ignored. A
// width set here counts as chosen, so later resizing does not replace it.
void NodetreeWidget::setCategoryColumnSize(int width)
{
    const QList<int> sizes = m_splitter->sizes();
    if (width < 0 || sizes.size() != 3)
        return;
    const int total = sizes[0] + sizes[2];
    if (width < total) {
        m_splitter->setSizes({width, sizes[1], total - width});
        m_categoryWidthChosen = true;
    }
}

void NodetreeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QList<int> sizes = m_splitter->sizes();
    // Leaves a chosen width alone, and does nothing while the tree is hidden, as in filtered mode.
    if (m_categoryWidthChosen || sizes.size() != 3 || !m_treeView->isVisible())
        return;
    const int total = sizes[0] + sizes[2];
    // The categories whole where the table keeps its names and some values.
    const int names = m_treeView->namesWidth() + m_treeView->verticalScrollBar()->sizeHint().width();
    // Two fifths of the width or the longest names, whichever is more, but at most 280 and so that
    // 270 remain for the table. For 600 pixels and names of 200 this gives 240. For 400 the upper
    // limit is 130, and the tree gets that. The inner qMax keeps the upper limit from falling
    // below 100, as qBound needs its limits in order.
    const int tree = qBound(100, qMax(total * 2 / 5, names), qMax(100, qMin(280, total - 270)));
    if (total > tree && tree != sizes[0])
        m_splitter->setSizes({tree, sizes[1], total - tree});
}

void NodetreeWidget::setFeatureColumnSize(int width)
{
    if (width >= 0)
        m_table->horizontalHeader()->resizeSection(0, width);
}

// The tree's proxy just stores the level. Its rows change in refreshTree, which therefore has to
// come after the level is passed on.
void NodetreeWidget::setVisibility(GenApi::EVisibility level)
{
    m_visibility = level;
    m_treeProxy->setVisibility(level);
    m_table->setVisibility(level);
    if (m_levelBox->currentIndex() != int(level))
        m_levelBox->setCurrentIndex(int(level));
    refreshTree();
}

void NodetreeWidget::onVisibilityChanged(int index)
{
    // Minus one, which a combo box uses for no choice, must not be cast to a level.
    if (index < GenApi::Beginner || index > GenApi::Invisible)
        return;
    const auto level = static_cast<GenApi::EVisibility>(index);
    setVisibility(level);
    // The signal is sent from here and not from setVisibility, so a level set by the program is
    // not reported back to it.
    emit visibilityChanged(level);
    onFilterTextChanged(m_filterText);
    refreshTree();
}

void NodetreeWidget::refreshTree()
{
    // Setting the search anew makes both proxies filter again.
    for (NodetreeProxyModel* proxy : {m_treeProxy, m_table->proxy()}) {
        proxy->setSearchRegExp(QString());
        proxy->setSearchRegExp(m_filterText);
    }
    // Blanks alone do not count as a search. For a real one the tree is unfolded, since rows let
    // in by the new level may lie in closed categories.
    if (!m_filterText.trimmed().isEmpty())
        m_treeView->expandAll();
    m_treeProxy->refreshSpecialItems();
}

void NodetreeWidget::onFilterTextChanged(const QString& newText)
{
    // Kept so that a node map added later, or a change of level, can apply the same search again.
    m_filterText = newText;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_treeProxy->setSearchRegExp(newText);
    m_table->proxy()->setSearchRegExp(newText);
    // The proxies pass the text to the models, which mark items; the highlighters get it
    // separately, one for each view.
    m_treeHighlighter->setTextToHighlight(newText);
    m_table->getHighlighter()->setTextToHighlight(newText);
    QApplication::restoreOverrideCursor();
    if (!newText.trimmed().isEmpty())
        m_treeView->expandAll();
    m_treeProxy->refreshSpecialItems();
    m_table->proxy()->refreshSpecialItems();
}

QLineEdit* NodetreeWidget::searchLine() const { return m_search; }

void NodetreeWidget::expandTree() { m_treeView->expandAll(); }

// Searches the rows the proxy shows, so a category the filter leaves out gives false and the
// selection stays. The name must match in full and in letter case.
bool NodetreeWidget::selectCategory(const QString& fullName)
{
    const QModelIndexList hits = m_treeProxy->match(m_treeProxy->index(0, 0), Legacy::FullNameRole, fullName, 1,
                                                    Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchCaseSensitive);
    if (hits.isEmpty())
        return false;
    for (QModelIndex up = hits.first().parent(); up.isValid(); up = up.parent())
        m_treeView->expand(up);
    // The change of the current row runs onTreeCurrentChanged, which fills the table with the
    // category's features.
    m_treeView->setCurrentIndex(hits.first());
    return true;
}

// Tells the outside about the new current row of either view. An invalid index, or one from
// another model, is passed over without a signal.
void NodetreeWidget::reportCurrent(NodetreeProxyModel* proxy, const QModelIndex& current)
{
    if (!current.isValid() || current.model() != proxy)
        return;
    ::NodetreeItem* item = proxy->getNodetreeItem(current);
    if (!item) {
        qDebug() << "Only the invalid/empty model index is allowed to have an internal pointer of nullptr";
        emit onCurrentChanged({});
        return;
    }
    auto* parameterItem = qobject_cast<::NodetreeINodeItem*>(item);
    // Items of another kind, such as headings, have no feature; the signal then carries a null
    // pointer.
    const QSharedPointer<Tunables::IParameter> parameter =
        parameterItem ? parameterItem->node() : QSharedPointer<Tunables::IParameter>();
    // While the user types a search the documentation stays where it is.
    if (!m_search->hasFocus())
        emit onCurrentChanged(parameter);
    // A row without a feature (a heading) explains itself by its description.
    if (!parameter && item->HasDescription())
        emit onNewText(item->GetDescription());
}

// When no item stands behind the index, showFeaturesOf gets null and the table keeps its rows.
void NodetreeWidget::onTreeCurrentChanged(const QModelIndex& current)
{
    reportCurrent(m_treeProxy, current);
    showFeaturesOf(qobject_cast<NodetreeINodeItem*>(m_treeProxy->getNodetreeItem(current)));
}

void NodetreeWidget::onTableCurrentChanged(const QModelIndex& current) { reportCurrent(m_table->proxy(), current); }

void NodetreeWidget::keyPressEvent(QKeyEvent* event)
{
    // One count for every explorer widget: the user's second Escape counts
    // wherever the first one was pressed.
    static bool escapePressed = false;
    if (event->key() == Qt::Key_Escape) {
        // The first Escape arms and the second clears, so a third one arms again. Another key in
        // between disarms. Keys that a child widget has used up do not arrive here and leave the
        // count as it is.
        if (escapePressed)
            m_search->clear();
        escapePressed = !escapePressed;
    } else {
        escapePressed = false;
    }
    QWidget::keyPressEvent(event);
}

// The base class handles the event first and its result is returned. A font change is then sent to
// the descendants at all depths, as findChildren searches recursively.
bool NodetreeWidget::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::FontChange)
        for (QWidget* child : findChildren<QWidget*>())
            QCoreApplication::sendEvent(child, event);
    return result;
}

void NodetreeWidget::showFeaturesOf(::NodetreeItem* category)
{
    // In filtered mode the table holds its fixed list, which a category must not replace.
    if (m_filtered || !category)
        return;
    // The category's features as the tree holds them: those of folded
    // sub-categories included.
    QStringList features;
    try {
        // Counting can create the children and so reach the device. If that throws, the names
        // gathered up to then are still used.
        const int count = category->childCount();
        for (int i = 0; i < count; ++i) {
            ::NodetreeItem* child = category->child(i);
            if (child && !child->data(0, IsCategoryRole).toBool())
                features.append(child->getFullName());
        }
    } catch (const Core::Exception::BaseException& e) {
        qDebug() << "Reading the category" << category->getFullName() << "failed:" << e.getMessage();
    } catch (const std::exception& e) {
        qDebug() << "Reading the category" << category->getFullName() << "failed:" << e.what();
    }
    // Choosing a category with the same list again leaves the table's rows untouched.
    if (m_table->featureModel()->features() != features)
        m_table->featureModel()->setFeatures(features);
    m_table->proxy()->refreshSpecialItems();
}

void NodetreeWidget::contextualMenu(const QPoint& globalPoint)
{
    QSharedPointer<QMenu> menu(new QMenu);
    if (m_filtered && m_table->currentIndex().isValid()) {
        // The actions belong to this widget and not to the menu, so they outlive it. The shared
        // pointer lets a receiver of the signal keep the menu for as long as it needs it.
        menu->addAction(m_moveUp);
        menu->addAction(m_moveDown);
        menu->addSeparator();
    }
    emit contextMenuRequested(globalPoint, menu);
}

void NodetreeWidget::updateMoveActions()
{
    // Rows the proxy leaves out are not there for the user: the neighbours
    // are the rows shown.
    const int row = m_filtered ? m_table->currentIndex().row() : -1;
    // Row -1, used for no current row or outside filtered mode, disables both. Of three shown
    // rows, row 0 can go down, row 1 both ways and row 2 up.
    m_moveUp->setEnabled(row > 0);
    m_moveDown->setEnabled(row >= 0 && row < m_table->proxy()->rowCount() - 1);
}

void NodetreeWidget::moveCurrentRow(bool up)
{
    const QModelIndex current = m_table->currentIndex();
    if (!m_filtered || !current.isValid())
        return;
    NodetreeProxyModel* proxy = m_table->proxy();
    // The neighbour is looked up in the proxy, so hidden rows are jumped over: with source row 1
    // hidden, moving source row 2 up aims at source row 0. At either end the index is invalid and
    // nothing moves.
    const QModelIndex target = proxy->index(current.row() + (up ? -1 : 1), current.column());
    if (!target.isValid())
        return;
    // Both places are translated before the move, because the mapping can change with it.
    // Afterwards the selection follows the row to its new place.
    const QModelIndex from = proxy->mapToSource(current);
    const QModelIndex to = proxy->mapToSource(target);
    m_table->featureModel()->moveFavorite(from, to, up);
    m_table->setCurrentIndex(proxy->mapFromSource(m_table->featureModel()->index(to.row(), current.column())));
    updateMoveActions();
}

void NodetreeWidget::onFavoriteMoveUpTriggered() { moveCurrentRow(true); }

void NodetreeWidget::onFavoriteMoveDownTriggered() { moveCurrentRow(false); }

// Both proxies filter again at once, which can change the number of shown rows and so which moves
// are possible.
void NodetreeWidget::onCheckBoxUnavailableFavsTriggered(bool checked)
{
    m_treeProxy->setShowUnavailableParameters(checked);
    m_table->proxy()->setShowUnavailableParameters(checked);
    updateMoveActions();
}

void NodetreeWidget::onResetButtonClicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    refresh();
    QApplication::restoreOverrideCursor();
}

// Polling stops first, then the models are marked as cut off and emptied, and at the end the
// collections are dropped from this widget and the table. Emptying the models before that keeps
// their rows from outlasting the collections they refer to.
void NodetreeWidget::clear()
{
    m_pollTimer->stop();
    m_treeModel->EnablePolling(false);
    // The device is gone: nothing is written to it any more.
    m_table->featureModel()->SetDeviceAlive(false);
    m_treeModel->SetDeviceAlive(false);
    m_table->featureModel()->clear();
    m_treeModel->clear();
    m_items.clear();
    m_table->featureModel()->setCollections({});
}

// Puts the dumps of the collections one after another in the order they were added; without
// collections the text is empty.
QString NodetreeWidget::dumpText() const
{
    QString text;
    QTextStream stream(&text, QIODevice::ReadWrite);
    for (const STunablesItem& item : m_items)
        ParameterDumper::dumpItem(stream, item);
    // The stream buffers its output, so the text is complete after the flush and not before.
    stream.flush();
    return text;
}

void NodetreeWidget::copyToClipboard() { QApplication::clipboard()->setText(dumpText()); }

// Unlike in a poll, a collection that fails is logged and the next ones still have their turn. The
// table is refreshed at the end in any case, with an empty list standing for all its features.
void NodetreeWidget::refresh()
{
    // Every cached value is read from the camera anew.
    for (const STunablesItem& item : qAsConst(m_items)) {
        try {
            item.tunables->invalidate();
        } catch (const Core::Exception::BaseException& e) {
            qDebug() << "Refreshing failed:" << e.getMessage();
        } catch (const std::exception& e) {
            qDebug() << "Refreshing failed:" << e.what();
        }
    }
    m_table->featureModel()->refresh(QList<Tunables::ParameterName>());
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
