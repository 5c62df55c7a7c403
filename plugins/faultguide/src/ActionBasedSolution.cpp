#include "Faultguide/ISolution.h"

#include <QAction>
#include <QMetaObject>
#include <QThread>

namespace Plugin {
namespace Faultguide {

CActionBasedSolution::CActionBasedSolution(const QString& description, QAction* action, const QSet<QString>& ids,
                                           QObject* parent)
    : ISolution(parent), m_description(description), m_action(action), m_ids(ids)
{}

void CActionBasedSolution::executeSolution(const Problem&, const QString&)
{
    if (!m_action)
        return;
    // The action usually opens a modal dialog: widgets belong to the thread
    // of the action, so a call from any other thread is handed over to it.
    if (QThread::currentThread() == m_action->thread())
        m_action->trigger();
    else
        QMetaObject::invokeMethod(m_action, "trigger", Qt::QueuedConnection);
}

} // namespace Faultguide
} // namespace Plugin
