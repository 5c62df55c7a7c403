#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <Foundry/IFactory.h>

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Plugin {
namespace Hubrix {

// Where a dock panel goes first.
enum EDockPlacement
{
    DockNone = 0, // floating
    DockRight = 1,
    DockBottom = 2,
    DockLeft = 3,
    DockDocument = 4, // the document area in the middle of the window, as tabs
    DockDefault = 5   // right, tabbed with the panels there
};

// A panel at the top or bottom of the window whose widget holds this property
// as true opens at the height of its size hint when the user opens it where
// it has the row to itself (a form of groups in rows asks for its first row);
// other panels keep the height the area has.
constexpr const char* PanelOpensAtSizeHintHeight = "hubrixOpensAtSizeHintHeight";

// What a dock-panel factory hands to the window service. The window service
// owns the widget once placed.
struct SDockPanelFactoryProduct
{
    QWidget* widget = nullptr;
    int placement = DockDefault;
    // Every panel has a "<id>.ToggleView" command; this one is also listed
    // in the Window menu.
    bool inWindowMenu = false;
    // The user may detach the panel into a floating window.
    bool floatable = true;
    QString title;
    QIcon icon;
    Core::CId id;
    int reserved = 0;
    qint16 reservedA = 0;
    qint16 reservedB = 0;
    quint8 reservedBytes[8] = {};
};

// A factory of dock panels. createDockPanel may be called more than once and
// must then answer the same widget.
class HUBRIX_EXPORT IDockPanelFactory : public Core::Factory::IFactory
{
    Q_OBJECT
public:
    using Core::Factory::IFactory::IFactory;
    virtual SDockPanelFactoryProduct createDockPanel() = 0;
};

} // namespace Hubrix
} // namespace Plugin
