#include "sharpnesswidgetfactory.h"

#include "SharpnessWindow.h"

namespace Plugin {
namespace Sharpness {

CSharpnessWidgetFactory::CSharpnessWidgetFactory(const Core::CId& id, QObject* parent)
    : Plugin::Hubrix::IDockPanelFactory(id, parent), m_window(new SharpnessWindow(nullptr, Qt::WindowFlags()))
{}

CSharpnessWidgetFactory::~CSharpnessWidgetFactory()
{
    // The window framework owns the window once placed; a window it never
    // took goes with the factory.
    if (m_window && !m_window->parent())
        delete m_window.data();
}

Plugin::Hubrix::SDockPanelFactoryProduct CSharpnessWidgetFactory::createDockPanel()
{
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = m_window.data();
    product.placement = 5;
    product.inWindowMenu = true;
    product.floatable = false;
    product.title = tr("Sharpness Indicator");
    product.id = Core::CId("Focusgauge.Widget");
    return product;
}

SharpnessWindow* CSharpnessWidgetFactory::getSharpnessWindow() const { return m_window.data(); }

void CSharpnessWidgetFactory::resetSharpness()
{
    if (m_window)
        m_window->onResetButton();
}

} // namespace Sharpness
} // namespace Plugin
