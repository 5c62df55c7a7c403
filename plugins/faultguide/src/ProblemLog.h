#pragma once

#include "Faultguide/FaultguideGlobal.h"
#include "Faultguide/IFaultguideService.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>

namespace Plugin {
namespace Faultguide {
namespace Internal {

// Tells the user about camera problems through the message log: each newly
// reported problem that is not muted becomes one warning line (device, title,
// description and the command that solves it, where one exists), and each
// resolved one an information line; one withdrawn with its device's session
// (a camera closed or lost) ends without a line. Lives in the GUI thread; the service's
// signals may come from any thread and are handled here in turn.
class FAULTGUIDE_EXPORT CProblemLog : public QObject
{
    Q_OBJECT
public:
    explicit CProblemLog(QSharedPointer<IFaultguideService> service, QObject* parent = nullptr);

    // The plain text of a problem's description (the catalogue writes HTML).
    static QString plainText(const QString& html);
    // The name of the command a solution runs: its description up to the
    // first line break, as plain text.
    static QString commandOf(const ISolution& solution);

public Q_SLOTS:
    void update();

private Q_SLOTS:
    // A problem that ended with its device's session is forgotten without a
    // line: the next session's problems are its own.
    void forget(const Plugin::Faultguide::Problem& problem);

private:
    // Device (by the identity of its description) and problem id.
    using Key = QPair<const void*, QString>;

    QSharedPointer<IFaultguideService> m_service;
    QMap<Key, Problem> m_shown;
};

} // namespace Internal
} // namespace Faultguide
} // namespace Plugin
