#pragma once

#include <Tunables/ITunables.h>
#include <Tunables/ParameterName.h>

#include <QQuickItem>
#include <QSharedPointer>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

// The state behind the "Edit Feature Tabs" window: the four user tabs' names
// and feature lists as edited (working copy) and as last confirmed (saved
// copy, which Cancel restores). The lists reach the window's view only while
// the window is open.
class CFeatureOptionsMenu : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantList featureLists READ getFeatureLists NOTIFY featureListsChanged)
    Q_PROPERTY(int supportedUserTabCount READ getSupportedUserTabCount CONSTANT)
    Q_PROPERTY(QStringList userTabNames READ getUserTabNames NOTIFY userTabNamesChanged)
    Q_PROPERTY(int userTabIndex READ getUserTabIndex WRITE setUserTabIndex NOTIFY userTabIndexChanged)
    Q_PROPERTY(QString deleteIconDisabledUrl READ getDeleteIconDisabledUrl NOTIFY deleteIconDisabledUrlChanged)
    Q_PROPERTY(QString deleteIconUrl READ getDeleteIconUrl NOTIFY deleteIconUrlChanged)
    Q_PROPERTY(QString dragHandIconDisabledUrl READ getDragHandIconDisabledUrl NOTIFY dragHandIconDisabledUrlChanged)
    Q_PROPERTY(QString dragHandIconUrl READ getDragHandIconUrl NOTIFY dragHandIconUrlChanged)
    Q_PROPERTY(int defaultWindowHeight READ getDefaultWindowHeight CONSTANT)
public:
    static constexpr int UserTabCount = 4;

    explicit CFeatureOptionsMenu(QQuickItem* parent = nullptr);

    QVariantList getFeatureLists() const;
    int getSupportedUserTabCount() const { return UserTabCount; }
    QStringList getUserTabNames() const { return m_names; }
    int getUserTabIndex() const { return m_selected; }
    void setUserTabIndex(int index);
    QString getDeleteIconDisabledUrl() const;
    QString getDeleteIconUrl() const;
    QString getDragHandIconDisabledUrl() const;
    QString getDragHandIconUrl() const;
    int getDefaultWindowHeight() const { return 440; }

    void setTunables(QSharedPointer<Tunables::ITunables> tunables);
    // The feature lists are shown (one item per name) only while the window
    // is open: a camera opened behind a closed window builds nothing.
    void setWindowShown(bool shown);
    bool isWindowShown() const { return m_shown; }
    void getParameterNameList(int userTabIndex, QList<Tunables::ParameterName>& list) const;
    void setParameterNameList(int userTabIndex, const QList<Tunables::ParameterName>& list);
    void setUserTabName(int userTabIndex, const QString& name);
    void reset();
    void resetUserSelection();

signals:
    void featureListsChanged(int userTabIndex);
    void userTabNamesChanged();
    void userTabIndexChanged();
    void deleteIconDisabledUrlChanged();
    void deleteIconUrlChanged();
    void dragHandIconDisabledUrlChanged();
    void dragHandIconUrlChanged();

public slots:
    void onAddFeature(int userTabIndex, QString featureFullName);
    void onRemoveFeature(int userTabIndex, QString featureFullName);
    void onRemove(int userTabIndex);
    void onNameChanged(int userTabIndex, QString userTabName);

private:
    static bool valid(int index) { return index >= 0 && index < UserTabCount; }

    QSharedPointer<Tunables::ITunables> m_tunables;
    QVector<QList<Tunables::ParameterName>> m_lists;
    QVector<QList<Tunables::ParameterName>> m_savedLists;
    QVector<bool> m_listSeeded;
    QVector<bool> m_nameSeeded;
    QStringList m_names;
    QStringList m_savedNames;
    int m_selected = -1;
    bool m_shown = false;
};

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
