#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <QDialog>

class QPushButton;

namespace Core {
namespace Plugin {
class IPluginInfoService;
class PluginInfo;
class PluginView;
} // namespace Plugin
} // namespace Core

namespace Plugin {
namespace Zeltoscope {

// The installed plug-ins, with their details and errors. Close stores the
// plug-in manager's settings.
class ZELTOSCOPE_EXPORT PluginDialog : public QDialog
{
    Q_OBJECT
public:
    PluginDialog(Core::Plugin::IPluginInfoService* service, QWidget* parent);

    void updateButtons();
    void openDetails(Core::Plugin::PluginInfo* info);
    void openErrorDetails();
    void closeDialog();

    Core::Plugin::PluginView* pluginView() const { return m_view; }
    QPushButton* detailsButton() const { return m_details; }
    QPushButton* errorDetailsButton() const { return m_errorDetails; }
    QPushButton* closeButton() const { return m_close; }

private:
    Core::Plugin::PluginView* m_view;
    Core::Plugin::IPluginInfoService* m_service;
    QPushButton* m_details;
    QPushButton* m_errorDetails;
    QPushButton* m_close;
};

} // namespace Zeltoscope
} // namespace Plugin
