#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QQmlContext;

namespace Plugin {
namespace Greeter {

// One page of the welcome dialog, contributed by another plug-in: the text of
// its tab button, the QML file of its screen, and whether it holds changes
// that the user must apply before leaving it.
class IGreeterTab : public QObject
{
    Q_OBJECT
public:
    explicit IGreeterTab(QObject* parent = nullptr) : QObject(parent) {}

    // Called once with the dialog's root context before the view loads.
    virtual bool initializeTab(QQmlContext* context) = 0;

    QString displayName() const { return m_displayName; }
    QUrl screenSource() const { return m_screenSource; }
    bool applyIsNeeded() const { return m_applyIsNeeded; }

signals:
    void applyIsNeededChanged();

protected:
    void setDisplayName(const QString& name) { m_displayName = name; }
    void setScreenSource(const QUrl& source) { m_screenSource = source; }
    void setApplyIsNeeded(bool needed)
    {
        if (m_applyIsNeeded == needed)
            return;
        m_applyIsNeeded = needed;
        emit applyIsNeededChanged();
    }

private:
    QString m_displayName;
    QUrl m_screenSource;
    bool m_applyIsNeeded = false;
};

} // namespace Greeter
} // namespace Plugin
