#pragma once

#include <Hubrix/IDockPanelFactory.h>

#include <QPointer>

namespace Plugin {
namespace Sharpness {

class SharpnessWindow;

// Makes the indicator's window once and hands it to the window framework as
// the dock panel "Focusgauge.Widget".
class CSharpnessWidgetFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CSharpnessWidgetFactory(const Core::CId& id, QObject* parent = nullptr);
    ~CSharpnessWidgetFactory() override;

    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;
    SharpnessWindow* getSharpnessWindow() const;

public Q_SLOTS:
    void resetSharpness();

private:
    QPointer<SharpnessWindow> m_window;
};

} // namespace Sharpness
} // namespace Plugin
