/*
 * Turns grab results into images on a worker thread that lives as long as the model. setInData
 * leaves the newest frame in a single slot; the worker takes it, copies the settings it needs and
 * processes the frame without holding the lock. Compressed frames are decompressed, complete
 * uncompressed ones are wrapped, and failed grabs are shown if that is enabled and their buffer is
 * big enough. The result is stored for outData, and dataUpdated is then emitted from the model's
 * own thread. One mutex guards the slot, the settings, the run state and the last output.
 */
#include "Flowworks/ImageDecompressorDataModel.h"

#include "Flowworks/Image.h"
#include "RepeatedNotice.h"

#include <DeviceRoster/DeviceInfo.h>
#include <DeviceRoster/Services.h>
#include <Diarist/Logging.h>
#include <Flowbase/ZeltoGrabResultData.h>
#include <GenICam/GCException.h>
#include <Tunables/Tunables.h>
#include <Tunables/ZTCamera.h>
#include <Tunables/ZTStream.h>
#include <Zelto/ImageDecompressor.h>
#include <Zelto/ImageSize.h>
#include <Zelto/PixelType.h>

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <exception>

namespace Plugin {
namespace Flowworks {

using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;

// What the worker copies under the lock for one frame.
struct CImageDecompressorDataModel::SWork
{
    QSharedPointer<Plugin::DeviceRoster::IImageDecompressorService> decompressorService;
    bool showFailedBuffers = true;
    QSharedPointer<Tunables::CTunables> tunables;
    Plugin::Hubrix::InfoPtr info;
};

namespace {
// The converter reads the SDK image; the image's own buffer is never
// needed on this way, so it is not made (a frame-sized allocation per
// frame otherwise).
CImage wrap(const Zelto::CZeltoImage& image)
{
    // Types other than these two keep the format None; the SDK image goes along in each case.
    CImage::EImageFormat format = CImage::None;
    if (image.GetPixelType() == Zelto::PixelType_Mono8)
        format = CImage::Mono8;
    else if (image.GetPixelType() == Zelto::PixelType_RGB8packed)
        format = CImage::Bgra32;
    return CImage::ImageWithDeferredBuffer(format, image);
}

// The log's source of a compression notice: the camera.
QString compressionCategory(const Plugin::Hubrix::InfoPtr& info)
{
    // The cast gives null for a missing info as well as for a device that is no camera; both take
    // the general name below.
    if (auto camera = info.dynamicCast<Plugin::DeviceRoster::ICameraInfo>())
        return camera->getFriendlyName();
    return QCoreApplication::translate("CImageDecompressorDataModel", "Image Compression");
}

void logOverflowCount(int count, const Plugin::Hubrix::InfoPtr& info)
{
    Core::Logging::logCritical(QCoreApplication::translate("CImageDecompressorDataModel",
                                                           "%1 more images weren't compressed in the last second "
                                                           "because the size of the resulting image would have "
                                                           "exceeded the desired compression ratio.")
                                   .arg(count),
                               compressionCategory(info));
}

// The bytes a frame of that form needs at least.
uint64_t requiredBytes(Zelto::EPixelType pixelType, uint32_t width, uint32_t height)
{
    // Widened to 64 bits before multiplying, so large dimensions do not wrap at 32 bits, and
    // rounded up to whole bytes: 7 x 1 pixels of 12 bits are 84 bits, (84 + 7) / 8 = 11 bytes. Row
    // padding is not counted.
    return (uint64_t(width) * height * Zelto::BitPerPixel(pixelType) + 7) / 8;
}

// A failed grab whose own description of its image (the leader's, the
// producer's) is of no image: a width or height of 0, a pixel format of no
// known size. Its buffer holds something, but no picture: painted with the
// camera's size it would pass for a live one. A result that describes
// nothing (its leader was lost) is a partial frame, sized from the camera.
bool describesNoImage(const Zelto::CGrabResultData& grabResult)
{
    const Zelto::EPixelType pixelType = grabResult.GetPixelType();
    const uint32_t width = grabResult.GetWidth(), height = grabResult.GetHeight();
    // An undefined type, or type, width and height all 0, counts as no description and answers
    // false. Mono8 with 640 x 0 is a description, but its size is 0, so the answer is true.
    const bool described = pixelType != Zelto::PixelType_Undefined && (pixelType != 0 || width != 0 || height != 0);
    return described && Zelto::ComputeImageSize(pixelType, width, height, grabResult.GetPaddingX()) == 0;
}
} // namespace

CImageDecompressorDataModel::CImageDecompressorDataModel() : m_overflows(new Internal::CRepeatedNotice)
{
    setNodeKind(Plugin::Flowbase::ENodeKind::Processor);
    qRegisterMetaType<CNodeDataPtr>("CNodeDataPtr");
    qRegisterMetaType<CNodeDataPtr>("Flowbase::CNodeDataPtr");
    // The new thread's first step is to take this lock, so it cannot look at the state before the
    // constructor has set both the state and m_worker.
    QMutexLocker locker(&m_lock);
    m_state = Running;
    m_worker = std::make_shared<std::thread>([this] { decompressionThread(); });
}

CImageDecompressorDataModel::~CImageDecompressorDataModel()
{
    // The thread uses members of this object, so it has to end before they are destroyed. A frame
    // being processed is finished first; one still waiting in the slot is dropped.
    std::shared_ptr<std::thread> worker;
    {
        QMutexLocker locker(&m_lock);
        worker.swap(m_worker);
        if (worker) {
            if (m_state != NotStarted)
                m_state = StopRequested;
            m_wakeUp.wakeAll();
        }
    }
    // Joined after the lock is released: the worker needs the lock to see the stop request, and
    // joining while holding it would deadlock.
    if (worker && worker->joinable())
        worker->join();
}

QString CImageDecompressorDataModel::caption() const { return QStringLiteral("Image Decompressor"); }

QString CImageDecompressorDataModel::portCaption(ENodePortType, int) const { return QStringLiteral("Image"); }

QString CImageDecompressorDataModel::name() const { return QStringLiteral("ImageDecompressor"); }

unsigned int CImageDecompressorDataModel::nPorts(ENodePortType side) const
{
    return side == ENodePortType::In || side == ENodePortType::Out ? 1 : 0;
}

Plugin::Flowbase::SNodeDataType CImageDecompressorDataModel::dataType(ENodePortType side, int) const
{
    if (side == ENodePortType::In)
        return Plugin::Flowbase::CZeltoGrabResultData().type();
    return CImageData().type();
}

bool CImageDecompressorDataModel::isUnique() { return true; }

void CImageDecompressorDataModel::setInData(CNodeDataPtr ptrNodeData, int index)
{
    if (index != 0)
        return;
    QMutexLocker locker(&m_lock);
    if (m_state != Running)
        return;
    // Replaces a frame the worker has not taken yet, so a slow decompression skips frames instead
    // of building up a queue. If the worker is busy, the wake-up is not needed: it looks at the
    // slot again before it waits.
    m_pending = ptrNodeData;
    m_wakeUp.wakeOne();
}

CNodeDataPtr CImageDecompressorDataModel::outData(int index)
{
    if (index != 0)
        return {};
    // The worker replaces m_lastOutput from its own thread, so the pointer is copied under the
    // lock.
    QMutexLocker locker(&m_lock);
    return m_lastOutput;
}

void CImageDecompressorDataModel::injectImageDecompressorService(
    QSharedPointer<Plugin::DeviceRoster::IImageDecompressorService> service)
{
    QMutexLocker locker(&m_lock);
    m_decompressorService = service;
}

void CImageDecompressorDataModel::injectParameterService(
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service)
{
    {
        QMutexLocker locker(&m_lock);
        m_parameterService = service;
    }
    // Tunables are looked up by device info. Without one yet, the lookup waits for infoInjected;
    // the check of m_infoConnection keeps a second injection from connecting twice.
    if (info())
        initTunables();
    else if (!m_infoConnection)
        m_infoConnection =
            connect(this, &CNodeDataModel::infoInjected, this, &CImageDecompressorDataModel::initTunables);
}

void CImageDecompressorDataModel::initTunables()
{
    // Only the pointer is copied under the lock. The service is called without it, so a slow
    // lookup holds up neither the worker nor setInData.
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service;
    {
        QMutexLocker locker(&m_lock);
        service = m_parameterService;
    }
    if (!service)
        return;
    auto tunables = service->getTunables(info().dynamicCast<Plugin::DeviceRoster::IBaseInfo>());
    // Leaving here keeps the connection, so a later infoInjected tries again.
    if (!tunables)
        return;
    {
        QMutexLocker locker(&m_lock);
        if (auto collection = tunables.dynamicCast<Tunables::CTunables>())
            m_tunables = collection;
    }
    if (m_infoConnection)
        disconnect(m_infoConnection);
    m_infoConnection = {};
}

bool CImageDecompressorDataModel::getShowFailedBuffers() const
{
    QMutexLocker locker(&m_lock);
    return m_showFailedBuffers;
}

void CImageDecompressorDataModel::setShowFailedBuffers(bool allowCorruptImages)
{
    QMutexLocker locker(&m_lock);
    // Takes effect with the next frame the worker takes, as a frame in progress uses its own copy.
    m_showFailedBuffers = allowCorruptImages;
}

void CImageDecompressorDataModel::decompressionThread()
{
    QMutexLocker locker(&m_lock);
    for (;;) {
        // State and slot are checked again after each wait, because a wait can also end without a
        // cause. The lock is held here at the start of every round.
        if (m_state != Running)
            return;
        if (!m_pending) {
            m_wakeUp.wait(&m_lock);
            continue;
        }
        CNodeDataPtr frame;
        // Empties the slot in the same step, so that a frame arriving during processing is kept
        // for the next round.
        frame.swap(m_pending);
        SWork work;
        work.decompressorService = m_decompressorService;
        work.showFailedBuffers = m_showFailedBuffers;
        work.tunables = m_tunables;
        work.info = info();
        locker.unlock();
        CImage image;
        const bool produced = process(frame, work, image);
        // Let go before the lock is taken again, so that freeing a frame does not hold up
        // setInData.
        frame.reset();
        if (produced) {
            // A frame with its image ends a run of frames without one.
            if (const int told = m_overflows->end())
                logOverflowCount(told, work.info);
        }
        locker.relock();
        // A frame without an image leaves the previous output in place and sends no signal.
        if (produced) {
            m_lastOutput = CNodeDataPtr(new CImageData(image));
            // Queued to the thread the model lives in, so receivers are not called from the
            // worker. If two frames finish before the first call runs, both signals find the newer
            // image in outData.
            QMetaObject::invokeMethod(
                this, [this] { emit dataUpdated(0); }, Qt::QueuedConnection);
        }
    }
}

Zelto::CZeltoImage& CImageDecompressorDataModel::reusableImage()
{
    // An image that nobody holds any longer (not shown, not converting) is
    // overwritten; Reset keeps its pixels when they are big enough.
    for (Zelto::CZeltoImage& image : m_decompressed)
        if (image.IsUnique())
            return image;
    constexpr size_t MaxImages = 4;
    // With all four images still held elsewhere, the oldest leaves the list to make room for a new
    // one, so the list never grows beyond four.
    if (m_decompressed.size() >= MaxImages)
        m_decompressed.erase(m_decompressed.begin());
    m_decompressed.emplace_back();
    return m_decompressed.back();
}

bool CImageDecompressorDataModel::process(const CNodeDataPtr& frame, const SWork& work, CImage& result)
{
    // Answers true only when result has been set. There are three ways to an image: decompression,
    // the delivered buffer as it is, and a copy of what a failed grab left behind.
    const auto grabData = frame.dynamicCast<Plugin::Flowbase::CZeltoGrabResultData>();
    if (!grabData)
        return false;
    // Nothing may be thrown out of here: an exception leaving the thread's function would
    // terminate the program. Each handler logs and the frame counts as one without an image.
    try {
        QSharedPointer<const Zelto::CImageDecompressor> decompressor;
        // Asked for at every frame, so a service injected later is used from the next frame on.
        // Without a decompressor the compression check below is skipped.
        if (work.decompressorService)
            decompressor = work.decompressorService->getImageDecompressor(
                work.info.dynamicCast<Plugin::DeviceRoster::IBaseInfo>());
        const Zelto::CGrabResultPtr grabResult = grabData->grabResult();
        if (!grabResult.IsValid())
            return false;
        Zelto::CZeltoImage image;
        Zelto::CompressionInfo_t compressionInfo;

        const auto passThrough = [&]() {
            const uint64_t required =
                requiredBytes(grabResult->GetPixelType(), grabResult->GetWidth(), grabResult->GetHeight());
            // Both the bytes received and the buffer must cover the picture. A Mono8 frame of 640
            // x 480 needs 307200 bytes; with a payload of 300000 it gives no image.
            if (required > grabResult->GetPayloadSize() || required > grabResult->GetBufferSize())
                return false;
            image.AttachGrabResultBuffer(grabResult);
            result = wrap(image);
            return true;
        };

        if (decompressor
            && Zelto::CImageDecompressor::GetCompressionInfo(compressionInfo, grabResult, Zelto::Endianness_Auto)) {
            if (compressionInfo.hasCompressedImage) {
                if (compressionInfo.compressionStatus != Zelto::CompressionStatus_Ok) {
                    // A camera that cannot compress any frame (a small image,
                    // noise) would write this at every frame: the first is
                    // written, the others are counted once a second.
                    const int told = m_overflows->add();
                    // -1 writes the full text, a positive number writes the count line, and 0
                    // writes nothing.
                    if (told < 0)
                        Core::Logging::logCritical(
                            QCoreApplication::translate(
                                "CImageDecompressorDataModel",
                                "The current image wasn't compressed because the size of the resulting image would "
                                "have exceeded the desired compression ratio. Try increasing the image compression "
                                "ratio to solve this problem."),
                            compressionCategory(work.info));
                    else if (told > 0)
                        logOverflowCount(told, work.info);
                    return false;
                }
                Zelto::CZeltoImage& target = reusableImage();
                // Has to come before GetImageSize, as the size handed to the decompressor is that
                // of the image in its new form.
                target.Reset(compressionInfo.pixelType, compressionInfo.width, compressionInfo.height,
                             compressionInfo.paddingX, Zelto::ImageOrientation_TopDown);
                size_t size = target.GetImageSize();
                decompressor->DecompressImage(target.GetBuffer(), &size, grabResult->GetBuffer(),
                                              size_t(grabResult->GetPayloadSize()));
                result = wrap(target);
                return true;
            }
            // Sent uncompressed by a compressing camera: a failed grab takes
            // the same way as without compression below.
        }
        if (grabResult->GrabSucceeded())
            return passThrough();
        // The tunables supply the payload size and, for a result without a description, the
        // picture's form, so nothing can be shown without them.
        if (!work.showFailedBuffers || !work.tunables)
            return false;
        if (describesNoImage(*grabResult))
            return false;

        // A failed grab: show what the buffer holds. The size the camera
        // announces is bounded by the buffer that was actually delivered.
        qint64 size = work.tunables->get(Tunables::ZTCamera::PayloadSize)->getValueOrDefault(0);
        // The stream's payload size takes precedence over the camera's, unless it is 0.
        if (work.tunables->contains(Tunables::ZTStream::PayloadSize)) {
            const qint64 streamSize = work.tunables->get(Tunables::ZTStream::PayloadSize)->getValueOrDefault(0);
            if (streamSize != 0)
                size = streamSize;
        }
        // A negative size counts as 0. With 2000 bytes announced and a buffer of 1500, only 1500
        // are used.
        const uint64_t bufferSize =
            std::min<uint64_t>(uint64_t(std::max<qint64>(size, 0)), grabResult->GetBufferSize());
        Zelto::EPixelType pixelType = grabResult->GetPixelType();
        uint32_t width = grabResult->GetWidth();
        uint32_t height = grabResult->GetHeight();
        // Results with a partial description were turned away by describesNoImage, so this is the
        // case of a result that describes nothing. Type, width and height are then all taken from
        // the camera, never mixed with the result's.
        if (pixelType == Zelto::PixelType_Undefined || width == 0 || height == 0) {
            const QString format =
                work.tunables->get(Tunables::ZTCamera::PixelFormat)->getValueOrDefault(QStringLiteral("Mono8"));
            pixelType = Zelto::CPixelTypeMapper::GetZeltoPixelTypeByName(format.toStdString());
            width = uint32_t(std::max<qint64>(work.tunables->get(Tunables::ZTCamera::Width)->getValueOrDefault(0), 0));
            height =
                uint32_t(std::max<qint64>(work.tunables->get(Tunables::ZTCamera::Height)->getValueOrDefault(0), 0));
        }
        if (requiredBytes(pixelType, width, height) > bufferSize || !grabResult->GetBuffer())
            return false;
        // Copied, unlike in passThrough, so the shown picture does not depend on the failed grab's
        // buffer.
        image.CopyImage(grabResult->GetBuffer(), size_t(bufferSize), pixelType, width, height,
                        grabResult->GetPaddingX(), Zelto::ImageOrientation_TopDown);
        result = wrap(image);
        return true;
    } catch (const GenICam::GenericException& e) {
        qDebug().noquote() << "Failed to decompress the image: " + QString::fromUtf8(e.GetDescription());
    } catch (const std::exception& e) {
        qDebug().noquote() << "Failed to decompress the image: " + QString::fromUtf8(e.what());
    } catch (...) {
        qDebug().noquote() << "Failed to decompress the image.";
    }
    return false;
}

} // namespace Flowworks
} // namespace Plugin
