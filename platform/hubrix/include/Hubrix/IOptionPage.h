#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <Utils/Id.h>

#include <QIcon>
#include <QObject>
#include <QString>

class QWidget;

namespace Plugin {
namespace Hubrix {

// One page of the options dialog. The dialog calls widget() when it first
// shows the page, apply() on OK or Apply, and cleanup() when it closes (the
// page then forgets its widget, which the dialog deletes).
class HUBRIX_EXPORT IOptionPage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QWidget* widget() = 0;
    virtual void apply() = 0;
    virtual void cleanup() = 0;

    Core::CId id() const { return m_id; }
    void setId(const Core::CId& id) { m_id = id; }
    Core::CId category() const { return m_category; }
    void setCategory(const Core::CId& category) { m_category = category; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& name) { m_displayName = name; }
    QIcon categoryIcon() const { return m_icon; }
    void setCategoryIcon(const QIcon& icon) { m_icon = icon; }
    // Set by a page whose applied change takes effect after a restart.
    bool needsRestart() const { return m_needsRestart; }
    void setNeedsRestart(bool needsRestart) { m_needsRestart = needsRestart; }

protected:
    Core::CId m_id;
    Core::CId m_category;
    QString m_displayName;
    QIcon m_icon;
    bool m_needsRestart = false;
};

} // namespace Hubrix
} // namespace Plugin
