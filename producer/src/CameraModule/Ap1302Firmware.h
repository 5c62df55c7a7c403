#pragma once

// The AP1302 firmware image of the producer's camera model, with the few
// constants the upload needs. Each producer links exactly one model (see
// Ap1302FirmwareModels.h); the image is opaque and uploaded byte for byte.

#include <cstdint>
#include <string>
#include <vector>

class Ap1302Firmware
{
public:
    virtual std::string getModelName() const = 0;
    virtual std::uint64_t getNumberA() const = 0;
    virtual std::string getBuildDate() const = 0;
    virtual std::int32_t getNumberB() const = 0;
    // The processor's checksum over the whole image once it has received it.
    virtual std::uint16_t getBootdataChecksum() const = 0;
    // Image offset at which the host programs the clocks during the upload.
    virtual std::uint64_t getPllSplitOffset() const = 0;
    virtual std::uint64_t getNumberC() const = 0;
    virtual const std::vector<std::uint8_t>& getImage() const = 0;

    // The model's single firmware object, made on the first call (safe
    // against concurrent first calls; a failed creation is retried by the
    // next call).
    static Ap1302Firmware& instance();

protected:
    Ap1302Firmware() = default;
    ~Ap1302Firmware() = default;
};
