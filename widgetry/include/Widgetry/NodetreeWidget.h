#pragma once

#include "Widgetry/INodetreeModelExtension.h"
#include "Widgetry/WidgetryGlobal.h"

#include <DeviceRoster/DeviceInfo.h>
#include <Tunables/ITunables.h>

#include <QDataStream>
#include <QMenu>
#include <QSharedPointer>
#include <QWidget>

class QTreeView;
class QAction;
class NodetreeItem;
class NodetreeView;
class Ui_NodetreeWidgetClass;

// A widget with a tree view whose column widths can be saved and restored.
class WIDGETRY_EXPORT TreeWidgetBase : public QWidget
{
    Q_OBJECT
public:
    explicit TreeWidgetBase(QWidget* parent = nullptr);

    virtual QTreeView* treeView() const = 0;
    virtual void onSaveState(QDataStream& stream);
    virtual void onRestoreState(QDataStream& stream);

    QByteArray saveState(int version);
    bool restoreState(const QByteArray& state, int version);
};

// The complete feature tree of one device: search line, tree, favourites
// actions, polling and the saved expansion across a search.
class WIDGETRY_EXPORT NodetreeWidget : public TreeWidgetBase
{
    Q_OBJECT
public:
    NodetreeWidget(QString name, QSharedPointer<Plugin::DeviceRoster::IBaseInfo> deviceInfo, QWidget* parent,
                   GenApi::EVisibility visibility, bool flag);
    ~NodetreeWidget() override;

    QTreeView* treeView() const override;
    NodetreeView* nodetreeView() const;
    INodetreeModelExtension* getFeatureExtension();
    const INodetreeModelExtension* getFeatureExtension() const;

    void setPolling(bool on);
    bool getPolling() const;
    void setPollingVisible(bool visible);
    void setViewAllFavorites(bool on);
    bool getViewAllFavorites() const;
    void setViewAllFavoritesVisible(bool visible);
    void setVisibility(GenApi::EVisibility level);
    GenApi::EVisibility visibility() const;
    void EnableGenICamCallbacks(bool on);
    void deviceIsClosed();
    void Refresh();
    void expandRootNodes();
    void refreshTree();

    QModelIndex GetCurrentIndex() const;
    NodetreeItem* GetCurrentItem() const;
    QSharedPointer<Tunables::IParameter> GetCurrentNode() const;
    bool IsCurrentFavorite() const;
    bool IsOnCurrentItem(const QPoint& globalPos);
    QSize sizeHint() const override;

signals:
    void contextMenuRequested(const QPoint& point, QSharedPointer<QMenu> ptrMenu);
    void visibilityChanged(GenApi::EVisibility level);
    void onCurrentChanged(QSharedPointer<Tunables::IParameter> parameter);
    void onNewText(QString str);
    void pollingStateChanged(bool state);
    void viewAllFavoritesStateChanged(bool state);
    void filterMatchesChanged(int total, int hidden);

public slots:
    void setMonitorMode(bool bMonitorMode);
    void addTunables(QSharedPointer<Tunables::ITunables> pTunables, const QString& rootName, const QString& roleName,
                     bool isUtf8);
    void copyToClipboard();
    void clear();
    void expandTree();
    void onPollingStateChanged(bool newState);
    void onCurrentChanged(const QModelIndex& current);
    void contextualMenu(const QPoint& pos);
    void onFilterTextChanged(const QString& newText);
    void onVisibilityChanged(int index);
    void on_resetButton_clicked();
    void on_checkBoxPolling_clicked();
    void on_checkBoxViewAllFavorites_clicked();
    void AddToFavourites_triggered();
    void FavouriteMoveUp_triggered();
    void FavouriteMoveDown_triggered();
    void FavouriteRemove_triggered();
    void TogglePolling_triggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* e) override;

private:
    class NodetreeProxyModel* proxy() const;
    void saveExpandedStatus();
    void saveExpandedOnLevel(const QModelIndex& index);
    void restoreExpandedStatus();
    void restoreExpandedOnLevel(const QModelIndex& index);
    void saveSelectionStatus();
    void restoreSelectionStatus();

    Ui_NodetreeWidgetClass* ui;
    QAction* actionAddToFavourites;
    QAction* actionMoveFavouriteUp;
    QAction* actionMoveFavouriteDown;
    QAction* actionRemoveFavourite;
    QAction* actionTogglePolling;
    QSharedPointer<Plugin::DeviceRoster::IBaseInfo> deviceInfo;
    QString filterText;
    bool firstFilterPending = true;
    QList<quint64> expandedKeys;
    QVariant savedCurrentKey;
};

Q_DECLARE_METATYPE(QSharedPointer<QMenu>)
