// The register map, the info query contract, URL infos and the handle registry.

#include "DefaultModule.h"
#include "HandleRegistry.h"
#include "RegisterMap.h"
#include "UrlInfoVector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Keeps the address of the last callback and the number of calls. It ignores the data pointer, so
// the bytes a test reads back come from the map and not from the callback.
struct RecordingSpace : IRegisterSpace
{
    uint64_t readAddress = 0, writeAddress = 0;
    size_t readSize = 0;
    int reads = 0, writes = 0;
    bool throwOnWrite = false;
    bool OnRegisterWrite(uint64_t address, uint8_t*, size_t) override
    {
        ++writes;
        writeAddress = address;
        // Thrown after the call was counted and its address kept, so a refused write still appears
        // in the record.
        if (throwOnWrite)
            throw std::invalid_argument("refused");
        return true;
    }
    bool OnRegisterRead(uint64_t address, uint8_t*, size_t size) override
    {
        ++reads;
        readAddress = address;
        readSize = size;
        return true;
    }
};

// Returns the message of the expected exception type. Another type passes through and fails the
// test, and the fallback text matches none of the messages compared here.
template <typename Exception>
std::string Message(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST(RegisterMap, BlocksAreWholeWordsAndAccessesStayInside)
{
    CRegisterMap map;
    const uint8_t six[6] = {1, 2, 3, 4, 5, 6};
    // Six bytes are rounded up to two words, so the block covers 100 to 107 and the last two bytes
    // read as zero.
    map.DeclareRegister(100, REGISTER_ACCESS_READ, six, 6, nullptr);
    uint8_t out[9] = {};
    map.Read(100, out, 8);
    EXPECT_EQ(out[5], 6);
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[7], 0);
    EXPECT_EQ(Message<std::out_of_range>([&] { map.Read(100, out, 9); }), "Register 100 read access range error.");
    // 104 lies inside the block, but 104 + 8 = 112 is beyond its end at 108. The message names the
    // address of the access, not the start of the block.
    EXPECT_EQ(Message<std::out_of_range>([&] { map.Read(104, out, 8); }), "Register 104 read access range error.");
    // 108 is the first address after the block. It belongs to no register, which is a different
    // exception type from an access that runs over the end.
    EXPECT_EQ(Message<std::invalid_argument>([&] { map.Read(108, out, 1); }), "Register 108 is not available.");
    EXPECT_EQ(Message<std::invalid_argument>([&] { map.Read(~0ULL, out, 1); }), "Address is invalid.");
    EXPECT_EQ(Message<std::runtime_error>([&] { map.DeclareUInt32(100, 1, 0, nullptr); }),
              "Register 100 already declared.");
    // 100 plus the largest size_t wraps round to 99, so comparing the sum with the block's end
    // would let this through; the size itself has to be held against what is left of the block.
    EXPECT_EQ(Message<std::out_of_range>([&] { map.Read(100, out, ~size_t(0)); }),
              "Register 100 read access range error.");

    // A block declared without bytes is empty: zero-length accesses only.
    map.DeclareRegister(200, REGISTER_ACCESS_READ, nullptr, 16, nullptr);
    map.Read(200, out, 0);
    EXPECT_THROW(map.Read(200, out, 1), std::out_of_range);
}

TEST(RegisterMap, OverlappingBlocksBelongToTheExactStartFirst)
{
    CRegisterMap map;
    uint8_t sixteen[16] = {};
    sixteen[8] = 0xAA;
    map.DeclareRegister(100, REGISTER_ACCESS_READ, sixteen, 16, nullptr);
    map.DeclareUInt32(104, REGISTER_ACCESS_READ, 0x12345678, nullptr);
    // Both blocks cover 104 to 107, and the one that starts exactly at the address answers.
    EXPECT_EQ(map.ReadUInt32(104), 0x12345678u);
    uint8_t byte = 0;
    // 108 is past the end of the small register, so the large block answers with its byte at
    // offset 108 - 100 = 8.
    map.Read(108, &byte, 1);
    EXPECT_EQ(byte, 0xAA);
}

TEST(RegisterMap, ChecksAccessRightsAndCallsBackOnlyForConsumers)
{
    CRegisterMap map;
    RecordingSpace space;
    // The 7 sits at index 4, so address 0x44 reads as 7 on a little-endian machine.
    uint8_t sixteen[16] = {0, 0, 0, 0, 7, 0, 0, 0};
    map.DeclareRegister(0x40, REGISTER_ACCESS_RW, sixteen, 16, &space);
    map.DeclareUInt32(0x80, REGISTER_ACCESS_READ, 5, &space);
    map.DeclareUInt32(0x90, REGISTER_ACCESS_WRITE, 5, nullptr);

    uint32_t value = 0;
    map.Read(0x44, &value, 4);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(space.reads, 1);
    // The consumer read four bytes at 0x44, but the callback is told of the whole block: start
    // 0x40, 16 bytes.
    EXPECT_EQ(space.readAddress, 0x40u);
    EXPECT_EQ(space.readSize, 16u);
    map.ReadInternal(0x44, &value, 4);
    EXPECT_EQ(space.reads, 1) << "the module's own reads call nothing";

    uint32_t nine = 9;
    EXPECT_EQ(Message<CRegisterMap::access_error>([&] { map.Write(0x80, &nine, 4); }), "Register 128 is not writable.");
    EXPECT_EQ(map.ReadUInt32(0x80), 5u);
    // WriteUInt32 is the module's own way in: it changes a register that is read-only for
    // consumers and does not call the space back, so the write count stays 0.
    map.WriteUInt32(0x80, 9);
    EXPECT_EQ(map.ReadUInt32(0x80), 9u);
    EXPECT_EQ(space.writes, 0);
    EXPECT_EQ(Message<CRegisterMap::access_error>([&] { map.Read(0x90, &value, 4); }), "Register 144 is not readable.");

    // A callback that throws leaves the block as it was.
    space.throwOnWrite = true;
    EXPECT_THROW(map.Write(0x44, &nine, 4), std::invalid_argument);
    map.ReadInternal(0x44, &value, 4);
    EXPECT_EQ(value, 7u);
    space.throwOnWrite = false;
    // The same write goes through once the callback accepts it. The callback again gets the
    // block's start 0x40, not the written address 0x44.
    map.Write(0x44, &nine, 4);
    map.ReadInternal(0x44, &value, 4);
    EXPECT_EQ(value, 9u);
    EXPECT_EQ(space.writeAddress, 0x40u);
}

TEST(RegisterMap, StringsAreCutToTheirRegister)
{
    CRegisterMap map;
    map.DeclareString(0, REGISTER_ACCESS_READ, "0123456789", 4, nullptr);
    map.DeclareString(16, REGISTER_ACCESS_READ, "0123456789", 16, nullptr);
    char text[17] = {};
    map.Read(0, text, 4);
    // Ten characters in a 4-byte register leave no room for a NUL, so the comparison gives the
    // length explicitly.
    EXPECT_EQ(std::string(text, 4), "0123");
    map.Read(16, text, 16);
    EXPECT_STREQ(text, "0123456789");
    // A declaration cuts a string that is too long, but a later write refuses it: eight characters
    // do not fit into four bytes.
    EXPECT_THROW(map.WriteString(0, "too long"), std::out_of_range);
}

TEST(RegisterMap, CallbackHelpersCheckTheirArguments)
{
    uint8_t data[4] = {};
    EXPECT_EQ(Message<std::invalid_argument>([&] { GetRegisterDataUInt32(nullptr, 4); }),
              "pUiRegisterData is not valid.");
    // The getter refuses fewer than four bytes, while the setter wants exactly four and refuses
    // eight as well.
    EXPECT_EQ(Message<std::invalid_argument>([&] { GetRegisterDataUInt32(data, 3); }),
              "uiRegisterDataSize is to small");
    EXPECT_EQ(Message<std::invalid_argument>([&] { SetRegisterDataUInt32(1, data, 8); }),
              "uiRegisterDataSize not match needed size");
    SetRegisterDataUInt32(0x01020304, data, 4);
    EXPECT_EQ(GetRegisterDataUInt32(data, 4), 0x01020304u);
}

// The info contract: type first, size queries, short buffers refused untouched.
TEST(InfoQueries, FollowTheSizeContract)
{
    CDefaultPortInfo info(1, "Id", "Module", "Port", "Vendor", "Model", "1.0", "Custom", "Display");
    INFO_DATATYPE type = 0;
    size_t size = 0;
    char text[16] = "untouched";
    // A null buffer asks for the size: two characters and the NUL make 3.
    ASSERT_EQ(info.GetInfo(PORT_INFO_ID, &type, nullptr, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(type, INFO_DATATYPE_STRING);
    EXPECT_EQ(size, 3u);
    size = 3;
    ASSERT_EQ(info.GetInfo(PORT_INFO_ID, &type, text, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(text, "Id");
    std::strcpy(text, "untouched");
    size = 2;
    EXPECT_EQ(info.GetInfo(PORT_INFO_ID, &type, text, &size), GC_ERR_BUFFER_TOO_SMALL);
    // The refused call leaves the size at the caller's 2 and does not report the 3 bytes needed.
    EXPECT_EQ(size, 2u);
    EXPECT_STREQ(text, "untouched");

    uint8_t flag[8] = {};
    size = 8;
    ASSERT_EQ(info.GetInfo(PORT_INFO_ACCESS_READ, &type, flag, &size), GC_ERR_SUCCESS);
    // The size goes in as the capacity, 8, and comes back as the bytes used, 1.
    EXPECT_EQ(size, 1u);
    EXPECT_EQ(flag[0], 1);
    size = 0;
    EXPECT_EQ(info.GetInfo(PORT_INFO_ACCESS_READ, &type, flag, &size), GC_ERR_BUFFER_TOO_SMALL);

    // The fives are markers: GetInfo overwrites type and size for an unknown command, whereas
    // GetPrivateInfo leaves both as they were.
    size = 5;
    type = 5;
    EXPECT_EQ(info.GetInfo(9999, &type, text, &size), GC_ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(type, INFO_DATATYPE_UNKNOWN);
    EXPECT_EQ(size, 0u);
    size = 5;
    type = 5;
    EXPECT_EQ(info.GetPrivateInfo(30000, &type, text, &size), GC_ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(size, 5u);

    uint64_t wide = 0;
    size = 4;
    type = 0;
    EXPECT_EQ(CopySizeTInfo(&type, &wide, &size, 7, "X"), GC_ERR_BUFFER_TOO_SMALL);
    // The type is set although the value is refused, so a caller learns it even from a short
    // buffer.
    EXPECT_EQ(type, INFO_DATATYPE_SIZET);

    auto longInfo = boost::make_shared<CDefaultPortInfo>(0, std::string(1024, 'x'), "", "", "", "", "", "", "");
    // With its NUL the string needs 1025 bytes; the helper returns an empty text for it rather
    // than a cut one.
    EXPECT_EQ(GetInfoString(longInfo, PORT_INFO_ID, false), "");
    EXPECT_EQ(GetInfoString(longInfo, PORT_INFO_ACCESS_READ, false), "") << "not a string";
    EXPECT_EQ(GetInfoString(boost::shared_ptr<IEnumerationInfo>(), PORT_INFO_ID, false), "");
}

TEST(UrlInfo, BuildsTheLocalUrlOnce)
{
    CDefaultUrlInfo plain("RemoteDevice.xml", 0xC0000000, 0x1A2B, 1, 1, 0, 1, 0, false, nullptr);
    // Address and size are written in lower-case hexadecimal without a prefix, so 0x1A2B becomes
    // 1a2b. In the schema URL below, the size 16 becomes 10.
    EXPECT_STREQ(plain.GetID(), "local:///RemoteDevice.xml;c0000000;1a2b");
    INFO_DATATYPE type = 0;
    char text[64];
    size_t size = sizeof text;
    // The hash was given as null, so the query is answered like an unknown command, with size 0.
    EXPECT_EQ(plain.GetInfo(URL_INFO_FILE_SHA1_HASH, &type, text, &size), GC_ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(size, 0u);
    uint64_t address = 0;
    size = 8;
    ASSERT_EQ(plain.GetInfo(URL_INFO_FILE_REGISTER_ADDRESS, &type, &address, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(type, INFO_DATATYPE_UINT64);
    EXPECT_EQ(address, 0xC0000000u);
    CDefaultUrlInfo schema("GenTLSystem.xml", 0x944, 16, 1, 1, 0, 1, 0, true, "abc");
    EXPECT_STREQ(schema.GetID(), "local:///GenTLSystem.xml;944;10?SchemaVersion=1.1.0");

    CPortUrlList list;
    size = 0;
    ASSERT_EQ(list.GetPortURL(nullptr, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(size, 2u) << "an empty list reads as two NUL bytes";
    list.addUrl(boost::make_shared<CDefaultUrlInfo>(plain));
    ASSERT_EQ(list.GetPortURL(nullptr, &size), GC_ERR_SUCCESS);
    // One NUL ends the URL and a second one ends the list.
    EXPECT_EQ(size, std::strlen(plain.GetID()) + 2);
    size -= 1;
    // One byte too few gives GC_ERR_INVALID_PARAMETER here, not the GC_ERR_BUFFER_TOO_SMALL of the
    // info queries.
    EXPECT_EQ(list.GetPortURL(text, &size), GC_ERR_INVALID_PARAMETER);
    EXPECT_EQ(list.GetPortURLInfo(1, URL_INFO_URL, &type, text, &size), GC_ERR_INVALID_INDEX);
}

TEST(HandleRegistry, KindsAndBufferHandles)
{
    // The index is moved up four bits and the kind goes into the lowest four: 5 * 16 + 6 = 0x56.
    // BufferIndexFromHandle reverses this and returns -1 for another kind, such as the 0 in 0x50.
    EXPECT_EQ(HandleRegistry::MakeHandle(5), 0x56u);
    EXPECT_EQ(BufferIndexFromHandle(0x56), 5);
    EXPECT_EQ(BufferIndexFromHandle(0x50), -1);
    // Moving the index up four bits limits its range; 2^59 would reach the top bit of the handle
    // and is refused.
    EXPECT_THROW(HandleRegistry::MakeHandle(uint64_t(1) << 59), std::runtime_error);
    HandleRegistry& registry = HandleRegistry::Instance();
    // A well-formed buffer handle is not an entry of the registry: it is found neither as module
    // nor as port, and there is nothing to remove.
    EXPECT_FALSE(registry.LookupModule(0x56));
    EXPECT_FALSE(registry.LookupPort(0x56));
    EXPECT_FALSE(registry.Remove(0x12340));
    EXPECT_FALSE(registry.Remove(0x56));
}

} // namespace
