// Feature streams and device files.
#include "TestXml.h"

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace GenApi;
using namespace GenICam;

namespace {

// Builds one 4-byte integer register on the Device port. The address is written in decimal, so
// 0x10C becomes 268. The extra text goes in as child elements after pPort; callers use it for
// pInvalidator or Streamable, and without it the register carries no Streamable mark.
std::string Reg(const char* name, int address, const char* access = "RW", const char* extra = "")
{
    return std::string("<IntReg Name=\"") + name + "\"><Address>" + std::to_string(address)
        + "</Address><Length>4</Length><AccessMode>" + access + "</AccessMode><pPort>Device</pPort>" + extra
        + "</IntReg>\n";
}

// Gain is indexed by SelReg with an offset of 8, so the selector values 0, 1 and 2 put it at 0x20,
// 0x28 and 0x30, clear of Label at 0x60. Counter is writable but has no Streamable mark, which
// makes it the feature a save must leave out.
const std::string kFeatures = R"(
  <Category Name="Root"><pFeature>Width</pFeature><pFeature>GainSelector</pFeature><pFeature>Gain</pFeature>
    <pFeature>Counter</pFeature><pFeature>Label</pFeature></Category>
  <Integer Name="Width"><pValue>WidthReg</pValue><Min>8</Min><Max>4096</Max><Streamable>Yes</Streamable></Integer>
  <Enumeration Name="GainSelector"><pValue>SelReg</pValue><pSelected>Gain</pSelected><Streamable>Yes</Streamable>
    <EnumEntry Name="All"><Value>0</Value></EnumEntry><EnumEntry Name="Red"><Value>1</Value></EnumEntry>
    <EnumEntry Name="Blue"><Value>2</Value></EnumEntry></Enumeration>
  <FloatReg Name="Gain"><Address>0x20</Address><Length>8</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <pIndex Offset="8">SelReg</pIndex><Streamable>Yes</Streamable></FloatReg>
  <Integer Name="Counter"><pValue>CounterReg</pValue></Integer>
  <StringReg Name="Label"><Address>0x60</Address><Length>16</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Streamable>Yes</Streamable></StringReg>
)" + Reg("WidthReg", 0)
    + Reg("SelReg", 4) + Reg("CounterReg", 8);

// A node map bound to its own 256-byte memory, so two cameras share no state and a value seen in
// the second one must have come through the stream.
struct Camera
{
    // The model name is a parameter so that a test can build a device with identical features that
    // differs only in the model its stream names.
    explicit Camera(const std::string& model = "TestModel") : port(256)
    {
        map = CreateNodeMapFromXml(Describe(kFeatures, model));
        map->Connect(&port);
    }
    // Declared before the map, so it is destroyed after it: the map is connected to this port by
    // address.
    CMemoryPort port;
    std::unique_ptr<INodeMap> map;
    // This accessor and the three below return references to nodes held by the map. The pointer
    // object is a temporary, so the reference is good for as long as the camera is.
    IInteger& Int(const char* n) { return *CIntegerPtr(map->GetNode(n)); }
    IFloat& Float(const char* n) { return *CFloatPtr(map->GetNode(n)); }
    IEnumeration& Enum(const char* n) { return *CEnumerationPtr(map->GetNode(n)); }
    IString& Str(const char* n) { return *CStringPtr(map->GetNode(n)); }

    // Gives the features values that a round trip could lose: three gains behind one selector, a
    // fraction with no exact binary form, and a text containing a tab.
    void SetUp()
    {
        Int("Width").SetValue(640);
        const char* sel[] = {"All", "Red", "Blue"};
        for (int i = 0; i < 3; ++i) {
            // The selector has to move before Gain is written, because its register decides which
            // of the three gain addresses the write reaches.
            Enum("GainSelector").FromString(sel[i]);
            // Gives 1.25, about 1.5833 and about 1.9167, so a gain stored under the wrong selector
            // position shows, and so does one saved with too few digits.
            Float("Gain").SetValue(1.25 + i / 3.0);
        }
        // Leaves the selector in the middle, at neither the first nor the last entry, so a walk
        // that forgot to put it back would be noticed.
        Enum("GainSelector").FromString("Red");
        Int("Counter").SetValue(77);
        // A tab also separates name from value in a stream line, so this text survives only if the
        // save escapes it and the load undoes that.
        Str("Label").SetValue("left\tcam");
    }
    // Copies the whole port memory. Comparing two images catches a write to any register,
    // including ones that no feature check would read.
    std::vector<uint8_t> Image()
    {
        std::vector<uint8_t> image(port.Size());
        port.Peek(0, image.data(), image.size());
        return image;
    }
};

} // namespace

TEST(FeatureStream, RoundTripWithSelectorWalk)
{
    Camera cam;
    cam.SetUp();
    const gcstring text = SaveFeatureStream(*cam.map);
    EXPECT_NE(text.find("# Model: TestModel"), std::string::npos);
    // Counter was set to 77 above, so its absence comes from the missing Streamable mark and not
    // from an unset value.
    EXPECT_EQ(text.find("Counter"), std::string::npos) << "not streamable";
    EXPECT_EQ(cam.Enum("GainSelector").ToString(), "Red") << "the walk restores the selector";

    Camera other;
    LoadFeatureStream(*other.map, text);
    EXPECT_EQ(other.Int("Width").GetValue(), 640);
    EXPECT_EQ(other.Str("Label").GetValue(), "left\tcam");
    // The load walks the selector too, since each gain needs its own position, and must still
    // finish on the position the source camera had.
    EXPECT_EQ(other.Enum("GainSelector").ToString(), "Red");
    const char* sel[] = {"All", "Red", "Blue"};
    for (int i = 0; i < 3; ++i) {
        // Reading Gain goes through the selector as well, so each position is selected before its
        // value is compared.
        other.Enum("GainSelector").FromString(sel[i]);
        EXPECT_DOUBLE_EQ(other.Float("Gain").GetValue(), 1.25 + i / 3.0) << sel[i];
    }
}

// Each bad stream must throw and leave the device memory byte for byte as it was, which means a
// load may not write values while it is still finding out whether the stream is good.
TEST(FeatureStream, ForeignOrDamagedStreamsChangeNothing)
{
    Camera source;
    source.SetUp();
    const std::string text = SaveFeatureStream(*source.map).c_str();

    Camera foreign("OtherModel");
    const auto before = foreign.Image();
    // A whole, undamaged stream for another model is reported as an invalid argument, while the
    // damaged ones below are expected as runtime errors.
    EXPECT_THROW(LoadFeatureStream(*foreign.map, text), InvalidArgumentException);
    EXPECT_EQ(foreign.Image(), before);

    std::string flipped = text;
    // Turns 640 into 940, which Width would accept (8 to 4096), so the range check cannot catch it
    // and the checksum has to.
    flipped[flipped.find("640")] = '9';
    // Ends the text just before the Label line, so the lines that remain are intact but the end of
    // the stream is gone.
    std::string cut = text.substr(0, text.find("Label"));
    std::string unknown = text;
    // Replaces just the five letters of the name and keeps the tab, so the line still has the form
    // of a name and a value.
    unknown.replace(unknown.find("Width\t"), 5, "Wodth");
    std::string badValue = text;
    badValue.replace(badValue.find("\tRed"), 4, "\tGreen");
    const std::pair<const char*, std::string> broken[] = {{"flipped digit", flipped},   {"cut short", cut},
                                                          {"unknown feature", unknown}, {"bad entry", badValue},
                                                          {"not a stream", "hello"},    {"empty", ""}};
    // A fresh camera for each case keeps one failing case from changing the starting memory of the
    // next.
    for (const auto& b : broken) {
        Camera target;
        const auto image = target.Image();
        EXPECT_THROW(LoadFeatureStream(*target.map, b.second), RuntimeException) << b.first;
        EXPECT_EQ(target.Image(), image) << b.first;
    }
}

// A save writes no more values than the capacity counts (every selector
// position walked); a load refuses a stream of more values than its bound by
// the count alone, says why a stream was refused, and follows its writes.
TEST(FeatureStream, ABoundOnValuesAFaultAndProgressTellWhatALoadDid)
{
    Camera source;
    source.SetUp();
    size_t saved = 0;
    const std::string text = SaveFeatureStream(*source.map, &saved).c_str();
    // Nine fits one line for Width, one for Label, a selector and a gain line for each of three
    // positions, and one more selector line to return to Red: 1 + 1 + 6 + 1.
    EXPECT_EQ(saved, 9u) << text;
    EXPECT_EQ(FeatureStreamCapacity(*source.map), saved);
    EXPECT_EQ(source.Enum("GainSelector").ToString(), "Red") << "counting walks no selector";

    // Turns a load into true or false, so that the caller can compare the fault, which the load
    // reports through the options even when it throws.
    const auto load = [](Camera& target, const std::string& stream, size_t maxValues, FeatureStreamFault& fault,
                         std::vector<std::pair<size_t, size_t>>* steps = nullptr) {
        FeatureStreamOptions options;
        options.maxValues = maxValues;
        options.fault = &fault;
        // The callback is set just for callers that ask for steps; otherwise the load runs with
        // the default options.progress.
        if (steps)
            options.progress = [steps](size_t done, size_t total) { steps->emplace_back(done, total); };
        try {
            LoadFeatureStream(*target.map, stream, options);
            return true;
        } catch (const GenericException&) {
            return false;
        }
    };
    {
        Camera target;
        // Starts at a wrong value, so the None expected below must have been written by the load
        // itself.
        FeatureStreamFault fault = FeatureStreamFault::Refused;
        std::vector<std::pair<size_t, size_t>> steps;
        // The bound equals the number of values in the stream, which must pass: the limit is
        // inclusive. The first refused case below lowers it by one, to 8, and expects
        // TooManyValues.
        EXPECT_TRUE(load(target, text, saved, fault, &steps));
        EXPECT_EQ(fault, FeatureStreamFault::None);
        // Progress is reported once per value, counting from one with a constant total: (1, 9),
        // (2, 9) and so on up to (9, 9).
        ASSERT_EQ(steps.size(), saved);
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(steps[i], std::make_pair(i + 1, saved));
        EXPECT_EQ(target.Int("Width").GetValue(), 640);
    }

    std::string flipped = text;
    flipped[flipped.find("640")] = '9';
    // This edit spoils the checksum too, yet the table expects Refused and not NotAStream, so an
    // unknown name is reported ahead of the checksum mismatch.
    std::string unknown = text;
    unknown.replace(unknown.find("Width\t"), 5, "Wodth");
    // A maxValues of 0 sets no limit: the out-of-range row holds one value and is expected as
    // Refused, not as TooManyValues. That row is an excerpt with neither model nor checksum, so it
    // gets as far as the range check, where 99999 exceeds 4096.
    const struct
    {
        const char* what;
        std::string stream;
        size_t maxValues;
        FeatureStreamFault fault;
    } refused[] = {
        {"one value past the bound", text, saved - 1, FeatureStreamFault::TooManyValues},
        {"flipped digit", flipped, 0, FeatureStreamFault::NotAStream},
        {"not a stream", "hello", 0, FeatureStreamFault::NotAStream},
        {"unknown feature", unknown, 0, FeatureStreamFault::Refused},
        {"value out of range", "# GenApi feature stream, format 1\nWidth\t99999\n", 0, FeatureStreamFault::Refused},
    };
    for (const auto& r : refused) {
        Camera target;
        const auto image = target.Image();
        // Starts at None, so the expected reason has to be set by the refusing load.
        FeatureStreamFault fault = FeatureStreamFault::None;
        EXPECT_FALSE(load(target, r.stream, r.maxValues, fault)) << r.what;
        EXPECT_EQ(fault, r.fault) << r.what;
        EXPECT_EQ(target.Image(), image) << r.what;
    }
    Camera foreign("OtherModel");
    FeatureStreamFault fault = FeatureStreamFault::None;
    EXPECT_FALSE(load(foreign, text, 0, fault));
    // The fault groups a foreign model with unknown features and bad values: the text is a proper
    // stream, but this device does not take it.
    EXPECT_EQ(fault, FeatureStreamFault::Refused);
}

// Covers a short hand-written stream: the format line is required, the model and checksum lines
// may both be absent, and other lines starting with # are skipped.
TEST(FeatureStream, AnExcerptWithoutModelAndChecksumLoadsLineByLine)
{
    const std::string excerpt =
        "# GenApi feature stream, format 1\n# a note\nGainSelector\tRed\nGain\t7.25\nWidth\t1024\n";
    Camera target;
    LoadFeatureStream(*target.map, excerpt);
    EXPECT_EQ(target.Int("Width").GetValue(), 1024);
    // Selects Red explicitly, so the check reads the gain at that position whatever the load left
    // selected.
    target.Enum("GainSelector").FromString("Red");
    EXPECT_DOUBLE_EQ(target.Float("Gain").GetValue(), 7.25);

    // The same checks as for a whole stream, and still all or nothing.
    Camera strict;
    // Starts from values that differ from the excerpt, such as a Width of 640 against 1024, so a
    // load that wrote the good lines before meeting the bad one would change the image.
    strict.SetUp();
    const auto image = strict.Image();
    EXPECT_THROW(LoadFeatureStream(*strict.map, excerpt + "Width\t8192\n"), RuntimeException);
    // Counter exists and can be written by hand, but a feature that a save would not store is
    // refused here as well.
    EXPECT_THROW(LoadFeatureStream(*strict.map, excerpt + "Counter\t1\n"), RuntimeException);
    EXPECT_THROW(LoadFeatureStream(*strict.map, "Gain\t7.25\n"), RuntimeException) << "no header line";
    EXPECT_EQ(strict.Image(), image);
}

TEST(FeatureStream, ANulOrACutHeaderIsRefused)
{
    using namespace std::string_literals;
    const std::string head = "# GenApi feature stream, format 1\n";
    // A NUL inside a name or a value: read as a C string, the line would set
    // the feature named before the NUL.
    const std::pair<const char*, std::string> nul[] = {
        {"name with a NUL", head + "Width\0junk\t1024\n"s},
        {"integer with a NUL", head + "Width\t1024\0junk\n"s},
        {"float with a NUL", head + "Gain\t7.25\0junk\n"s},
        {"entry with a NUL", head + "GainSelector\tRed\0junk\n"s},
    };
    // The s suffix on the literals above takes their full length, so the bytes after the NUL stay
    // in the string. Converting through std::string rather than a plain C string carries them on
    // into gcstring.
    for (const auto& c : nul) {
        Camera target;
        const auto image = target.Image();
        EXPECT_THROW(LoadFeatureStream(*target.map, gcstring(c.second)), RuntimeException) << c.first;
        EXPECT_EQ(target.Image(), image) << c.first;
    }

    // A whole stream cut anywhere inside its model line, before the newline
    // of its first line or right after it, is cut short, not an empty
    // excerpt; so is a header line followed by notes only.
    Camera source;
    source.SetUp();
    const std::string text = SaveFeatureStream(*source.map).c_str();
    const size_t modelLine = text.find("# Model: ");
    ASSERT_NE(modelLine, std::string::npos);
    // A bare header, a header with a note and a header with a blank line all hold no value, and a
    // stream without values is an error, not a load that does nothing.
    for (const std::string& cut : {head, head + "# a note\n", head + "\n"}) {
        Camera target;
        const auto image = target.Image();
        EXPECT_THROW(LoadFeatureStream(*target.map, gcstring(cut)), RuntimeException) << cut;
        EXPECT_EQ(target.Image(), image) << cut;
    }
    // The first cut drops the newline that ends the first line, the second keeps it and nothing
    // more, and the last one loses a single character of the model line, leaving "# Model:
    // TestMode". Such a partial name must be refused as well.
    for (size_t end = modelLine - 1; end < text.find('\n', modelLine); ++end) {
        Camera target;
        const auto image = target.Image();
        EXPECT_THROW(LoadFeatureStream(*target.map, text.substr(0, end)), RuntimeException) << "cut at " << end;
        EXPECT_EQ(target.Image(), image) << "cut at " << end;
    }
}

namespace {

// A device that runs file operations when FileOperationExecute is written.
class FileDevice : public CMemoryPort
{
public:
    // The registers sit from 0x100 to 0x123 and the 16-byte transfer buffer at 0x200, the same
    // addresses that kFileNodes describes.
    FileDevice() : CMemoryPort(0x400) {}
    // Keyed by the FileSelector value: 0 is UserData and 1 is Shadefix, which starts empty.
    std::map<uint32_t, std::string> files{{0, "hello device file"}, {1, ""}};
    // Reported for every write instead of the bytes written (0: the truth).
    uint32_t claimedWritten = 0;

    // Stores the bytes first, then runs an operation if this write put 1 into the execute
    // register. The operation finishes inside the call, so its results are in place when the
    // command write returns. The selector, mode, offset and length registers must therefore be
    // written before the execute register.
    void Write(const void* buffer, int64_t address, int64_t length) override
    {
        CMemoryPort::Write(buffer, address, length);
        if (address != 0x10C || Get(0x10C) != 1)
            return;
        const uint32_t file = Get(0x100), op = Get(0x104), mode = Get(0x108);
        const uint32_t offset = Get(0x118), len = Get(0x11C);
        std::string& content = files[file];
        // Status remains 0, which the nodes name Success, through every operation; result carries
        // the number of bytes moved.
        uint32_t status = 0, result = 0;
        switch (op) {
        case 0: // Open
            // Mode 1 is Write, which empties the file. The other modes keep the content.
            if (mode == 1)
                content.clear();
            break;
        case 2: { // Read
            // substr stops at the end of the file, so the last read may be short. For the 17-byte
            // UserData file a 16-byte read at 0 returns 16, one at 16 returns 1, and one at 17
            // returns 0.
            const std::string part = offset < content.size() ? content.substr(offset, len) : std::string();
            // Zero-filled, so a short read leaves zeros behind its data in the buffer and not
            // bytes from the previous transfer.
            uint8_t chunk[16] = {};
            std::memcpy(chunk, part.data(), part.size());
            Poke(0x200, chunk, 16);
            result = static_cast<uint32_t>(part.size());
            break;
        }
        case 3: { // Write
            uint8_t chunk[16];
            Peek(0x200, chunk, 16);
            // Grows the file to hold the chunk and never shrinks it here; a gap between the old
            // end and the offset is filled with zeros.
            if (content.size() < offset + len)
                content.resize(offset + len);
            std::memcpy(&content[offset], chunk, len);
            result = claimedWritten ? claimedWritten : len;
            break;
        }
        default:
            break;
        }
        Set(0x110, status);
        Set(0x114, result);
        // The size belongs to the file of the latest operation, so FileSize follows a change of
        // selector once an operation has run on the new file.
        Set(0x120, static_cast<uint32_t>(content.size()));
        Set(0x10C, 0); // done
    }

private:
    // Copies four raw bytes with no conversion, so the values agree with the register nodes when
    // both use the same byte order.
    uint32_t Get(int64_t a)
    {
        uint32_t v = 0;
        Peek(a, &v, 4);
        return v;
    }
    // Puts the value in memory through Poke, not through the Write override that starts
    // operations.
    void Set(int64_t a, uint32_t v) { Poke(a, &v, 4); }
};

// The operation numbers match the cases in FileDevice::Write. Status, result, size and the buffer
// change as a side effect of the execute write, so each names ExecReg as its invalidator; without
// that, a value cached before the operation could be returned after it.
const std::string kFileNodes = R"(
  <Enumeration Name="FileSelector"><pValue>FileSelectorReg</pValue>
    <EnumEntry Name="UserData"><Value>0</Value></EnumEntry><EnumEntry Name="Shadefix"><Value>1</Value></EnumEntry>
  </Enumeration>
  <Enumeration Name="FileOperationSelector"><pValue>OpReg</pValue>
    <EnumEntry Name="Open"><Value>0</Value></EnumEntry><EnumEntry Name="Close"><Value>1</Value></EnumEntry>
    <EnumEntry Name="Read"><Value>2</Value></EnumEntry><EnumEntry Name="Write"><Value>3</Value></EnumEntry>
  </Enumeration>
  <Enumeration Name="FileOpenMode"><pValue>ModeReg</pValue>
    <EnumEntry Name="Read"><Value>0</Value></EnumEntry><EnumEntry Name="Write"><Value>1</Value></EnumEntry>
    <EnumEntry Name="ReadWrite"><Value>2</Value></EnumEntry>
  </Enumeration>
  <Command Name="FileOperationExecute"><pValue>ExecReg</pValue><CommandValue>1</CommandValue></Command>
  <Enumeration Name="FileOperationStatus"><pValue>StatusReg</pValue>
    <EnumEntry Name="Success"><Value>0</Value></EnumEntry><EnumEntry Name="Failure"><Value>1</Value></EnumEntry>
  </Enumeration>
  <Register Name="FileAccessBuffer"><Address>0x200</Address><Length>16</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><pInvalidator>ExecReg</pInvalidator></Register>
)" + Reg("FileSelectorReg", 0x100)
    + Reg("OpReg", 0x104) + Reg("ModeReg", 0x108) + Reg("ExecReg", 0x10C)
    + Reg("StatusReg", 0x110, "RO", "<pInvalidator>ExecReg</pInvalidator>")
    + Reg("FileOperationResult", 0x114, "RO", "<pInvalidator>ExecReg</pInvalidator>") + Reg("FileAccessOffset", 0x118)
    + Reg("FileAccessLength", 0x11C) + Reg("FileSize", 0x120, "RO", "<pInvalidator>ExecReg</pInvalidator>");

} // namespace

// Moves data larger than the 16-byte buffer in both directions, first through the stream classes
// and then through the adapter directly.
TEST(FileAccess, StreamsReadAndWriteInChunks)
{
    FileDevice device;
    auto map = CreateNodeMapFromXml(Describe(kFileNodes));
    map->Connect(&device);

    IDevFileStream in(map.get(), "UserData");
    ASSERT_TRUE(in.is_open());
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "hello device file");
    in.close();

    // With the "end" added below this makes 103 bytes, which takes at least seven transfers of 16:
    // six full ones and one of 7.
    const std::string data(100, 'x');
    {
        ODevFileStream out(map.get(), "Shadefix");
        ASSERT_TRUE(out.is_open());
        out << data << "end";
        // Closed explicitly, because buffered bytes may still be on their way to the device until
        // then, and fail() can report an error in that last step only afterwards.
        out.close();
        EXPECT_FALSE(out.fail());
    }
    EXPECT_EQ(device.files[1], data + "end");

    FileProtocolAdapter adapter;
    ASSERT_TRUE(adapter.attach(map.get()));
    EXPECT_EQ(adapter.getBufSize("Shadefix", std::ios::in), 16);
    EXPECT_EQ(adapter.getFileSize("Shadefix"), 103);
    EXPECT_FALSE(adapter.openFile("NoSuchFile", std::ios::in));

    // A device that reports more bytes written than it was given gets the
    // rest all the same: only what was sent counts as written.
    device.claimedWritten = 64;
    // 36 characters need three transfers of 16, 16 and 4. If the claimed 64 were believed, the
    // first transfer alone would seem to cover the whole text.
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Opening for output empties the file, so the 103 bytes from before cannot remain behind the
    // shorter text.
    ASSERT_TRUE(adapter.openFile("Shadefix", std::ios::out));
    EXPECT_EQ(adapter.write(text.data(), 0, std::streamsize(text.size()), "Shadefix"), std::streamsize(text.size()));
    EXPECT_EQ(device.files[1], text);
    device.claimedWritten = 0;

    // An unknown file name shows as a failed stream, as with the standard file streams, and does
    // not throw from the constructor.
    IDevFileStream missing(map.get(), "NoSuchFile");
    EXPECT_TRUE(missing.fail());
    auto bare = CreateNodeMapFromXml(Describe(""));
    EXPECT_FALSE(adapter.attach(bare.get()));
}

namespace {

// A device with the traps a crafted or refused stream could spring: a reset
// command, a raw register behind a ranged feature, a feature with an
// increment, a locked one, an entry that is not available and a short text.
const std::string kGuarded = R"(
  <Category Name="Root"><pFeature>Width</pFeature><pFeature>GainSelector</pFeature><pFeature>Gain</pFeature>
    <pFeature>Mode</pFeature><pFeature>Label</pFeature><pFeature>Exposure</pFeature>
    <pFeature>Binning</pFeature><pFeature>DeviceReset</pFeature></Category>
  <Integer Name="Width"><pValue>WidthReg</pValue><Min>8</Min><Max>4096</Max><Inc>8</Inc>
    <Streamable>Yes</Streamable></Integer>
  <Enumeration Name="GainSelector"><pValue>SelReg</pValue><pSelected>Gain</pSelected><Streamable>Yes</Streamable>
    <EnumEntry Name="All"><Value>0</Value></EnumEntry><EnumEntry Name="Red"><Value>1</Value></EnumEntry>
  </Enumeration>
  <Float Name="Gain"><pValue>GainReg</pValue><Min>0</Min><Max>1e308</Max><Streamable>Yes</Streamable></Float>
  <FloatReg Name="GainReg"><Address>0x20</Address><Length>8</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <pIndex Offset="8">SelReg</pIndex></FloatReg>
  <Enumeration Name="Mode"><pValue>ModeReg</pValue><Streamable>Yes</Streamable>
    <EnumEntry Name="Off"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Turbo"><pIsAvailable>NeverReg</pIsAvailable><Value>1</Value></EnumEntry></Enumeration>
  <StringReg Name="Label"><Address>0x60</Address><Length>8</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Streamable>Yes</Streamable></StringReg>
  <Integer Name="Exposure"><pValue>ExposureReg</pValue><Min>1</Min><Max>100000</Max><Streamable>Yes</Streamable>
  </Integer>
  <Integer Name="Binning"><pIsLocked>LockReg</pIsLocked><pValue>BinningReg</pValue><Min>1</Min><Max>4</Max>
    <Streamable>Yes</Streamable></Integer>
  <Command Name="DeviceReset"><pValue>ResetReg</pValue><CommandValue>1</CommandValue><Streamable>Yes</Streamable>
  </Command>
)" + Reg("WidthReg", 0, "RW", "<Streamable>Yes</Streamable>")
    + Reg("SelReg", 4) + Reg("ModeReg", 8) + Reg("NeverReg", 12) + Reg("ExposureReg", 16) + Reg("BinningReg", 80)
    + Reg("LockReg", 84) + Reg("ResetReg", 88);

// Holds the guarded device with known values in place and Binning locked, so that each refusal can
// be checked against a state with something to lose.
struct Guarded
{
    Guarded() : port(256)
    {
        map = CreateNodeMapFromXml(Describe(kGuarded));
        map->Connect(&port);
        CIntegerPtr(map->GetNode("Width"))->SetValue(640);
        CIntegerPtr(map->GetNode("Exposure"))->SetValue(500);
        // Has to be written before the lock register is set below; afterwards the feature is no
        // longer writable.
        CIntegerPtr(map->GetNode("Binning"))->SetValue(2);
        // Gives Red a gain of 3.5 and All a gain of 1.5, then stays on All, so a load that leaves
        // the selector moved also shows in the image.
        CEnumerationPtr(map->GetNode("GainSelector"))->FromString("Red");
        CFloatPtr(map->GetNode("Gain"))->SetValue(3.5);
        CEnumerationPtr(map->GetNode("GainSelector"))->FromString("All");
        CFloatPtr(map->GetNode("Gain"))->SetValue(1.5);
        uint32_t locked = 1;
        port.Poke(84, &locked, 4);
        // Poke changes the memory behind the map's back, so cached values, the lock state among
        // them, have to be dropped before they are read again.
        map->InvalidateNodes();
    }
    CMemoryPort port;
    std::unique_ptr<INodeMap> map;
    std::vector<uint8_t> Image()
    {
        std::vector<uint8_t> image(port.Size());
        port.Peek(0, image.data(), image.size());
        return image;
    }
};

// A stream whose checksum is right: the checksum only tells a damaged file
// from a whole one, anyone can make one.
std::string SignedStream(const std::vector<std::string>& lines)
{
    std::string out = "# GenApi feature stream, format 1\n# Model: TestModel\n# Vendor: Testing\n";
    // The seed and the multiplier below have to match what the loader computes. The arithmetic is
    // unsigned, so overflow wraps modulo 2 to the 64th, as the checksum needs.
    uint64_t h = 1469598103934665603ULL;
    for (const std::string& line : lines) {
        out += line + "\n";
        // Covers the value lines with their newlines but not the three header lines, so a test can
        // change the model name and keep the checksum right. The unsigned char matters for bytes
        // above 127, which could otherwise be sign-extended.
        for (unsigned char c : line + "\n") {
            h ^= c;
            h *= 1099511628211ULL;
        }
    }
    char trailer[64];
    std::snprintf(trailer, sizeof trailer, "# Checksum: %016llx\n", static_cast<unsigned long long>(h));
    return out + trailer;
}

} // namespace

TEST(FeatureStream, LoadsOnlyWhatASaveWrites)
{
    Guarded cam;
    const std::string saved = SaveFeatureStream(*cam.map).c_str();
    // DeviceReset carries the Streamable mark and is still left out, because it is a command:
    // loading it back would run it.
    EXPECT_EQ(saved.find("DeviceReset"), std::string::npos);
    EXPECT_EQ(saved.find("WidthReg"), std::string::npos) << "a register behind a feature is not stored";
    EXPECT_NE(saved.find("Width\t640"), std::string::npos);

    // The first two cases open with a valid Exposure of 900 where the device has 500, so a load
    // that wrote line by line would be caught by the image.
    const std::pair<const char*, std::vector<std::string>> crafted[] = {
        {"command", {"Exposure\t900", "DeviceReset\t1"}},
        {"register behind a feature", {"Exposure\t900", "WidthReg\t99999"}},
        {"register behind a selector", {"SelReg\t7"}},
        {"not streamable", {"NeverReg\t1"}},
    };
    for (const auto& c : crafted) {
        const auto image = cam.Image();
        EXPECT_THROW(LoadFeatureStream(*cam.map, SignedStream(c.second)), RuntimeException) << c.first;
        EXPECT_EQ(cam.Image(), image) << c.first;
        // Saving again reads through the nodes, so it also notices a cached value or selector that
        // no longer agrees with the memory.
        EXPECT_EQ(SaveFeatureStream(*cam.map).c_str(), saved) << c.first;
    }
}

TEST(FeatureStream, RefusedValuesLeaveTheDeviceAsItWas)
{
    // Valid values first, so that a load that stops half-way shows.
    const std::vector<std::string> good = {"Width\t1024", "GainSelector\tRed", "Gain\t7.25", "GainSelector\tAll",
                                           "Exposure\t900"};
    // Each line breaks one rule and follows valid ones. Width starts at 8 in steps of 8, so 1024
    // fits but 1020 lies between two steps; the Label text has 12 characters for an 8-byte
    // register.
    const std::pair<const char*, std::string> refused[] = {
        {"above the maximum", "Width\t8192"},   {"off the increment", "Width\t1020"},
        {"not a number", "Gain\tnan"},          {"infinite", "Gain\tinf"},
        {"entry not available", "Mode\tTurbo"}, {"text longer than its register", "Label\tfar too long"},
        {"locked feature", "Binning\t4"},
    };
    for (const auto& r : refused) {
        Guarded cam;
        const std::string before = SaveFeatureStream(*cam.map).c_str();
        const auto image = cam.Image();
        std::vector<std::string> lines = good;
        lines.push_back(r.second);
        try {
            LoadFeatureStream(*cam.map, SignedStream(lines));
            ADD_FAILURE() << r.first << ": loaded";
        } catch (const RuntimeException& e) {
            const std::string name = r.second.substr(0, r.second.find('\t'));
            // The message must name the feature in each case except the two Gain texts, nan and
            // inf, which are just required to be refused.
            if (std::string(r.first).find("number") == std::string::npos && r.second != "Gain\tinf") {
                EXPECT_NE(std::string(e.GetDescription()).find(name), std::string::npos)
                    << r.first << ": " << e.GetDescription();
            }
        }
        EXPECT_EQ(SaveFeatureStream(*cam.map).c_str(), before) << r.first;
        EXPECT_EQ(cam.Image(), image) << r.first;
    }
    // The control: without the bad line the same values load, so the refusals above come from the
    // line that was added.
    Guarded cam;
    LoadFeatureStream(*cam.map, SignedStream(good));
    EXPECT_EQ(CIntegerPtr(cam.map->GetNode("Width"))->GetValue(), 1024) << "the good values alone load";
}

// A refusal names a value it was given in a few words and its length,
// however large it is: a 4 MB value in a file of a few megabytes, refused at
// once, would otherwise make a reason of megabytes that every box and log
// entry then lays out. Short values are quoted whole.
TEST(FeatureStream, ARefusalQuotesAFewWordsOfALargeValueAndItsLength)
{
    const std::string big(4193788, 'A');
    std::string euros;
    // Adds three bytes a time and stops at exactly 3,000, a thousand whole characters.
    while (euros.size() < 3000)
        euros += "\xE2\x82\xAC"; // the euro sign, three bytes in UTF-8
    // At 48 bytes this is longer than the 32 that a shortened quote keeps, yet it is quoted whole.
    // It still exceeds the 8-byte Label register, so the load is refused.
    const std::string fits(48, 'B');
    struct Case
    {
        const char* what;
        std::string stream;
        std::string quoted; // the quote the reason holds
    };
    std::string foreign = SignedStream({"Width\t1024"});
    // The model line lies outside the checksum, so the stream stays whole and the refusal is about
    // the model.
    foreign.replace(foreign.find("TestModel"), 9, big);
    // A long value is cut to its first 32 bytes, followed by dots and the full length with
    // thousands separators. For the euro signs 32 would fall inside a character, so the cut moves
    // back to 30 bytes, ten whole signs.
    const std::string bigQuote = "'" + std::string(32, 'A') + "...' (4,193,788 bytes)";
    const Case cases[] = {
        {"text longer than its register", SignedStream({"Label\t" + big}), bigQuote},
        {"not an integer", SignedStream({"Width\t" + big}), bigQuote},
        {"not a number", SignedStream({"Gain\t" + big}), bigQuote},
        {"no entry", SignedStream({"GainSelector\t" + big}), bigQuote},
        {"no such feature", SignedStream({big + "\t1"}), bigQuote},
        {"bad escape", SignedStream({big + "\t\\q"}), bigQuote},
        {"other model", foreign, bigQuote},
        {"cut between whole characters", SignedStream({"Label\t" + euros}),
         "'" + euros.substr(0, 30) + "...' (3,000 bytes)"},
        {"short enough to quote whole", SignedStream({"Label\t" + fits}), "'" + fits + "'"},
    };
    for (const Case& c : cases) {
        Guarded cam;
        const auto image = cam.Image();
        try {
            LoadFeatureStream(*cam.map, gcstring(c.stream));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const GenericException& e) {
            const std::string why = e.GetDescription();
            EXPECT_LT(why.size(), 300u) << c.what << ": " << why.substr(0, 300);
            EXPECT_NE(why.find(c.quoted), std::string::npos) << c.what << ": " << why.substr(0, 300);
        }
        EXPECT_EQ(cam.Image(), image) << c.what;
    }
    // The features' own refusals of a text, as a user's typing meets them.
    Guarded cam;
    // Sets the text on the nodes directly, with no stream involved, so the shortening has to hold
    // for the features' own messages too.
    for (const char* name : {"Width", "Gain", "GainSelector"}) {
        try {
            CValuePtr(cam.map->GetNode(name))->FromString(gcstring(big));
            ADD_FAILURE() << name << ": taken";
        } catch (const GenericException& e) {
            const std::string why = e.GetDescription();
            EXPECT_LT(why.size(), 300u) << name << ": " << why.substr(0, 300);
            EXPECT_NE(why.find(bigQuote), std::string::npos) << name << ": " << why.substr(0, 300);
        }
    }
}

namespace {

// Describes a lookup table behind one selector. Entries are 2 bytes wide from 0x1000, so index 3
// is read at 0x1006, and LUTIndex runs from 0 to entries - 1.
std::string Table(int entries, const std::string& inner = std::string())
{
    return R"(<Category Name="Root"><pFeature>LUTIndex</pFeature><pFeature>LUTValue</pFeature></Category>
  <Integer Name="LUTIndex"><pValue>IndexReg</pValue><Min>0</Min><Max>)"
        + std::to_string(entries - 1) + R"(</Max><pSelected>LUTValue</pSelected><Streamable>Yes</Streamable></Integer>
  <Integer Name="LUTValue"><pValue>LUTReg</pValue><Min>0</Min><Max>65535</Max><Streamable>Yes</Streamable></Integer>
  <IntReg Name="LUTReg"><Address>0x1000</Address><Length>2</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <pIndex Offset="2">IndexReg</pIndex><Endianess>LittleEndian</Endianess></IntReg>
)" + Reg("IndexReg", 0)
        + inner;
}

} // namespace

TEST(FeatureStream, SelectorWalksSaveEveryEntryOrRefuse)
{
    const int entries = 8192;
    // Both memories end right after the last entry: 8,192 entries of 2 bytes take 16,384 bytes
    // beyond 0x1000.
    CMemoryPort port(0x1000 + 2 * entries), target(0x1000 + 2 * entries);
    auto map = CreateNodeMapFromXml(Describe(Table(entries)));
    map->Connect(&port);
    for (int i = 0; i < entries; ++i) {
        // Gives each entry its own nonzero value. The largest, 8191 * 7 + 1 = 57338, still fits in
        // 16 bits and below the maximum of LUTValue.
        const uint16_t v = static_cast<uint16_t>(i * 7 + 1);
        port.Poke(0x1000 + 2 * i, &v, 2);
    }
    const gcstring text = SaveFeatureStream(*map);
    auto other = CreateNodeMapFromXml(Describe(Table(entries)));
    other->Connect(&target);
    LoadFeatureStream(*other, text);
    uint16_t last = 0;
    // Reads the memory directly at the last index, the one a walk that stopped early would have
    // missed.
    target.Peek(0x1000 + 2 * (entries - 1), &last, 2);
    EXPECT_EQ(last, static_cast<uint16_t>((entries - 1) * 7 + 1)) << "every entry comes back";

    // Two nested 4,096-position selectors: a clear refusal, no escaped
    // std::bad_alloc, and the selectors left where they were.
    const std::string nested = R"(<Category Name="Root"><pFeature>Outer</pFeature></Category>
  <Integer Name="Outer"><pValue>OuterReg</pValue><Min>0</Min><Max>4095</Max><pSelected>Inner</pSelected>
    <pSelected>Cell</pSelected><Streamable>Yes</Streamable></Integer>
  <Integer Name="Inner"><pValue>InnerReg</pValue><Min>0</Min><Max>4095</Max><pSelected>Cell</pSelected>
    <Streamable>Yes</Streamable></Integer>
  <Integer Name="Cell"><pValue>CellReg</pValue><Streamable>Yes</Streamable></Integer>
)" + Reg("OuterReg", 0)
        + Reg("InnerReg", 4) + Reg("CellReg", 8);
    CMemoryPort small(64);
    auto huge = CreateNodeMapFromXml(Describe(nested));
    huge->Connect(&small);
    // Together the two selectors span 4,096 * 4,096 = 16,777,216 positions for Cell. Starting at 3
    // and 5, away from both ends of the range, shows whether the refused save moved them.
    CIntegerPtr(huge->GetNode("Outer"))->SetValue(3);
    CIntegerPtr(huge->GetNode("Inner"))->SetValue(5);
    EXPECT_THROW(SaveFeatureStream(*huge), RuntimeException);
    EXPECT_EQ(CIntegerPtr(huge->GetNode("Outer"))->GetValue(), 3);
    EXPECT_EQ(CIntegerPtr(huge->GetNode("Inner"))->GetValue(), 5);

    // One selector past the bound on positions.
    auto wide = CreateNodeMapFromXml(Describe(Table(1 << 20)));
    CMemoryPort widePort(0x1000 + 4);
    wide->Connect(&widePort);
    EXPECT_THROW(SaveFeatureStream(*wide), RuntimeException);
}
