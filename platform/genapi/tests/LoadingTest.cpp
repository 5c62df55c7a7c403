// Descriptions from files and zip archives.
#include "TestXml.h"

#include <GenApi/GenApi.h>
#include <GenApi/RegularFile.h>

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace GenApi;
using namespace GenICam;

namespace {

const std::string kXml = Describe("<Integer Name=\"Answer\"><Value>42</Value></Integer>");

// Owns a fresh folder under /tmp. The destructor removes it with all it holds, so tests using it
// need not delete their files, even when an assertion ends them early.
struct TempDir
{
    TempDir()
    {
        // A writable array, since mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/genapi-test-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string path;
};

// Packs one entry into description.zip in the given folder and returns the archive's bytes. The
// file stays there, so a test can load the same archive from memory and by its path; a second call
// in that folder replaces it.
std::string Zip(const std::string& dir, const std::string& entry, const std::string& content)
{
    const std::string file = dir + "/description.zip";
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The last argument 0 leaves the buffer with the caller. libzip reads it no earlier than
    // zip_close, so the content must live until then.
    zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
    zip_file_add(z, entry.c_str(), src, ZIP_FL_OVERWRITE);
    zip_close(z);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int64_t Answer(INodeMap& map) { return CIntegerPtr(map.GetNode("Answer"))->GetValue(); }

} // namespace

TEST(Loading, FromFilesAndZipArchives)
{
    TempDir dir;
    const std::string xmlFile = dir.path + "/camera.xml";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line loads it.
    std::ofstream(xmlFile) << kXml;
    EXPECT_EQ(Answer(*CreateNodeMapFromFile(xmlFile)), 42);

    const std::string zipped = Zip(dir.path, "Vendor_Model.xml", kXml);
    // The same bytes are loaded twice: here the factory has to recognise the archive itself, below
    // it is told the type.
    EXPECT_EQ(Answer(*CNodeMapFactory(ContentType_Auto, zipped.data(), zipped.size()).CreateNodeMap()), 42);
    EXPECT_EQ(Answer(*CNodeMapFactory(ContentType_ZippedXml, zipped.data(), zipped.size()).CreateNodeMap()), 42);
    EXPECT_EQ(Answer(*CreateNodeMapFromFile(dir.path + "/description.zip")), 42);

    // One factory, independent maps.
    const CNodeMapFactory factory = CNodeMapFactory::FromXmlString(kXml);
    auto a = factory.CreateNodeMap("A");
    auto b = factory.CreateNodeMap("B");
    CIntegerPtr(a->GetNode("Answer"))->SetValue(1);
    EXPECT_EQ(Answer(*b), 42);
    // The device name comes from the argument of CreateNodeMap, the model name from the
    // description.
    EXPECT_EQ(a->GetDeviceName(), "A");
    EXPECT_EQ(a->GetModelName(), "TestModel");
}

TEST(Loading, BadFilesAndArchives)
{
    TempDir dir;
    EXPECT_THROW(CreateNodeMapFromFile(dir.path + "/missing.xml"), FileNotFoundException);

    // A sound archive without an XML entry. The constructor itself must throw, before a map is
    // asked for.
    const std::string noXml = Zip(dir.path, "readme.txt", "hello");
    EXPECT_THROW(CNodeMapFactory(ContentType_Auto, noXml.data(), noXml.size()), RuntimeException);

    std::string damaged = Zip(dir.path, "camera.xml", kXml);
    // A zip archive keeps its directory at the end, so cutting off the second half loses it.
    damaged.resize(damaged.size() / 2);
    EXPECT_THROW(CNodeMapFactory(ContentType_ZippedXml, damaged.data(), damaged.size()), RuntimeException);

    // Starts with the signature of a zip entry, but no archive follows.
    const std::string notZip = "PK\x03\x04 but not really";
    EXPECT_THROW(CNodeMapFactory(ContentType_Auto, notZip.data(), notZip.size()), RuntimeException);
}

// Only regular files are read: a FIFO would block, /dev/zero never ends.
TEST(Loading, OnlyRegularFilesAreRead)
{
    char dir[] = "/tmp/genapi-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string fifo = std::string(dir) + "/camera.xml";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(CNodeMapFactory(ContentType_Xml, fifo.c_str()), FileIOException);
    EXPECT_THROW(CNodeMapFactory(ContentType_Xml, "/dev/zero"), FileIOException);
    EXPECT_THROW(CNodeMapFactory(ContentType_Xml, dir), FileIOException) << "a folder";
    // A missing file gives a different exception from one that exists but is not a regular file.
    EXPECT_THROW(CNodeMapFactory(ContentType_Xml, (std::string(dir) + "/none.xml").c_str()), FileNotFoundException);
    EXPECT_THROW(ReadRegularFile(fifo, 100, "Feature set"), FileIOException);
    const std::string big = std::string(dir) + "/big.txt";
    {
        // The block closes the stream, so that all 101 bytes are written before the size is
        // tested.
        std::ofstream out(big);
        out << std::string(101, 'x');
    }
    // The limit is inclusive: 101 bytes are refused at a limit of 100 and read at 101.
    EXPECT_THROW(ReadRegularFile(big, 100, "Feature set"), FileIOException);
    EXPECT_EQ(ReadRegularFile(big, 101, "Feature set").size(), 101u);
    // rmdir removes only an empty folder, so both files must go first.
    unlink(big.c_str());
    unlink(fifo.c_str());
    rmdir(dir);
}
