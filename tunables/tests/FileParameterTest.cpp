/*
 * Runs file parameters against a small simulated device. FileDevice keeps a register block and one
 * stored file, and the XML from fileXml maps the file-access features onto those registers. A file
 * operation is prepared by writing the selector, mode, offset, length and buffer registers; the
 * write to the execute register then runs it at once and leaves status, result and size to be read
 * back. FileFixture joins device, node map and tunables, and the tests compare what the parameter
 * reports with the bytes the device holds.
 */
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

using namespace Tunables;

namespace {

// Registers of the file-access features.
enum : int64_t
{
    // These addresses are repeated as hexadecimal text in the XML below, so a change has to be
    // made in both places.
    kSelector = 0x100,
    kOperation = 0x104,
    kOpenMode = 0x108,
    kOffset = 0x10C,
    kLength = 0x110,
    kStatus = 0x114,
    kResult = 0x118,
    kSize = 0x11C,
    kExecute = 0x120,
    // The buffer is the last block: 0x200 plus 1024 bytes ends at 0x600, the size of the device
    // memory.
    kBuffer = 0x200,
    // A length in bytes, not an address. It equals the Length of FileAccessBuffer and the Max of
    // FileAccessLength in the XML.
    kBufferSize = 1024,
};

// Describes the camera to GenApi. The numbers of the FileOperationSelector entries must match the
// cases in FileDevice::execute. Status, result and size are marked NoCache because the device
// changes them by itself when a command runs, and a cached copy would show the previous operation.
// The entry Locked takes its availability from the node Zero and is therefore never available.
const char* fileXml()
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="FileCam" VendorName="Vardek" ToolTip="" StandardNameSpace="None"
  SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0"
  MajorVersion="1" MinorVersion="0" SubMinorVersion="0"
  ProductGuid="11111111-2222-3333-4444-555555555555" VersionGuid="11111111-2222-3333-4444-777777777777"
  xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Category Name="Root"><pFeature>FileAccessControl</pFeature></Category>
  <Category Name="FileAccessControl">
    <pFeature>FileSelector</pFeature><pFeature>FileOperationSelector</pFeature>
    <pFeature>FileOperationExecute</pFeature><pFeature>FileOpenMode</pFeature>
    <pFeature>FileAccessBuffer</pFeature><pFeature>FileAccessOffset</pFeature>
    <pFeature>FileAccessLength</pFeature><pFeature>FileOperationStatus</pFeature>
    <pFeature>FileOperationResult</pFeature><pFeature>FileSize</pFeature>
  </Category>
  <Enumeration Name="FileSelector">
    <EnumEntry Name="UserData"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Locked"><pIsAvailable>Zero</pIsAvailable><Value>1</Value></EnumEntry>
    <pValue>FileSelectorReg</pValue>
  </Enumeration>
  <IntReg Name="FileSelectorReg"><Address>0x100</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Enumeration Name="FileOperationSelector">
    <EnumEntry Name="Open"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Close"><Value>1</Value></EnumEntry>
    <EnumEntry Name="Read"><Value>2</Value></EnumEntry>
    <EnumEntry Name="Write"><Value>3</Value></EnumEntry>
    <pValue>FileOperationSelectorReg</pValue>
  </Enumeration>
  <IntReg Name="FileOperationSelectorReg"><Address>0x104</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Enumeration Name="FileOpenMode">
    <EnumEntry Name="Read"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Write"><Value>1</Value></EnumEntry>
    <pValue>FileOpenModeReg</pValue>
  </Enumeration>
  <IntReg Name="FileOpenModeReg"><Address>0x108</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Integer Name="FileAccessOffset"><pValue>FileAccessOffsetReg</pValue><Min>0</Min><Max>65536</Max></Integer>
  <IntReg Name="FileAccessOffsetReg"><Address>0x10C</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Integer Name="FileAccessLength"><pValue>FileAccessLengthReg</pValue><Min>0</Min><Max>1024</Max></Integer>
  <IntReg Name="FileAccessLengthReg"><Address>0x110</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Enumeration Name="FileOperationStatus">
    <EnumEntry Name="Success"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Failure"><Value>1</Value></EnumEntry>
    <pValue>FileOperationStatusReg</pValue>
  </Enumeration>
  <IntReg Name="FileOperationStatusReg"><Address>0x114</Address><Length>4</Length><AccessMode>RO</AccessMode><pPort>Device</pPort><Cachable>NoCache</Cachable><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <IntReg Name="FileOperationResult"><Address>0x118</Address><Length>4</Length><AccessMode>RO</AccessMode><pPort>Device</pPort><Cachable>NoCache</Cachable><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <IntReg Name="FileSize"><Address>0x11C</Address><Length>4</Length><AccessMode>RO</AccessMode><pPort>Device</pPort><Cachable>NoCache</Cachable><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Command Name="FileOperationExecute"><pValue>FileOperationExecuteReg</pValue><CommandValue>1</CommandValue></Command>
  <IntReg Name="FileOperationExecuteReg"><Address>0x120</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Cachable>NoCache</Cachable><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Register Name="FileAccessBuffer"><Address>0x200</Address><Length>1024</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Cachable>NoCache</Cachable></Register>
  <Integer Name="Zero"><Value>0</Value></Integer>
  <Port Name="Device"/>
</RegisterDescription>
)";
}

// The device side of the file protocol: one file store behind the registers.
class FileDevice : public GenApi::CPortImpl
{
public:
    // Zeroed memory means the selector, operation and open mode start at their entries with value
    // 0: UserData, Open and Read.
    FileDevice() : m_memory(0x600, 0) {}

    // The address is used directly as an index into m_memory, so address plus length must stay
    // within 0x600. The same holds for Write.
    void Read(void* buffer, int64_t address, int64_t length) override
    {
        std::memcpy(buffer, m_memory.data() + address, static_cast<size_t>(length));
    }
    void Write(const void* buffer, int64_t address, int64_t length) override
    {
        std::memcpy(m_memory.data() + address, buffer, static_cast<size_t>(length));
        // The bytes are stored before this test, so execute finds them in memory. Only a write
        // that starts exactly at kExecute runs an operation, whatever value it carries; the other
        // registers are merely filled.
        if (address == kExecute) {
            execute();
            setReg(kExecute, 0); // the command is done
        }
    }

    // The stored file. It is public so that a test can compare it without going through the
    // parameter.
    std::vector<uint8_t> content;
    // Counts the end position of a write, offset plus length, and not the bytes of a single
    // operation.
    size_t capacity = 4000; // a write past it fails

private:
    // Copying with memcpy avoids alignment and aliasing trouble in the byte vector. The bytes are
    // taken in host order, which agrees with the LittleEndian registers of the XML on a
    // little-endian host.
    uint32_t reg(int64_t address) const
    {
        uint32_t v;
        std::memcpy(&v, m_memory.data() + address, 4);
        return v;
    }
    void setReg(int64_t address, uint32_t v) { std::memcpy(m_memory.data() + address, &v, 4); }

    // Runs the operation described by the registers. A refused operation still reaches the end of
    // the function, so status, result and size are refreshed in every case, with a result of 0 on
    // failure.
    void execute()
    {
        // Only selector value 0, UserData, has a file behind it. Each case narrows this flag
        // further.
        bool ok = reg(kSelector) == 0;
        uint32_t result = 0;
        const uint32_t offset = reg(kOffset), length = reg(kLength);
        switch (reg(kOperation)) {
        case 0: // open
            // A second open without a close in between fails and leaves the content alone, even in
            // write mode.
            ok = ok && !m_open;
            if (ok) {
                m_open = true;
                // Opening for writing empties the file, so a new write never leaves the tail of
                // longer, older content behind.
                if (reg(kOpenMode) == 1)
                    content.clear();
            }
            break;
        case 1: // close
            ok = ok && m_open;
            m_open = false;
            break;
        case 2: // read
            // Only the open state is checked here, not the mode the file was opened with.
            ok = ok && m_open && length <= kBufferSize;
            // An offset at or past the end is no error: the operation succeeds with result 0,
            // which is how the end of the file is told.
            if (ok && offset < content.size()) {
                // The last piece may be short. With 3000 bytes stored, offset 2048 and length
                // 1024, the result is 952.
                result = static_cast<uint32_t>(std::min<size_t>(length, content.size() - offset));
                std::memcpy(m_memory.data() + kBuffer, content.data() + offset, result);
            }
            break;
        case 3: // write
            // A write that would end past the capacity is refused whole; no part of it is stored.
            ok = ok && m_open && length <= kBufferSize && offset + length <= capacity;
            if (ok) {
                // The file grows when needed but does not shrink: rewriting its middle keeps the
                // bytes after it. A gap between the old end and the offset is filled with zeros.
                content.resize(std::max<size_t>(content.size(), offset + length));
                std::memcpy(content.data() + offset, m_memory.data() + kBuffer, length);
                result = length;
            }
            break;
        default:
            ok = false;
        }
        // 0 and 1 are the Success and Failure entries of FileOperationStatus.
        setReg(kStatus, ok ? 0 : 1);
        setReg(kResult, result);
        // FileSize is refreshed only here, so it reads 0 until the first operation has run.
        setReg(kSize, static_cast<uint32_t>(content.size()));
    }

    std::vector<uint8_t> m_memory;
    // Holds just whether the file is open. The mode is looked at once, during the open operation,
    // and not remembered.
    bool m_open = false;
};

// Brings up a complete parameter collection on top of a FileDevice, with the object state already
// Open when the tunables are created.
struct FileFixture
{
    FileFixture()
    {
        nodeMap = GenApi::CreateNodeMapFromXml(fileXml());
        // The name must be that of the Port node in the XML, since the registers reach the device
        // through it.
        nodeMap->Connect(&device, "Device");
        state.reset(new CObjectState(nullptr));
        state->setState(EObjectState::Open);
        tunables.reset(new CTunables(state));
        tunables->announceNodeMap(ParameterPath::CameraDevice);
        tunables->attachNodeMap(ParameterPath::CameraDevice, nodeMap.get());
    }
    // Members are destroyed in reverse order, so the tunables go before the node map and the node
    // map before the device it is connected to. Keep this order of declaration.
    FileDevice device;
    std::unique_ptr<GenApi::INodeMap> nodeMap;
    QSharedPointer<CObjectState> state;
    QSharedPointer<CTunables> tunables;
};

} // namespace

// File parameters are looked up by the entry name of FileSelector alone, without a path. Both an
// unavailable entry and an unknown one count as not contained.
TEST(FileParameter, AvailabilityFollowsTheFileSelector)
{
    FileFixture f;
    EXPECT_TRUE(f.tunables->contains(FileParameterName(QStringLiteral("UserData"))));
    EXPECT_FALSE(f.tunables->contains(FileParameterName(QStringLiteral("Locked"))));
    EXPECT_FALSE(f.tunables->contains(FileParameterName(QStringLiteral("Missing"))));
    // Asking for an unknown file gives an object that reports itself empty, not a null pointer, so
    // its methods can still be called.
    auto missing = f.tunables->get(FileParameterName(QStringLiteral("Missing")));
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_EQ(missing->getParameterType(), EParameterType::None);
    EXPECT_EQ(missing->getVisibility(), GenApi::_UndefinedVisibility);
    f.tunables->detachNodeMap(ParameterPath::CameraDevice);
    EXPECT_FALSE(f.tunables->contains(FileParameterName(QStringLiteral("UserData"))));
}

// There is no explicit open: the first write or read opens the file in its own mode, and close is
// needed before changing direction.
TEST(FileParameter, WritesAndReadsBackInChunks)
{
    FileFixture f;
    auto file = f.tunables->get(FileParameterName(QStringLiteral("UserData")));
    ASSERT_FALSE(file->isEmpty());
    std::vector<char> data(3000);
    // 7 has no common factor with 256, so the pattern runs through all byte values, including zero
    // and those that are negative as signed char. A transfer that stopped at a zero byte would be
    // noticed.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    // The device takes at most 1024 bytes per operation, so these 3000 bytes need at least three.
    EXPECT_TRUE(file->write(data.data(), static_cast<long>(data.size())));
    char probe[4];
    EXPECT_EQ(file->read(probe, 4), 0); // open for writing: no reads
    EXPECT_TRUE(file->close());
    // The second close has nothing left to close and says so.
    EXPECT_FALSE(file->close());
    // Checked only after close, because the end of the data may still be buffered in the parameter
    // until then.
    ASSERT_EQ(f.device.content.size(), 3000u);

    std::vector<char> back;
    std::vector<long> chunks;
    char buffer[1024];
    // Reads until a call returns 0. The sizes are kept to show that full chunks come first, then
    // the remainder: 1024 + 1024 + 952 = 3000.
    for (;;) {
        const long n = file->read(buffer, sizeof buffer);
        chunks.push_back(n);
        if (n == 0)
            break;
        back.insert(back.end(), buffer, buffer + n);
    }
    EXPECT_EQ(chunks, (std::vector<long>{1024, 1024, 952, 0}));
    EXPECT_EQ(back, data);
    EXPECT_FALSE(file->write(buffer, 4)); // open for reading: no writes
    EXPECT_TRUE(file->close());
}

// The text functions use the same open file as read and write, so what they leave open affects the
// next call.
TEST(FileParameter, TextValueAndAFailedFinalFlush)
{
    FileFixture f;
    auto file = f.tunables->get(FileParameterName(QStringLiteral("UserData")));
    // The content is complete on the device when this returns, with no close by the caller, and
    // the following toString can open the file for reading.
    file->parseAndSetValue(QStringLiteral("abc"));
    EXPECT_EQ(f.device.content, (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(file->toString(), "abc");
    EXPECT_EQ(file->toString(), ""); // still open, at its end
    // Succeeds because toString left the file open for reading. Without it the write below would
    // be refused.
    EXPECT_TRUE(file->close());

    // The last, buffered chunk cannot be stored: close reports the loss.
    f.device.capacity = 1500;
    std::vector<char> data(1800, 'x');
    // Returns true although the data does not fit. The device operation that would end at byte
    // 1800 exceeds the capacity of 1500 and is sent only on close, so callers must check the
    // result of close as well.
    EXPECT_TRUE(file->write(data.data(), static_cast<long>(data.size())));
    EXPECT_FALSE(file->close());
}
