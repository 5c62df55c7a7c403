/*
 * Adds the Color Calibrator action to the menus and runs the wizard for the selected camera.
 * Selection changes and opened devices both lead to one slot, which shows or hides the action and
 * remembers the camera. Triggering the action first stops running acquisitions if the user agrees,
 * then opens the camera through the model, and only then builds or resets the back end and shows
 * the dialog. Model, back end and dialog are kept for the next start; a failed opening ends in a
 * message box.
 */
#include "chromafitplugin.h"

#include "colorcorrectionmodel.h"
#include "colorcorrectiontooldlg.h"
#include "qmldatamodelinterface.h"

#include <DeviceRoster/Services.h>
#include <Devicepicker/Constants.h>
#include <Devicepicker/IDeviceSelectorService.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Zeltoscope/Constants.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace Plugin {
namespace Chromafit {

namespace DR = Plugin::DeviceRoster;

bool ZeltoCompatibilityHelper::isMedicalCamera(const QString& model) { return model.contains(QLatin1String("cKVT")); }

bool ZeltoCompatibilityHelper::isCustomCamera(const QString& model)
{
    // The match is case-sensitive and may lie anywhere in the name. For example, x1A1920-60ucX
    // fits: two characters, A or L, up to four digits, a hyphen, digits, one of c, g or u, then a
    // c and a capital. With x1A1920-60umX it fails, as the c is absent.
    static const QRegularExpression pattern(
        QStringLiteral("([a-z0-9]){2}([AL]){1}([0-9]){1,4}([-]){1}([0-9])+([cgu]){1}([c]){1}([A-Z])+"));
    return pattern.match(model).hasMatch() || model.contains(QLatin1String("Emulation"));
}

CChromafitPlugin::CChromafitPlugin() = default;

CChromafitPlugin::~CChromafitPlugin()
{
    destroyWizard();
    m_camera.reset();
    m_initializer.clear();
}

bool CChromafitPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    return true;
}

bool CChromafitPlugin::postInitialize()
{
    // Missing services are no error: the plugin still loads, just without the menu entry or the
    // signals concerned.
    if (!m_initializer)
        return true;
    if (const auto menus = m_initializer->getService<Plugin::Hubrix::IMenuService>()) {
        Plugin::Hubrix::IActionContainer* contextMenu =
            menus->actionContainer(Core::CId(Plugin::Devicepicker::Constants::ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU));
        Plugin::Hubrix::IActionContainer* tools =
            menus->actionContainer(Core::CId(Plugin::Zeltoscope::Constants::M_ZELTOSCOPE_TOOLS));
        m_action = new QAction(tr("Color Calibrator"), this);
        // Hidden until onSelectionChanged meets a compatible camera.
        m_action->setVisible(false);
        m_action->setIcon(QIcon(QStringLiteral(":/Chromix/icons/cct_icon_22x22.png")));
        Plugin::Hubrix::ICommand* command = menus->registerAction(
            m_action, Core::CId(QStringLiteral("Chromafit.Start")),
            Plugin::Hubrix::CContext{Core::CId(QLatin1String(Plugin::Hubrix::Constants::C_HUBRIX_GLOBAL))});
        connect(m_action, &QAction::triggered, this, &CChromafitPlugin::doAction);
        if (command && contextMenu)
            contextMenu->addAction(
                command, Core::CId(Plugin::Devicepicker::Constants::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_MISC));
        if (command && tools)
            tools->addAction(command, Core::CId(Plugin::Zeltoscope::Constants::G_ZELTOSCOPE_TOOLS_TOOLS));
    }
    if (const auto selector = m_initializer->getService<Plugin::Devicepicker::IDeviceSelectorService>())
        connect(selector.data(), &Plugin::Devicepicker::IDeviceSelectorService::selectionChanged, this,
                &CChromafitPlugin::onSelectionChanged);
    // An opened device is treated like a new selection, so compatibility is checked again and the
    // camera becomes the one to calibrate.
    if (const auto status = m_initializer->getService<DR::ICameraStatusService>())
        connect(status.data(), &DR::IDeviceStatusService::deviceOpened, this, &CChromafitPlugin::onSelectionChanged);
    return true;
}

bool CChromafitPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>)
{
    destroyWizard();
    return true;
}

// Runs from both unInitialize and the destructor, so a second call must find nothing left to
// delete.
void CChromafitPlugin::destroyWizard()
{
    // The dialog's window container owns the wizard's view and with it the
    // QML engine; the back end's image providers and camera are used by that
    // engine, so the back end goes after it.
    delete m_dialog.data();
    delete m_backEnd;
    // Deleting does not clear the pointer. Left as it was, it would be deleted twice, and doAction
    // would take it for a living back end.
    m_backEnd = nullptr;
}

// Medical models pass on their name alone. Custom ones must also report a readable
// DeviceColorPipelineVersion of exactly 1; a missing service, feature or value means not
// compatible.
bool CChromafitPlugin::isCompatibleCamera(QSharedPointer<DR::ICameraInfo> info)
{
    if (!info)
        return false;
    const QString model = info->getModelName();
    if (ZeltoCompatibilityHelper::isMedicalCamera(model))
        return true;
    if (!ZeltoCompatibilityHelper::isCustomCamera(model) || !m_initializer)
        return false;
    const auto parameters = m_initializer->getService<DR::IDeviceParameterService>();
    if (!parameters)
        return false;
    try {
        const auto tunables = parameters->getTunables(info);
        if (!tunables)
            return false;
        const auto version =
            tunables->get(Tunables::IntegerParameterName(QStringLiteral("DeviceColorPipelineVersion")));
        return version && version->isReadable() && version->getValue() == 1;
    } catch (...) {
        // Feature access can throw. That must not escape into the selection slot, so it counts as
        // not compatible.
        return false;
    }
}

void CChromafitPlugin::onSelectionChanged(QSharedPointer<DR::IBaseInfo> info)
{
    // Null when the selection is empty or no camera, which hides the action.
    const auto camera = info.dynamicCast<DR::ICameraInfo>();
    if (m_action)
        m_action->setVisible(isCompatibleCamera(camera));
    // Without a camera in the selection the previous one stays. An incompatible camera is stored
    // too; it is the hidden action that keeps it from being calibrated.
    if (camera)
        m_camera = camera;
}

void CChromafitPlugin::doAction()
{
    if (!m_initializer || !m_camera)
        return;
    const auto status = m_initializer->getService<DR::ICameraStatusService>();
    const auto enumeration = m_initializer->getService<DR::ICameraEnumerationService>();
    const auto streams = m_initializer->getService<DR::ICameraStreamControlService>();
    if (!status || !enumeration || !streams)
        return;
    // Counts the grabbing cameras of all layers, not just the selected one, to match
    // stopGrabbingAll, which is called if the user agrees.
    int grabbing = 0;
    for (const auto& layer : enumeration->enumerate())
        for (const auto& camera : layer->getCameraInfoList())
            if (status->isCameraGrabbing(camera))
                ++grabbing;
    if (grabbing) {
        QMessageBox question(QMessageBox::NoIcon, tr("Color Calibrator"),
                             tr("<p>To use the Color Calibrator, you have to stop continuous image acquisition as well "
                                "as any recordings.<p/>Do you want to stop the camera and start using the Color "
                                "Calibrator?"),
                             QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        // Enter or a hasty click should not end a recording, so the default is No, and anything
        // but Yes leaves all cameras running.
        question.setDefaultButton(QMessageBox::No);
        question.setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Question_32.png")));
        if (question.exec() != QMessageBox::Yes)
            return;
        streams->stopGrabbingAll();
    }
    // Created on first use and kept. Both services must be injected before Open is called, and
    // later starts reuse them.
    if (!m_model) {
        m_model = new ColorCorrectionModel(this);
        m_model->injectCameraStatusService(status);
        m_model->injectCameraControlService(m_initializer->getService<DR::ICameraControlService>());
    }
    if (m_model->Open(m_camera)) {
        // The pages start grabbing as they load: only once the camera is
        // the calibrator's.
        if (!m_backEnd)
            m_backEnd = new QmlDataModelInterface(m_model);
        // A dialog kept from an earlier start is shown again, so its back end is reset first; a
        // new dialog gets the back end as it is.
        if (m_dialog)
            m_backEnd->reset();
        else
            m_dialog = new ColorCorrectionToolDlg(m_backEnd, QApplication::activeWindow());
        m_dialog->setWindowTitle(QStringLiteral("%1 - %2").arg(tr("Color Calibrator"), m_camera->getFriendlyName()));
        // Blocks until the wizard is closed. The return after it keeps a successful run from
        // reaching the failure box below.
        m_dialog->exec();
        return;
    }
    // The error text is read before clearError wipes it. Clearing it at the end keeps an old
    // reason from showing up in the box of a later failure.
    const auto failure =
        createFailureBox(m_camera->errorString(), m_camera->getFriendlyName(), QApplication::activeWindow());
    failure->exec();
    m_camera->clearError();
}

// The caller owns the box and shows it; nothing is displayed here.
std::unique_ptr<QMessageBox> CChromafitPlugin::createFailureBox(const QString& reason, const QString& cameraName,
                                                                QWidget* parent)
{
    // The roster states no reason when the camera is merely held by another
    // tool: the box must still say why nothing opened.
    QString text = reason;
    // A reason of nothing but spaces counts as none. Any other text is shown unchanged, without
    // the camera's name.
    if (text.trimmed().isEmpty())
        text = tr("The Color Calibrator could not get exclusive access to the camera %1. Another tool may be "
                  "using it; close that tool and try again.")
                   .arg(cameraName);
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, tr("Color Calibrator"), text, QMessageBox::Ok, parent);
    box->setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Error_32.png")));
    // The reason and the name are the camera's texts, never markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace Chromafit
} // namespace Plugin
