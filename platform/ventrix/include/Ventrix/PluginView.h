#pragma once

#include "Ventrix/VentrixGlobal.h"

#include <QSet>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace Core {
namespace Plugin {

class IPluginInfoService;
class PluginInfo;

// The list of the plug-ins the manager found: name, version, vendor,
// whether it loaded, and its error state. The check box beside a name is the
// plug-in's enabled state for the next start, which the user can change,
// except for the plug-ins that the required ones need.
class VENTRIXVIEWS_EXPORT PluginView : public QWidget
{
    Q_OBJECT
public:
    PluginView(IPluginInfoService* service, QWidget* parent = nullptr);

    // The selected plug-in, or null.
    PluginInfo* currentPlugin() const;
    QTreeWidget* treeWidget() const { return m_tree; }
    // Reads the plug-in list again.
    void updateList();

signals:
    void currentPluginChanged(Core::Plugin::PluginInfo* info);
    void pluginActivated(Core::Plugin::PluginInfo* info);

private:
    PluginInfo* infoOf(QTreeWidgetItem* item) const;
    void onItemChanged(QTreeWidgetItem* item, int column);
    void showEnabledState(QTreeWidgetItem* item, PluginInfo* info, const QSet<QString>& locked);

    IPluginInfoService* m_service;
    QTreeWidget* m_tree;
    bool m_showing = false;
};

// The metadata of one plug-in.
class VENTRIXVIEWS_EXPORT PluginDetailsView : public QWidget
{
    Q_OBJECT
public:
    explicit PluginDetailsView(QWidget* parent = nullptr);
    void update(PluginInfo* info);
    QString text() const;

private:
    QLabel* m_label;
};

// Why a plug-in did not load.
class VENTRIXVIEWS_EXPORT PluginErrorView : public QWidget
{
    Q_OBJECT
public:
    explicit PluginErrorView(QWidget* parent = nullptr);
    void update(PluginInfo* info);
    QString text() const;

private:
    QLabel* m_label;
};

} // namespace Plugin
} // namespace Core
