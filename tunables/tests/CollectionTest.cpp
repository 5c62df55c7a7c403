/*
 * Runs the parameter collection against TestDevice fixtures: how names resolve to parameter
 * objects, what happens to those objects when node maps are detached, swapped or toggled from a
 * second thread, how features relate to categories, and how feature streams are saved and loaded.
 * The last test covers the JSON export. Each test builds its own fixture, so values written in one
 * do not reach the next. Many expectations, such as category contents and the count of streamable
 * features, rest on the fixture's XML and have to change with it.
 */
#include "NodemapToJsonConverter.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <sys/stat.h>

using namespace Tunables;

TEST(Collection, ResolvesNamesToOneObject)
{
    TestDevice::Fixture device;
    auto& t = *device.tunables;
    auto a = t.get(QStringLiteral("Gain"));
    auto b = t.get(QStringLiteral("@CameraDevice/Gain"));
    // Compares addresses, not values: the short name, the full name and the typed name must all
    // lead to one shared object.
    EXPECT_EQ(a.data(), b.data());
    EXPECT_EQ(t.get(FloatParameterName(QStringLiteral("@CameraDevice/Gain"))).data(), b.data());

    auto missing = t.get(QStringLiteral("@CameraDevice/Nope"));
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_EQ(missing->toString(), "<not found>");
    // A name that is not found gives a new empty parameter each time, never null. missing is still
    // held during the comparison, so the second object cannot happen to reuse its address.
    EXPECT_NE(missing.data(), t.get(QStringLiteral("@CameraDevice/Nope")).data());

    // Alternatives: the first one the device has wins.
    const FloatParameterName either = FloatParameterName(QStringLiteral("@CameraDevice/GainAbs"))
        || FloatParameterName(QStringLiteral("@CameraDevice/Gain"));
    EXPECT_EQ(either.text(), "@CameraDevice/GainAbs|@CameraDevice/Gain");
    EXPECT_EQ(t.get(either)->getName(), "Gain");
    EXPECT_TRUE(t.contains(either));
    // The kind is part of the question: Gain exists, but as a float, so the integer name is not
    // contained.
    EXPECT_FALSE(t.contains(IntegerParameterName(QStringLiteral("@CameraDevice/Gain"))));

    // QString() is a null string, which Qt tells apart from an empty one, and it has an exception
    // type of its own.
    EXPECT_THROW(t.get(QString()), Core::Exception::ArgumentNullException);
    EXPECT_THROW(t.get(QLatin1String("")), Core::Exception::ArgumentException);
    // The gap between the two bars makes the whole name invalid, even though its last alternative,
    // Gain, exists.
    EXPECT_THROW(t.get(QStringLiteral("@CameraDevice/Nope||@CameraDevice/Gain")), Core::Exception::ArgumentException);
    // A node map name without a feature is no error; it gives an empty parameter.
    auto onePart = t.get(QStringLiteral("@StreamGrabber0"));
    EXPECT_TRUE(onePart->isEmpty());

    // The alias of Width is its own parameter; a typed name ignores the suffix.
    auto alias = t.get(QStringLiteral("@CameraDevice/SensorWidth/Alias"));
    EXPECT_FALSE(alias->isEmpty());
    EXPECT_NE(alias.data(), t.get(QStringLiteral("@CameraDevice/SensorWidth")).data());
    // Width has no alias node, so the untyped name with the suffix gives an empty parameter and
    // does not fall back to Width itself.
    EXPECT_TRUE(t.get(QStringLiteral("@CameraDevice/Width/Alias"))->isEmpty());
}

// Parameters outlive the node map: a held object turns empty on detach and comes back to life on
// attach, so callers need not fetch it again.
TEST(Collection, DetachAndReattachKeepIdentity)
{
    TestDevice::Fixture device;
    auto& t = *device.tunables;
    auto gain = t.get(QStringLiteral("@CameraDevice/Gain"));
    std::atomic<int> attached{0};
    // Connected without a context object, the lambda runs directly in the emitting thread, so the
    // count can be checked as soon as attachNodeMap returns.
    QObject::connect(&t, &ITunables::nodeMapAttached, [&](const QString& name) {
        EXPECT_EQ(name, "@CameraDevice");
        ++attached;
    });
    t.detachNodeMap(ParameterPath::CameraDevice);
    EXPECT_TRUE(gain->isEmpty());
    EXPECT_TRUE(t.getTunablesNames().isEmpty());
    t.attachNodeMap(ParameterPath::CameraDevice, device.nodeMap.get());
    EXPECT_EQ(attached.load(), 1);
    EXPECT_FALSE(gain->isEmpty());
    // The lookup after the reattach must find the object handed out before the detach, not a new
    // one made for the new attachment.
    EXPECT_EQ(t.get(QStringLiteral("Gain")).data(), gain.data());
    EXPECT_EQ(t.getTunablesNames(), QStringList({"@CameraDevice"}));
}

// A category's features are those of the node map bound now: attaching
// another camera's map under the same name gives that map's features. A
// feature's parameter made for the category is the one its name gives, and
// it too follows the map bound now.
TEST(Collection, ChildParametersFollowTheBoundNodeMap)
{
    TestDevice::Fixture device;
    auto& t = *device.tunables;
    const QString category = QStringLiteral("@CameraDevice/ImageFormatControl");
    // Asks the collection anew on each call, so the result shows the map bound at that moment.
    const auto names = [&] {
        QStringList list;
        for (const auto& parameter : t.getChildParameters(category))
            list << parameter->getName();
        return list;
    };
    const QStringList before = names();
    ASSERT_TRUE(before.contains("Width"));
    EXPECT_EQ(names(), before); // asked again, the same
    QSharedPointer<IParameter> width;
    for (const auto& parameter : t.getChildParameters(category))
        if (parameter->getName() == QLatin1String("Width"))
            width = parameter;
    auto typedWidth = t.get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
    // Both sides are brought to IParameter before the addresses are compared, since pointers to
    // different bases of one object need not be equal.
    ASSERT_EQ(width.data(), static_cast<IParameter*>(typedWidth.data()));
    const qint64 widthBefore = typedWidth->getValue();

    // Shares ImageFormatControl and Width with the first device but has a feature of its own,
    // Level, and a Width of 4242, so both the list and the value show which map answers.
    TestDevice::Fixture other(R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="OtherCam" VendorName="Vardek" ToolTip="test" StandardNameSpace="None"
  SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0"
  MajorVersion="1" MinorVersion="0" SubMinorVersion="0"
  ProductGuid="11111111-2222-3333-4444-555555555555" VersionGuid="11111111-2222-3333-4444-777777777777"
  xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Category Name="ImageFormatControl"><pFeature>Level</pFeature><pFeature>Width</pFeature></Category>
  <Integer Name="Level"><Value>3</Value></Integer>
  <Integer Name="Width"><Value>4242</Value></Integer>
  <Port Name="Device"/>
</RegisterDescription>
)");
    // If the first device already held 4242, the check after the swap would prove nothing.
    ASSERT_NE(widthBefore, 4242);
    // Attaches over a map that is still bound, with no detach in between; the new map has to
    // replace the old one.
    t.attachNodeMap(ParameterPath::CameraDevice, other.nodeMap.get());
    EXPECT_EQ(names(), QStringList({"Level", "Width"}));
    EXPECT_EQ(typedWidth->getValue(), 4242);
    // Also needed for the teardown: other is destroyed before device, and without this step the
    // collection would still be bound to a node map that is gone.
    t.attachNodeMap(ParameterPath::CameraDevice, device.nodeMap.get());
    EXPECT_EQ(names(), before);
    EXPECT_EQ(typedWidth->getValue(), widthBefore);
}

TEST(Collection, DisposedOwnerRefusesOperations)
{
    TestDevice::Fixture device;
    auto gain = device.tunables->get(FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
    // Only the shared state object changes; the node map stays attached. The refusals below
    // therefore come from the state and not from a missing feature.
    device.state->setState(EObjectState::Disposed);
    EXPECT_THROW(device.tunables->get(QStringLiteral("Gain")), Core::Exception::InvalidOperationException);
    // Listing the attached names stays possible on a disposed owner, unlike get.
    EXPECT_NO_THROW(device.tunables->getTunablesNames());
    // Written out instead of EXPECT_THROW because the message is looked at too: it has to name the
    // parameter. FAIL is reached only if nothing was thrown.
    try {
        gain->getValue();
        FAIL();
    } catch (const Core::Exception::ObjectDisposedException& e) {
        EXPECT_TRUE(e.message().contains("@CameraDevice/Gain"));
    }
    device.state->setState(EObjectState::Open);
}

// Uses a parameter while another thread keeps taking its node map away. Any call may meet either
// state, so the loop checks no results and uses only calls meant to cope with an absent feature;
// what counts is that none of them crashes, throws or deadlocks.
TEST(Collection, AttachAndDetachFromTwoThreads)
{
    TestDevice::Fixture device;
    auto width = device.tunables->get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
    std::atomic<bool> stop{false};
    QScopedPointer<QThread> toggler(QThread::create([&] {
        while (!stop) {
            device.tunables->detachNodeMap(ParameterPath::CameraDevice);
            device.tunables->attachNodeMap(ParameterPath::CameraDevice, device.nodeMap.get());
        }
    }));
    toggler->start();
    for (int i = 0; i < 2000; ++i) {
        // Runs through 0, 4, 8 up to 36 and starts over; i = 13, for instance, tries 12.
        width->trySetValue(4 * (i % 10));
        width->getValueOrDefault(0);
        width->getParameterData();
    }
    stop = true;
    // The scoped pointer deletes the QThread at the end of the test, and destroying a thread that
    // still runs is fatal, so it has to be waited for.
    toggler->wait();
    // Each round of the toggler ends with an attach, so the parameter is bound again whenever stop
    // was noticed.
    EXPECT_FALSE(width->isEmpty());
}

TEST(Collection, SfncVersionAndRelations)
{
    TestDevice::Fixture device;
    auto& t = *device.tunables;
    EXPECT_EQ(t.getSfncVersion(), QVersionNumber(2, 1, 0));

    const QStringList children =
        t.getParameterRelation(QStringLiteral("@CameraDevice/ImageFormatControl"), EParameterRelation::Children, true);
    EXPECT_TRUE(children.contains("@CameraDevice/Width"));
    // A feature listed in two categories has one path for each. Gain has a single one, and Zero,
    // which is in no category, has none.
    EXPECT_EQ(t.getParameterRelation(QStringLiteral("@CameraDevice/Width"), EParameterRelation::CategoryPath, false),
              QStringList({"Root/ImageFormatControl", "Root/AcquisitionControl"}));
    EXPECT_EQ(t.getParameterRelation(QStringLiteral("@CameraDevice/Gain"), EParameterRelation::CategoryPath, false),
              QStringList({"Root/AcquisitionControl"}));
    EXPECT_TRUE(t.getParameterRelation(QStringLiteral("@CameraDevice/Zero"), EParameterRelation::CategoryPath, false)
                    .isEmpty());
    EXPECT_TRUE(
        t.getParameterRelation(QStringLiteral("@CameraDevice/Width"), EParameterRelation::Children, true).isEmpty());
    // The children's parameters in one pass are those the names give.
    for (const QString& category :
         {QStringLiteral("@CameraDevice/ImageFormatControl"), QStringLiteral("@CameraDevice/Root"),
          QStringLiteral("@CameraDevice/Width"), QStringLiteral("@Nowhere/Root")}) {
        // The four names cover an ordinary category, the root, a feature that is no category and a
        // node map that does not exist; both calls have to agree in each case.
        const auto parameters = t.getChildParameters(category);
        const QStringList names = t.getParameterRelation(category, EParameterRelation::Children, true);
        // Has to be an ASSERT: the loop below indexes parameters by the size of names.
        ASSERT_EQ(parameters.size(), names.size()) << category.toStdString();
        for (int i = 0; i < names.size(); ++i) {
            EXPECT_EQ(parameters.at(i)->getFullName(), names.at(i));
            EXPECT_EQ(parameters.at(i), t.get(names.at(i))); // the collection's own parameter
        }
    }

    const auto all = t.getAllParameter();
    QStringList names;
    for (const auto& p : all)
        names << p->getName();
    EXPECT_TRUE(names.contains("Width") && names.contains("PixelFormat") && names.contains("TriggerSoftware"));
    // Register nodes and categories are in the node map too but are not offered as parameters.
    EXPECT_FALSE(names.contains("WidthReg") || names.contains("Root"));
}

TEST(Collection, FeatureStreamRoundTripRestoresValuesWithCallbacksHeldOff)
{
    TestDevice::Fixture device;
    auto& t = *device.tunables;
    auto gain = t.get(FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
    auto width = t.get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
    // These are the values the load has to bring back. Both are changed after the save, so a load
    // that did nothing would be noticed.
    gain->setValue(3.5);
    width->setValue(40, true);
    const QString saved = t.saveFeatureStreamToString(ParameterPath::CameraDevice);
    ASSERT_FALSE(saved.isEmpty());

    gain->setValue(7.0);
    width->setValue(8, true);
    std::atomic<int> changed{0};
    // Connected only after the writes above, so those do not count.
    QObject::connect(gain.data(), &IParameter::parameterChanged, [&] { ++changed; });
    QString error;
    EXPECT_TRUE(t.loadFeatureStreamFromString(saved, error, ParameterPath::CameraDevice)) << error.toStdString() << "\n"
                                                                                          << saved.toStdString();
    EXPECT_DOUBLE_EQ(gain->getValue(), 3.5);
    EXPECT_EQ(width->getValue(), 40);
    // Nothing fires while the values are written; the invalidation after the
    // load tells listeners once.
    EXPECT_EQ(changed.load(), 1);

    // A damaged stream changes nothing and says why; callbacks work again.
    EXPECT_FALSE(t.loadFeatureStreamFromString(QStringLiteral("garbage\n"), error, ParameterPath::CameraDevice));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_DOUBLE_EQ(gain->getValue(), 3.5);
    const int before = changed.load();
    gain->setValue(1.0);
    // Exactly one more signal: the failed load has not left the callbacks held off.
    EXPECT_EQ(changed.load(), before + 1);
    // An unknown node map gives an empty string, not an exception.
    EXPECT_TRUE(t.saveFeatureStreamToString(QStringLiteral("@Nope")).isEmpty());
}

namespace {

// True only if the file opened and took all the bytes. The QFile flushes and closes as it goes out
// of scope, so the path can be handed to the loader at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// A feature file the user picks may be anything: only a regular file is
// read, and only one no larger than the camera's features can fill: a file
// of more bytes is refused before it is read, one of more values (a few
// times what a save writes) before it is parsed. Nothing else is opened, so
// a FIFO does not block and a device is not read without end. Each refusal
// says why and leaves the camera as it was.
TEST(Collection, FeatureFilesAreReadOnlyWhenTheyAreRegularAndNoLargerThanTheCameraHolds)
{
    TestDevice::Fixture device;
    auto& t = *device.tunables;
    auto width = t.get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
    width->setValue(40, true);
    int values = 0;
    const QString saved = t.saveFeatureStreamToString(ParameterPath::CameraDevice, &values);
    ASSERT_FALSE(saved.isEmpty());
    // The saved text holds 40 and the camera now 8. A Width of 8 thus shows that a file changed
    // nothing, and 40 that it was loaded.
    width->setValue(8, true);
    // The bound on values: four times what a save can write, at least 64.
    const size_t capacity = GenApi::FeatureStreamCapacity(*device.nodeMap);
    EXPECT_GE(capacity, size_t(values));
    // A capacity of 2 gives 8, raised to 64; a capacity of 20 gives 80.
    const int bound = qMax(64, 4 * int(capacity));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("camera.pfs"));
    ASSERT_TRUE(writeFile(good, saved.toUtf8()));
    // Sparse: no disk space. Read, it would be 100 MB of zeros, no feature
    // stream; refused by its size, it is never read.
    const QString huge = dir.filePath(QStringLiteral("huge.pfs"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 100 << 20 is 104,857,600, the number the refusal has to quote.
        ASSERT_TRUE(file.resize(qint64(100) << 20));
    }
    // Excerpts (no model, no checksum) of the same value, at the bound and
    // one past it.
    const auto repeated = [](int count) {
        // Each line is a name, a tab and a value. The same feature may appear again and again, so
        // the number of values can grow without a larger camera.
        QByteArray text("# GenApi feature stream, format 1\n");
        for (int i = 0; i < count; ++i)
            text += "Width\t40\n";
        return text;
    };
    const QString atBound = dir.filePath(QStringLiteral("at-bound.pfs"));
    ASSERT_TRUE(writeFile(atBound, repeated(bound)));
    const QString pastBound = dir.filePath(QStringLiteral("past-bound.pfs"));
    ASSERT_TRUE(writeFile(pastBound, repeated(bound + 1)));
    const QString fifo = dir.filePath(QStringLiteral("fifo.pfs"));
    // Nobody writes to this FIFO, so a loader that opened it for reading in the usual blocking way
    // would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.pfs"));
    // A symbolic link to a device: the loader has to judge the target, since the link itself has a
    // harmless name and place.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString junk = dir.filePath(QStringLiteral("junk.pfs"));
    ASSERT_TRUE(writeFile(junk, "this is no feature set\n\x01\x02"));
    const QString foreign = dir.filePath(QStringLiteral("foreign.pfs"));
    // Puts an X in front of the model name, so a model Foo would read XFoo, and leaves the values
    // as they were saved.
    ASSERT_TRUE(
        writeFile(foreign, QString(saved).replace(QStringLiteral("# Model: "), QStringLiteral("# Model: X")).toUtf8()));

    // reason is a part of the message to expect, fault the category reported with it. Size and
    // count both give TooLarge; a missing file and one that is not regular both give Unreadable.
    const struct
    {
        QString file;
        QString reason;
        EFeatureStreamFault fault;
    } refused[] = {
        {huge, "holds 104,857,600 bytes", EFeatureStreamFault::TooLarge},
        {pastBound, QStringLiteral("holds %1 values").arg(bound + 1), EFeatureStreamFault::TooLarge},
        {fifo, "FIFO", EFeatureStreamFault::Unreadable},
        {zero, "device", EFeatureStreamFault::Unreadable},
        {dir.filePath(QStringLiteral("none.pfs")), "does not exist", EFeatureStreamFault::Unreadable},
        {junk, "Not a feature stream", EFeatureStreamFault::NotAFeatureStream},
        {foreign, "saved from model", EFeatureStreamFault::Refused},
    };
    for (const auto& file : refused) {
        QString error;
        // Starts as None, so the refusal itself has to set it. For the successful load further
        // down it starts as Refused, so success has to reset it.
        EFeatureStreamFault fault = EFeatureStreamFault::None;
        EXPECT_FALSE(t.loadFeatureStream(file.file, error, ParameterPath::CameraDevice, nullptr, &fault))
            << file.file.toStdString();
        EXPECT_TRUE(error.contains(file.reason)) << file.reason.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(fault, file.fault) << file.file.toStdString();
        EXPECT_EQ(width->getValue(), 8);
    }
    // At the bound a file loads, and the progress follows every value.
    QString error;
    EFeatureStreamFault fault = EFeatureStreamFault::Refused;
    QStringList written;
    qint64 lastDone = 0, lastTotal = 0;
    int steps = 0;
    EXPECT_TRUE(t.loadFeatureStream(atBound, error, ParameterPath::CameraDevice, &written, &fault,
                                    [&](qint64 done, qint64 total) {
                                        ++steps;
                                        lastDone = done;
                                        lastTotal = total;
                                    }))
        << error.toStdString();
    EXPECT_EQ(fault, EFeatureStreamFault::None);
    EXPECT_EQ(written.size(), bound);
    // One progress call for each line, repeats included: with a bound of 64, written holds 64
    // entries although all of them name Width.
    EXPECT_EQ(steps, bound);
    EXPECT_EQ(lastDone, bound);
    EXPECT_EQ(lastTotal, bound);
    EXPECT_EQ(width->getValue(), 40);
    // Moves Width away from 40 again; otherwise the last load could do nothing and still pass.
    width->setValue(8, true);
    EXPECT_TRUE(t.loadFeatureStream(good, error, ParameterPath::CameraDevice)) << error.toStdString();
    EXPECT_EQ(width->getValue(), 40);
}

// A save says how many values its stream holds (none for a camera that
// marks no feature streamable); a load says which values it set.
TEST(Collection, FeatureStreamsCountTheirValuesAndALoadNamesWhatItSet)
{
    TestDevice::Fixture device;
    auto& t = *device.tunables;
    t.get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")))->setValue(40, true);
    t.get(FloatParameterName(QStringLiteral("@CameraDevice/Gain")))->setValue(2.5);
    // Starts at -1, which no count can be, so a save that left it untouched would show.
    int values = -1;
    const QString saved = t.saveFeatureStreamToString(ParameterPath::CameraDevice, &values);
    // Width and Gain are the two features the fixture marks as streamable.
    EXPECT_EQ(values, 2) << saved.toStdString();
    t.get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")))->setValue(8, true);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("camera.zefs"));
    ASSERT_TRUE(writeFile(path, saved.toUtf8()));
    QString error;
    // The old entry must be gone after the load: the list is replaced, not added to.
    QStringList written{QStringLiteral("left from before")};
    EXPECT_TRUE(t.loadFeatureStream(path, error, ParameterPath::CameraDevice, &written)) << error.toStdString();
    EXPECT_EQ(written, QStringList({"Width = 40", "Gain = 2.5"}));
    EXPECT_EQ(t.get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")))->getValue(), 40);

    // A refused file sets nothing and names the value refused.
    ASSERT_TRUE(writeFile(path, "# GenApi feature stream, format 1\nWidth\t8\nGain\t11\n"));
    // Width's line comes first and is valid, yet Width stays at 40: a file with one refused value,
    // here Gain at 11, has no lasting effect at all.
    EXPECT_FALSE(t.loadFeatureStream(path, error, ParameterPath::CameraDevice, &written));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(error.contains(QLatin1String("Gain = '11'"))) << error.toStdString();
    EXPECT_EQ(t.get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")))->getValue(), 40);

    // The same device without its streamable marks, so any difference in the count comes from the
    // marks alone.
    const QByteArray unmarked = QByteArray(TestDevice::xml()).replace("<Streamable>Yes</Streamable>", "");
    TestDevice::Fixture bare(unmarked.constData());
    const QString empty = bare.tunables->saveFeatureStreamToString(ParameterPath::CameraDevice, &values);
    // A stream without values is still not an empty string, so emptiness cannot be used to tell
    // that nothing was streamable; the count can.
    EXPECT_FALSE(empty.isEmpty());
    EXPECT_EQ(values, 0) << empty.toStdString();
}

TEST(JsonExport, WritesVisibleImplementedFeatures)
{
    TestDevice::Fixture device;
    const QJsonObject root = Internal::CNodemapToJsonConverter::getJson(device.nodeMap->GetNode("ImageFormatControl"));
    EXPECT_EQ(root.value("identifier").toString(), "ImageFormatControl");
    EXPECT_EQ(root.value("type").toString(), "ICategory");
    EXPECT_EQ(root.value("visibility").toString(), "Beginner");
    QStringList ids;
    for (const QJsonValue& child : root.value("children").toArray())
        ids << child.toObject().value("identifier").toString();
    // Compared as an ordered list, so the children have to come in this order and not merely be
    // present.
    EXPECT_EQ(ids, QStringList({"Width", "PixelFormat", "ReverseX", "DeviceUserID"})); // Hidden is invisible
    const QJsonObject trigger = Internal::CNodemapToJsonConverter::getJson(device.nodeMap->GetNode("TriggerSoftware"));
    // Has to match the converter's text letter for letter, so the two can only change together.
    EXPECT_EQ(trigger.value("type").toString(), "ICommnad");
    // A node that is not exported gives an empty object, which callers can test with isEmpty.
    EXPECT_TRUE(Internal::CNodemapToJsonConverter::getJson(device.nodeMap->GetNode("WidthReg")).isEmpty());
}
