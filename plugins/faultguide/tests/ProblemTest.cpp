/*
 * Checks the problem's property map, the independence of its copies, and the solution that
 * triggers a QAction. The property tests read values back through the typed and untyped getters
 * and compare the exception texts. The action test runs the solution first from this thread and
 * then from a worker, where the trigger has to travel back through the event loop.
 */
#include "FakeInfo.h"

#include <Faultguide/ISolution.h>
#include <Faultguide/Problem.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QThread>

#include <ZsTest/EventLoop.h>

#include <gtest/gtest.h>

using namespace Plugin::Faultguide;

namespace {
// Returns a marker when nothing is thrown, so a missing exception shows up as a text mismatch;
// other exception types pass through.
QString messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Core::Exception::InvalidArgumentException& e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}
} // namespace

TEST(Problem, PropertiesAreSortedTypedAndMissingOnesThrow)
{
    auto device = QSharedPointer<CFakeCameraInfo>::create();
    Problem full("2000", "T", "D", Warning, device);
    EXPECT_EQ(full.getPropertyNames(), (QVector<QString>{"Description", "ID", "Severity", "Source", "Title"}));
    EXPECT_EQ(full.getProperty<QSharedPointer<Plugin::DeviceRoster::IBaseInfo>>("Source").data(), device.data());
    EXPECT_EQ(full.getProperty("Severity").value<ESeverity>(), Warning);

    Problem announced("2000", "T", "D", Warning);
    EXPECT_FALSE(announced.hasProperty("Source"));
    EXPECT_EQ(messageOf([&] { announced.getProperty("Source"); }),
              "No property with the name \"Source\" was found in this problem instance.");
    // Names are case-sensitive: "ID" is set, "id" is not.
    EXPECT_FALSE(announced.hasProperty("id"));

    Problem numeric;
    numeric.setProperty("ID", 3000);
    // The typed getter converts where QVariant can, so the number 3000 reads as "3000"; a QSizeF
    // has no text form and throws.
    EXPECT_EQ(numeric.getProperty<QString>("ID"), "3000");
    Problem odd;
    odd.setProperty("ID", QVariant::fromValue(QSizeF(1, 2)));
    EXPECT_EQ(messageOf([&] { odd.getProperty<QString>("ID"); }),
              "Cannot cast property with the name \"ID\" to the desired type. ");
}

TEST(Problem, CopiesAreIndependentAndSelfAssignmentKeepsAll)
{
    Problem original("1000", "T", "D", Error);
    Problem copy(original);
    copy.setProperty("Title", "changed");
    original.setProperty("Description", "other");
    EXPECT_EQ(original.getProperty<QString>("Title"), "T");
    EXPECT_EQ(copy.getProperty<QString>("Description"), "D");
    Problem& self = original;
    // Assigning through a reference reaches the self-assignment; ID, Title, Description and
    // Severity must all survive it.
    original = self;
    EXPECT_EQ(original.getPropertyNames().size(), 4);
}

TEST(Problem, ActionSolutionTriggersItsActionInTheActionsThread)
{
    CActionBasedSolution none("no action", nullptr, {"2000"});
    none.executeSolution(Problem("2000"), QString());

    QAction action(nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    CActionBasedSolution solution("open", &action, {"2000", "3001"});
    // The id "9999" is not among the solution's ids, yet the action fires: executing does not
    // check the problem.
    solution.executeSolution(Problem("9999"), "link");
    EXPECT_EQ(triggered.count(), 1);

    // From a worker thread the trigger is handed to the action's thread.
    Qt::HANDLE triggeredIn = nullptr;
    // Connected without a context object, the lambda runs in whichever thread emits, which is what
    // the test needs to record.
    QObject::connect(&action, &QAction::triggered, [&] { triggeredIn = QThread::currentThreadId(); });
    QThread* worker = QThread::create([&] { solution.executeSolution(Problem("2000"), QString()); });
    worker->start();
    // This blocks the action's thread until the worker ends, so a hand-over that waited for the
    // action would deadlock here.
    worker->wait();
    delete worker;
    ASSERT_TRUE(waitFor([&] { return triggered.count() == 2; }));
    EXPECT_EQ(triggered.count(), 2);
    EXPECT_EQ(triggeredIn, QThread::currentThreadId());
}
