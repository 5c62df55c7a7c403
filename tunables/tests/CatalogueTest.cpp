/*
 * Checks the name catalogue in two ways: countsIn reads the headers as text and counts their
 * constants by kind, while the spot checks compile against them and compare full names. Adding or
 * removing a constant means changing its header's row and the total together.
 */
#include "Tunables/ZTCamera.h"
#include "Tunables/ZTCameraInstance.h"
#include "Tunables/ZTChunkData.h"
#include "Tunables/ZTEventGrabber.h"
#include "Tunables/ZTImageFormatConverter.h"
#include "Tunables/ZTStream.h"
#include "Tunables/ZTTransportLayer.h"
#include "Tunables/ZTVideoWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

// Counts the constants of one catalogue header by kind, from its text.
static QMap<QString, int> countsIn(const QString& header)
{
    QFile file(QStringLiteral(TUNABLES_INCLUDE_DIR "/Tunables/") + header);
    // An ASSERT would not compile in a function that returns a value. If the file does not open,
    // the counts stay empty and the rows fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << header.toStdString();
    QMap<QString, int> counts;
    // Anchored at both ends, so a declaration that is indented or split over lines is not counted.
    // The groups are kind, identifier and path.
    const QRegularExpression line(
        QStringLiteral("^const (\\w+ParameterName) (\\w+)\\(QStringLiteral\\(\"([^\"]+)\"\\)\\);$"));
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const auto m = line.match(QString::fromUtf8(raw));
        if (!m.hasMatch())
            continue;
        ++counts[m.captured(1)];
        // Identifier and path must agree: Width needs a path ending in "/Width".
        EXPECT_TRUE(m.captured(3).endsWith(QLatin1Char('/') + m.captured(2))) << raw.toStdString();
    }
    return counts;
}

TEST(Catalogue, CountsPerNamespaceAndKind)
{
    struct Row
    {
        const char* header;
        const char* path;
        int counts[6];
    };
    const Row rows[] = {
        {"ZTCamera.h", "@CameraDevice", {313, 91, 80, 197, 14, 49}},
        {"ZTCameraInstance.h", "@CameraInstance", {11, 0, 9, 0, 0, 0}},
        {"ZTChunkData.h", "@ChunkData", {27, 2, 0, 3, 0, 0}},
        {"ZTEventGrabber.h", "@EventGrabber", {8, 0, 0, 1, 0, 0}},
        {"ZTImageFormatConverter.h", "@ImageFormatConverter", {2, 1, 0, 4, 0, 0}},
        {"ZTStream.h", "@StreamGrabber0", {45, 0, 4, 7, 3, 0}},
        {"ZTTransportLayer.h", "@DeviceTransportLayer", {40, 18, 4, 19, 9, 1}},
        {"ZTVideoWriter.h", "@VideoWriter", {6, 2, 0, 1, 0, 0}},
    };
    // Same order as the columns of counts; the two are matched by index only.
    const char* kinds[] = {"IntegerParameterName", "FloatParameterName",  "BooleanParameterName",
                           "EnumParameterName",    "StringParameterName", "CommandParameterName"};
    int total = 0;
    for (const Row& row : rows) {
        const auto counts = countsIn(QString::fromLatin1(row.header));
        for (int k = 0; k < 6; ++k) {
            // value() gives 0 for a kind that never occurred, so the zeros in the table are
            // checked too.
            EXPECT_EQ(counts.value(QString::fromLatin1(kinds[k])), row.counts[k]) << row.header << " " << kinds[k];
            total += counts.value(QString::fromLatin1(kinds[k]));
        }
    }
    // ZTCamera.h alone gives 313 + 91 + 80 + 197 + 14 + 49 = 744.
    EXPECT_EQ(total, 971);
}

TEST(Catalogue, SpotValues)
{
    using namespace Tunables;
    EXPECT_EQ(ZTCamera::Width.text(), "@CameraDevice/Width");
    EXPECT_EQ(ZTStream::Width.text(), "@StreamGrabber0/Width");
    EXPECT_EQ(ZTVideoWriter::Width.text(), "@VideoWriter/Width");
    EXPECT_EQ(ZTCamera::ExposureTime.text(), "@CameraDevice/ExposureTime");
    EXPECT_EQ(ZTStream::MaxNumBuffer.text(), "@StreamGrabber0/MaxNumBuffer");
    // The typed copy also pins the kind, at compile time.
    const CommandParameterName centre = ZTCamera::VdkCenterX;
    EXPECT_EQ(centre.text(), "@CameraDevice/VdkCenterX");
    const EnumParameterName clock = ZTCamera::KlixClockFrequency;
    EXPECT_EQ(clock.text(), "@CameraDevice/KlixClockFrequency");
    const EnumParameterName qelv = ZTCamera::QelvMode;
    EXPECT_EQ(qelv.text(), "@CameraDevice/QelvMode");
}
