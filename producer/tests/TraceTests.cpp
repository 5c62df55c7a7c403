// GENTL_TRACE_FLAGS and GENTL_TRACE_LEVEL, read when the producer is loaded,
// switch the entry, exit, error and info lines on standard error.

#include "TestConsumer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Captures what the producer writes to standard error during a call.
class StderrCapture
{
public:
    StderrCapture()
    {
        // A writable array, because mkstemp puts the real name in place of the Xs; m_path is
        // copied afterwards.
        char path[] = "/tmp/gentl-trace-XXXXXX";
        m_fd = mkstemp(path);
        m_path = path;
        // Text still buffered goes to the old target before descriptor 2 is switched. Redirecting
        // the descriptor, not the stream, also catches direct writes to it.
        std::fflush(stderr);
        m_saved = dup(2);
        dup2(m_fd, 2);
    }
    std::string Finish()
    {
        // Flushed before the switch back, or the last buffered lines would miss the file.
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        close(m_fd);
        std::ifstream file(m_path);
        std::stringstream text;
        text << file.rdbuf();
        unlink(m_path.c_str());
        return text.str();
    }

private:
    int m_fd = -1;
    int m_saved = -1;
    std::string m_path;
};

TEST(ZS_TRACE_SUITE, EntryExitErrorAndInfoLines)
{
    // The switches are read when the producer is loaded, so they are set before
    // the first load of this process.
    ASSERT_EQ(setenv("GENTL_TRACE_FLAGS", ZS_TRACE_FLAGS, 1), 0);
    ASSERT_EQ(setenv("GENTL_TRACE_LEVEL", ZS_TRACE_LEVEL, 1), 0);
    TestConsumer& g = Consumer(ZS_ALDER5_CTI);
    const std::string level = ZS_TRACE_LEVEL;
    // Level 4 is expected to give entry lines only; other levels add exit, error and info lines.
    const bool exitLines = level != "4";

    StderrCapture capture;
    ASSERT_EQ(g.GCInitLib(), GC_ERR_SUCCESS);
    // The second call fails on purpose, to produce an error line and an exit line with a failing
    // status.
    EXPECT_EQ(g.GCInitLib(), GC_ERR_RESOURCE_IN_USE);
    TL_HANDLE tl = nullptr;
    ASSERT_EQ(g.TLOpen(&tl), GC_ERR_SUCCESS);
    char model[64] = {};
    size_t size = sizeof model;
    INFO_DATATYPE type = 0;
    ASSERT_EQ(g.TLGetInfo(tl, TL_INFO_MODEL, &type, model, &size), GC_ERR_SUCCESS);
    uint32_t count = 0;
    g.TLGetNumInterfaces(tl, &count);
    g.GCCloseLib();
    const std::string text = capture.Finish();

    char tlLine[64];
    // Command 2 is TL_INFO_MODEL, the query made above.
    std::snprintf(tlLine, sizeof tlLine, "hTL=%p, iInfoCmd=2, ", tl);
    EXPECT_NE(text.find("--> Entry to GCInitLib\n"), std::string::npos) << text;
    EXPECT_NE(text.find("--> Entry to TLGetInfo:\n"), std::string::npos) << text;
    EXPECT_NE(text.find(tlLine), std::string::npos) << text;
    EXPECT_NE(text.find("--> Entry to TLOpen:\nphTL="), std::string::npos) << text;
    // Comparing with exitLines checks both ways: the text must be there at other levels and absent
    // at level 4.
    EXPECT_EQ(text.find("Requested resource is already in use\n") != std::string::npos, exitLines) << text;
    if (exitLines) {
        EXPECT_NE(text.find("<-- Exit from GCInitLib:\nStatus = 0x00000000\n"), std::string::npos) << text;
        // GC_ERR_RESOURCE_IN_USE is -1004, which as 32 unsigned bits is 0xfffffc14.
        EXPECT_NE(text.find("<-- Exit from GCInitLib:\nStatus = 0xfffffc14\n"), std::string::npos) << text;
        // No interface is counted, since the list was not updated after TLOpen.
        EXPECT_NE(text.find("Status = 0x00000000  Num=0\n"), std::string::npos) << text;
        // The size of 8 is the seven characters of Alder5C plus the closing null.
        EXPECT_NE(text.find("Identifier 'TL_INFO_MODEL' (INFO_DATATYPE_STRING type, 8 size) : Alder5C \n"),
                  std::string::npos)
            << text;
    } else {
        EXPECT_EQ(text.find("<-- Exit from"), std::string::npos) << text;
        EXPECT_EQ(text.find("Identifier '"), std::string::npos) << text;
    }
}

} // namespace
