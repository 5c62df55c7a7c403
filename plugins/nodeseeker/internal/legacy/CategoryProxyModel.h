#pragma once

#include <GenApi/Types.h>

#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QStyledItemDelegate>

class NodetreeItem;

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

// The explorer's category navigator over a feature-tree model: it keeps the
// node-map roots and the categories that the user level shows, never the
// features themselves (the table beside the tree shows those). A chosen use
// case and the search text do not hide anything: they mark the categories
// that hold a listed feature or a hit, at any depth, with the highlight and
// the search colour.
class CategoryProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CategoryProxyModel(QObject* parent = nullptr);

    NodetreeItem* itemAt(const QModelIndex& proxyIndex) const;
    void setVisibility(GenApi::EVisibility level);
    GenApi::EVisibility visibility() const { return m_visibility; }
    void setHighlightList(const QStringList& fullNames);
    void setSearchText(const QString& text);
    // Marks anew after the tree changed (a node map was added).
    void remark();
    bool isHighlighted(const QModelIndex& proxyIndex) const;
    bool isSearched(const QModelIndex& proxyIndex) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    struct Marks
    {
        bool highlighted = false;
        bool searched = false;
    };
    Marks markBelow(const QModelIndex& sourceIndex);
    void announceMarks();

    GenApi::EVisibility m_visibility = GenApi::Guru;
    QSet<QString> m_highlightNames; // lower case
    QString m_searchText;           // trimmed
    QSet<QString> m_highlighted;    // full names of marked rows
    QSet<QString> m_searched;
};

// Paints the navigator's rows: the marks as background, the row under the
// mouse tinted over them, and the selected row in bold without a fill, so
// that a selected category keeps showing its marks.
class CategoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
