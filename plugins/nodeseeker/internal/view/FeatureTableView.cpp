#include "FeatureTableView.h"

#include "../model/FeatureTableModel.h"

#include <Widgetry/NodetreeDelegate.h>
#include <Widgetry/NodetreeHighlighter.h>

#include <QHeaderView>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

CFeatureTableView::CFeatureTableView(QWidget* parent)
    : QTableView(parent), m_model(new Model::CFeatureTableModel(this)), m_highlighter(new NodetreeHighlighter)
{
    m_delegate = new NodetreeDelegate(this, m_model, m_highlighter);
    m_model->setHighlighter(m_highlighter);
    setModel(m_model);
    setItemDelegate(m_delegate);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->resizeSection(0, 220);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setAlternatingRowColors(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setWordWrap(false);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CFeatureTableView::updateHiddenRows);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &CFeatureTableView::updateHiddenRows);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0)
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

void CFeatureTableView::setShowMissing(bool show)
{
    m_showMissing = show;
    updateHiddenRows();
}

void CFeatureTableView::updateHiddenRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        setRowHidden(row, !m_showMissing && m_model->isMissing(row));
}

void CFeatureTableView::setReorderable(bool on)
{
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
    setDropIndicatorShown(on);
    setDefaultDropAction(Qt::MoveAction);
}

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
