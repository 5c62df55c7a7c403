#pragma once

#include <Flowbase/NodeData.h>
#include <Hubrix/IInfo.h>
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include <QMutex>
#include <QRect>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <cstddef>
#include <cstdint>

namespace Plugin {
namespace Sharpness {

// The sums of one sharpness measure over a monochrome area.
struct SSharpnessSums
{
    double squaredResponses = 0; // S2: sum of the squared Laplacian responses
    double intensities = 0;      // SI: sum of the centre samples
    double positions = 0;        // N: number of interior positions
};

// Eight-neighbour Laplacian over the interior of a w x h area of 8- or
// 16-bit samples, rows `stride` bytes apart; adds to the sums.
void AddLaplacianSums(const uint8_t* pixels, size_t stride, uint32_t w, uint32_t h, SSharpnessSums& sums);
void AddLaplacianSums(const uint16_t* pixels, size_t stride, uint32_t w, uint32_t h, SSharpnessSums& sums);
// The raw measure 100 x ln(SI' x S2 / N') x ln(SI' / N'), with SI' and N'
// clamped to at least 1 (written back into the sums).
double SharpnessValue(SSharpnessSums& sums);

// Measures the sharpness of the newest image inside the area of interest,
// on a worker thread of its own. Images arrive through a one-slot mailbox
// (only the newest waits); every measure leaves as a JSON result tagged with
// the camera's serial number: "sharpness_percent" (the raw value, -1 when
// not measured) and "sharpness_camera_serialnumber".
class SharpnessExtractor : public QThread
{
    Q_OBJECT
public:
    explicit SharpnessExtractor(QObject* parent = nullptr);
    ~SharpnessExtractor() override;

    // The sums of the last measure (for tests and diagnostics).
    SSharpnessSums lastSums() const;

public Q_SLOTS:
    void setNodeData(Plugin::Flowbase::CNodeDataPtr ptrNodeData);
    // Measures one image under the lock; the raw value or -1.
    double setBuffer(Zelto::CZeltoImage& image);
    void shutDown();
    void onVisibilityChanged(bool visible);
    void onAoiSelectionChanged(QRect rect);
    void injectCameraInfo(Plugin::Hubrix::InfoPtr ptrInfo);
    QString cameraSerialNumber();

Q_SIGNALS:
    void nodeDataAvailable(Plugin::Flowbase::CNodeDataPtr ptrNodeData);

protected:
    void run() override;

private:
    void Extract(const void* buffer, size_t bufferSize, Zelto::EPixelType pixelType, uint32_t width, uint32_t height,
                 size_t paddingX, Zelto::EImageOrientation orientation);
    void ExtractMono(Zelto::IImage& image);

    bool m_visible = false;
    Zelto::CZeltoImage m_workImage;
    Zelto::CImageFormatConverter m_converter;
    SSharpnessSums m_sums;
    QString m_serialNumber;
    QRect m_aoi;
    mutable QMutex m_lock;
    Plugin::Flowbase::CNodeDataPtr m_mailbox;
    QWaitCondition m_wakeUp;
    bool m_stop = false;
    bool m_busy = false;
};

} // namespace Sharpness
} // namespace Plugin
