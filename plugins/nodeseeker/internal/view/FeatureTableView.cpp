#include "FeatureTableView.h"

#include "../legacy/NodetreeDelegate.h"
#include "../legacy/NodetreeItem.h"
#include "../legacy/NodetreeProxyModel.h"
#include "../model/FeatureTableModel.h"
#include "ExplorerLook.h"
#include "TreeViewHeaderView.h"

#include <Utils/Exceptions.h>
#include <Widgetry/NodetreeView.h>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <exception>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

CFeatureTableView::CFeatureTableView(QWidget* parent)
    : QTableView(parent)
    , m_model(new Model::CFeatureTableModel(this))
    , m_proxy(new Legacy::NodetreeProxyModel(this))
    , m_highlighter(new Legacy::NodetreeHighlighter)
{
    // The "Edit Feature Tabs" window takes drops from views of this name only.
    setObjectName(QStringLiteral("nodeseekerTableView"));
    applyExplorerLook(this);
    // Rows follow their features' availability as the snapshots arrive.
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterKeyColumn(1);
    m_proxy->setSourceModel(m_model);
    m_proxy->setHighlighter(m_highlighter);
    m_delegate = new Legacy::NodetreeDelegate(this, m_proxy, m_highlighter);
    setModel(m_proxy);
    setItemDelegate(m_delegate);
    // The explorer's own header, of a height fixed by font and screen.
    auto* header = new CTreeViewHeaderView(this);
    header->setFixedHeight(header->sizeHint().height());
    setHorizontalHeader(header);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->resizeSection(0, 220);
    setShowGrid(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setWordWrap(false);
    setMouseTracking(true);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &CFeatureTableView::updateEditors);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &CFeatureTableView::fitFeatureNames);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &CFeatureTableView::fitFeatureNames);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &CFeatureTableView::updateEditors);
    connect(m_proxy, &QAbstractItemModel::rowsMoved, this, &CFeatureTableView::updateEditors);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int oldSize, int size) {
        if (section == 0 && oldSize >= 0 && size >= 0)
            emit firstSectionSizeChanged(size);
    });
}

CFeatureTableView::~CFeatureTableView()
{
    setItemDelegate(nullptr);
    delete m_delegate;
    delete m_highlighter;
}

Legacy::INodetreeModelExtension* CFeatureTableView::getFeatureExtension() const { return m_proxy; }

int CFeatureTableView::viewRowOf(int modelRow) const
{
    return m_proxy->mapFromSource(m_model->index(modelRow, 0)).row();
}

void CFeatureTableView::setVisibility(GenApi::EVisibility level)
{
    if (level == m_visibility)
        return;
    m_visibility = level;
    m_proxy->setVisibility(level);
}

void CFeatureTableView::updateEditor(int row)
{
    // The value cells of reachable features keep their editors open.
    const QModelIndex cell = m_proxy->index(row, 1);
    auto* item = qobject_cast<Legacy::NodetreeINodeItem*>(m_proxy->getNodetreeItem(cell));
    const bool wanted = item && item->usePersistentEditor() && int(item->getAccessMode()) > int(GenApi::NA);
    if (wanted && !isPersistentEditorOpen(cell)) {
        openPersistentEditor(cell);
        followClicksInto(indexWidget(cell));
    } else if (!wanted && isPersistentEditorOpen(cell))
        closePersistentEditor(cell);
}

// A click into a value editor (or the keyboard focus reaching it) makes its
// row the current one, so that what follows the current row (the
// documentation) shows the feature being edited.
void CFeatureTableView::followClicksInto(QWidget* editor)
{
    if (!editor)
        return;
    editor->installEventFilter(this);
    for (QWidget* part : editor->findChildren<QWidget*>())
        part->installEventFilter(this);
}

bool CFeatureTableView::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) && watched->isWidgetType()) {
        // The editor is the part's ancestor that sits on the viewport.
        auto* editor = static_cast<QWidget*>(watched);
        while (editor && editor->parentWidget() != viewport())
            editor = editor->parentWidget();
        if (editor) {
            const QModelIndex cell = indexAt(editor->geometry().center());
            if (cell.isValid() && indexWidget(cell) == editor && currentIndex().row() != cell.row())
                setCurrentIndex(cell);
        }
    }
    return QTableView::eventFilter(watched, event);
}

void CFeatureTableView::updateEditors()
{
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        updateEditor(row);
}

void CFeatureTableView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    updateEditors();
    fitFeatureNames();
}

void CFeatureTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitFeatureNames();
}

void CFeatureTableView::fitFeatureNames()
{
    if (!model() || model()->rowCount() == 0)
        return;
    QHeaderView* header = horizontalHeader();
    // Only wider: a column the user made wider stays so.
    const int values = qMax(120, viewport()->width() * 2 / 5);
    // As the delegate draws a name: bold when current, elided 20 pixels
    // short of a cell inset by the focus margin and a few pixels.
    QFont bold = viewOptions().font;
    bold.setWeight(75);
    const QFontMetrics metrics(bold);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    int widest = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        if (!isRowHidden(row))
            widest = qMax(widest, metrics.horizontalAdvance(model()->index(row, 0).data().toString()));
    const int width = qMin(widest + 20 + margin + 10, viewport()->width() - values);
    if (width > header->sectionSize(0))
        header->resizeSection(0, width);
}

void CFeatureTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QVector<int>& roles)
{
    // A new snapshot may make a feature available or take it away.
    if (topLeft.isValid() && bottomRight.isValid()) {
        try {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                updateEditor(row);
        } catch (const Core::Exception::BaseException&) {
        } catch (const std::exception&) {
        }
    }
    QTableView::dataChanged(topLeft, bottomRight, roles);
    // A name that arrives with its snapshot may be the widest.
    if (topLeft.isValid() && topLeft.column() == 0)
        fitFeatureNames();
}

QStyleOptionViewItem CFeatureTableView::viewOptions() const
{
    QStyleOptionViewItem options = QTableView::viewOptions();
    applyFeatureSelectionLook(options.palette);
    return options;
}

void CFeatureTableView::setIsConnectedToTreeView(bool connected)
{
    m_isConnectedToTreeView = connected;
    setDragDropMode(connected ? QAbstractItemView::DragOnly : QAbstractItemView::DragDrop);
    setDropIndicatorShown(!connected);
    setDefaultDropAction(Qt::MoveAction);
}

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
