#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <GenApi/Types.h>
#include <Tunables/ITunables.h>
#include <Tunables/ParameterName.h>

#include <QMenu>
#include <QSharedPointer>
#include <QTextStream>
#include <QTreeView>
#include <QVariantMap>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTimer;
class NodetreeItem;

namespace Plugin {
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Nodeseeker {
namespace Internal {
namespace View {
class CFeatureTableView;
class CUseCaseEdit;
} // namespace View
} // namespace Internal
namespace Legacy {
class NodetreeModel;
class NodetreeProxyModel;
class NodetreeHighlighter;
class SearchEdit;

// The explorer's category tree: a selected row shows no fill, neither in its
// cells nor in the branch area, so its marks stay visible (the delegate
// makes its name bold).
class NodetreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit NodetreeView(QWidget* parent = nullptr);
    // The width the shown rows' names take, indentation included.
    int namesWidth() const { return sizeHintForColumn(0); }

protected:
    QStyleOptionViewItem viewOptions() const override;
    // With no row to show it says so at its top.
    void paintEvent(QPaintEvent* event) override;
};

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

// The explorer's view of one device. In tree mode: a use-case chooser (or,
// with a use case chosen, the line that names it), a search line, the
// category navigator and beside it a table of the features of the selected
// category; the chosen use case and the search hits are marked in both. In
// table mode: a table of a fixed list of features (the Basic and user tabs)
// whose rows the user moves with the context menu or Ctrl+Up / Ctrl+Down.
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
    void setVisibility(GenApi::EVisibility level);
    GenApi::EVisibility visibility() const { return m_visibility; }
    void clear();
    void copyToClipboard();
    void refresh();
    void expandTree();
    // The text copyToClipboard puts on the clipboard.
    QString dumpText() const;
    QSize sizeHint() const override { return QSize(preferredWidth(), 300); }
    // The width at which the tree mode shows the use-case list, the whole
    // search hint, category names and the table's names and values.
    static int preferredWidth();

    // Parts, for the panel and for tests.
    QTreeView* treeView() const { return m_treeView; }
    NodetreeProxyModel* treeProxy() const { return m_treeProxy; }
    NodetreeModel* treeModel() const { return m_treeModel; }
    Internal::View::CFeatureTableView* table() const { return m_table; }
    QComboBox* useCaseBox() const { return m_useCases; }
    Internal::View::CUseCaseEdit* useCaseEdit() const { return m_useCaseEdit; }
    QLineEdit* searchLine() const;
    QPushButton* addFavoriteButton() const { return m_addButton; }
    QPushButton* refreshButton() const { return m_refreshButton; }
    QCheckBox* unavailableBox() const { return m_unavailableBox; }
    QComboBox* userLevelBox() const { return m_levelBox; }
    QAction* moveUpAction() const { return m_moveUp; }
    QAction* moveDownAction() const { return m_moveDown; }
    // Selects a category (or node-map root) of the navigator by full name;
    // the table then shows its features.
    bool selectCategory(const QString& fullName);

signals:
    void contextMenuRequested(const QPoint& point, QSharedPointer<QMenu> ptrMenu);
    void visibilityChanged(GenApi::EVisibility level);
    void onCurrentChanged(QSharedPointer<Tunables::IParameter> parameter);
    void onNewText(QString text);
    void pollingStateChanged(bool polling);
    void firstSectionSizeChanged(int width, bool isConnectedToTreeView);
    void categoryColumnWidthChanged(int width);
    void orderOfTableItemsChanged(int from, int to);
    void addFavoriteButtonClicked();

public slots:
    void onFilterTextChanged(const QString& newText);
    void onUseCaseComboBoxCurrentIndexChanged(int index);
    // The user level by its number: Beginner 0, Expert 1, Guru 2,
    // Invisible 3; other numbers are ignored.
    void onVisibilityChanged(int index);

private slots:
    void onUseCaseEditAction();
    void onResetButtonClicked();
    void contextualMenu(const QPoint& globalPoint);
    void onTreeCurrentChanged(const QModelIndex& current);
    void onTableCurrentChanged(const QModelIndex& current);
    void onCheckBoxUnavailableFavsTriggered(bool checked);
    void onFavoriteMoveUpTriggered();
    void onFavoriteMoveDownTriggered();
    void updateMoveActions();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Escape twice in a row clears the search line.
    void keyPressEvent(QKeyEvent* event) override;
    // A font change reaches every widget inside.
    bool event(QEvent* event) override;

private:
    void moveCurrentRow(bool up);
    void reportCurrent(NodetreeProxyModel* proxy, const QModelIndex& current);
    void showFeaturesOf(::NodetreeItem* category);
    void refreshTree();
    void updateTableCollections();
    void onPollTimer();
    QList<Tunables::ParameterName> currentUseCaseList() const;

    Plugin::DeviceRoster::BaseInfoPtr m_info;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QList<STunablesItem> m_items;
    QVariantMap m_useCaseMap;
    QString m_filterText;
    int m_useCaseIndex = 0;
    QComboBox* m_useCases = nullptr;
    Internal::View::CUseCaseEdit* m_useCaseEdit = nullptr;
    SearchEdit* m_search = nullptr;
    QCheckBox* m_pollingBox = nullptr;
    QCheckBox* m_unavailableBox = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QSplitter* m_splitter = nullptr;
    // Until the user moves the splitter or a stored width is applied, the
    // category tree takes a share of the width, so that a narrow panel still
    // shows the table's values.
    bool m_categoryWidthChosen = false;
    QFrame* m_line = nullptr;
    NodetreeView* m_treeView = nullptr;
    NodetreeModel* m_treeModel = nullptr;
    NodetreeProxyModel* m_treeProxy = nullptr;
    NodetreeHighlighter* m_treeHighlighter = nullptr;
    QComboBox* m_levelBox = nullptr;
    Internal::View::CFeatureTableView* m_table = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
    QTimer* m_pollTimer = nullptr;
    GenApi::EVisibility m_visibility = GenApi::Guru;
    bool m_filtered = false;
    bool m_polling = false;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
