/*
 * Exercises the general behaviour of parameters: placeholders without a node, binding, guards by
 * object state, change signals, enumerations, strings, commands, node properties and the
 * translation of exceptions. Most tests take a parameter by name from a TestDevice fixture and
 * compare what it returns, signals or throws. Two build their parameters directly, and one drives
 * the change-check thread alone. A failed write is usually tried in two forms, since the try
 * methods return false where the plain ones throw.
 */
#include "TestDevice.h"
#include "TypedParameters.h"

#include <Tunables/GenICamExceptions.h>
#include <Utils/Exceptions.h>

#include <ZsTest/ThreadState.h>

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <functional>

using namespace Tunables;
using Internal::CBooleanParameter;
using Internal::CIntegerParameter;
using Internal::CModeratedCallbackDecouplerThread;
using Internal::CPlainParameter;

namespace {

// Gives a state object that is already Open, for objects built without a device fixture.
QSharedPointer<CObjectState> openState()
{
    QSharedPointer<CObjectState> state(new CObjectState(nullptr));
    state->setState(EObjectState::Open);
    return state;
}

} // namespace

// A parameter that was never attached must answer every query below without a node: reads give
// placeholders, and only the write throws.
TEST(Parameter, UnattachedParameterIsAPlaceholder)
{
    CPlainParameter p(QStringLiteral("Gain"), QStringLiteral("@CameraDevice"), openState(), {}, nullptr);
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.toString(), "<not found>");
    EXPECT_EQ(p.getVisibility(), GenApi::_UndefinedVisibility);
    EXPECT_EQ(p.getParameterType(), EParameterType::None);
    // The four flags are joined with ||, so a single true one fails the check.
    EXPECT_FALSE(p.isReadable() || p.isWriteable() || p.isImplemented() || p.isAvailable());
    EXPECT_EQ(p.getFullName(), "@CameraDevice/Gain");
    try {
        p.parseAndSetValue("1");
        // Reached only if nothing was thrown. FAIL also leaves the test, so the lines below do not
        // run in that case.
        FAIL();
    } catch (const Core::Exception::InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "Node is empty.");
    }
    auto data = p.getParameterData();
    EXPECT_EQ(data->visibility, 99);
    EXPECT_TRUE(data->empty);
    EXPECT_TRUE(data->valueText.isEmpty());
    EXPECT_NE(data.data(), p.getParameterData().data()); // every hand-out is a new copy
}

// Attaching reports a type mismatch by returning false, yet the node stays bound. A caller must
// not take false to mean that the parameter is empty.
TEST(Parameter, TypedClassesReportTheirTypeAndBindNodesOfOtherKinds)
{
    TestDevice::Fixture device;
    auto state = device.state;
    CBooleanParameter b(QStringLiteral("Width"), QStringLiteral("@CameraDevice"), state, {}, nullptr);
    EXPECT_EQ(b.getParameterType(), EParameterType::Boolean);
    {
        // attach is called with the object state locked. The block releases the lock before the
        // parameter is used again.
        CScopedObjectStateLock lock(state.data());
        EXPECT_FALSE(b.attach(device.nodeMap.get())); // an integer node: type mismatch
    }
    EXPECT_FALSE(b.isEmpty());
    // The text comes from the bound integer node, although the class is a boolean one.
    EXPECT_EQ(b.toString(), "0");
    // A write on a node of another kind fails instead of doing nothing.
    EXPECT_THROW(b.setValue(true), Core::Exception::AccessException);
    EXPECT_FALSE(b.trySetValue(true));
    // The boolean value cannot be read from an integer node, so the default passed in comes back.
    EXPECT_TRUE(b.getValueOrDefault(true));
    {
        CScopedObjectStateLock lock(state.data());
        // Attaching a null node map unbinds the node and also returns false.
        EXPECT_FALSE(b.attach(nullptr));
    }
    EXPECT_TRUE(b.isEmpty());
}

// Closed and Disposed are treated differently: a closed object can still be read, while a disposed
// one gives a placeholder text from toString and an exception from getValue.
TEST(Parameter, GuardsFollowTheObjectState)
{
    TestDevice::Fixture device;
    auto reverse = device.tunables->get(BooleanParameterName(QStringLiteral("@CameraDevice/ReverseX")));
    QStringList notified;
    // Collects the text of each value before it is set. Booleans are announced as "1" and "0".
    QObject::connect(reverse.data(), &IParameter::parameterValueAboutToBeSet, [&](const QString& t) { notified << t; });
    reverse->setValue(true);
    reverse->setValue(false);
    EXPECT_EQ(notified, QStringList({"1", "0"}));

    device.state->setState(EObjectState::Closed);
    EXPECT_EQ(reverse->toString(), "0"); // a closed device is still read
    device.state->setState(EObjectState::Disposed);
    EXPECT_EQ(reverse->toString(), "<disposed>");
    try {
        reverse->getValue();
        FAIL();
    } catch (const Core::Exception::ObjectDisposedException& e) {
        EXPECT_EQ(e.message(), "The parent object of the parameter @CameraDevice/ReverseX has been disposed.");
    }
    // Puts the state back to Open, so the fixture is not torn down while disposed.
    device.state->setState(EObjectState::Open);
}

// Two signals are compared. parameterChanged comes with each write, before setValue returns; the
// decoupled one comes later from another thread and gathers quick changes into a single report.
TEST(Parameter, ChangesAreSignalledAtOnceAndDecoupledOnce)
{
    TestDevice::Fixture device;
    auto width = device.tunables->get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
    // These are atomic because the decoupled slot writes them on the change-check thread while the
    // test reads them here.
    std::atomic<int> changed{0}, decoupled{0};
    std::atomic<qint64> lastValue{-1};
    std::atomic<QThread*> decoupledOn{nullptr};
    QObject::connect(width.data(), &IParameter::parameterChanged, [&] { ++changed; });
    QObject::connect(
        width.data(), &IParameter::parameterDataChangedDecoupled, width.data(),
        [&](QSharedPointer<const ParameterData> data) {
            ++decoupled;
            decoupledOn = QThread::currentThread();
            // The cast relies on Width being an integer parameter, whose data carries the value
            // field.
            lastValue = static_cast<const IntegerParameterData&>(*data).value;
        },
        Qt::DirectConnection);
    width->getParameterData(); // settle the snapshot
    // Gives a check that is already queued time to report, so that it is not counted after the
    // reset below.
    QThread::msleep(80);
    decoupled = 0;
    width->setValue(8, true);
    width->setValue(12, true);
    EXPECT_EQ(changed.load(), 2);
    ASSERT_TRUE(TestDevice::waitFor([&] { return decoupled.load() > 0; }));
    // Waiting longer after the first report gives a second one the chance to appear. Without this
    // pause the count of 1 would be checked too early.
    QThread::msleep(100);
    EXPECT_EQ(decoupled.load(), 1);
    // The single report carries the later of the two values, 12, and not 8.
    EXPECT_EQ(lastValue.load(), 12);
    EXPECT_NE(decoupledOn.load(), QThread::currentThread()); // from the change-check thread

    // A forced check reports even without a change.
    decoupled = 0;
    width->scheduleParameterDataChangedCheck(true);
    ASSERT_TRUE(TestDevice::waitFor([&] { return decoupled.load() == 1; }));
}

// The change-check thread of a camera's collection sleeps while nothing is
// queued, without a timer (a line of cameras, opened once, kept as many
// threads waking every 30 ms), and a queued check wakes it.
TEST(Parameter, TheChangeCheckThreadSleepsUntilACheckIsQueued)
{
    // Declared first and so destroyed last, after the counters that the check refers to.
    CModeratedCallbackDecouplerThread decoupler(openState());
    std::atomic<pid_t> thread{0};
    std::atomic<int> runs{0};
    // The check records which thread runs it, so the test can look at how that thread waits
    // afterwards.
    const auto check = std::make_shared<std::function<bool()>>([&] {
        thread = CurrentThreadId();
        ++runs;
        return true;
    });
    // The second round matters most: by then the thread has been seen asleep, so the check runs
    // only if queuing it wakes the thread.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(decoupler.pushParameterForDecoupledParameterDataChangedSignalling(check));
        ASSERT_TRUE(TestDevice::waitFor([&] { return runs.load() == round; }, 10000)) << "round " << round;
        // Polled and not tested once, because the thread needs a moment to go back to waiting
        // after the check has run.
        EXPECT_TRUE(TestDevice::waitFor([&] { return ThreadWaitsWithoutTimeout(thread); }, 10000))
            << "round " << round << ": the thread waits with a time-out";
    }
    // Ends the thread while the counters still exist, so no check can touch them after the test
    // has returned.
    decoupler.shutdown();
    EXPECT_FALSE(decoupler.isRunning());
}

// Mono16 is the entry that is listed but cannot be set, which separates getAllValues from
// getSettableValues and serves as the unusable candidate further down.
TEST(Parameter, EnumerationListsAndWrites)
{
    TestDevice::Fixture device;
    auto pf = device.tunables->get(EnumParameterName(QStringLiteral("@CameraDevice/PixelFormat")));
    EXPECT_EQ(pf->getAllValues(), QVector<QString>({"Mono8", "Mono16", "Huge"}));
    EXPECT_EQ(pf->getSettableValues(), QVector<QString>({"Mono8", "Huge"}));
    EXPECT_TRUE(pf->canSetValue("Mono8"));
    EXPECT_FALSE(pf->canSetValue("Mono16"));
    EXPECT_FALSE(pf->canSetValue("RGB8"));
    EXPECT_FALSE(pf->canSetValue("Mono 8")); // display names are never input

    // A list is a set of candidates in order of preference: Mono16 is passed over and Huge is
    // written. The repeated entry does no harm.
    pf->setValue(QStringList({"Mono16", "Huge", "Huge"}));
    EXPECT_EQ(pf->getValue(), "Huge");
    // Cut to 32 bits this value would read as 1.
    EXPECT_EQ(pf->getIntValue(), 0x100000001LL); // all 64 bits
    EXPECT_FALSE(pf->trySetValue(QStringList({"Mono16", "RGB8"})));
    try {
        pf->setValue(QStringList({"Mono16", "RGB8"}));
        FAIL();
    } catch (const Core::Exception::ArgumentException& e) {
        EXPECT_EQ(e.message(), "Invalid enumeration values.");
    }
    // An empty list is told apart from a list without a usable entry: it raises
    // InvalidArgumentException, not ArgumentException.
    EXPECT_THROW(pf->setValue(QStringList()), Core::Exception::InvalidArgumentException);

    pf->setValue(QStringLiteral("Mono8"));
    auto data = pf->getParameterData().dynamicCast<const EnumParameterData>();
    // dynamicCast gives a null pointer if the data is of another type, so this must hold before
    // the fields are read.
    ASSERT_TRUE(data);
    // The data keeps the entry name and the display name apart. Only the entry name can be used
    // for writing, as checked above.
    EXPECT_EQ(data->valueText, "Mono8");
    EXPECT_EQ(data->valueDisplayName, "Mono 8");
    EXPECT_EQ(data->settableValueDisplayNames, QVector<QString>({"Mono 8", "Huge"}));
    EXPECT_EQ(pf->getAdvancedValueProperties("Mono8")->getProperty("DisplayName"), "Mono 8");
}

// The name holds characters outside ASCII, so a conversion through a narrower encoding would
// change it.
TEST(Parameter, StringsTravelAsUtf8)
{
    TestDevice::Fixture device;
    auto id = device.tunables->get(StringParameterName(QStringLiteral("@CameraDevice/DeviceUserID")));
    QString notified;
    QObject::connect(id.data(), &IParameter::parameterValueAboutToBeSet, [&](const QString& t) { notified = t; });
    const QString name = QString::fromUtf8("Kamera Süd ✓");
    id->setValue(name);
    EXPECT_EQ(id->getValue(), name);
    // The announced text is the UTF-8 bytes taken one by one as Latin-1 characters, so "ü" arrives
    // as two characters. It therefore differs from the value that getValue returns.
    EXPECT_EQ(notified, QString::fromLatin1(name.toUtf8()));
    // A null QString is refused, while an empty one that is not null is a valid value and clears
    // the name.
    EXPECT_THROW(id->setValue(QString()), Core::Exception::ArgumentNullException);
    id->setValue(QLatin1String(""));
    EXPECT_EQ(id->getValue(), "");
}

TEST(Parameter, CommandsAndReadOnlyNodes)
{
    TestDevice::Fixture device;
    auto trigger = device.tunables->get(CommandParameterName(QStringLiteral("@CameraDevice/TriggerSoftware")));
    EXPECT_EQ(trigger->getParameterType(), EParameterType::Command);
    EXPECT_TRUE(trigger->tryExecute());
    uint32_t reg = 0;
    // Reads the register straight from the port, so the check does not depend on the node that
    // wrote it.
    device.port.Peek(0x40, &reg, 4);
    EXPECT_EQ(reg, 1u);

    auto sensor = device.tunables->get(IntegerParameterName(QStringLiteral("@CameraDevice/SensorWidth")));
    EXPECT_TRUE(sensor->isReadable());
    EXPECT_FALSE(sensor->isWriteable());
    EXPECT_FALSE(sensor->trySetValue(1));
    // Moving to a limit is a write too and is refused for a read-only node in the same way.
    EXPECT_FALSE(sensor->trySetToMaximum());
    try {
        sensor->setValue(1, true);
        FAIL();
    } catch (const Core::Exception::InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "Node not writable.");
    }
    // The node is readable, so its real value is returned and the default of -1 is not used.
    EXPECT_EQ(sensor->getValueOrDefault(-1), 4096);
}

// Node properties are read and written as text under a key. Asking for an unknown key throws,
// while getPropertyOrDefault returns the caller's text.
TEST(AdvancedAccess, ServesNodePropertiesByKey)
{
    TestDevice::Fixture device;
    auto gain = device.tunables->get(QStringLiteral("@CameraDevice/Gain"))->getAdvancedParameterAccess();
    EXPECT_EQ(gain->getProperty("Unit"), "dB");
    EXPECT_EQ(gain->getProperty("PrincipalInterfaceType"), "intfIFloat");
    EXPECT_EQ(gain->getProperty("AccessMode"), "RW");
    EXPECT_EQ(gain->getProperty("DisplayPrecision"), "2");
    EXPECT_TRUE(gain->containsProperty("DisplayNotation"));
    EXPECT_FALSE(gain->containsProperty("description")); // case-sensitive
    EXPECT_FALSE(gain->containsProperty("DebugGenApiNodeProperties"));
    EXPECT_EQ(gain->getPropertyOrDefault("DebugGenApiNodeProperties", "x"), "x");
    EXPECT_THROW(gain->getProperty("Nope"), Core::Exception::OperationNotSupportedException);
    // Two kinds of refusal: here the value does not suit the key, and on the next line the key
    // itself cannot be set.
    EXPECT_THROW(gain->setProperty("Visibility", "guru"), Core::Exception::ArgumentException);
    EXPECT_THROW(gain->setProperty("Description", "x"), Core::Exception::OperationNotSupportedException);
    gain->setProperty("AccessMode", "RO");
    // The property changes the node and not just this access object, so a parameter fetched again
    // is no longer writeable.
    EXPECT_FALSE(device.tunables->get(QStringLiteral("@CameraDevice/Gain"))->isWriteable());

    auto width = device.tunables->get(QStringLiteral("@CameraDevice/Width"))->getAdvancedParameterAccess();
    EXPECT_TRUE(width->containsProperty("DisplayPrecision"));
    // The key exists on an integer node but has an empty value, so the empty text is returned and
    // not the default "d".
    EXPECT_EQ(width->getPropertyOrDefault("DisplayPrecision", "d"), "");
    EXPECT_FALSE(width->containsProperty("DisplayNotation"));
    EXPECT_EQ(width->getProperty("DisplayName"), "Image Width");
}

// Each GenICam failure becomes the viewer's exception of the same kind, with
// the GenICam description as its message.
TEST(GenICamExceptions, BecomeTheViewersExceptionOfTheSameKind)
{
    // Each row throws one GenICam type and names the expected result. AccessException and
    // LogicalErrorException share InvalidOperationException, and FormatException becomes the plain
    // BaseException.
    const struct
    {
        std::function<void()> raise;
        const char* expected;
    } cases[] = {
        {[] { throw GenICam::InvalidArgumentException("why"); }, "ArgumentException"},
        {[] { throw GenICam::OutOfRangeException("why"); }, "ArgumentOutOfRangeException"},
        {[] { throw GenICam::AccessException("why"); }, "InvalidOperationException"},
        {[] { throw GenICam::TimeoutException("why"); }, "TimeoutException"},
        {[] { throw GenICam::LogicalErrorException("why"); }, "InvalidOperationException"},
        {[] { throw GenICam::BadAllocException("why"); }, "BadAllocException"},
        {[] { throw GenICam::RuntimeException("why"); }, "RuntimeException"},
        {[] { throw GenICam::FormatException("why"); }, "BaseException"},
    };
    for (const auto& c : cases) {
        // Two try blocks are needed: what rethrowGenICamException throws inside the inner handler
        // can only be caught by an enclosing try.
        try {
            try {
                c.raise();
            } catch (const GenICam::GenericException& e) {
                Tunables::rethrowGenICamException(e);
            }
            // Reached when the translation returns without throwing. ADD_FAILURE does not end the
            // test, so the remaining rows are still checked.
            ADD_FAILURE() << "nothing thrown for " << c.expected;
        } catch (const Core::Exception::BaseException& e) {
            // The handler catches by base class and would accept any derived type, so the exact
            // one is compared by name.
            EXPECT_STREQ(e.typeName(), c.expected);
            EXPECT_EQ(e.message(), QStringLiteral("why"));
        }
    }
}
