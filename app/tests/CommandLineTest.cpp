/*
 * Pins down how parseCommandLine divides an argument vector into flags, plug-in paths, attributes
 * and leftovers for Qt, and the exact layout of the usage text. The parsing tests build an Argv,
 * parse it and compare the resulting Options. The Argv has to outlive any reading of qtArguments,
 * whose pointers lead into its strings. No application object is needed.
 */
#include "constants.h"
#include "launcher.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

using namespace Launcher;

namespace {

// Owns an argument vector for one parse.
struct Argv
{
    Argv(std::initializer_list<const char*> args)
    {
        for (const char* a : args)
            storage.emplace_back(a);
        // Pointers are taken only once all strings are stored: a growing vector moves its strings,
        // and short ones keep their characters inside the object, so earlier pointers would
        // dangle.
        for (auto& s : storage)
            pointers.push_back(&s[0]);
    }
    Options parse() { return parseCommandLine(int(pointers.size()), pointers.data()); }
    std::vector<std::string> storage;
    std::vector<char*> pointers;
};

// Copies to strings so that comparisons look at the text, not at the addresses.
std::vector<std::string> qtArgs(const Options& o)
{
    std::vector<std::string> result;
    for (char* a : o.qtArguments)
        result.emplace_back(a);
    return result;
}

// In the parser's own order, because comparing vectors compares positions too.
const std::vector<Qt::ApplicationAttribute> kFixed = {Qt::AA_UseHighDpiPixmaps, Qt::AA_EnableHighDpiScaling,
                                                      Qt::AA_ShareOpenGLContexts};

} // namespace

TEST(CommandLine, OptionsAreTakenAndEverythingElseGoesToQt)
{
    // Of ten arguments, the two path options and their values take four; the other six reach Qt in
    // their old order, -platform among them.
    Argv argv{"zeltoscope", "--pluginpath", "a", "/p", "b\\c", "-H", "--HELP", "-platform", "offscreen", "file.zefs"};
    const Options o = argv.parse();
    EXPECT_EQ(o.pluginPaths, QStringList({"a", "b\\c"})) << "a backslash is no native separator here";
    EXPECT_FALSE(o.helpRequested) << "options are case-sensitive";
    EXPECT_FALSE(o.versionRequested);
    EXPECT_TRUE(o.platformGiven);
    EXPECT_EQ(qtArgs(o),
              (std::vector<std::string>{"zeltoscope", "-H", "--HELP", "-platform", "offscreen", "file.zefs"}));
    EXPECT_EQ(o.attributes, kFixed);
}

TEST(CommandLine, ValueOptionsAtTheEndGoToQt)
{
    Argv argv{"zeltoscope", "--opengl"};
    Options o = argv.parse();
    // A missing value is not an unknown one: help is not requested here, as it would be for
    // "--opengl fast".
    EXPECT_FALSE(o.softwareOpenGL || o.hardwareOpenGL || o.helpRequested);
    EXPECT_EQ(qtArgs(o), (std::vector<std::string>{"zeltoscope", "--opengl"}));

    Argv argv2{"zeltoscope", "/p"};
    o = argv2.parse();
    EXPECT_TRUE(o.pluginPaths.isEmpty());
    EXPECT_EQ(qtArgs(o), (std::vector<std::string>{"zeltoscope", "/p"}));
}

TEST(CommandLine, OpenGlChoices)
{
    struct Case
    {
        const char* value;
        bool software;
        bool hardware;
        bool help;
    };
    // The mixed value shows that software wins when both words occur, and "my-software-gl" that
    // part of a value is enough.
    for (const Case& k : {Case{"SOFTWARE", true, false, false}, Case{"my-software-gl", true, false, false},
                          Case{"hardware-or-software", true, false, false}, Case{"Hardware", false, true, false},
                          Case{"fast", false, false, true}}) {
        Argv argv{"zeltoscope", "/opengl", k.value};
        const Options o = argv.parse();
        EXPECT_EQ(o.softwareOpenGL, k.software) << k.value;
        EXPECT_EQ(o.hardwareOpenGL, k.hardware) << k.value;
        EXPECT_EQ(o.helpRequested, k.help) << k.value;
        EXPECT_EQ(qtArgs(o), (std::vector<std::string>{"zeltoscope", k.value})) << "the value also goes to Qt";
        // The chosen attribute comes after the fixed ones. For "fast" nothing is added: the
        // software default is set in main(), not by the parser.
        std::vector<Qt::ApplicationAttribute> expected = kFixed;
        if (k.software)
            expected.push_back(Qt::AA_UseSoftwareOpenGL);
        if (k.hardware)
            expected.push_back(Qt::AA_UseDesktopOpenGL);
        EXPECT_EQ(o.attributes, expected) << k.value;
    }
}

TEST(CommandLine, HelpAndVersionSpellings)
{
    for (const char* help : {"-h", "/h", "--help"}) {
        // A fresh vector for each spelling, so a flag cannot carry over from the one before.
        Argv argv{"zeltoscope", help};
        EXPECT_TRUE(argv.parse().helpRequested) << help;
    }
    for (const char* version : {"-v", "/v", "--version"}) {
        Argv argv{"zeltoscope", version};
        EXPECT_TRUE(argv.parse().versionRequested) << version;
    }
}

TEST(CommandLine, UsageTextLayout)
{
    const QString text = helpText(QStringLiteral("zeltoscope"));
    // Compares the whole text, so column spacing and the final line end count as well.
    EXPECT_EQ(text.toStdString(),
              "Usage: zeltoscope [OPTION]... [FILE]...\n"
              "Options:\n"
              "    -h,--help                         Display this help\n"
              "    -v,--version                      Display program version\n"
              "    --pluginpath <path>               Add a custom search path for plugins\n"
              "    --opengl [software|hardware]      Force use of specified OpenGL for 3D hardware acceleration\n");
}
