/*
 * Shows the installed plug-ins in a list with buttons for details and errors. The list's current
 * entry is the only selection state: updateButtons() derives from it which buttons are enabled,
 * and the button handlers ask the view again when clicked. Details and errors open as nested modal
 * dialogs that differ just in the view type given to runInfoDialog(). Close writes the service's
 * settings before the dialog ends.
 */
#include "PluginDialog.h"

#include <Ventrix/IPluginInfoService.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginView.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Plugin {
namespace Zeltoscope {

PluginDialog::PluginDialog(Core::Plugin::IPluginInfoService* service, QWidget* parent)
    : QDialog(parent), m_view(new Core::Plugin::PluginView(service, this)), m_service(service)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    m_details = new QPushButton(tr("Details"), this);
    m_errorDetails = new QPushButton(tr("Error Details"), this);
    m_close = new QPushButton(tr("Close"), this);
    // Both stay off until updateButtons() finds a current plug-in.
    m_details->setEnabled(false);
    m_errorDetails->setEnabled(false);
    m_close->setEnabled(true);
    m_close->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_details);
    row->addWidget(m_errorDetails);
    row->addStretch(20);
    row->addWidget(m_close);
    layout->addLayout(row);
    resize(650, 400);
    setWindowTitle(tr("Installed Plugins"));
    connect(m_view, &Core::Plugin::PluginView::currentPluginChanged, this, [this]() { updateButtons(); });
    // Activating an entry passes its own info along, while the Details button has to ask the view
    // for the current one; both end in openDetails().
    connect(m_view, &Core::Plugin::PluginView::pluginActivated, this,
            [this](Core::Plugin::PluginInfo* info) { openDetails(info); });
    connect(m_details, &QPushButton::clicked, this, [this]() { openDetails(m_view->currentPlugin()); });
    connect(m_errorDetails, &QPushButton::clicked, this, [this]() { openErrorDetails(); });
    connect(m_close, &QPushButton::clicked, this, [this]() { closeDialog(); });
    // Brings the buttons in line with an entry that was current before the signal was connected.
    updateButtons();
}

void PluginDialog::updateButtons()
{
    Core::Plugin::PluginInfo* current = m_view->currentPlugin();
    m_details->setEnabled(current != nullptr);
    // Needs an entry that reports an error; the null test comes first because hasError() is called
    // through the pointer.
    m_errorDetails->setEnabled(current && current->hasError());
}

namespace {
// View must be constructible from a parent widget and offer update(PluginInfo*). The dialog lives
// on the stack and exec() blocks until it is closed, so the view and the buttons, being its
// children, go with it on return. info must stay valid for that whole time.
template <class View>
void runInfoDialog(QWidget* parent, const QString& title, Core::Plugin::PluginInfo* info)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new View(&dialog);
    view->update(info);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // A Close button has the reject role, so this is the connection that ends the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(400, 500);
    dialog.exec();
}
} // namespace

void PluginDialog::openDetails(Core::Plugin::PluginInfo* info)
{
    // Null arrives here when no plug-in is current; the title below already reads the name.
    if (!info)
        return;
    runInfoDialog<Core::Plugin::PluginDetailsView>(this, tr("Plugin Details of %1").arg(info->name()), info);
}

void PluginDialog::openErrorDetails()
{
    Core::Plugin::PluginInfo* info = m_view->currentPlugin();
    if (!info)
        return;
    runInfoDialog<Core::Plugin::PluginErrorView>(this, tr("Plugin Errors of %1").arg(info->name()), info);
}

void PluginDialog::closeDialog()
{
    // The service is optional: without one nothing is stored and the dialog still closes.
    if (m_service)
        m_service->writeSettings();
    accept();
}

} // namespace Zeltoscope
} // namespace Plugin
