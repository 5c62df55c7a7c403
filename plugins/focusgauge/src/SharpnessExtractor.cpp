/*
 * Measures how sharp a chosen area of a picture is, from the strength of its Laplacian responses
 * and its mean brightness. An image put into the mailbox wakes the worker loop, which takes it
 * out, has the area checked, cut and if need be converted to plain mono samples, and sums it row
 * by row. The sums become one logarithmic value, sent out as JSON together with the camera's
 * serial number. One mutex guards the mailbox, area, visibility, serial number and sums; it is
 * held during a measure but not while the result is sent. After a shutdown the object takes no
 * more images.
 */
#include "SharpnessExtractor.h"

#include <DeviceRoster/DeviceInfo.h>
#include <DeviceRoster/JsonData.h>
#include <Flowworks/Image.h>
#include <GenICam/GCException.h>
#include <Zelto/PixelType.h>

#include <QJsonObject>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Plugin {
namespace Sharpness {

namespace {

// Set in the codes of formats with a single sample per pixel. Bayer codes carry it too, which is
// why ConversionTarget tests for them separately.
constexpr uint32_t MonoFlag = 0x01000000;

// Interior responses of rows r0, r1, r2 (one row each above, at and below
// the centre): 8 x centre minus the eight neighbours.
void AddRows(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, uint32_t w, int64_t& squares,
             int64_t& intensities)
{
    int64_t s2 = 0, si = 0;
    // The first and last columns have no neighbour on one side, so they serve only as neighbours.
    // A centre of 10 among zeros gives 80, a flat patch gives 0. Writing x + 1 < w instead of x <
    // w - 1 avoids the unsigned wrap at a width of 0.
    for (uint32_t x = 1; x + 1 < w; ++x) {
        const int64_t c = r1[x];
        const int64_t l =
            8 * c - (int64_t(r0[x - 1]) + r0[x] + r0[x + 1] + r1[x - 1] + r1[x + 1] + r2[x - 1] + r2[x] + r2[x + 1]);
        s2 += l * l;
        si += c;
    }
    squares += s2;
    intensities += si;
}

// The same for 8-bit samples, in blocks small enough that the response
// (at most 2040 in magnitude) fits 16 bits and a block's squares fit 32
// bits, so the compiler can use the widest vectors. The 3 x 3 sum is built
// from column sums: 8 x centre minus the neighbours is 9 x centre minus the
// sum of the three column sums around it.
void AddRows(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, uint32_t w, int64_t& squares,
             int64_t& intensities)
{
    constexpr uint32_t Block = 512; // 512 x 2040^2 < 2^32
    // Two more than a block, for the column to the left of its first centre and the one to the
    // right of its last.
    int16_t columns[Block + 2];
    for (uint32_t x0 = 1; x0 + 1 < w; x0 += Block) {
        // The last block takes what is left of the interior: a width of 1000 has 998 centres, done
        // as 512 and then 1000 - 1 - 513 = 486.
        const uint32_t n = std::min(Block, w - 1 - x0);
        for (uint32_t i = 0; i < n + 2; ++i)
            columns[i] = int16_t(r0[x0 - 1 + i] + r1[x0 - 1 + i] + r2[x0 - 1 + i]);
        const uint8_t* centre = r1 + x0;
        uint32_t s2 = 0, si = 0;
        for (uint32_t i = 0; i < n; ++i) {
            const int16_t c = centre[i];
            // The nine samples of the three columns include the centre itself, hence 9 and not 8
            // times the centre. A centre of 255 among zeros gives 2295 - 255 = 2040, the largest
            // response.
            const int16_t l = int16_t(9 * c - (columns[i] + columns[i + 1] + columns[i + 2]));
            s2 += uint32_t(int32_t(l) * l);
            si += uint32_t(c);
        }
        // The 32-bit sums are emptied into the 64-bit ones after each block; a longer block could
        // overflow them.
        squares += s2;
        intensities += si;
    }
}

// Walks the interior rows of an area and picks the AddRows overload by sample type. Areas under
// three pixels either way have no interior and add nothing. A 64 x 48 area adds 62 x 46 = 2852
// positions.
template <typename Sample>
void AddSums(const Sample* pixels, size_t stride, uint32_t w, uint32_t h, SSharpnessSums& sums)
{
    if (w < 3 || h < 3)
        return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels);
    // The stride counts bytes, also for 16-bit samples, so the row address is computed on a byte
    // pointer and cast afterwards.
    auto row = [&](uint32_t y) { return reinterpret_cast<const Sample*>(bytes + size_t(y) * stride); };
    for (uint32_t y = 1; y + 1 < h; ++y) {
        // One row's squares fit 64 bits for both sample widths (at most
        // 4094 x (8 x 65535)^2); the rows are added as doubles.
        int64_t squares = 0;
        int64_t intensities = 0;
        AddRows(row(y - 1), row(y), row(y + 1), w, squares, intensities);
        sums.squaredResponses += double(squares);
        sums.intensities += double(intensities);
        sums.positions += double(w - 2);
    }
}

// Formats that cannot be read as one 8- or 16-bit sample per pixel, and
// what they are converted to first.
Zelto::EPixelType ConversionTarget(Zelto::EPixelType type)
{
    // A code of -1 names no format. Colour and Bayer pictures have to become grey first: in Bayer
    // data neighbouring samples belong to different colours, and the Laplacian would measure that
    // mosaic instead of edges.
    const uint32_t code = uint32_t(type);
    if (int32_t(type) == -1 || !(code & MonoFlag) || Zelto::IsBayer(type))
        return Zelto::PixelType_Mono8;
    switch (code) {
    case 0x010C0004: // Mono10Packed
    case 0x010C0006: // Mono12Packed
    case 0x010A0046: // Mono10p
    case 0x010C0047: // Mono12p
        // Samples of 10 and 12 bits go to 16 so that no precision is lost, as it would be in
        // Mono8.
        return Zelto::PixelType_Mono16;
    case 0x8101000C: // the SDK's packed 1-, 2- and 4-bit mono
    case 0x8102000D:
    case 0x8104000E:
        return Zelto::PixelType_Mono8;
    default:
        break;
    }
    // Any other packed mono format is read wrongly in place: convert it too.
    if (Zelto::IsPacked(type))
        return Zelto::BitDepth(type) <= 8 ? Zelto::PixelType_Mono8 : Zelto::PixelType_Mono16;
    // Undefined is the answer for formats that can be read in place; Extract then skips the
    // conversion.
    return Zelto::PixelType_Undefined;
}

} // namespace

void AddLaplacianSums(const uint8_t* pixels, size_t stride, uint32_t w, uint32_t h, SSharpnessSums& sums)
{
    AddSums(pixels, stride, w, h, sums);
}

void AddLaplacianSums(const uint16_t* pixels, size_t stride, uint32_t w, uint32_t h, SSharpnessSums& sums)
{
    AddSums(pixels, stride, w, h, sums);
}

double SharpnessValue(SSharpnessSums& sums)
{
    // Both are divisors or arguments of a logarithm below, so neither may be 0. With intensities
    // 1000, squares 6400 and 10 positions the value is 100 x ln(640000) x ln(100), about 6157. A
    // flat area has squares of 0, and the logarithm of that is minus infinity.
    sums.intensities = std::max(sums.intensities, 1.0);
    sums.positions = std::max(sums.positions, 1.0);
    double value = sums.intensities * sums.squaredResponses;
    value /= sums.positions;
    value = 100.0 * std::log(value);
    return value * std::log(sums.intensities / sums.positions);
}

// The first area ends before it begins, so setBuffer refuses to measure until a real one is
// selected. The thread is not started here but by the first image.
SharpnessExtractor::SharpnessExtractor(QObject* parent) : QThread(parent), m_aoi(QPoint(0, 0), QPoint(-1, -1)) {}

// The worker uses this object's members and a QThread must not be destroyed while it runs, so it
// is stopped and waited for first.
SharpnessExtractor::~SharpnessExtractor() { shutDown(); }

SSharpnessSums SharpnessExtractor::lastSums() const
{
    QMutexLocker locker(&m_lock);
    return m_sums;
}

void SharpnessExtractor::setNodeData(Plugin::Flowbase::CNodeDataPtr ptrNodeData)
{
    QMutexLocker locker(&m_lock);
    if (m_stop)
        return;
    // Replaces an image still waiting, so a slow measure skips pictures instead of queueing them.
    m_mailbox = ptrNodeData;
    // A busy worker looks into the mailbox again before it sleeps, so it needs no wake-up. If the
    // thread has only just been started, the wake-up finds no sleeper, but run checks the mailbox
    // before its first wait.
    if (!m_busy) {
        if (!isRunning())
            start(QThread::InheritPriority);
        m_wakeUp.wakeOne();
    }
}

void SharpnessExtractor::run()
{
    QMutexLocker locker(&m_lock);
    m_busy = true;
    for (;;) {
        if (m_stop)
            break;
        if (!m_mailbox) {
            m_busy = false;
            // The wait gives up the lock while it sleeps and holds it again on return. It can
            // return without a new image, so both the stop flag and the mailbox are tested again.
            m_wakeUp.wait(&m_lock);
            m_busy = true;
            if (m_stop)
                break;
            if (!m_mailbox)
                continue;
        }
        const Plugin::Flowbase::CNodeDataPtr data = m_mailbox;
        // Emptied while the lock is still held, so that an image arriving during the measure is
        // kept for the next round and this one is not measured twice. The serial number is copied
        // under the same lock and stays with this image even if the camera changes meanwhile.
        m_mailbox.reset();
        const QString serial = m_serialNumber;
        // setBuffer takes this same lock, which is not recursive, so holding it here would
        // deadlock. The result is also sent unlocked, so a directly connected slot may call back
        // into this object.
        locker.unlock();

        const auto imageData = data.dynamicCast<Plugin::Flowworks::CImageData>();
        // Without a serial number a result could not be assigned to a camera, so the image is
        // dropped.
        if (!serial.isEmpty() && imageData) {
            Zelto::CZeltoImage image = imageData->image().zeltoImage();
            if (image.IsValid()) {
                const double value = setBuffer(image);
                QJsonObject result;
                result.insert(QStringLiteral("sharpness_percent"), value);
                result.insert(QStringLiteral("sharpness_camera_serialnumber"), serial);
                emit nodeDataAvailable(Plugin::Flowbase::CNodeDataPtr(new Plugin::Flowworks::CJsonData(result)));
            }
        }
        locker.relock();
    }
    m_busy = false;
}

double SharpnessExtractor::setBuffer(Zelto::CZeltoImage& image)
{
    QMutexLocker locker(&m_lock);
    // QRect's right and bottom are the last pixels inside, hence the + 1 for the sizes. The area
    // must have an interior, lie in the image and be smaller than it in both directions: in a 640
    // x 480 image one of 640 x 100 is refused. A refusal leaves the sums of the measure before as
    // they were.
    const int left = m_aoi.left(), top = m_aoi.top(), right = m_aoi.right(), bottom = m_aoi.bottom();
    const int width = right - left + 1, height = bottom - top + 1;
    const int64_t imageWidth = image.GetWidth(), imageHeight = image.GetHeight();
    if (right < left || bottom < top || width < 3 || left < 0 || top < 0 || height < 3 || right >= imageWidth
        || bottom >= imageHeight || width >= imageWidth || height >= imageHeight || !m_visible)
        return -1;
    m_sums = SSharpnessSums();
    try {
        // The area is one of the picture as shown, which may be upside down.
        Extract(image.GetBuffer(), image.GetImageSize(), image.GetPixelType(), image.GetWidth(), image.GetHeight(),
                image.GetPaddingX(), image.GetOrientation());
    } catch (const std::exception&) {
        // A conversion or cut the SDK refused: nothing was measured.
        return -1;
    }
    return SharpnessValue(m_sums);
}

void SharpnessExtractor::Extract(const void* buffer, size_t bufferSize, Zelto::EPixelType pixelType, uint32_t width,
                                 uint32_t height, size_t paddingX, Zelto::EImageOrientation orientation)
{
    m_sums = SSharpnessSums();
    // Formats deeper than 16 bits are left with empty sums.
    if (int32_t(pixelType) != -1 && Zelto::BitDepth(pixelType) > 16)
        return;
    Zelto::CZeltoImage attached;
    try {
        attached.AttachUserBuffer(const_cast<void*>(buffer), bufferSize, pixelType, width, height, paddingX,
                                  orientation);
    } catch (const GenICam::GenericException&) {
        return;
    }
    const Zelto::EPixelType target = ConversionTarget(pixelType);
    Zelto::CZeltoImage* chosen = &attached;
    if (target != Zelto::PixelType_Undefined) {
        m_converter.SetOutputPixelFormat(target);
        // The converted picture goes into the member image; the image passed in is only the
        // source.
        m_converter.Convert(m_workImage, attached);
        chosen = &m_workImage;
    }
    const int left = m_aoi.left(), top = m_aoi.top();
    // Cut after the conversion, so ExtractMono gets samples it can read directly. setBuffer has
    // checked the area against the image size; the casts to unsigned rely on left and top not
    // being negative.
    Zelto::CZeltoImage aoi =
        chosen->GetAoi(uint32_t(left), uint32_t(top), uint32_t(m_aoi.width()), uint32_t(m_aoi.height()));
    *chosen = aoi;
    ExtractMono(*chosen);
}

void SharpnessExtractor::ExtractMono(Zelto::IImage& image)
{
    size_t stride = 0;
    if (!image.GetStride(stride))
        return;
    // By now the samples are plain mono, so the depth alone tells their width: up to 8 bits are
    // read as bytes, 9 to 16 bits as 16-bit words.
    const uint32_t depth = Zelto::BitDepth(image.GetPixelType());
    if (depth <= 8)
        AddSums(static_cast<const uint8_t*>(image.GetBuffer()), stride, image.GetWidth(), image.GetHeight(), m_sums);
    else if (depth <= 16)
        AddSums(static_cast<const uint16_t*>(image.GetBuffer()), stride, image.GetWidth(), image.GetHeight(), m_sums);
}

void SharpnessExtractor::shutDown()
{
    // The flag is set under the lock so the worker cannot miss it between its test and its wait.
    // The lock is released before wait(), because the worker needs it to leave its loop.
    if (isRunning()) {
        {
            QMutexLocker locker(&m_lock);
            m_stop = true;
            m_wakeUp.wakeOne();
        }
        wait();
    }
    // Also done when the thread was never started: the flag makes setNodeData ignore later images.
    // Nothing sets it back, so a shutdown is final.
    QMutexLocker locker(&m_lock);
    m_stop = true;
    m_mailbox.reset();
    m_visible = false;
}

void SharpnessExtractor::onVisibilityChanged(bool visible)
{
    QMutexLocker locker(&m_lock);
    m_visible = visible;
}

void SharpnessExtractor::onAoiSelectionChanged(QRect rect)
{
    QMutexLocker locker(&m_lock);
    // Takes effect with the next measure; a running one holds the lock, so its area cannot change
    // halfway.
    m_aoi = rect;
}

void SharpnessExtractor::injectCameraInfo(Plugin::Hubrix::InfoPtr ptrInfo)
{
    const auto camera = ptrInfo.dynamicCast<Plugin::DeviceRoster::ICameraInfo>();
    QMutexLocker locker(&m_lock);
    // Anything that is not a camera clears the number, and run then drops images until a camera is
    // set again.
    m_serialNumber = camera ? camera->getSerialNumber() : QString();
}

QString SharpnessExtractor::cameraSerialNumber()
{
    QMutexLocker locker(&m_lock);
    return m_serialNumber;
}

} // namespace Sharpness
} // namespace Plugin
