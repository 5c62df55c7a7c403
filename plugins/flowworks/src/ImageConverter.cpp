#include "Flowworks/ImageConverter.h"

#include "Flowworks/Image.h"

#include <DeviceRoster/DeviceInfo.h>
#include <DeviceRoster/Services.h>
#include <GenApi/GenApi.h>
#include <GenICam/GCException.h>
#include <Tunables/Tunables.h>
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/PixelType.h>

#include <QDebug>
#include <QMutexLocker>

#include <memory>

namespace Plugin {
namespace Flowworks {

namespace {
// Grey output for defined monochrome types that are not Bayer mosaics;
// everything else, undefined types included, becomes colour.
bool convertsToMono(Zelto::EPixelType pixelType)
{
    return pixelType != Zelto::PixelType_Undefined && (uint32_t(pixelType) & 0x01000000u) != 0
        && !Zelto::IsBayer(pixelType);
}
} // namespace

CImageConverter::CImageConverter() : m_converter(new Zelto::CImageFormatConverter)
{
    // Bayer edges are extended rather than black, and deep grey samples keep
    // their top bits.
    m_converter->SetInconvertibleEdgeHandling(Zelto::InconvertibleEdgeHandling_Extend);
    m_converter->SetOutputBitAlignment(Zelto::OutputBitAlignment_MsbAligned);
}

CImageConverter::~CImageConverter()
{
    if (m_attached && m_tunables)
        m_tunables->detachNodeMap(QString::fromLatin1(IMAGECONVERTER_PARAMETER_PATH));
    shutDown();
    if (isRunning()) {
        // A conversion that has not ended within the time-out: wait for it
        // rather than destroy a running thread.
        wait();
    }
}

void CImageConverter::setInfo(const Plugin::Hubrix::InfoPtr& ptrInfo) { m_info = ptrInfo; }

void CImageConverter::injectParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service)
{
    m_parameterService = service;
    if (m_parameterService && m_info) {
        if (auto baseInfo = m_info.dynamicCast<Plugin::DeviceRoster::IBaseInfo>()) {
            auto tunables = m_parameterService->getTunables(baseInfo).dynamicCast<Tunables::CTunables>();
            if (tunables)
                m_tunables = tunables;
        }
    }
    attachNodeMap();
}

void CImageConverter::attachNodeMap()
{
    if (m_attached || !m_tunables)
        return;
    GenApi::INodeMap& nodeMap = m_converter->GetNodeMap();
    for (const char* name : {"OutputPaddingX", "InconvertibleEdgeHandling"})
        if (GenApi::INode* node = nodeMap.GetNode(name))
            node->ImposeVisibility(GenApi::Invisible);
    const QString path = QString::fromLatin1(IMAGECONVERTER_PARAMETER_PATH);
    m_tunables->announceNodeMap(path);
    m_tunables->attachNodeMap(path, &nodeMap);
    m_attached = true;
}

void CImageConverter::setNodeData(Plugin::Flowbase::CNodeDataPtr ptrNodeData)
{
    QMutexLocker locker(&m_lock);
    if (m_stopRequested)
        return;
    m_pending = ptrNodeData;
    if (!m_busy) {
        if (!isRunning())
            start();
        m_wakeUp.wakeOne();
    }
}

void CImageConverter::shutDown()
{
    if (isRunning()) {
        {
            QMutexLocker locker(&m_lock);
            m_stopRequested = true;
            m_wakeUp.wakeAll();
        }
        wait(30000);
    } else {
        QMutexLocker locker(&m_lock);
        m_stopRequested = true;
    }
    QMutexLocker locker(&m_lock);
    m_pending.reset();
}

void CImageConverter::run()
{
    QMutexLocker locker(&m_lock);
    for (;;) {
        if (m_stopRequested)
            return;
        if (!m_pending) {
            m_wakeUp.wait(&m_lock);
            continue;
        }
        Plugin::Flowbase::CNodeDataPtr input;
        input.swap(m_pending);
        m_busy = true;
        locker.unlock();
        convert(input);
        input.reset();
        locker.relock();
        m_busy = false;
    }
}

void CImageConverter::convert(const Plugin::Flowbase::CNodeDataPtr& input)
{
    const auto imageData = input.dynamicCast<CImageData>();
    if (!imageData)
        return;
    try {
        const Zelto::CZeltoImage source = imageData->image().zeltoImage();
        if (!source.IsValid())
            return;
        const Zelto::EPixelType sourceType = source.GetPixelType();
        const bool mono = convertsToMono(sourceType);
        if (showsAsItIs(source)) {
            // Grey rows that are display rows already: shown from the
            // camera's buffer, no copy.
            emit nodeDataAvailable(
                Plugin::Flowbase::CNodeDataPtr(new CImageData(CImage::ImageOverZeltoPixels(source))));
            return;
        }
        CImage& output = outputBuffer(mono ? CImage::Mono8 : CImage::Bgra32, source);
        const Zelto::EPixelType outputType = mono ? Zelto::PixelType_Mono8 : Zelto::PixelType_BGRA8packed;
        m_converter->SetOutputPixelFormat(outputType);
        m_converter->SetOutputPaddingX(Zelto::ComputePaddingX(size_t(output.lineOffset()), outputType, output.width()));
        m_converter->Convert(output.pixelData(), output.sizeBytes(), source.GetBuffer(), source.GetImageSize(),
                             sourceType, source.GetWidth(), source.GetHeight(), source.GetPaddingX(),
                             Zelto::ImageOrientation_TopDown);
        if (m_converter->GetOutputOrientation() == Zelto::OutputOrientation_BottomUp) {
            // The picture is upside down: the camera's pixels go with it as
            // a bottom-up view, so that the values read at a point of the
            // picture (pixel readout, sharpness area, saved files) are those
            // of the pixel shown there.
            auto keep = std::make_shared<const Zelto::CZeltoImage>(source);
            Zelto::CZeltoImage flipped;
            flipped.AttachSharedBuffer(keep, const_cast<void*>(keep->GetBuffer()), keep->GetImageSize(), sourceType,
                                       keep->GetWidth(), keep->GetHeight(), keep->GetPaddingX(),
                                       Zelto::ImageOrientation_BottomUp);
            output.setZeltoImage(flipped);
        }
        emit nodeDataAvailable(Plugin::Flowbase::CNodeDataPtr(new CImageData(output)));
    } catch (const GenICam::GenericException& e) {
        qDebug().noquote() << "Failed to convert the image: " + QString::fromUtf8(e.GetDescription());
    }
}

bool CImageConverter::showsAsItIs(const Zelto::CZeltoImage& source) const
{
    // The converter's own parameters would change nothing: no gamma table,
    // no flip.
    return CImage::canShowPixelsOf(source)
        && (m_converter->GetMonoConversionMethod() == Zelto::MonoConversionMethod_Truncate
            || m_converter->GetGamma() == 1.0)
        && m_converter->GetOutputOrientation() != Zelto::OutputOrientation_BottomUp;
}

CImage& CImageConverter::outputBuffer(int format, const Zelto::CZeltoImage& source)
{
    // A new buffer per frame costs the system's page faults of many
    // megabytes; a buffer that is no longer shown or held anywhere is as
    // good as a new one. Writing it through pixelData() does not detach, as
    // nothing else shares it.
    for (CImage& buffer : m_buffers) {
        if (!buffer.isPixelDataShared() && buffer.format() == format && buffer.width() == source.GetWidth()
            && buffer.height() == source.GetHeight()) {
            buffer.setZeltoImage(source);
            return buffer;
        }
    }
    constexpr int MaxBuffers = 4;
    if (m_buffers.size() >= MaxBuffers)
        m_buffers.removeFirst();
    m_buffers.append(CImage::ImageFromZeltoImage(CImage::EImageFormat(format), source));
    return m_buffers.last();
}

} // namespace Flowworks
} // namespace Plugin
