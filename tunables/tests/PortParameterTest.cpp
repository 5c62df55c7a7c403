// The port parameter: raw reads and writes of the register space behind a
// port node, its argument checks and what it does without a port.
#include "TestDevice.h"

#include "Tunables/Tunables.h"

#include <Utils/Exceptions.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

using namespace Tunables;

namespace {

QSharedPointer<IPortParameter> devicePort(TestDevice::Fixture& device)
{
    return device.tunables->get(PortParameterName(QStringLiteral("@CameraDevice/Device")));
}

template <typename E>
void expectThrows(const std::function<void()>& call, const QString& message = QString())
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        if (!message.isEmpty()) {
            EXPECT_EQ(e.message(), message);
        }
    } catch (...) {
        ADD_FAILURE() << "another exception";
    }
}

} // namespace

// Bytes go to and come from the port as they are, at any address of its
// register space, and the node map's typed features see them.
TEST(PortParameter, ReadsAndWritesTheRegisterSpaceRaw)
{
    TestDevice::Fixture device;
    auto port = devicePort(device);
    ASSERT_FALSE(port->isEmpty());
    EXPECT_EQ(port->getParameterType(), EParameterType::Port);
    EXPECT_EQ(port->getParameterData()->parameterType, EParameterType::Port);

    // Width lies little-endian at 0: written raw, read by the feature.
    std::array<uint8_t, 4> width = {40, 0, 0, 0};
    port->writeRaw(0x0, width.data(), long(width.size()));
    auto widthParameter = device.tunables->get(IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
    EXPECT_EQ(widthParameter->getValue(), 40);

    // The feature's write, read back raw.
    widthParameter->setValue(96, true);
    std::array<uint8_t, 4> back{};
    port->readRaw(0x0, back.data(), long(back.size()));
    EXPECT_EQ(back, (std::array<uint8_t, 4>{96, 0, 0, 0}));

    // A block up to the end of the space, byte for byte.
    std::array<uint8_t, 16> block{};
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = uint8_t(0xA0 + i);
    port->writeRaw(0xF0, block.data(), long(block.size()));
    std::array<uint8_t, 16> read{};
    port->readRaw(0xF0, read.data(), long(read.size()));
    EXPECT_EQ(read, block);
    std::array<uint8_t, 16> direct{};
    device.port.Peek(0xF0, direct.data(), direct.size());
    EXPECT_EQ(direct, block);
}

// The argument checks come first, before the state of the owner is looked
// at; a length of 0 does nothing at all, also with a null buffer.
TEST(PortParameter, RefusesBadArgumentsAndDoesNothingForNoBytes)
{
    TestDevice::Fixture device;
    auto port = devicePort(device);
    std::array<uint8_t, 4> buffer = {1, 2, 3, 4};
    const uint64_t reads = device.port.ReadCount();
    port->readRaw(0x0, nullptr, 0);
    port->writeRaw(0x0, nullptr, 0);
    port->readRaw(0x10000, buffer.data(), 0);
    EXPECT_EQ(device.port.ReadCount(), reads);
    EXPECT_EQ(buffer, (std::array<uint8_t, 4>{1, 2, 3, 4}));

    struct Case
    {
        const char* what;
        std::function<void()> call;
        QString message;
    };
    const Case cases[] = {
        {"read, negative length", [&] { port->readRaw(0, buffer.data(), -1); },
         QStringLiteral("CPortParameter::readRaw Argument must not be negative.")},
        {"read, negative length and no buffer", [&] { port->readRaw(0, nullptr, -4); },
         QStringLiteral("CPortParameter::readRaw Argument must not be negative.")},
        {"read, no buffer", [&] { port->readRaw(0, nullptr, 4); },
         QStringLiteral("CPortParameter::readRaw Invalid buffer passed.")},
        {"write, negative length", [&] { port->writeRaw(0, buffer.data(), -1); }, QString()},
        {"write, no buffer", [&] { port->writeRaw(0, nullptr, 4); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectThrows<Core::Exception::ArgumentException>(c.call, c.message);
        // The same on a parameter whose owner is gone: the arguments are
        // looked at first.
        device.state->setState(EObjectState::Disposed);
        expectThrows<Core::Exception::ArgumentException>(c.call, c.message);
        device.state->setState(EObjectState::Open);
    }
    EXPECT_EQ(device.port.ReadCount(), reads);
}

// A port cannot be set from text; once its owner is disposed every access
// says so; a port error reaches the caller translated, and so does the lack
// of a port node.
TEST(PortParameter, ReportsTextSetsDisposalPortErrorsAndAMissingPort)
{
    TestDevice::Fixture device;
    auto port = devicePort(device);
    std::array<uint8_t, 8> buffer{};

    expectThrows<Core::Exception::OperationNotSupportedException>([&] { port->parseAndSetValue(QStringLiteral("1")); },
                                                                  QStringLiteral("This operation is not supported."));

    // Beyond the register space: the port's access error, translated.
    expectThrows<Core::Exception::InvalidOperationException>(
        [&] { port->readRaw(0xFC, buffer.data(), long(buffer.size())); });
    expectThrows<Core::Exception::InvalidOperationException>([&] { port->writeRaw(0x100, buffer.data(), 1); });

    device.state->setState(EObjectState::Disposed);
    expectThrows<Core::Exception::ObjectDisposedException>([&] { port->readRaw(0, buffer.data(), 4); });
    expectThrows<Core::Exception::ObjectDisposedException>([&] { port->writeRaw(0, buffer.data(), 4); });
    expectThrows<Core::Exception::ObjectDisposedException>([&] { port->parseAndSetValue(QString()); });
    device.state->setState(EObjectState::Open);

    // A name that is no port, and a port whose node map went: no port node
    // is touched, the access fails.
    auto notAPort = device.tunables->get(PortParameterName(QStringLiteral("@CameraDevice/Width")));
    EXPECT_EQ(notAPort->getParameterType(), EParameterType::Port);
    expectThrows<Core::Exception::AccessException>([&] { notAPort->readRaw(0, buffer.data(), 4); });
    device.tunables->detachNodeMap(ParameterPath::CameraDevice);
    EXPECT_EQ(port->getParameterType(), EParameterType::Port);
    expectThrows<Core::Exception::AccessException>([&] { port->readRaw(0, buffer.data(), 4); });
    expectThrows<Core::Exception::AccessException>([&] { port->writeRaw(0, buffer.data(), 4); });
}
