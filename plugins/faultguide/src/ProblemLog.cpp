/*
 * Turns the service's change signals into log lines by comparing two lists: the problems visible
 * now and m_shown, those listed at the last update. A key only in the new list gives a warning, a
 * key only in the old one a resolved line unless its id is muted. Withdrawals bypass the
 * comparison by deleting the key from m_shown beforehand. The signals carry no difference
 * themselves, so several queued updates in a row are harmless: the later ones find nothing
 * changed.
 */
#include "ProblemLog.h"

#include "Faultguide/ISolution.h"

#include <DeviceRoster/DeviceInfo.h>
#include <Diarist/Logging.h>
#include <Utils/Exceptions.h>

#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QThread>

namespace Plugin {
namespace Faultguide {
namespace Internal {

namespace DR = Plugin::DeviceRoster;
using Core::Logging::ELogLevel;

namespace {

QString textOf(const Problem& problem, const QString& name)
{
    return problem.hasProperty(name) ? problem.getProperty(name).toString() : QString();
}

// Gives a null pointer when the problem has no source; callers use that as a valid key part and
// fall back to a general name.
DR::BaseInfoPtr deviceOf(const Problem& problem)
{
    return problem.hasProperty(Constants::PROPERTY_SOURCE)
        ? problem.getProperty(Constants::PROPERTY_SOURCE).value<DR::BaseInfoPtr>()
        : DR::BaseInfoPtr();
}

QString deviceName(const Problem& problem)
{
    const DR::BaseInfoPtr device = deviceOf(problem);
    const QString name = device ? device->getFriendlyName() : QString();
    return name.isEmpty() ? QStringLiteral("Faultguide") : name;
}

} // namespace

CProblemLog::CProblemLog(QSharedPointer<IFaultguideService> service, QObject* parent)
    : QObject(parent), m_service(std::move(service))
{
    if (!m_service)
        return;
    // Queued: a detector may report from a grab thread, and the log's state
    // belongs to this object's thread.
    connect(m_service.data(), &IFaultguideService::reportedProblemsChanged, this, &CProblemLog::update,
            Qt::QueuedConnection);
    connect(m_service.data(), &IFaultguideService::mutedProblemsChanged, this, &CProblemLog::update,
            Qt::QueuedConnection);
    // Direct: a withdrawal made on this thread is forgotten before an update
    // already queued compares the lists.
    connect(m_service.data(), &IFaultguideService::problemWithdrawn, this, &CProblemLog::forget, Qt::DirectConnection);
}

void CProblemLog::forget(const Problem& problem)
{
    // The direct connection runs this in the emitting thread, and m_shown has no lock, so a
    // foreign thread only posts the call. The problem is captured by value because the reference
    // may be gone by then.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, problem] { forget(problem); }, Qt::QueuedConnection);
        return;
    }
    if (problem.hasProperty(Constants::PROPERTY_ID))
        m_shown.remove(Key(deviceOf(problem).data(), problem.getProperty<QString>(Constants::PROPERTY_ID)));
}

QString CProblemLog::plainText(const QString& html)
{
    QString text = html;
    // Breaks become spaces before the HTML is parsed, so the words on both sides stay apart:
    // "Size.</br>Up" ends as "Size. Up". The pattern also accepts the closing form, and
    // simplified() folds doubled spaces.
    text.replace(
        QRegularExpression(QStringLiteral("<\\s*/?\\s*br\\s*/?\\s*>"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral(" "));
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

QString CProblemLog::commandOf(const ISolution& solution)
{
    const QString description = solution.getDescription();
    const QRegularExpression lineBreak(QStringLiteral("<\\s*/?\\s*br\\s*/?\\s*>"),
                                       QRegularExpression::CaseInsensitiveOption);
    // Without a break indexOf gives -1, and left(-1) returns the whole description.
    return plainText(description.left(description.indexOf(lineBreak)));
}

void CProblemLog::update()
{
    if (!m_service)
        return;
    try {
        QMap<Key, Problem> current;
        for (const Problem& problem : m_service->getReportedProblems())
            current.insert(Key(deviceOf(problem).data(), problem.getProperty<QString>(Constants::PROPERTY_ID)),
                           problem);
        // A muted problem is missing from the reported list just like a resolved one; this set
        // tells the two apart.
        QSet<QString> muted;
        for (const Problem& problem : m_service->getMutedProblems())
            muted.insert(problem.getProperty<QString>(Constants::PROPERTY_ID));

        for (auto it = current.constBegin(); it != current.constEnd(); ++it) {
            if (m_shown.contains(it.key()))
                continue;
            const Problem& problem = it.value();
            // Both texts go into one arg() call, so a "%2" inside a title is not taken for a
            // placeholder.
            QString line = tr("Problem: %1. %2")
                               .arg(plainText(textOf(problem, Constants::PROPERTY_TITLE)),
                                    plainText(textOf(problem, Constants::PROPERTY_DESCRIPTION)));
            QStringList commands;
            for (const QSharedPointer<ISolution>& solution : m_service->getSolutions(problem)) {
                const QString command = solution ? commandOf(*solution) : QString();
                if (!command.isEmpty() && !commands.contains(command))
                    commands << command;
            }
            if (!commands.isEmpty())
                line +=
                    QLatin1Char(' ') + tr("Solved by the command \"%1\".").arg(commands.join(QStringLiteral("\", \"")));
            Core::Logging::log(ELogLevel::Warning, line, deviceName(problem));
        }
        for (auto it = m_shown.constBegin(); it != m_shown.constEnd(); ++it) {
            // A problem the user muted is hidden, not resolved.
            if (current.contains(it.key()) || muted.contains(it.key().second))
                continue;
            Core::Logging::log(
                ELogLevel::Info,
                tr("Problem resolved: %1.").arg(plainText(textOf(it.value(), Constants::PROPERTY_TITLE))),
                deviceName(it.value()));
        }
        // Muted problems drop out of the snapshot too, so unmuting one that is still present warns
        // again. An exception above skips this line and keeps the old snapshot.
        m_shown = current;
    } catch (const Core::Exception::BaseException& e) {
        Core::Logging::log(ELogLevel::Warning, tr("Camera problems could not be listed: %1").arg(e.message()),
                           QStringLiteral("Faultguide"));
    }
}

} // namespace Internal
} // namespace Faultguide
} // namespace Plugin
