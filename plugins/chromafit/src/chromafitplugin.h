#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

#include <memory>

class QAction;
class QMessageBox;
class QWidget;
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
    // Also destroys the wizard's dialog and back end: their QML engine must
    // be gone before the application object, or its image reader thread
    // keeps the process from ending.
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    bool isCompatibleCamera(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> info);
    void onSelectionChanged(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info);
    void doAction();
    QAction* action() const { return m_action; }
    // The box that says why the calibration could not have the camera: the
    // camera's reason, or, when it states none, that another tool holds it.
    static std::unique_ptr<QMessageBox> createFailureBox(const QString& reason, const QString& cameraName,
                                                         QWidget* parent);
    // The wizard's dialog once it has been opened, else null.
    ColorCorrectionToolDlg* dialog() const { return m_dialog; }

private:
    void destroyWizard();

    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QAction* m_action = nullptr;
    // Parented to the window that was active when it was made, which may go first.
    QPointer<ColorCorrectionToolDlg> m_dialog;
    ColorCorrectionModel* m_model = nullptr;
    QmlDataModelInterface* m_backEnd = nullptr;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> m_camera;
};

} // namespace Chromafit
} // namespace Plugin
