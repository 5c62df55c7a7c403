// The embedded description files: the table, its SHA1 digests and the
// description-file service of the module ports.

#include "FileDataSource.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Walks the table from offset 0 and recomputes each digest from the bytes, so an entry with a
// wrong offset, size or digest fails under its own name. The fixed order matters elsewhere: the
// look-up test takes entry 0 to be genicam.xml.
TEST(EmbeddedFiles, TableDigestsMatchTheBytes)
{
    int64_t expectedOffset = 0;
    const char* const names[] = {"genicam.xml", "DeviceMCM.xml", "DataStreamMCM.xml", "System.xml", "Interface.xml"};
    for (int i = 0; i < 5; ++i) {
        const EmbeddedFileEntry& entry = EmbeddedFileTable[i];
        SCOPED_TRACE(entry.name);
        EXPECT_STREQ(entry.name, names[i]);
        EXPECT_EQ(entry.offset, expectedOffset) << "files lie back to back";
        const uint8_t* data = EmbeddedFileData + entry.offset;
        // The NUL is not counted in size, which is why the next offset is size plus one: a
        // 100-byte file at offset 0 has its NUL at 100 and the next file starts at 101.
        EXPECT_EQ(data[entry.size], 0) << "each file is followed by a NUL";
        gchar* digest = g_compute_checksum_for_data(G_CHECKSUM_SHA1, data, entry.size);
        EXPECT_STREQ(digest, entry.sha1);
        EXPECT_EQ(GetEmbeddedFileSha1(entry.name), entry.sha1);
        // GLib returns a newly allocated string that the caller has to free.
        g_free(digest);
        expectedOffset += static_cast<int64_t>(entry.size) + 1;
    }
}

TEST(EmbeddedFiles, LookUpByFileNameOnly)
{
    uint64_t size = 0;
    const uint8_t* data = FindEmbeddedFile("genicam.xml", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, EmbeddedFileTable[0].size);
    // Names must match the table exactly, including case. An unknown or null name gives a null
    // pointer, and the digest look-up gives an empty string.
    EXPECT_EQ(FindEmbeddedFile("RemoteDevice.xml", &size), nullptr) << "URL names are not file names";
    EXPECT_EQ(FindEmbeddedFile(nullptr, &size), nullptr);
    EXPECT_EQ(GetEmbeddedFileSha1("GENICAM.xml"), "");
}

TEST(EmbeddedFiles, LoadModuleXmlServesEachPortId)
{
    struct Case
    {
        const char* id;
        const char* file;
        const char* url;
        uint64_t address;
    };
    // Each row ties a port id to the table file it serves, the different name shown in its URL,
    // and the address the file is to be read from.
    const Case cases[] = {
        {"Vardek Klix GenTL System Module", "System.xml", "GenTLSystem.xml", 0x944},
        {"Vardek Klix GenTL Interface Module", "Interface.xml", "GenTLInterface.xml", 0x700},
        {"Vardek Klix GenTL Device Port", "DeviceMCM.xml", "GenTLDevice.xml", 0x1000},
        {"Vardek Klix GenTL Stream Port", "DataStreamMCM.xml", "GenTLStream.xml", 0x1000},
        {"Vardek Klix Device Port", "genicam.xml", "RemoteDevice.xml", 0xC0000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<uint8_t> bytes;
        boost::shared_ptr<IEnumerationInfo> url;
        ASSERT_TRUE(LoadModuleXml(c.id, bytes, url, c.address));
        uint64_t size = 0;
        const uint8_t* data = FindEmbeddedFile(c.file, &size);
        ASSERT_EQ(bytes.size(), size);
        EXPECT_EQ(std::memcmp(bytes.data(), data, size), 0);
        char expected[128];
        std::snprintf(expected, sizeof expected, "local:///%s;%llx;%llx", c.url,
                      static_cast<unsigned long long>(c.address), static_cast<unsigned long long>(size));
        EXPECT_STREQ(url->GetID(), expected);
        int32_t minor = 0;
        size_t length = sizeof minor;
        INFO_DATATYPE type = 0;
        ASSERT_EQ(url->GetInfo(URL_INFO_FILE_VER_MINOR, &type, &minor, &length), GC_ERR_SUCCESS);
        EXPECT_EQ(minor, 1);
        ASSERT_EQ(url->GetInfo(URL_INFO_SCHEMA_VER_MINOR, &type, &minor, &length), GC_ERR_SUCCESS);
        EXPECT_EQ(minor, 1);
    }
    std::vector<uint8_t> bytes;
    boost::shared_ptr<IEnumerationInfo> url;
    // This id differs from a valid one only in its last letter, so a prefix match would wrongly
    // accept it. A failed load must leave both outputs empty.
    EXPECT_FALSE(LoadModuleXml("Vardek Klix GenTL Device Pore", bytes, url, 0));
    EXPECT_FALSE(LoadModuleXml(nullptr, bytes, url, 0));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(url);
}

} // namespace
