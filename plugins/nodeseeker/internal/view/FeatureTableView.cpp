#include "FeatureTableView.h"

#include "../model/FeatureTableModel.h"
#include "TreeViewHeaderView.h"

#include <Utils/Exceptions.h>
#include <Widgetry/NodetreeDelegate.h>
#include <Widgetry/NodetreeHighlighter.h>
#include <Widgetry/NodetreeItem.h>
#include <Widgetry/NodetreeView.h>

#include <QHeaderView>

#include <exception>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

CFeatureTableView::CFeatureTableView(QWidget* parent)
    : QTableView(parent), m_model(new Model::CFeatureTableModel(this)), m_highlighter(new NodetreeHighlighter)
{
    // The "Edit Feature Tabs" window takes drops from views of this name only.
    setObjectName(QStringLiteral("nodeseekerTableView"));
    // A disabled table keeps the background of an active one.
    QPalette look = palette();
    look.setBrush(QPalette::Disabled, QPalette::Base, look.brush(QPalette::Active, QPalette::Base));
    setPalette(look);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    m_delegate = new NodetreeDelegate(this, m_model, m_highlighter);
    m_model->setHighlighter(m_highlighter);
    setModel(m_model);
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
    connect(m_model, &QAbstractItemModel::modelReset, this, &CFeatureTableView::updateRows);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &CFeatureTableView::updateRows);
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

void CFeatureTableView::setSearchText(const QString& text)
{
    m_highlighter->setTextToHighlight(text);
    viewport()->update();
}

void CFeatureTableView::setShowUnavailable(bool show)
{
    if (show == m_showUnavailable)
        return;
    m_showUnavailable = show;
    updateRows();
}

void CFeatureTableView::setVisibility(GenApi::EVisibility level)
{
    if (level == m_visibility)
        return;
    m_visibility = level;
    updateRows();
}

bool CFeatureTableView::rowShouldBeHidden(int row) const
{
    if (m_showUnavailable)
        return false;
    auto* item = qobject_cast<NodetreeINodeItem*>(m_model->getNodetreeItem(m_model->index(row, 0)));
    if (!item)
        return true; // the camera has no such feature
    if (m_visibility == GenApi::Invisible)
        return false;
    return !item->ShowMe(GenApi::Guru) || int(item->getVisibility()) > int(m_visibility);
}

void CFeatureTableView::updateRow(int row)
{
    const bool hide = rowShouldBeHidden(row);
    if (hide != isRowHidden(row))
        setRowHidden(row, hide);
    // The value cells of shown, reachable features keep their editors open.
    const QModelIndex cell = m_model->index(row, 1);
    auto* item = qobject_cast<NodetreeINodeItem*>(m_model->getNodetreeItem(cell));
    const bool wanted = !hide && item && item->usePersistentEditor() && int(item->getAccessMode()) > int(GenApi::NA);
    if (wanted && !isPersistentEditorOpen(cell))
        openPersistentEditor(cell);
    else if (!wanted && isPersistentEditorOpen(cell))
        closePersistentEditor(cell);
}

void CFeatureTableView::updateRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        updateRow(row);
}

void CFeatureTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QVector<int>& roles)
{
    // A new snapshot may make a feature available or take it away.
    if (topLeft.isValid() && bottomRight.isValid()) {
        try {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                updateRow(row);
        } catch (const Core::Exception::BaseException&) {
        } catch (const std::exception&) {
        }
    }
    QTableView::dataChanged(topLeft, bottomRight, roles);
}

QStyleOptionViewItem CFeatureTableView::viewOptions() const
{
    QStyleOptionViewItem options = QTableView::viewOptions();
    applyFeatureSelectionLook(options.palette);
    return options;
}

void CFeatureTableView::setReorderable(bool on)
{
    m_reorderable = on;
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
    setDropIndicatorShown(on);
    setDefaultDropAction(Qt::MoveAction);
}

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
