// Shared by the image fuzz targets: reading fields off the front of the
// input, the pixel types the cameras send, and aborting on a broken invariant.
#pragma once

#include <Zelto/PixelType.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZeltoFuzz {

// Fields read off the front of the input; zero once it is used up.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint32_t u8() { return take(1); }
    uint32_t u16() { return take(2); }
    uint32_t u32() { return take(4); }
    const uint8_t* rest() const { return m_data; }
    size_t restSize() const { return m_size; }

private:
    uint32_t take(size_t n)
    {
        uint32_t v = 0;
        for (size_t i = 0; i < n && m_size; ++i, ++m_data, --m_size)
            v |= uint32_t(*m_data) << (8 * i);
        return v;
    }
    const uint8_t* m_data;
    size_t m_size;
};

// Every pixel type the SDK knows of, and a few it does not.
inline Zelto::EPixelType PixelTypeOf(uint32_t index)
{
    using namespace Zelto;
    static const EPixelType types[] = {
        PixelType_Mono8,
        PixelType_Mono8signed,
        PixelType_Mono10,
        PixelType_Mono10packed,
        PixelType_Mono10p,
        PixelType_Mono12,
        PixelType_Mono12packed,
        PixelType_Mono12p,
        PixelType_Mono14,
        PixelType_Mono16,
        PixelType_Mono1p,
        PixelType_Mono2p,
        PixelType_Mono4p,
        PixelType_BayerGR8,
        PixelType_BayerRG8,
        PixelType_BayerGB8,
        PixelType_BayerBG8,
        PixelType_BayerGR10,
        PixelType_BayerBG12,
        PixelType_BayerGB12packed,
        PixelType_BayerRG10p,
        PixelType_BayerBG12p,
        PixelType_BayerGR16,
        PixelType_RGB8packed,
        PixelType_BGR8packed,
        PixelType_RGBA8packed,
        PixelType_BGRA8packed,
        PixelType_RGB10packed,
        PixelType_BGR12packed,
        PixelType_RGB16packed,
        PixelType_RGB8planar,
        PixelType_RGB16planar,
        PixelType_YUV411packed,
        PixelType_YUV422packed,
        PixelType_YUV444packed,
        PixelType_YUV422_YUYV_Packed,
        PixelType_YCbCr422_8,
        PixelType_YUV8_UYV,
        PixelType_YUV411_8_UYYVYY,
        PixelType_Undefined,
        static_cast<EPixelType>(0x01080099),
    };
    return types[index % (sizeof types / sizeof types[0])];
}

// The output types of the converter.
inline Zelto::EPixelType OutputTypeOf(uint32_t index)
{
    using namespace Zelto;
    static const EPixelType types[] = {PixelType_Mono8,      PixelType_Mono16,      PixelType_RGB8packed,
                                       PixelType_BGR8packed, PixelType_RGBA8packed, PixelType_BGRA8packed,
                                       PixelType_RGB16packed};
    return types[index % (sizeof types / sizeof types[0])];
}

// memcmp that takes null pointers for no bytes.
inline bool SameBytes(const void* a, const void* b, size_t size) { return size == 0 || std::memcmp(a, b, size) == 0; }

[[noreturn]] inline void Broken(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

#define ZS_FUZZ_CHECK(condition)                                                                                       \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::ZeltoFuzz::Broken(#condition);                                                                           \
    } while (0)

} // namespace ZeltoFuzz
