#pragma once

// The converter's parameters: a register block that the typed setters and
// the converter's GenApi node map both read and write.

#include <Zelto/ImageFormatConverter.h>

#include <GenApi/MemoryPort.h>

#include <memory>
#include <mutex>

namespace Zelto {
namespace Internal {

struct ConverterParameters
{
    EPixelType outputType = PixelType_BGRA8packed;
    size_t outputPaddingX = 0;
    EOutputBitAlignment alignment = OutputBitAlignment_MsbAligned;
    EInconvertibleEdgeHandling edges = InconvertibleEdgeHandling_Extend;
    EMonoConversionMethod monoMethod = MonoConversionMethod_Truncate;
    double gamma = 1.0;
    uint32_t leftShift = 0;
    EOutputOrientation orientation = OutputOrientation_Unchanged;
};

class CConverterParameters
{
public:
    CConverterParameters();
    ~CConverterParameters();

    // A consistent copy; values the node map cannot have written fall back
    // to their defaults.
    ConverterParameters Load() const;
    // Values checked by the caller.
    void Store(const ConverterParameters& parameters);

    // Made on first use: most converters never need one.
    GenApi::INodeMap& NodeMap();

private:
    mutable GenApi::CMemoryPort m_port;
    std::mutex m_mapMutex;
    std::unique_ptr<GenApi::INodeMap> m_map;
};

} // namespace Internal
} // namespace Zelto
