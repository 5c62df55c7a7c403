#pragma once

#include "iflashwrightservice.h"

#include <Ventrix/IPluginInitializer.h>

#include <QDialog>
#include <QPointer>
#include <QState>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// A wizard step: shows its page on entry with the geometry the pages share,
// stores that geometry and hides the page on exit.
class CFirmwareUpdateStepBase : public QState
{
    Q_OBJECT
public:
    CFirmwareUpdateStepBase(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog, QState* parent);

    virtual QPointer<QDialog> getDialog() const { return m_dialog; }

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

    QPointer<QDialog> m_dialog;
    QSharedPointer<IFlashwrightService> m_service;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
