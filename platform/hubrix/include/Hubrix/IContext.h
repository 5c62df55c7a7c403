#pragma once

#include <Utils/Id.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Plugin {
namespace Hubrix {

// A set of context ids. The menu service shows, for each command, the action
// registered for the active context.
using CContext = QList<Core::CId>;

// An object that stands for a context: its ids and the widget it belongs to,
// whose focus makes the context active.
class IContext : public QObject
{
    Q_OBJECT
public:
    explicit IContext(QObject* parent = nullptr) : QObject(parent) {}

    virtual CContext getContext() const { return m_context; }
    virtual QWidget* getWidget() const { return m_widget.data(); }
    virtual void setContext(const CContext& context) { m_context = context; }
    virtual void setWidget(QWidget* widget) { m_widget = widget; }

protected:
    CContext m_context;
    QPointer<QWidget> m_widget;
};

} // namespace Hubrix
} // namespace Plugin
