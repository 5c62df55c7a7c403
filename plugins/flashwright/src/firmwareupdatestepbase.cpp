/*
 * Carries window size, position and state from one wizard page to the next: entering a step
 * applies what the service holds, and leaving it stores the page's values there for the step
 * entered after.
 */
#include "firmwareupdatestepbase.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

CFirmwareUpdateStepBase::CFirmwareUpdateStepBase(QPointer<Core::Plugin::IPluginInitializer> initializer,
                                                 QDialog* dialog, QState* parent)
    : QState(parent), m_dialog(dialog)
{
    if (initializer)
        m_service = initializer->getService<IFlashwrightService>();
}

void CFirmwareUpdateStepBase::onEntry(QEvent*)
{
    if (!m_dialog)
        return;
    // Without a service, or while it holds no valid size, the page just opens where Qt puts it.
    const QSize size = m_service ? m_service->getDialogSize() : QSize();
    if (size.isValid()) {
        const Qt::WindowStates state = m_service->getDialogWindowState();
        // A page left in full screen is followed by a maximized one; stored position and size go
        // unused.
        if (state & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
            m_dialog->showMaximized();
            return;
        }
        m_dialog->setWindowState(state);
        m_dialog->move(m_service->getDialogPos());
        m_dialog->resize(size);
    }
    m_dialog->show();
}

void CFirmwareUpdateStepBase::onExit(QEvent*)
{
    if (!m_dialog || !m_service)
        return;
    m_service->setDialogSize(m_dialog->size());
    m_service->setDialogPos(m_dialog->pos());
    m_service->setDialogWindowState(m_dialog->windowState());
    m_dialog->hide();
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
