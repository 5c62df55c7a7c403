#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

class QAction;
class ColorCorrectionModel;
class ColorCorrectionToolDlg;
class QmlDataModelInterface;

namespace Plugin {
namespace Chromafit {

// Tests of a camera model name for the colour calibration.
class ZeltoCompatibilityHelper
{
public:
    static bool isMedicalCamera(const QString& model);
    static bool isCustomCamera(const QString& model);
};

// The colour calibration: the "Color Calibrator" action in the device
// context menu and the Tools menu, shown for cameras the calibration
// supports, which runs the calibration wizard in a modal dialog.
class CChromafitPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Chromafit.json")
public:
    CChromafitPlugin();
    ~CChromafitPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    bool isCompatibleCamera(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> info);
    void onSelectionChanged(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info);
    void doAction();
    QAction* action() const { return m_action; }

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QAction* m_action = nullptr;
    ColorCorrectionToolDlg* m_dialog = nullptr;
    ColorCorrectionModel* m_model = nullptr;
    QmlDataModelInterface* m_backEnd = nullptr;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> m_camera;
};

} // namespace Chromafit
} // namespace Plugin
