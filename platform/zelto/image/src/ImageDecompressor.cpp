/*
 * Packs images into self-describing frames and unpacks them again. A frame is a body,
 * zlib-compressed or plain, followed by a 64-byte trailer with the image's geometry, sizes,
 * status, checksums and the hash of the compression descriptor in force. CImageCompressor writes
 * both parts; CImageDecompressor finds the trailer from the payload's end, checks it against its
 * own descriptor, and only then inflates or copies the body. Compressed frames therefore need the
 * matching descriptor to be set first, while GetCompressionInfo reads the trailer without one. The
 * functions taking a node map fetch the descriptor or mode from a camera instead of from the
 * object.
 */
#include <Zelto/ImageDecompressor.h>

#include "Errors.h"
#include "ImageLayout.h"

#include <GenApi/GenApi.h>

#include <zlib.h>

#include <cstring>
#include <limits>
#include <new>

namespace Zelto {

using namespace Internal;

namespace {

// Descriptor: "ZCD1", version, mode, reserved, largest image size; 24 bytes.
constexpr size_t kDescriptorSize = 24;
// Shared by the descriptor and the trailer: raising it makes this code refuse both in their
// present form.
constexpr uint32_t kVersion = 1;
// Trailer at the end of every frame of a compressing camera; 64 bytes.
constexpr size_t kTrailerSize = 64;
// Bits of the trailer's flags word, which can be set together.
constexpr uint32_t kFlagCompressed = 1;
constexpr uint32_t kFlagLossy = 2;

// 64-bit FNV-1a. It ties a frame to its descriptor, so the side that writes the trailer and the
// side that checks it must compute it alike.
uint64_t fnv1a(const uint8_t* data, size_t size)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// CRC-32 as zlib computes it. Empty data gives 0, which is what a frame without a body carries as
// its body checksum.
uint32_t crc(const uint8_t* data, size_t size)
{
    uLong value = crc32(0, Z_NULL, 0);
    // zlib takes lengths as uInt: feed large bodies in pieces.
    while (size > 0) {
        // Pieces of at most 1 GiB fit a 32-bit uInt; a body of 2.5 GiB takes three rounds, and the
        // running value carries over between them.
        const uInt piece = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        value = crc32(value, data, piece);
        data += piece;
        size -= piece;
    }
    return static_cast<uint32_t>(value);
}

// Reads integers of either byte order from unaligned bytes. It knows no length, so the caller has
// to make sure that the bytes exist.
struct Reader
{
    const uint8_t* p;
    bool big;
    uint32_t u32(size_t at) const
    {
        uint32_t v = 0;
        // The bytes 01 00 00 00 give 1 in little-endian order and 0x01000000 in big-endian order.
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(p[at + i]) << (big ? 8 * (3 - i) : 8 * i);
        return v;
    }
    uint64_t u64(size_t at) const
    {
        // The byte order also decides which of the two words is the high one: the first when
        // big-endian, the second when little-endian.
        const uint64_t a = u32(at), b = u32(at + 4);
        return big ? (a << 32) | b : (b << 32) | a;
    }
};

// Writes little-endian whatever the host, matching the little-endian Reader that parses
// descriptors and the "ZCT1" mark that Compress puts on its trailers.
void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void put64(uint8_t* p, uint64_t v)
{
    put32(p, static_cast<uint32_t>(v));
    put32(p + 4, static_cast<uint32_t>(v >> 32));
}

// The trailer's values in host order. Where each lies in the frame is set by the offsets in
// readTrailer and Compress, not by the order of these members.
struct Trailer
{
    uint64_t descriptorHash = 0;
    uint64_t imageSize = 0;
    uint64_t bodySize = 0;
    uint32_t pixelType = 0, width = 0, height = 0, paddingX = 0, status = 0, flags = 0, bodyCrc = 0;
};

std::string statusText(ECompressionStatus status)
{
    switch (status) {
    case CompressionStatus_BufferOverflow:
        return "the camera could not compress the image within the compression ratio";
    case CompressionStatus_Error:
        return "the compression information of the frame is damaged";
    default:
        return "status " + std::to_string(int(status));
    }
}

} // namespace

// A descriptor that passed its checks, with the fields needed for each frame parsed out. It is not
// changed once set; a new descriptor makes a new object.
struct CImageDecompressor::Descriptor
{
    std::vector<uint8_t> bytes;
    uint64_t hash = 0;
    ECompressionMode mode = CompressionMode_Off;
    uint64_t maxImageSize = 0;
};

CImageDecompressor::CImageDecompressor() = default;

CImageDecompressor::CImageDecompressor(const void* descriptor, size_t length)
{
    SetCompressionDescriptor(descriptor, length);
}

// Copies share the parsed descriptor. Setting or resetting it on one copy only exchanges that
// copy's pointer and leaves the others as they were.
CImageDecompressor::CImageDecompressor(const CImageDecompressor&) = default;
CImageDecompressor& CImageDecompressor::operator=(const CImageDecompressor&) = default;
CImageDecompressor::~CImageDecompressor() = default;

bool CImageDecompressor::HasCompressionDescriptor() const { return m_descriptor != nullptr; }

// Everything is checked and parsed before m_descriptor is assigned, so a rejected descriptor
// leaves the previous one in force.
void CImageDecompressor::SetCompressionDescriptor(const void* descriptor, size_t length)
{
    const auto* p = static_cast<const uint8_t*>(descriptor);
    // The length is compared before the mark, so memcmp and the reads below stay within the 24
    // bytes.
    if (!p || length != kDescriptorSize || std::memcmp(p, "ZCD1", 4) != 0)
        ThrowInvalidArgument("The data is no compression descriptor of this camera family.");
    const Reader reader{p, false};
    if (reader.u32(4) != kVersion)
        ThrowInvalidArgument("The compression descriptor has the unknown version " + std::to_string(reader.u32(4))
                             + ".");
    // Only the two compressing modes are accepted; CompressionMode_Off is expressed by having no
    // descriptor.
    const uint32_t mode = reader.u32(8);
    if (mode != CompressionMode_Lossless && mode != CompressionMode_Lossy)
        ThrowInvalidArgument("The compression descriptor names the unknown mode " + std::to_string(mode) + ".");
    auto parsed = std::make_shared<Descriptor>();
    parsed->bytes.assign(p, p + length);
    // The hash covers all 24 bytes, the reserved ones at 12 to 15 included, so descriptors that
    // differ only there do not match each other's frames.
    parsed->hash = fnv1a(p, length);
    parsed->mode = static_cast<ECompressionMode>(mode);
    parsed->maxImageSize = reader.u64(16);
    m_descriptor = std::move(parsed);
}

void CImageDecompressor::ResetCompressionDescriptor() { m_descriptor.reset(); }

// With a null hash it reports the size needed, 8 bytes. A missing descriptor or a buffer that is
// too small gives false and leaves *size as it was, where the node map version throws for a small
// buffer.
bool CImageDecompressor::GetCompressionDescriptorHash(void* hash, size_t* size) const
{
    if (!size || !m_descriptor)
        return false;
    if (!hash) {
        *size = sizeof(uint64_t);
        return true;
    }
    if (*size < sizeof(uint64_t))
        return false;
    put64(static_cast<uint8_t*>(hash), m_descriptor->hash);
    *size = sizeof(uint64_t);
    return true;
}

ECompressionMode CImageDecompressor::GetCompressionMode() const
{
    return m_descriptor ? m_descriptor->mode : CompressionMode_Off;
}

// 0 has two meanings: no descriptor is set, or the descriptor sets no limit.
size_t CImageDecompressor::GetImageSizeForDecompression() const
{
    return m_descriptor ? static_cast<size_t>(m_descriptor->maxImageSize) : 0;
}

namespace {

// Reads and checks the trailer; false when there is none.
bool readTrailer(const void* payload, size_t payloadSize, EEndianness endianness, Trailer& trailer, bool& intact)
{
    // A payload of exactly 64 bytes is accepted: a frame whose image exceeded the ratio is a
    // trailer alone.
    if (!payload || payloadSize < kTrailerSize)
        return false;
    const uint8_t* t = static_cast<const uint8_t*>(payload) + payloadSize - kTrailerSize;
    // The mark in the last four bytes also tells the byte order: written as a big-endian word it
    // appears reversed, as "1TCZ".
    bool big;
    if (std::memcmp(t + 60, "ZCT1", 4) == 0)
        big = false;
    else if (std::memcmp(t + 60, "1TCZ", 4) == 0)
        big = true;
    else
        return false;
    // A caller that names a byte order gets only trailers of that order; with Endianness_Auto the
    // mark decides.
    if ((endianness == Endianness_Little && big) || (endianness == Endianness_Big && !big))
        return false;
    const Reader r{t, big};
    trailer.descriptorHash = r.u64(0);
    trailer.imageSize = r.u64(8);
    trailer.bodySize = r.u64(16);
    trailer.pixelType = r.u32(24);
    trailer.width = r.u32(28);
    trailer.height = r.u32(32);
    trailer.paddingX = r.u32(36);
    trailer.status = r.u32(40);
    trailer.flags = r.u32(44);
    trailer.bodyCrc = r.u32(48);
    // The trailer's checksum covers its first 56 bytes, leaving out itself and the mark. The body
    // must fit in front of the trailer: at most 936 bytes in a payload of 1000. The fields are
    // filled in even when this fails, so callers must look at intact before using them.
    intact = r.u32(52) == kVersion && r.u32(56) == crc(t, 56) && trailer.bodySize <= payloadSize - kTrailerSize;
    return true;
}

} // namespace

bool CImageDecompressor::GetCompressionInfo(CompressionInfo_t& info, const void* payload, size_t payloadSize,
                                            EEndianness endianness)
{
    // Cleared first, so a payload without a trailer leaves no values of an earlier frame behind.
    info = CompressionInfo_t();
    Trailer trailer;
    bool intact = false;
    if (!readTrailer(payload, payloadSize, endianness, trailer, intact))
        return false;
    if (!intact) {
        // The fields of a damaged trailer mean nothing, so only the error is reported and sizes
        // and geometry keep their initial values. The result is still true, as a trailer was
        // found.
        info.hasCompressedImage = true;
        info.compressionStatus = CompressionStatus_Error;
        return true;
    }
    info.hasCompressedImage = (trailer.flags & kFlagCompressed) != 0;
    // Describes the trailer only. The body's checksum is not compared here, so a frame reported as
    // Ok can still be refused when it is decompressed.
    info.compressionStatus = trailer.status == 0 ? CompressionStatus_Ok
        : trailer.status == 1                    ? CompressionStatus_BufferOverflow
                                                 : CompressionStatus_Error;
    info.lossy = (trailer.flags & kFlagLossy) != 0;
    info.pixelType = static_cast<EPixelType>(trailer.pixelType);
    info.width = trailer.width;
    info.height = trailer.height;
    info.paddingX = trailer.paddingX;
    info.decompressedImageSize = static_cast<size_t>(trailer.imageSize);
    info.decompressedPayloadSize = info.decompressedImageSize;
    info.compressedSize = static_cast<size_t>(trailer.bodySize);
    return true;
}

void CImageDecompressor::throwNoGrabResult() { ThrowInvalidArgument("The grab result is empty."); }

namespace {

// Compared by division, which cannot overflow as multiplying the body size could. The 64 added to
// the body size leaves slack for tiny bodies: with 10 bytes, claims up to 75 * 1032 - 1 = 77399
// bytes pass.
const uint64_t kMaxInflateRatio = 1032;

// What checkFrame returns for an accepted frame. body points into the caller's payload and is
// valid only as long as that is.
struct Checked
{
    Trailer trailer;
    const uint8_t* body = nullptr;
    size_t imageSize = 0;
    EPixelType type = PixelType_Undefined;
};

// What the decompressor's descriptor expects of a frame.
struct Expected
{
    bool known = false;
    uint64_t hash = 0;
    uint64_t maxImageSize = 0;
};

// Throws at the first failed check. The order matters: no field is used before the trailer is
// known to be intact, and the sizes are settled before the body is read or memory is reserved for
// the image.
Checked checkFrame(const Expected& descriptor, const void* payload, size_t payloadSize)
{
    Checked c;
    bool intact = false;
    if (!readTrailer(payload, payloadSize, Endianness_Auto, c.trailer, intact))
        ThrowRuntime("The frame carries no compression information.");
    if (!intact)
        ThrowRuntime("The compressed frame is corrupt: its compression information is damaged.");
    if (c.trailer.status != 0)
        ThrowRuntime("The frame holds no image: "
                     + statusText(c.trailer.status == 1 ? CompressionStatus_BufferOverflow : CompressionStatus_Error)
                     + ".");
    // A plain frame needs no descriptor. Once one is set, though, the hash has to match for plain
    // frames as well.
    if ((c.trailer.flags & kFlagCompressed) && !descriptor.known)
        ThrowRuntime("The frame is compressed, but no compression descriptor is known.");
    if (descriptor.known && c.trailer.descriptorHash != descriptor.hash)
        ThrowRuntime("The frame was compressed with another compression descriptor.");
    c.type = static_cast<EPixelType>(c.trailer.pixelType);
    if (!IsKnownPixelType(c.type))
        ThrowRuntime("The compressed frame names an " + PixelTypeText(c.type) + ".");
    if (c.trailer.width == 0 || c.trailer.height == 0)
        ThrowRuntime("The compressed frame is corrupt: it names an image of " + std::to_string(c.trailer.width) + " x "
                     + std::to_string(c.trailer.height) + " pixels.");
    // The size is computed anew from type, width, height and padding, and the trailer's claim must
    // equal it exactly. The output buffers are sized from this result.
    const Layout layout = ComputeLayout(c.type, c.trailer.width, c.trailer.height, c.trailer.paddingX);
    if (c.trailer.imageSize != layout.fullSize)
        ThrowRuntime("The compressed frame is corrupt: its image size does not match its dimensions.");
    if (descriptor.known && descriptor.maxImageSize && c.trailer.imageSize > descriptor.maxImageSize)
        ThrowRuntime("The compressed frame is larger than its compression descriptor allows.");
    c.imageSize = layout.fullSize;
    // Deflate packs at most 1032 bytes into one: a claim past that cannot be
    // the body's image, whatever limit the descriptor sets.
    if ((c.trailer.flags & kFlagCompressed) && c.trailer.imageSize / kMaxInflateRatio > c.trailer.bodySize + 64)
        ThrowRuntime("The compressed frame is corrupt: its " + std::to_string(c.trailer.bodySize)
                     + " bytes of data cannot hold an image of " + std::to_string(c.trailer.imageSize) + " bytes.");
    c.body = static_cast<const uint8_t*>(payload); // the body starts the payload
    // DecompressImage copies imageSize bytes straight from a plain body, so a shorter body would
    // make it read past the data.
    if (!(c.trailer.flags & kFlagCompressed) && c.trailer.bodySize != c.imageSize)
        ThrowRuntime("The frame is corrupt: its image is truncated.");
    // Covers the body as transmitted, before inflating. An intact trailer guarantees that bodySize
    // lies within the payload, which keeps this read in bounds.
    if (crc(c.body, static_cast<size_t>(c.trailer.bodySize)) != c.trailer.bodyCrc)
        ThrowRuntime("The compressed frame is corrupt: the checksum of its data does not match.");
    return c;
}

// One inflate state per thread, reset between frames: starting a fresh one
// would allocate its state and window for every frame.
class CInflater
{
public:
    ~CInflater()
    {
        if (m_started)
            inflateEnd(&m_stream);
    }
    // Returns a stream ready for a new frame. A state left in the middle by a corrupt frame is
    // reset here too, and if the reset fails it is ended and built again.
    z_stream& start()
    {
        if (m_started && inflateReset(&m_stream) == Z_OK)
            return m_stream;
        if (m_started)
            inflateEnd(&m_stream);
        // Zeroed members make zlib use its own allocator and tell inflateInit that no input is
        // present yet.
        m_stream = z_stream{};
        m_started = inflateInit(&m_stream) == Z_OK;
        if (!m_started)
            ThrowRuntime("The decompressor cannot start.");
        return m_stream;
    }

private:
    z_stream m_stream{};
    bool m_started = false;
};

// Writes at most imageSize bytes to out and throws unless the stream yields exactly that many.
// After a throw, out may hold part of an image.
void inflateInto(const Checked& c, uint8_t* out)
{
    thread_local CInflater inflater;
    z_stream& stream = inflater.start();
    // zlib declares its input pointer non-const by default but does not write through it.
    stream.next_in = const_cast<Bytef*>(c.body);
    stream.next_out = out;
    size_t inLeft = static_cast<size_t>(c.trailer.bodySize);
    size_t outLeft = c.imageSize;
    int result = Z_OK;
    // zlib advances next_in and next_out itself; only the avail counts are refilled each round. An
    // image of 1.5 GiB is offered 1 GiB of output space first, then what is left.
    while (result == Z_OK) {
        const uInt inPiece = static_cast<uInt>(std::min<size_t>(inLeft, 1u << 30));
        const uInt outPiece = static_cast<uInt>(std::min<size_t>(outLeft, 1u << 30));
        stream.avail_in = inPiece;
        stream.avail_out = outPiece;
        result = inflate(&stream, Z_NO_FLUSH);
        inLeft -= inPiece - stream.avail_in;
        outLeft -= outPiece - stream.avail_out;
        if (result == Z_BUF_ERROR && (inLeft == 0 || outLeft == 0))
            break;
        if (result == Z_OK && outPiece == stream.avail_out && inPiece == stream.avail_in)
            break; // no progress
    }
    // Both conditions are needed: the stream's end shows that zlib's own checksum matched, and
    // outLeft of 0 that the image is complete. An image longer than announced runs out of space
    // before the stream ends and fails as well.
    if (result != Z_STREAM_END || outLeft != 0)
        ThrowRuntime("The compressed frame is corrupt: its data does not decompress to the announced image.");
}

} // namespace

// *size is the buffer's capacity on entry and the image's size on return. It changes only on
// success, but a frame that fails while inflating may already have overwritten part of the buffer.
// A null output is an error here, not a size query.
void CImageDecompressor::DecompressImage(void* output, size_t* size, const void* payload, size_t payloadSize) const
{
    if (!output || !size)
        ThrowInvalidArgument("The output buffer is null.");
    Expected expected;
    if (m_descriptor)
        expected = {true, m_descriptor->hash, m_descriptor->maxImageSize};
    const Checked c = checkFrame(expected, payload, payloadSize);
    if (*size < c.imageSize)
        ThrowInvalidArgument("The output buffer holds " + std::to_string(*size) + " bytes; the image needs "
                             + std::to_string(c.imageSize) + ".");
    if (c.trailer.flags & kFlagCompressed)
        inflateInto(c, static_cast<uint8_t*>(output));
    else
        std::memcpy(output, c.body, c.imageSize);
    *size = c.imageSize;
}

void CImageDecompressor::DecompressImage(IReusableImage& image, const void* payload, size_t payloadSize) const
{
    Expected expected;
    if (m_descriptor)
        expected = {true, m_descriptor->hash, m_descriptor->maxImageSize};
    const Checked c = checkFrame(expected, payload, payloadSize);
    // Decompress aside first, so a corrupt frame leaves the image as it was.
    std::vector<uint8_t> pixels;
    // Turned into a RuntimeException, so that running out of memory reaches the caller like the
    // other failures of a frame.
    try {
        pixels.resize(c.imageSize);
    } catch (const std::bad_alloc&) {
        ThrowRuntime("There is no memory for the frame's image of " + std::to_string(c.imageSize) + " bytes.");
    }
    if (c.trailer.flags & kFlagCompressed)
        inflateInto(c, pixels.data());
    else
        std::memcpy(pixels.data(), c.body, c.imageSize);
    // Reset gives the image the frame's geometry and its buffer; from here on the previous content
    // counts as lost. The copy is limited to the smaller of both sizes, so neither buffer is
    // overrun.
    image.Reset(c.type, c.trailer.width, c.trailer.height, c.trailer.paddingX, ImageOrientation_TopDown);
    std::memcpy(image.GetBuffer(), pixels.data(), std::min(c.imageSize, image.GetImageSize()));
}

namespace {

// The camera publishes the descriptor at the start of the register
// "CompressionDescriptor" and its length in "CompressionDescriptorSize"
// (0 while compression is off).
std::vector<uint8_t> readDescriptor(GenApi::INodeMap& nodeMap)
{
    // Returns an empty vector when the camera lacks either node, does not let them be read, or
    // reports length 0; callers treat all of these as no descriptor.
    GenApi::CIntegerPtr size(nodeMap.GetNode("CompressionDescriptorSize"));
    GenApi::CRegisterPtr reg(nodeMap.GetNode("CompressionDescriptor"));
    if (!size || !reg || !GenApi::IsReadable(size) || !GenApi::IsReadable(reg))
        return {};
    const int64_t length = size->GetValue();
    const int64_t capacity = reg->GetLength();
    if (length == 0)
        return {};
    // The capacity is limited before it is used to allocate, and the length must lie within it for
    // the cut below.
    if (length < 0 || length > capacity || capacity > 65536)
        ThrowRuntime("The camera's compression descriptor has an invalid length.");
    // Reads the whole register and then keeps its start: with a capacity of 64 and a length of 24,
    // the last 40 bytes are dropped.
    std::vector<uint8_t> bytes(static_cast<size_t>(capacity));
    reg->Get(bytes.data(), capacity);
    bytes.resize(static_cast<size_t>(length));
    return bytes;
}

// The two-step protocol of the node map functions: a null buffer asks for the size, a second call
// fetches the bytes. Without a descriptor the size is 0.
void answer(const std::vector<uint8_t>& bytes, void* buffer, size_t* size)
{
    if (!size)
        ThrowInvalidArgument("The size argument is null.");
    if (!buffer) {
        *size = bytes.size();
        return;
    }
    if (*size < bytes.size())
        ThrowInvalidArgument("The buffer holds " + std::to_string(*size) + " bytes; " + std::to_string(bytes.size())
                             + " are needed.");
    std::memcpy(buffer, bytes.data(), bytes.size());
    *size = bytes.size();
}

} // namespace

// A camera without a readable mode node counts as Off. Otherwise the node's number is returned as
// it is, even if ECompressionMode has no such value.
int CImageDecompressor::GetCompressionMode(GenApi::INodeMap& nodeMap)
{
    GenApi::CEnumerationPtr mode(nodeMap.GetNode("ImageCompressionMode"));
    if (!mode || !GenApi::IsReadable(mode))
        return CompressionMode_Off;
    return static_cast<int>(mode->GetIntValue());
}

// The camera is read on each call, so asking for the size and then fetching the bytes reads it
// twice.
void CImageDecompressor::GetCompressionDescriptor(void* buffer, size_t* size, GenApi::INodeMap& nodeMap)
{
    answer(readDescriptor(nodeMap), buffer, size);
}

void CImageDecompressor::GetCompressionDescriptorHash(void* buffer, size_t* size, GenApi::INodeMap& nodeMap)
{
    const std::vector<uint8_t> descriptor = readDescriptor(nodeMap);
    std::vector<uint8_t> hash;
    if (!descriptor.empty()) {
        hash.resize(sizeof(uint64_t));
        // Same hash and byte order as the member version, so the two results can be compared byte
        // by byte to see whether a decompressor fits the camera.
        put64(hash.data(), fnv1a(descriptor.data(), descriptor.size()));
    }
    answer(hash, buffer, size);
}

size_t CImageDecompressor::GetImageSizeForDecompression(GenApi::INodeMap& nodeMap)
{
    const std::vector<uint8_t> descriptor = readDescriptor(nodeMap);
    if (descriptor.empty())
        return 0;
    // A temporary decompressor does the parsing, so a descriptor of another kind throws here just
    // as it does in SetCompressionDescriptor.
    return CImageDecompressor(descriptor.data(), descriptor.size()).GetImageSizeForDecompression();
}

std::vector<uint8_t> CImageCompressor::CreateDescriptor(ECompressionMode mode, size_t maxImageSize)
{
    if (mode != CompressionMode_Lossless && mode != CompressionMode_Lossy)
        ThrowInvalidArgument("A compression descriptor needs a compressing mode.");
    // Zero-filled, which settles the reserved bytes 12 to 15. They count in the hash, so they must
    // be the same each time.
    std::vector<uint8_t> d(kDescriptorSize, 0);
    std::memcpy(d.data(), "ZCD1", 4);
    put32(&d[4], kVersion);
    put32(&d[8], static_cast<uint32_t>(mode));
    put64(&d[16], maxImageSize);
    return d;
}

CImageCompressor::CImageCompressor(const void* descriptor, size_t length)
{
    // Throws for a bad descriptor before anything is stored.
    const CImageDecompressor check(descriptor, length); // validates
    m_descriptor.assign(static_cast<const uint8_t*>(descriptor), static_cast<const uint8_t*>(descriptor) + length);
    m_hash = fnv1a(m_descriptor.data(), m_descriptor.size());
    m_mode = check.GetCompressionMode();
}

CImageCompressor::~CImageCompressor() = default;

// For an image of 1000000 bytes this gives 1000000 + 1000 + 64 + 64 + 64 = 1001192.
size_t CImageCompressor::GetMaxPayloadSize(size_t imageSize)
{
    // zlib's bound for one stream, plus the trailer.
    return imageSize + imageSize / 1000 + 64 + kTrailerSize + 64;
}

// Returns the frame's length, which varies with the content. Exactly that many bytes have to be
// passed on, as readers look for the trailer at the very end.
size_t CImageCompressor::Compress(void* payload, size_t payloadCapacity, const void* image, size_t imageSize,
                                  EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                                  double ratioLimit, bool compress) const
{
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    if (imageSize < layout.fullSize || !image)
        ThrowInvalidArgument("The image buffer is smaller than the image.");
    // Required for plain frames too, although they need only the image and the trailer.
    if (!payload || payloadCapacity < GetMaxPayloadSize(layout.fullSize))
        ThrowInvalidArgument("The payload buffer is too small for the frame.");
    auto* out = static_cast<uint8_t*>(payload);
    uint64_t bodySize = 0;
    uint32_t status = 0;
    uint32_t flags = m_mode == CompressionMode_Lossy ? kFlagLossy : 0;
    if (compress) {
        flags |= kFlagCompressed;
        // Holds back the trailer's room, so the body can never grow into it; compress2 replaces
        // the value with the size it used.
        uLongf size = static_cast<uLongf>(payloadCapacity - kTrailerSize);
        const int result =
            compress2(out, &size, static_cast<const Bytef*>(image), static_cast<uLong>(layout.fullSize), Z_BEST_SPEED);
        if (result != Z_OK)
            ThrowRuntime("The image cannot be compressed.");
        bodySize = size;
        // With an image of 1000000 bytes and a limit of 0.5, a body of 500000 bytes is kept and
        // one of 500001 is dropped.
        if (double(bodySize) > double(layout.fullSize) * ratioLimit) {
            status = 1; // over the ratio: the frame carries no image
            bodySize = 0;
        }
    } else {
        std::memcpy(out, image, layout.fullSize);
        bodySize = layout.fullSize;
    }
    // Follows the body without any alignment, which is why the fields are written byte by byte.
    // For a dropped body it lands at the start of the payload, over the compressed data, and the
    // frame is 64 bytes long.
    uint8_t* t = out + bodySize;
    std::memset(t, 0, kTrailerSize);
    put64(t, m_hash);
    put64(t + 8, layout.fullSize);
    put64(t + 16, bodySize);
    put32(t + 24, static_cast<uint32_t>(pixelType));
    put32(t + 28, width);
    put32(t + 32, height);
    put32(t + 36, static_cast<uint32_t>(paddingX));
    put32(t + 40, status);
    put32(t + 44, flags);
    put32(t + 48, crc(out, static_cast<size_t>(bodySize)));
    put32(t + 52, kVersion);
    // Has to come after the fields before it, since it sums bytes 0 to 55, the body's checksum
    // among them.
    put32(t + 56, crc(t, 56));
    std::memcpy(t + 60, "ZCT1", 4);
    return static_cast<size_t>(bodySize) + kTrailerSize;
}

} // namespace Zelto
