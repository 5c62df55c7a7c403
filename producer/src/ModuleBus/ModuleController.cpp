/*
 * Brings up the module's controller and builds bus devices from the tables it holds. The
 * constructor's steps depend on each other: the register base gives the window, the window allows
 * the version check, and the length limits come before the long firmware string. Afterwards
 * findSection() walks the section table for getBusDevice(), and the devices made share the
 * controller's bridge and so its lock.
 */
#include "ModuleController.h"

#include "McmLog.h"

#include <syslog.h>

#include <sstream>
#include <stdexcept>

// For a requirement of 2.0, version 2.3 passes while 1.9 and 3.0 fail. Each refusal is logged as
// an error, including those for sections that findSection() then steps over.
bool isVersionCompatible(unsigned requiredMajor, int requiredMinor, unsigned connectedMajor, int connectedMinor)
{
    if (connectedMajor == requiredMajor && connectedMinor >= requiredMinor)
        return true;
    mcmLog(LOG_ERR, 0, "ERROR: Version incompatible, need at least %d.%d, connected: %d.%d\n", int(requiredMajor),
           requiredMinor, int(connectedMajor), connectedMinor);
    return false;
}

ModuleController::ModuleController(std::shared_ptr<IMcmBridge> bridge)
    : m_bridge(std::move(bridge)), m_controller(std::make_shared<BusDeviceImplementation>(m_bridge, 8, 8))
{
    // Where the controller's registers are: the ABRM's SBRM Address.
    std::uint8_t bytes[8] = {};
    // Read through the connection directly, because no window exists yet and a mapped read would
    // throw.
    m_controller->connection().read(0x01D8, bytes, 8);
    std::uint64_t base = 0;
    for (std::uint8_t byte : bytes)
        base = (base << 8) | byte;
    // Register 0 of the controller lies at the base: with a base of 0x1000, register 0x0018 is
    // read at CCI 0x1018.
    m_controller->addMapping({static_cast<std::uint16_t>(base), 0, 0xFFFF - base});

    std::uint32_t version = 0;
    m_controller->read32(0x0000, &version);
    // Major number in the upper half, minor in the lower: 0x00020001 is version 2.1.
    const unsigned major = version >> 16;
    const int minor = static_cast<int>(version & 0xFFFF);
    if (!isVersionCompatible(2, 0, major, minor)) {
        std::ostringstream text;
        text << "Klix version mismatch, expected " << 2 << "." << 0 << ", connected: " << major << "." << minor;
        throw std::runtime_error(text.str());
    }

    // A failed read is not fatal: it logs a warning and applies 0, which turns splitting off for
    // that direction. Until each limit is replaced, the initial 8 bytes apply. Mapping errors are
    // caught too, as std::range_error derives from std::runtime_error.
    auto negotiate = [this](std::uint16_t address, const char* warning, auto apply) {
        try {
            std::uint32_t length = 0;
            m_controller->read32(address, &length);
            apply(length);
        } catch (const std::runtime_error&) {
            if (mcmLogEnabled(LOG_WARNING))
                LogStream(0, LOG_WARNING) << "WARNING: " << warning;
            apply(0);
        }
    };
    negotiate(0x0014, "Could net set maximum write length.\n",
              [this](std::uint32_t length) { m_controller->connection().setMaxWrite(length); });
    negotiate(0x0018, "Could net set maximum read length.\n",
              [this](std::uint32_t length) { m_controller->connection().setMaxRead(length); });

    std::uint8_t text[236] = {};
    m_controller->readBlock(0x0050, text, sizeof text);
    std::size_t length = 0;
    // The text ends at the first zero byte, or after all 236 bytes when there is none.
    while (length < sizeof text && text[length] != 0)
        ++length;
    m_firmwareVersion.assign(reinterpret_cast<const char*>(text), length);
    if (m_firmwareVersion.empty() && mcmLogEnabled(LOG_WARNING))
        LogStream(0, LOG_WARNING) << "WARNING: "
                                  << "Empty MCM Firmware Version String.\n";
}

// Each section starts with its length, type and version at offsets 0, 2 and 4. The table begins at
// 0x0140, so a size of 0x40 ends the walk at 0x0180. The choose callback is called only for
// sections of the right type and a compatible version, and may read further fields itself.
template <typename Choose>
std::uint16_t ModuleController::findSection(std::uint16_t type, Choose choose)
{
    std::uint32_t size = 0;
    m_controller->read32(0x013C, &size);
    std::uint32_t start = 0x0140;
    while (start < 0x0140 + size) {
        const std::uint16_t s = static_cast<std::uint16_t>(start);
        std::uint16_t length = 0, sectionType = 0;
        m_controller->read16(s, &length);
        m_controller->read16(static_cast<std::uint16_t>(s + 2), &sectionType);
        // A section that claims no length would have the walk read it forever.
        if (length == 0) {
            std::ostringstream text;
            text << "Invalid MCM section table: section of length 0 at offset 0x" << std::hex << s << ".";
            throw std::runtime_error(text.str());
        }
        if (sectionType == type) {
            std::uint16_t version = 0;
            m_controller->read16(static_cast<std::uint16_t>(s + 4), &version);
            // The version has its major number in the high byte: 0x0102 is 1.2.
            if (isVersionCompatible(1, 0, version >> 8, version & 0xFF) && choose(s))
                return s;
        }
        // The sum is cut to 16 bits, so 0xFFF0 plus a length of 0x20 gives 0x0010, which the next
        // test catches.
        start = static_cast<std::uint16_t>(s + length);
        if (start <= s)
            break; // wrapped around the address space: the table ends here
    }
    throw std::runtime_error("Could not find requested MCM section of type " + std::to_string(type) + ".");
}

// The write limit is copied when the device is made; a later change on the controller does not
// reach it.
std::shared_ptr<BusDeviceImplementation> ModuleController::makeDevice(std::uint64_t maxRead)
{
    return std::make_shared<BusDeviceImplementation>(m_bridge, maxRead, m_controller->connection().maxWrite());
}

BusDevice ModuleController::getBusDevice(unsigned busAddress)
{
    const std::uint16_t s = findSection(ModuleBusDevice, [&](std::uint16_t start) {
        std::uint16_t bus = 0;
        m_controller->read16(static_cast<std::uint16_t>(start + 8), &bus);
        return bus == busAddress;
    });
    std::uint16_t count = 0;
    m_controller->read16(static_cast<std::uint16_t>(s + 6), &count);
    // Reads are limited to 2 bytes, so a 32-bit register takes two transfers under one lock.
    auto device = makeDevice(2);
    for (std::uint16_t i = 0; i < count; ++i) {
        // Window entries are 6 bytes each and start at offset 10, so entry 2 is at s + 22. An
        // entry holds CCI start, size and device start, an order that differs from
        // AddressMapping's.
        const std::uint16_t e = static_cast<std::uint16_t>(s + 10 + 6 * i);
        std::uint16_t cci = 0, size = 0, deviceStart = 0;
        m_controller->read16(e, &cci);
        m_controller->read16(static_cast<std::uint16_t>(e + 2), &size);
        m_controller->read16(static_cast<std::uint16_t>(e + 4), &deviceStart);
        device->addMapping({cci, deviceStart, size});
    }
    return BusDevice(device);
}

BusDevice ModuleController::getAbrmDevice()
{
    auto device = makeDevice(m_controller->connection().maxRead());
    // One window maps the whole 16-bit space onto itself, so device addresses are CCI addresses
    // here.
    device->addMapping({0, 0, 0x10000});
    return BusDevice(device);
}

// Returns once the register write is done, without waiting for the module or repeating the
// constructor's set-up.
void ModuleController::deviceReset() { m_controller->write32(0x0034, 1); }
