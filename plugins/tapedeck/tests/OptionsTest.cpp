// Recording options: setters, the recording lock and the settings per camera
// name.

#include "Tapedeck/RecordingOptions.h"

#include <Zelto/VideoWriter.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <ZsTest/EventLoop.h>
#include <ZsTest/LogCollector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <utime.h>

using namespace Plugin::Tapedeck;

TEST(RecordingOptions, SettersSignalChangesOnlyAndNotWhileLocked)
{
    CRecordingOptions o;
    EXPECT_EQ(o.getOutputType(), EOutputType::ImageSequence);
    EXPECT_EQ(o.getOutputFolder(), QDir::toNativeSeparators(QDir::homePath()));
    QSignalSpy rate(&o, &CRecordingOptions::fpsPlaybackRateChanged);
    QSignalSpy queue(&o, &CRecordingOptions::queueBufferSizeChanged);
    o.setQueueBufferSize(100); // unchanged
    o.setFpsPlaybackRate(1.0);
    o.setFpsPlaybackRate(1.0 + 1e-14); // closer than 100 machine epsilons: equal
    EXPECT_EQ(queue.count(), 0);
    EXPECT_EQ(rate.count(), 1);
    o.setFpsPlaybackRate(1.0 + 2.220446049250313e-14);
    EXPECT_EQ(rate.count(), 2);

    // A slot connected directly may read the options again (no deadlock).
    int seen = 0;
    QObject::connect(&o, &CRecordingOptions::sampleRateChanged, [&] { seen = o.getSampleRate(); });
    o.setSampleRate(7);
    EXPECT_EQ(seen, 7);

    QSignalSpy editable(&o, &CRecordingOptions::editableChanged);
    o.setEditable(false);
    o.setSampleRate(9);
    o.setOutputFolder(QStringLiteral("/elsewhere"));
    EXPECT_EQ(o.getSampleRate(), 7);
    EXPECT_NE(o.getOutputFolder(), QStringLiteral("/elsewhere"));
    o.setEditable(false);
    EXPECT_EQ(editable.count(), 1);
    o.setEditable(true);
    o.setSampleRate(9);
    EXPECT_EQ(o.getSampleRate(), 9);
}

// Saving options that are stored already leaves the settings file alone
// (each open camera's options are saved when it closes, and each write
// rewrote the whole file); a changed option is written.
TEST(RecordingOptions, SavingUnchangedOptionsLeavesTheSettingsFileUnwritten)
{
    const QString name = QStringLiteral("Line camera (0042)");
    CRecordingOptions o;
    o.setSampleRate(4);
    o.saveToSettings(name);
    QSettings settings;
    settings.sync();
    // The file's time is set far back: a write sets it to now.
    const QByteArray file = QFile::encodeName(settings.fileName());
    const utimbuf longAgo = {1000, 1000};
    ASSERT_EQ(::utime(file.constData(), &longAgo), 0) << file.toStdString();
    const auto written = [&file] {
        struct stat status = {};
        return ::stat(file.constData(), &status) == 0 && status.st_mtime != 1000;
    };

    o.saveToSettings(name);
    settings.sync();
    EXPECT_FALSE(written());

    o.setSampleRate(5);
    o.saveToSettings(name);
    settings.sync();
    EXPECT_TRUE(written());
    CRecordingOptions restored;
    restored.tryRestoreFromSettings(name);
    EXPECT_EQ(restored.getSampleRate(), 5);
    settings.remove(QStringLiteral("Tapedeck"));
}

// Two viewers with the same camera open save its options when they close it
// or quit: the later one writes only what it changed, so that what the
// other set stays; an option both changed is the later one's. So whether the
// options were stored before the two started or not.
TEST(RecordingOptions, AViewerSavingLaterKeepsTheOptionsTheOtherSet)
{
    const QString name = QStringLiteral("Shared camera (0815)");
    for (const bool storedBefore : {true, false}) {
        SCOPED_TRACE(storedBefore ? "stored before" : "never stored");
        QSettings().remove(QStringLiteral("Tapedeck"));
        if (storedBefore) {
            CRecordingOptions start;
            start.setSampleRate(4);
            start.setVideoQuality(50);
            start.setOutputFolder(QStringLiteral("/data/start"));
            start.saveToSettings(name);
        }
        CRecordingOptions first, second;
        first.tryRestoreFromSettings(name);
        second.tryRestoreFromSettings(name);
        first.setOutputFolder(QStringLiteral("/data/first"));
        first.setVideoQuality(60);
        second.setSampleRate(9);
        second.setVideoQuality(70);
        first.saveToSettings(name);
        second.saveToSettings(name);
        second.saveToSettings(name); // closed, then the viewer quits
        CRecordingOptions next;
        next.tryRestoreFromSettings(name);
        EXPECT_EQ(next.getOutputFolder().toStdString(), "/data/first");
        EXPECT_EQ(next.getSampleRate(), 9);
        EXPECT_EQ(next.getVideoQuality(), 70);
    }
    QSettings().remove(QStringLiteral("Tapedeck"));
}

TEST(RecordingOptions, SaveAndRestoreUnderTheCameraNameAsOneGroup)
{
    const QString name = QStringLiteral("Vardek a/b\\c 50% (123)");
    {
        CRecordingOptions o;
        o.setOutputType(EOutputType::ImageSequence);
        o.setSampleRate(3);
        o.setSampleRateUnit(ETimeUnit::Frames);
        o.setStopSamplingLimitEnabled(true);
        o.setStopSamplingLimit(12);
        o.setStopSamplingTimeUnit(ETimeUnit::Seconds);
        o.setFixedFpsPlaybackEnabled(false);
        o.setFpsPlaybackRate(12.5);
        o.setVideoQuality(40);
        o.setQueueBufferSize(7);
        o.setOutputFolder(QStringLiteral("/tmp/rec"));
        o.setEditable(false); // saving works while a recording runs
        o.saveToSettings(name);
    }
    QSettings settings;
    EXPECT_TRUE(settings.childGroups().contains(QStringLiteral("Tapedeck")));
    settings.beginGroup(QStringLiteral("Tapedeck"));
    ASSERT_EQ(settings.childGroups().size(), 1); // the slashes opened no nested groups
    EXPECT_TRUE(settings.value(settings.childGroups().first() + QStringLiteral("/aviCompressionOptions"))
                    .toByteArray()
                    .isEmpty());
    settings.endGroup();

    CRecordingOptions restored;
    restored.tryRestoreFromSettings(name);
    EXPECT_EQ(restored.getOutputType(), EOutputType::ImageSequence);
    EXPECT_EQ(restored.getSampleRate(), 3);
    EXPECT_EQ(restored.getSampleRateUnit(), ETimeUnit::Frames);
    EXPECT_TRUE(restored.isStopSamplingLimitEnabled());
    EXPECT_EQ(restored.getStopSamplingLimit(), 12);
    EXPECT_EQ(restored.getStopSamplingTimeUnit(), ETimeUnit::Seconds);
    EXPECT_FALSE(restored.isFixedFpsPlaybackEnabled());
    EXPECT_DOUBLE_EQ(restored.getFpsPlaybackRate(), 12.5);
    EXPECT_EQ(restored.getVideoQuality(), 40);
    EXPECT_EQ(restored.getQueueBufferSize(), 7);
    EXPECT_EQ(restored.getOutputFolder(), QStringLiteral("/tmp/rec"));

    // A camera without stored settings records video where the SDK can.
    CRecordingOptions fresh;
    fresh.tryRestoreFromSettings(QStringLiteral("never stored"));
    EXPECT_EQ(fresh.getOutputType(),
              Zelto::CVideoWriter::IsSupported() ? EOutputType::Video : EOutputType::ImageSequence);
    settings.remove(QStringLiteral("Tapedeck"));
}

// Values edited by hand or left by another version: what the pane cannot
// show or a recording cannot use is replaced, the log names it, and the
// other stored values are kept.
TEST(RecordingOptions, RestoreReplacesValuesThatCannotBeUsedAndSaysSo)
{
    using Check = std::function<bool(const CRecordingOptions&)>;
    const EOutputType defaultOutput =
        Zelto::CVideoWriter::IsSupported() ? EOutputType::Video : EOutputType::ImageSequence;
    const struct
    {
        const char* key;
        QVariant stored;
        Check check;
    } cases[] = {
        {"queueBufferSize", 2147483647, [](const auto& o) { return o.getQueueBufferSize() == 99999; }},
        {"queueBufferSize", -5, [](const auto& o) { return o.getQueueBufferSize() == 1; }},
        {"queueBufferSize", "many", [](const auto& o) { return o.getQueueBufferSize() == 100; }},
        {"sampleRate", 0, [](const auto& o) { return o.getSampleRate() == 1; }},
        {"sampleRate", -40, [](const auto& o) { return o.getSampleRate() == 1; }},
        {"stopSamplingLimit", 2147483647, [](const auto& o) { return o.getStopSamplingLimit() == 99999; }},
        {"outputType", 7u, [&](const auto& o) { return o.getOutputType() == defaultOutput; }},
        {"imageOutputType", 9u, [](const auto& o) { return o.getImageOutputType() == EImageOutputType::Tiff; }},
        {"videoOutputType", 3u, [](const auto& o) { return o.getVideoOutputType() == EVideoOutputType::Mp4; }},
        {"sampleRateUnit", 42u, [](const auto& o) { return o.getSampleRateUnit() == ETimeUnit::Milliseconds; }},
        {"stopSamplingTimeUnit", -1, [](const auto& o) { return o.getStopSamplingTimeUnit() == ETimeUnit::Minutes; }},
        {"videoQuality", 1000, [](const auto& o) { return o.getVideoQuality() == 100; }},
        {"fpsPlaybackRate", 0.0, [](const auto& o) { return o.getFpsPlaybackRate() == 0.01; }},
        {"fpsPlaybackRate", std::nan(""), [](const auto& o) { return o.getFpsPlaybackRate() == 25.0; }},
    };
    const QString name = QStringLiteral("edited by hand");
    const QString group = CRecordingOptions::settingsGroup(name) + QLatin1Char('/');
    for (const auto& c : cases) {
        QSettings settings;
        settings.remove(QStringLiteral("Tapedeck"));
        settings.setValue(group + QStringLiteral("outputFolder"), QStringLiteral("/tmp/kept"));
        settings.setValue(group + QLatin1String(c.key), c.stored);
        CLogCollector log;
        CRecordingOptions options;
        options.tryRestoreFromSettings(name);
        EXPECT_TRUE(c.check(options)) << c.key << " " << c.stored.toString().toStdString();
        EXPECT_EQ(options.getOutputFolder(), QStringLiteral("/tmp/kept")) << c.key;
        EXPECT_TRUE(waitFor([&] { return !log.matching(QLatin1String(c.key)).isEmpty(); })) << c.key;
    }
    // Usable values give no message.
    QSettings settings;
    settings.remove(QStringLiteral("Tapedeck"));
    settings.setValue(group + QStringLiteral("queueBufferSize"), 99999);
    CLogCollector log;
    CRecordingOptions options;
    options.tryRestoreFromSettings(name);
    EXPECT_EQ(options.getQueueBufferSize(), 99999);
    EXPECT_TRUE(log.matching(QStringLiteral("cannot be used")).isEmpty());
    settings.remove(QStringLiteral("Tapedeck"));
}
