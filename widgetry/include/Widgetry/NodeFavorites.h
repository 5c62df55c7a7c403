#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <QList>
#include <QObject>
#include <QString>

// The ordered favourites of the feature trees, shared by every tree of the
// process and kept in the settings group the views pass ("Favorites").
class WIDGETRY_EXPORT FavoritesData : public QObject
{
    Q_OBJECT
public:
    struct FavoritesDataItem
    {
        QString name;        // the feature's short name, "Gain"
        QString displayName; // shown only, never compared
        QString nodeMap;     // "@CameraDevice"
        bool isSameFavorite(const FavoritesDataItem& other) const
        {
            return name == other.name && nodeMap == other.nodeMap;
        }
    };

    // The most favourites the list holds and a settings group is read with;
    // a longer list is read up to this length with one warning.
    static constexpr int MaxStoredFavorites = 1000;

    explicit FavoritesData(QObject* parent = nullptr);
    ~FavoritesData() override;

    int countNodes() const;
    bool isValidIndex(int index) const;
    const FavoritesDataItem* nodeAt(int index) const;
    FavoritesDataItem* nodeAt(int index);
    int indexOfNode(const FavoritesDataItem& item) const;

    // Refused (false) for an item without a name, one the list holds, and
    // any while the list is full.
    bool insertNode(int index, const FavoritesDataItem& item);
    bool appendNode(const FavoritesDataItem& item);
    // The list holds MaxStoredFavorites: a favourite more is refused, so that
    // all the user was shown as added is read back at the next start.
    bool isFull() const;
    // Why a favourite more is refused, for the user.
    static QString fullMessage();
    bool removeNode(int index, FavoritesDataItem* removed = nullptr);
    bool removeNodeImpl(int index, FavoritesDataItem* removed);
    bool moveNode(int from, int to);

    bool getViewAllFavorites() const;
    void setViewAllFavorites(bool on);
    bool getExpanded() const;
    void setExpanded(bool expanded);
    bool getDeferDataUpdatedSignals() const;
    void setDeferDataUpdatedSignals(bool defer);
    void emitDataUpdatedSignal();

    QString getSettingsPath() const;
    void setSettingsPath(const QString& path);

    void InitOnce(const QString& group);
    bool LoadFavorites(const QString& group);
    // Writes the favourites to the group whether or not they changed. Under
    // the settings path, a list another viewer wrote since this one read or
    // wrote it keeps that viewer's changes, with this one's additions and
    // removals made to it.
    bool SaveFavorites(const QString& group);
    // Writes them to the settings path only when they changed since they
    // were loaded or last written; true when something was written.
    bool SaveFavoritesIfChanged();
    bool hasUnsavedChanges() const { return unsaved; }

    // A view needs the slots onFavoriteDataUpdated() and onFavoriteDataExpanded(bool).
    bool Register(QObject* view);
    bool Deregister(QObject* view);

signals:
    void dataUpdated();
    void expanded(bool expanded);

private:
    QList<FavoritesDataItem> nodes;
    // The list as this process last read or wrote it under the settings path.
    QList<FavoritesDataItem> savedNodes;
    bool savedKnown = false;
    bool viewAllFavorites = true;
    bool expandedState = false;
    bool deferDataUpdatedSignals = false;
    bool dataUpdatedPending = false;
    QString settingsPath;
    bool initialised = false;
    bool unsaved = false;
};
