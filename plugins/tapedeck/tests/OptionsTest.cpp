// Recording options: setters, the recording lock and the settings per camera
// name.

#include "Tapedeck/RecordingOptions.h"

#include <Zelto/VideoWriter.h>

#include <QDir>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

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
    EXPECT_EQ(settings.childGroups(), QStringList{QStringLiteral("Tapedeck")});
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
