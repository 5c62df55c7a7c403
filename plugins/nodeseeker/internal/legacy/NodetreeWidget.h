#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <GenApi/Types.h>
#include <Tunables/ITunables.h>
#include <Tunables/ParameterName.h>

#include <QMenu>
#include <QSharedPointer>
#include <QTextStream>
#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTimer;
class NodetreeWidget;

namespace Plugin {
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Nodeseeker {
namespace Internal {
namespace View {
class CFeatureTableView;
}
} // namespace Internal
namespace Legacy {

// One collection shown by a device widget.
struct STunablesItem
{
    QString rootName;
    QString roleName;
    QSharedPointer<Tunables::ITunables> tunables;
    bool utf8 = false;
};

// Writes the visible features of a collection as indented "label<tab>value"
// lines: the text of "Copy Camera Features".
class ParameterDumper
{
public:
    static void dumpItem(QTextStream& stream, const STunablesItem& item);
    static void dump(QTextStream& stream, const STunablesItem& item, QSharedPointer<Tunables::IParameter> parameter,
                     int depth);
};

// The explorer's view of one device. In tree mode: a use-case chooser, a
// search line, the category tree and beside it a table of the features of
// the chosen category or use case. In table mode: a table of a fixed list of
// features (the Basic and user tabs).
class NodetreeWidget : public QWidget
{
    Q_OBJECT
public:
    NodetreeWidget(const QString& name, Plugin::DeviceRoster::BaseInfoPtr info, QWidget* parent,
                   GenApi::EVisibility visibility, bool flag);
    ~NodetreeWidget() override;

    void injectDeviceParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service);
    void setPolling(bool polling);
    bool getPolling() const { return m_polling; }
    void setAddNewFavoriteButtonVisible(bool visible);
    void setIsFilteredTreeWidget(const bool& filtered);
    bool isFilteredTreeWidget() const { return m_filtered; }
    void addTunables(QSharedPointer<Tunables::ITunables> pTunables, QString rootName, QString roleName, bool isUtf8);
    void setUseCaseMap(const QVariantMap& map);
    void setParameterFilterList(const QList<Tunables::ParameterName>& names);
    void setCategoryColumnSize(int width);
    void setFeatureColumnSize(int width);
    void clear();
    void copyToClipboard();
    void refresh();
    // The text copyToClipboard puts on the clipboard.
    QString dumpText() const;

    // Parts, for the panel and for tests.
    ::NodetreeWidget* tree() const { return m_tree; }
    Internal::View::CFeatureTableView* table() const { return m_table; }
    QComboBox* useCaseBox() const { return m_useCases; }
    QLineEdit* searchLine() const { return m_search; }
    QPushButton* addFavoriteButton() const { return m_addButton; }

signals:
    void visibilityChanged(GenApi::EVisibility level);
    void onCurrentChanged(QSharedPointer<Tunables::IParameter> parameter);
    void onNewText(QString text);
    void contextMenuRequested(const QPoint& point, QSharedPointer<QMenu> ptrMenu);
    void orderOfTableItemsChanged(int from, int to);
    void firstSectionSizeChanged(int width, bool isConnectedToTreeView);
    void categoryColumnWidthChanged(int width);
    void pollingStateChanged(bool polling);
    void addFavoriteButtonClicked();

public slots:
    void onSearchTextChanged(const QString& text);
    void onUseCaseChanged(int index);

private:
    void onTreeCurrentChanged(QSharedPointer<Tunables::IParameter> parameter);
    void showFeaturesOf(const QString& categoryFullName);
    void updateTableCollections();
    void onPollTimer();

    Plugin::DeviceRoster::BaseInfoPtr m_info;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QList<STunablesItem> m_items;
    QVariantMap m_useCaseMap;
    QComboBox* m_useCases = nullptr;
    QLineEdit* m_search = nullptr;
    QCheckBox* m_pollingBox = nullptr;
    QPushButton* m_addButton = nullptr;
    QSplitter* m_splitter = nullptr;
    ::NodetreeWidget* m_tree = nullptr;
    Internal::View::CFeatureTableView* m_table = nullptr;
    QTimer* m_pollTimer = nullptr;
    bool m_filtered = false;
    bool m_polling = false;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
