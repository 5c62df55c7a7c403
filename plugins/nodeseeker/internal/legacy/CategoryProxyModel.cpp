/*
 * Narrows a feature tree to its categories and colours those that hold a use case's features or
 * match a search. Filtering goes by visibility level, while the marks come from a separate walk
 * over the source tree, so a feature that is filtered out can still mark its category. A new
 * highlight list or search text reruns that walk, which refills two sets of full names; data()
 * turns membership into a background. The delegate draws selection and hover so that these
 * backgrounds stay recognisable.
 */
#include "CategoryProxyModel.h"

#include "Nodeseeker/Constants.h"

#include <Utils/Exceptions.h>
#include <Widgetry/NodetreeItem.h>

#include <QBrush>
#include <QDebug>

#include <exception>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

// With dynamic filtering off, data changes in the source do not re-filter the rows; setVisibility
// asks for that itself.
CategoryProxyModel::CategoryProxyModel(QObject* parent) : QSortFilterProxyModel(parent) { setDynamicSortFilter(false); }

NodetreeItem* CategoryProxyModel::itemAt(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return nullptr;
    // A proxy index has an internal pointer of its own, so only the mapped source index leads to
    // the item.
    return static_cast<NodetreeItem*>(mapToSource(proxyIndex).internalPointer());
}

bool CategoryProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const { return sourceColumn == 0; }

bool CategoryProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    // Node-map roots and categories of a device only: no favourites or
    // helper rows, and no features.
    if (!index.isValid() || !index.data(FullNameRole).toString().startsWith(QLatin1Char('@'))
        || !index.data(IsCategoryRole).toBool())
        return false;
    // The Invisible level skips both tests below. At Expert (1), a Beginner category (0) passes
    // and a Guru one (2) does not.
    if (m_visibility == GenApi::Invisible)
        return true;
    return index.data(ShownAtGuruRole).toBool() && index.data(VisibilityRole).toInt() <= int(m_visibility);
}

void CategoryProxyModel::setVisibility(GenApi::EVisibility level)
{
    if (level == m_visibility)
        return;
    m_visibility = level;
    // The marks need no new walk here, because they do not depend on the chosen level.
    invalidateFilter();
}

void CategoryProxyModel::setHighlightList(const QStringList& fullNames)
{
    m_highlightNames.clear();
    // Lower case here matches the lowering in markBelow, which makes the comparison ignore case.
    for (const QString& name : fullNames)
        m_highlightNames.insert(name.toLower());
    remark();
}

void CategoryProxyModel::setSearchText(const QString& text)
{
    // Text of blanks only becomes empty and so counts as no search.
    m_searchText = text.trimmed();
    remark();
}

void CategoryProxyModel::remark()
{
    m_highlighted.clear();
    m_searched.clear();
    if (sourceModel() && (!m_highlightNames.isEmpty() || !m_searchText.isEmpty())) {
        // Looking below a category builds its children: a device that went
        // away meanwhile costs the marks, never the program.
        try {
            markBelow(QModelIndex());
        } catch (const Core::Exception::BaseException& e) {
            qDebug() << "Marking the feature tree failed:" << e.getMessage();
        } catch (const std::exception& e) {
            qDebug() << "Marking the feature tree failed:" << e.what();
        }
    }
    announceMarks();
}

// Marks children before their parent and hands the result upward, so one hit marks every category
// on the way to the root. The invalid index stands for the top of the tree and is never marked
// itself.
CategoryProxyModel::Marks CategoryProxyModel::markBelow(const QModelIndex& sourceIndex)
{
    QAbstractItemModel* source = sourceModel();
    Marks marks;
    const int rows = source->rowCount(sourceIndex);
    for (int row = 0; row < rows; ++row) {
        // The recursion also fills the two sets, so all children are visited even after a hit;
        // stopping early would leave later siblings unmarked.
        const Marks below = markBelow(source->index(row, 0, sourceIndex));
        marks.highlighted = marks.highlighted || below.highlighted;
        marks.searched = marks.searched || below.searched;
    }
    if (!sourceIndex.isValid())
        return marks;
    const QString fullName = sourceIndex.data(FullNameRole).toString();
    // Returning empty marks keeps hits below such a row from reaching its parents.
    if (!fullName.startsWith(QLatin1Char('@')))
        return {};
    // Features the user can never see do not mark their categories.
    const auto* item = static_cast<NodetreeItem*>(sourceIndex.internalPointer());
    // This limits only the row's own match; marks received from below stay.
    const bool usable = sourceIndex.data(VisibilityRole).toInt() != GenApi::Invisible && item
        && const_cast<NodetreeItem*>(item)->getAccessMode() != GenApi::NI;
    if (usable && !marks.highlighted)
        marks.highlighted = m_highlightNames.contains(fullName.toLower());
    if (usable && !marks.searched && !m_searchText.isEmpty()) {
        // The part before the first slash is left out: "@CameraDevice/Gain" is searched as "Gain",
        // otherwise "device" would hit every feature of the camera. Root rows match by their
        // display text alone.
        const QString technical = fullName.contains(QLatin1String("*Root"), Qt::CaseInsensitive)
            ? QString()
            : fullName.section(QLatin1Char('/'), 1);
        marks.searched = sourceIndex.data(Qt::DisplayRole).toString().contains(m_searchText, Qt::CaseInsensitive)
            || technical.contains(m_searchText, Qt::CaseInsensitive);
    }
    // Stored in the case the role delivers, since isHighlighted looks up that same string.
    if (marks.highlighted)
        m_highlighted.insert(fullName);
    if (marks.searched)
        m_searched.insert(fullName);
    return marks;
}

void CategoryProxyModel::announceMarks()
{
    // An empty model has no last row to name, so no signal is sent.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {Qt::BackgroundRole});
}

bool CategoryProxyModel::isHighlighted(const QModelIndex& proxyIndex) const
{
    return m_highlighted.contains(proxyIndex.data(FullNameRole).toString());
}

bool CategoryProxyModel::isSearched(const QModelIndex& proxyIndex) const
{
    // An invalid index yields an empty name, which is never in the set because each entry starts
    // with '@'.
    return m_searched.contains(proxyIndex.data(FullNameRole).toString());
}

QVariant CategoryProxyModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole && index.isValid()) {
        // A search hit shows above the use case's highlight.
        if (isSearched(index))
            return QBrush(Constants::SEARCH_HIGHLIGHT_COLOR);
        if (isHighlighted(index))
            return QBrush(Constants::HIGHLIGHT_COLOR);
    }
    return QSortFilterProxyModel::data(index, role);
}

QVariant CategoryProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 0)
        return tr("Category");
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void CategoryDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call comes first because it fills the option from the model, the mark's background
    // included; the changes below would otherwise be overwritten.
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->state & QStyle::State_Selected) {
        // Without this flag the style does not paint its selection colour over the mark; bold type
        // shows the selection instead.
        option->state &= ~QStyle::State_Selected;
        option->font.setBold(true);
    }
    if (option->state & QStyle::State_MouseOver) {
        // The translucent hover colour over the row's own background.
        const QColor below = option->backgroundBrush.style() == Qt::NoBrush ? option->palette.color(QPalette::Base)
                                                                            : option->backgroundBrush.color();
        const QColor over = Constants::HOVERED_ITEM_COLOR;
        const qreal a = over.alphaF();
        // Mixes each channel by the hover colour's alpha, 220/255 or about 0.86. Over the search
        // colour, blue becomes 167 * 0.14 + 255 * 0.86, about 243. The result is opaque.
        option->backgroundBrush =
            QColor::fromRgbF(below.redF() * (1 - a) + over.redF() * a, below.greenF() * (1 - a) + over.greenF() * a,
                             below.blueF() * (1 - a) + over.blueF() * a);
        // Cleared so that the style adds no hover effect of its own to the blended colour.
        option->state &= ~QStyle::State_MouseOver;
    }
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
