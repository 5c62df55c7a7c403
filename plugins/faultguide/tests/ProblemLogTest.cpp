/*
 * Drives a real service and a real log together and compares the lines that reach Qt's message
 * handler. Each step changes the service and then calls takeLines(), which runs the queued updates
 * and returns only the lines written since the previous call. Leaving out one such call would let
 * the lines of two steps mix. The handler is swapped in after the announcements and put back
 * before the expectations are checked.
 */
#include "ProblemLog.h"
#include "FakeInfo.h"
#include "FaultguideService.h"

#include <Faultguide/ISolution.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Plugin::Faultguide;

namespace {

// Global because qInstallMessageHandler takes a plain function pointer, which cannot carry
// captured state.
QStringList g_lines;

// The prefix keeps the level in the compared text, so a warning logged as information fails the
// test; other levels are dropped.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_lines << QStringLiteral("W ") + text;
    else if (type == QtInfoMsg)
        g_lines << QStringLiteral("I ") + text;
}

// Serves "3001" only, so the lines for other ids carry no command. The command name is the part of
// the description before the first break, here "Bandwidth Manager".
class Remedy : public ISolution
{
public:
    QSet<QString> getIds() const override { return {QStringLiteral("3001")}; }
    QString getDescription() const override
    {
        return QStringLiteral("Bandwidth Manager<br>The <a href=\"#\">Bandwidth Manager</a> helps.");
    }
    void executeSolution(const Problem&, const QString&) override {}
};

QStringList takeLines()
{
    QCoreApplication::processEvents(); // the log follows the service's signals queued
    const QStringList lines = g_lines;
    g_lines.clear();
    return lines;
}

} // namespace

// The user learns of camera problems in the message log: one warning line per
// newly reported problem that is not muted, naming the device, the title, the
// description as plain text and the command that solves it; one information
// line when it is resolved; nothing for a problem the user muted.
TEST(ProblemLog, NewProblemsWarnOnceResolvedOnesInformAndMutedOnesStaySilent)
{
    Internal::FaultguideService* raw = new Internal::FaultguideService(nullptr);
    QSharedPointer<IFaultguideService> service(raw);
    Internal::CProblemLog log(service);
    service->announceProblem(Problem(QStringLiteral("3001"), QStringLiteral("Tip: Optimize Packet Size"),
                                     QStringLiteral("Use the <b>Packet Size</b>.</br>Up to 9014 bytes."),
                                     ESeverity::Info));
    service->announceProblem(Problem(QStringLiteral("2030"), QStringLiteral("Missed Frame(s) Detected"),
                                     QStringLiteral("Frames were missed."), ESeverity::Warning));
    service->provideSolution(QSharedPointer<ISolution>(new Remedy));
    const QSharedPointer<Plugin::DeviceRoster::IBaseInfo> camera(new CFakeCameraInfo(QStringLiteral("GigE 1")));
    // Title and description are left empty on purpose of matching: resolving and muting go by id
    // and device, and the resolved line takes its title from the problem the log remembered.
    auto problem = [&](const char* id) {
        return Problem(QLatin1String(id), QString(), QString(), ESeverity::Warning, camera);
    };
    const QtMessageHandler previous = qInstallMessageHandler(collect);

    service->reportProblem(Problem(QStringLiteral("3001"), QStringLiteral("Tip: Optimize Packet Size"),
                                   QStringLiteral("Use the <b>Packet Size</b>.</br>Up to 9014 bytes."), ESeverity::Info,
                                   camera));
    const QStringList reported = takeLines();
    // The key of device and id is already in the log's snapshot, so this second report changes the
    // service but adds no line.
    service->reportProblem(Problem(QStringLiteral("3001"), QStringLiteral("Tip: Optimize Packet Size"),
                                   QStringLiteral("Use the <b>Packet Size</b>.</br>Up to 9014 bytes."), ESeverity::Info,
                                   camera));
    const QStringList reportedAgain = takeLines();
    service->resolveProblem(problem("3001"));
    const QStringList resolved = takeLines();

    service->reportProblem(Problem(QStringLiteral("2030"), QStringLiteral("Missed Frame(s) Detected"),
                                   QStringLiteral("Frames were missed."), ESeverity::Warning, camera));
    // Drains the warning for "2030", so that the next call returns only what muting causes.
    takeLines();
    // Muting signals a change of both the reported and the muted list, so two updates are queued.
    // The first misses "2030" but finds it among the muted ids and stays silent; the second sees
    // no difference.
    service->muteProblem(problem("2030"));
    const QStringList muted = takeLines();
    // Restored before the expectations, so that messages from here on take their usual way.
    qInstallMessageHandler(previous);

    // The full stop after the title comes from the line's pattern, the one after "Packet Size"
    // from the description, where the bold tags vanish and the break turns into a space.
    EXPECT_EQ(reported,
              QStringList{QStringLiteral(
                  "W @{GigE 1};Problem: Tip: Optimize Packet Size. Use the Packet Size. Up to 9014 bytes. "
                  "Solved by the command \"Bandwidth Manager\".")});
    EXPECT_TRUE(reportedAgain.isEmpty()) << "a problem still present is not reported again";
    EXPECT_EQ(resolved, QStringList{QStringLiteral("I @{GigE 1};Problem resolved: Tip: Optimize Packet Size.")});
    EXPECT_TRUE(muted.isEmpty()) << "muting hides a problem, it does not resolve it";
}

// A problem withdrawn with its device's session (the camera closed or lost)
// ends without a line, even with an update already queued; the next
// session's report of it warns anew, and its resolution is told.
TEST(ProblemLog, AWithdrawnProblemEndsSilentlyAndTheNextSessionsIsItsOwn)
{
    Internal::FaultguideService* raw = new Internal::FaultguideService(nullptr);
    QSharedPointer<IFaultguideService> service(raw);
    Internal::CProblemLog log(service);
    service->announceProblem(Problem(QStringLiteral("2010"), QStringLiteral("Buffer Underrun Detected"),
                                     QStringLiteral("Frames were lost."), ESeverity::Warning));
    const QSharedPointer<Plugin::DeviceRoster::IBaseInfo> camera(new CFakeCameraInfo(QStringLiteral("GigE 1")));
    const Problem underrun(QStringLiteral("2010"), QStringLiteral("Buffer Underrun Detected"),
                           QStringLiteral("Frames were lost."), ESeverity::Warning, camera);
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    service->reportProblem(underrun);
    const QStringList reported = takeLines();
    // The queued update has not run when the withdrawal arrives. The withdrawal deletes the key
    // from the snapshot at once, so the update then finds the problem in neither list. Were the
    // key still there, the update would log it as resolved.
    service->reportProblem(underrun);   // an update queued ...
    service->withdrawProblem(underrun); // ... when the session ends
    const QStringList withdrawn = takeLines();
    EXPECT_TRUE(service->getReportedProblems(camera).isEmpty());
    // Nothing is reported at this point, so resolving must neither fail nor produce a line.
    service->resolveProblem(underrun); // the next session's detector finds nothing
    const QStringList resolvedAfter = takeLines();
    // The same camera object and id give the same key as before; it warns again only because the
    // withdrawal removed that key.
    service->reportProblem(underrun);
    const QStringList reportedAnew = takeLines();
    service->resolveProblem(underrun);
    const QStringList resolved = takeLines();
    qInstallMessageHandler(previous);

    const QString warning = QStringLiteral("W @{GigE 1};Problem: Buffer Underrun Detected. Frames were lost.");
    EXPECT_EQ(reported, QStringList{warning});
    EXPECT_TRUE(withdrawn.isEmpty()) << withdrawn.join('\n').toStdString();
    EXPECT_TRUE(resolvedAfter.isEmpty()) << resolvedAfter.join('\n').toStdString();
    EXPECT_EQ(reportedAnew, QStringList{warning});
    EXPECT_EQ(resolved, QStringList{QStringLiteral("I @{GigE 1};Problem resolved: Buffer Underrun Detected.")});
}
