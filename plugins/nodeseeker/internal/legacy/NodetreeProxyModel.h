#pragma once

#include "NodetreeModelExtension.h"

#include <GenApi/Types.h>

#include <QHash>
#include <QSortFilterProxyModel>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace Model {
class CFeatureTableModel;
}
} // namespace Internal
namespace Legacy {

class NodetreeModel;

// Stands between the explorer's views and their model. Over the tree model it
// keeps the categories (and every row with a descendant that passes), never
// the features, so the tree is a category navigator; over a feature table it
// keeps the features and drops categories. Rows pass by availability, kind,
// a list of full names and the user level; the names of passing rows are
// counted (visible, and hidden only by the level). The search text marks
// rows and hides none. Everything else goes on to the model.
class NodetreeProxyModel
    : public QSortFilterProxyModel
    , public INodetreeModelExtension
{
    Q_OBJECT
public:
    explicit NodetreeProxyModel(QObject* parent = nullptr);

    int getVisibleMatchCount() const { return m_visibleMatches.size(); }
    int getInvisibleMatchCount() const { return m_invisibleMatches.size(); }
    NodetreeModel* getNodetreeModel() const;
    Internal::Model::CFeatureTableModel* getFeatureTableModel() const;
    GenApi::EVisibility filterVisibility() const { return m_visibility; }
    bool showsUnavailableParameters() const { return m_showUnavailableParameters; }

    // Replaces a feature table's rows.
    void addTunables(QList<QObject*> items, bool utf8Encoded);
    void addTunables(QSharedPointer<Tunables::ITunables> tunables, const QString& rootName, const QString& roleName,
                     bool isUtf8) override;

    QModelIndex indexForItem(::NodetreeItem* item, int column) const override;
    void EnablePolling(bool on) override;
    bool GetPolling() const override;
    void SetDeviceAlive(bool alive) override;
    QModelIndex findItem(const ::NodetreeItem* item, const ::NodetreeItem* start, int column) const override;
    QModelIndex findItemByFullName(const QString& name, ::NodetreeItem* start, int column) const override;
    QModelIndex findItemByRole(int role, const QVariant& value, ::NodetreeItem* start, int column) const override;
    void setParameterFilterList(const QList<Tunables::ParameterName>& names) override;
    QList<QObject*> getParameterFilterList(QList<Tunables::ParameterName>& names) override;
    void setParameterHighlightList(const QList<Tunables::ParameterName>& names) override;
    void setSearchRegExp(QString text) override;
    void setShowUnavailableParameters(const bool& on) override;
    using INodetreeModelExtension::refresh;
    void refresh(QList<Tunables::ParameterName> names) override;
    using INodetreeModelExtension::addChildren;
    void addChildren(NodetreeINodeItem* item, QSharedPointer<Tunables::IParameter> parameter) override;
    void setVisibility(GenApi::EVisibility level) override;
    GenApi::EVisibility getVisibility() const override;
    void setMonitorMode(bool on) override;
    void setGenICamCallbacksEnable(bool on) override;
    bool getGenICamCallbackEnable() const override;
    ::NodetreeItem* getNodetreeItem(const QModelIndex& index) const override;
    void setHighlighter(::NodetreeHighlighter* highlighter) override;
    void refreshSpecialItems() override;
    bool isUtf8Encoded() const override;
    void clear() override;
    void onNodeUpdated(int row, ::NodetreeINodeItem* item) override;
    void onTimerPoll() override;
    QString GetTunablesName(QSharedPointer<Tunables::ITunables> tunables) const override;
    bool setParameterHighlightListRecursive(NodetreeINodeItem* item,
                                            const QList<Tunables::ParameterName>& names) override;
    bool setSearchRegExpRecursive(NodetreeINodeItem* item, const QString& text) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool filterAcceptsRowItself(int sourceRow, const QModelIndex& sourceParent, const bool& asChild) const;
    bool hasAcceptedChildren(int sourceRow, const QModelIndex& sourceParent, int depth) const;
    // The source model's extension, or null.
    INodetreeModelExtension* source() const;

    bool m_isLoading = false;
    GenApi::EVisibility m_visibility = GenApi::Guru;
    mutable QHash<QString, bool> m_visibleMatches;
    mutable QHash<QString, bool> m_invisibleMatches;
    QList<Tunables::ParameterName> m_parameterFilterList;
    bool m_showUnavailableParameters = false;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
