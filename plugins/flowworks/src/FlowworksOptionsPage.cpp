/*
 * Builds a settings form with one check box and carries its state to QSettings and to listeners.
 * widget() creates the form on demand and loads the stored value. apply() compares the box with
 * the value last loaded or applied, and on a difference stores it and emits
 * showFailedBuffersChanged.
 */
#include "FlowworksOptionsPage.h"

#include "Flowworks/FlowworksConstants.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMetaObject>
#include <QSettings>
#include <QSpacerItem>

namespace Plugin {
namespace Flowworks {
namespace Internal {

namespace {
// A missing key counts as true, the same default that CFlowworksPlugin::initialize() uses; the two
// must agree.
bool storedShowFailedBuffers()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Constants::K_FLOWWORKS_OPTIONS));
    return settings.value(QLatin1String(Constants::K_FLOWWORKS_SHOW_FAILED_BUFFERS), true).toBool();
}
} // namespace

CFlowworksOptionsPage::CFlowworksOptionsPage(QObject* parent) : Plugin::Hubrix::IOptionPage(parent)
{
    // The viewer's General category (the main plug-in's options id).
    setCategory(Core::CId("Zeltoscope.Options.Gerneral"));
}

CFlowworksOptionsPage::~CFlowworksOptionsPage() = default;

QWidget* CFlowworksOptionsPage::widget()
{
    // m_widget is a QPointer and turns null when the form is deleted, so the next call builds a
    // new one.
    if (m_widget)
        return m_widget;
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("CFlowworksOptionsPage"));
    widget->resize(400, 300);
    auto* layout = new QGridLayout(widget);
    layout->setObjectName(QStringLiteral("gridLayout"));
    m_checkBox = new QCheckBox(widget);
    m_checkBox->setObjectName(QStringLiteral("checkBoxShowFailedBuffers"));
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    policy.setHeightForWidth(m_checkBox->sizePolicy().hasHeightForWidth());
    m_checkBox->setSizePolicy(policy);
    m_checkBox->setText(QCoreApplication::translate("CFlowworksOptionsPage", "Display partial or &corrupt images"));
    layout->addWidget(m_checkBox, 0, 0);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    widget->setWindowTitle(QCoreApplication::translate("CFlowworksOptionsPage", "Form"));
    QMetaObject::connectSlotsByName(widget);
    m_showFailedBuffers = storedShowFailedBuffers();
    m_checkBox->setChecked(m_showFailedBuffers);
    m_widget = widget;
    return widget;
}

void CFlowworksOptionsPage::apply()
{
    // The check box is a child of the form and dies with it, while m_checkBox would keep the old
    // address, so m_widget has to be tested first.
    if (!m_widget || !m_checkBox)
        return;
    const bool checked = m_checkBox->isChecked();
    if (checked == m_showFailedBuffers)
        return;
    m_showFailedBuffers = checked;
    QSettings settings;
    settings.beginGroup(QLatin1String(Constants::K_FLOWWORKS_OPTIONS));
    settings.setValue(QLatin1String(Constants::K_FLOWWORKS_SHOW_FAILED_BUFFERS), m_showFailedBuffers);
    settings.endGroup();
    // Emitted after the value is stored, so a receiver that reads the settings finds the new one.
    emit showFailedBuffersChanged(m_showFailedBuffers);
}

void CFlowworksOptionsPage::cleanup() {}

} // namespace Internal
} // namespace Flowworks
} // namespace Plugin
