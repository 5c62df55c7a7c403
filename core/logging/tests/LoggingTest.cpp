/*
 * Tests the logging core from end to end: messages go in through the log functions or Qt's own
 * macros and come out as lines on a captured standard error and as entries in recording listeners.
 * The fixture installs the handler and registers one listener before each test, then takes both
 * back, since they are process-wide. Reading a capture also ends it, so a test sends its messages
 * first and reads the text afterwards.
 */
#include "Diarist/Logging.h"

#include "FixturePluginBase.h"

#include <Ventrix/PluginService.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>
#include <tuple>
#include <unistd.h>

using namespace Core::Logging;

namespace {

// One listener call without its time, which differs from run to run and is checked separately.
struct Entry
{
    int level;
    QString message;
    QString category;
    bool operator==(const Entry& o) const { return level == o.level && message == o.message && category == o.category; }
};

// GoogleTest finds this by argument-dependent lookup and prints readable text when a comparison
// fails.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "{" << e.level << ", " << e.message.toStdString() << ", " << e.category.toStdString() << "}";
}

// Logs nothing itself, so its entries are just the calls the handler made, in order.
class RecordingListener : public ILogListener
{
public:
    void log(ELogLevel level, const QString& message, const QString& category, QDateTime time) override
    {
        entries.append({int(level), message, category});
        lastTime = time;
    }
    QVector<Entry> entries;
    QDateTime lastTime;
};

// Standard error of this process, captured into a file while the object lives.
class StderrCapture
{
public:
    // Redirects file descriptor 2 itself, so output is caught whichever C or Qt function wrote it.
    StderrCapture()
    {
        m_file.open();
        // Sends text still in the buffer to the old target, so that it does not end up in the
        // file.
        std::fflush(stderr);
        // A second descriptor for the original target, which restore needs to switch back.
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    // Ends the capture; messages logged after this call are not in any later result.
    QString text()
    {
        restore();
        // The duplicated descriptor shares the file's offset, which stands behind the last written
        // byte.
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void restore()
    {
        // The destructor calls this again after text(); the -1 makes that second call do nothing.
        if (m_saved < 0)
            return;
        // Has to happen while descriptor 2 still leads to the file, or buffered lines would miss
        // it.
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// A regular expression for the bracketed time, yyyy-MM-dd hh:mm:ss.zzz, meant to be inserted into
// a longer pattern.
const QString kTime = QStringLiteral("\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]");

class LoggingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initLogger();
        registerLogListener(&listener);
    }
    void TearDown() override
    {
        // The listener dies with the fixture, so its pointer must leave the process-wide list
        // first.
        removeLogListener(&listener);
        unInitLogger();
    }
    RecordingListener listener;
};

} // namespace

TEST_F(LoggingTest, CategorizedMessagesReachStandardErrorAndListeners)
{
    StderrCapture capture;
    const QDateTime before = QDateTime::currentDateTime();
    // Travels through Qt as "@{Camera};Opened" and is split again by the handler.
    logInfo(QStringLiteral("Opened"), QStringLiteral("Camera"));
    const QString out = capture.text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1\\[Info\\] Camera: Opened\\n$").arg(kTime)).match(out).hasMatch())
        << out.toStdString();
    ASSERT_EQ(listener.entries.size(), 1);
    EXPECT_EQ(listener.entries.at(0), (Entry{1, "Opened", "Camera"}));
    // Not strictly greater, because both times can fall in the same millisecond.
    EXPECT_GE(listener.lastTime.toMSecsSinceEpoch(), before.toMSecsSinceEpoch());
}

// However large a text a caller hands in, each entry (listeners and standard
// error) keeps its first characters, whole, and says how long it was.
TEST_F(LoggingTest, AnEntryIsBoundedAndSaysHowLongItsTextWas)
{
    // 3 + 1,048,576 characters. The leading "%2 " would be replaced by the length if the shortened
    // text were filled in two passes.
    const QString large = QStringLiteral("%2 ") + QString(1 << 20, QLatin1Char('A'));
    // An emoji (two UTF-16 units) across the cut.
    const QString emoji = QString(kMaxEntryCharacters - 1, QLatin1Char('B')) + QString::fromUtf8("\xF0\x9F\x98\x80")
        + QStringLiteral("tail");
    // Exactly at the limit, so it has to pass unchanged.
    const QString fits(kMaxEntryCharacters, QLatin1Char('C'));
    StderrCapture capture;
    for (const QString& text : {large, emoji, fits})
        logInfo(text, QStringLiteral("Camera"));
    const QString out = capture.text();
    ASSERT_EQ(listener.entries.size(), 3);
    const QString first = listener.entries.at(0).message;
    EXPECT_EQ(first,
              large.left(kMaxEntryCharacters)
                  + QStringLiteral(" ... (%1 characters in all)").arg(QLocale().toString(large.size())));
    // The 3999 letters and the first half of the emoji fill the 4000 units, so the cut steps back
    // to 3999.
    EXPECT_TRUE(listener.entries.at(1).message.startsWith(emoji.left(kMaxEntryCharacters - 1) + QStringLiteral(" ...")))
        << "the cut keeps whole characters";
    EXPECT_EQ(listener.entries.at(2).message, fits);
    // Three entries of about 4000 characters, with their times and suffixes, stay well below
    // 16000.
    EXPECT_LT(out.size(), 4 * kMaxEntryCharacters) << "standard error is bounded too";
    EXPECT_TRUE(out.contains(first)) << out.left(300).toStdString();
}

TEST_F(LoggingTest, PrefixRulesDecideCategoryAndForwarding)
{
    struct Case
    {
        QString text;
        const char* line; // after "[time]"
        bool forwarded;
        // Compared only when forwarded is true; otherwise no entry may arrive.
        Entry entry;
    };
    // All are sent with qWarning, hence level 2. In "@{c};" the "};" starts at 3, and 3 + 2 equals
    // the size 5, so no text follows and the prefix stays. "@{};x" yields an empty category, which
    // is not "default" and is therefore forwarded.
    const Case cases[] = {
        {"plain", "[Warning] default: plain", false, {}},
        {"@{c};", "[Warning] default: @{c};", false, {}},
        {"@{};x", "[Warning] : x", true, {2, "x", ""}},
        {"@{default};x", "[Warning] default: x", false, {}},
        {"@{c;x", "[Warning] default: @{c;x", false, {}},
        // The text is all that follows the category, semicolons and all.
        {"@{c};a;b", "[Warning] c: a;b", true, {2, "a;b", "c"}},
        {"@{c};;x", "[Warning] c: ;x", true, {2, ";x", "c"}},
        {"@{Disk};2 MiB free in /rec; a recording keeps at least 32 MiB free",
         "[Warning] Disk: 2 MiB free in /rec; a recording keeps at least 32 MiB free",
         true,
         {2, "2 MiB free in /rec; a recording keeps at least 32 MiB free", "Disk"}},
        {"@{c};x};y", "[Warning] c: x};y", true, {2, "x};y", "c"}},
        // A camera named with a semicolon of its own.
        {"@{left;top};opened", "[Warning] left;top: opened", true, {2, "opened", "left;top"}},
    };
    for (const Case& k : cases) {
        listener.entries.clear();
        // Created anew for each case, so the anchored pattern below sees one line only.
        StderrCapture capture;
        // Passed as an argument, so a percent sign in a case would not be read as a format.
        qWarning("%s", qUtf8Printable(k.text));
        const QString out = capture.text();
        // The expected line is escaped because its brackets and braces would otherwise be pattern
        // syntax.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1%2\\n$").arg(kTime, QRegularExpression::escape(k.line)))
                        .match(out)
                        .hasMatch())
            << k.text.toStdString() << " -> " << out.toStdString();
        if (k.forwarded) {
            ASSERT_EQ(listener.entries.size(), 1) << k.text.toStdString();
            EXPECT_EQ(listener.entries.at(0), k.entry);
        } else {
            EXPECT_TRUE(listener.entries.isEmpty()) << k.text.toStdString();
        }
    }
}

TEST_F(LoggingTest, LevelsQtCategoriesAndDebugMessages)
{
    StderrCapture capture;
    // Goes out as critical, so the test runs on; a real Qt fatal message would abort the process.
    log(ELogLevel::Fatal, QStringLiteral("bad"), QStringLiteral("Core"));
    log(ELogLevel::Warning, QStringLiteral("careful"), QStringLiteral("Core"));
    logCritical(QStringLiteral("worse"), QStringLiteral("Core"));
    // Whether debug lines are written depends on the Qt build, so only their absence from the
    // listener is checked.
    logDebug(QStringLiteral("hidden"), QStringLiteral("Core"));
    logDebug(QStringLiteral("hidden too"));
    // Matches no case of the switch in log, so no message is sent at all.
    log(static_cast<ELogLevel>(9), QStringLiteral("nothing"), QStringLiteral("Core"));
    QLoggingCategory qtCategory("zs.test.category");
    // The prefix is searched only in messages of the default or an empty category, so this one
    // stays whole and is forwarded under its Qt category.
    qCWarning(qtCategory, "@{x};y");
    const QString out = capture.text();
    EXPECT_TRUE(out.contains(QLatin1String("[Critical] Core: bad\n")));
    EXPECT_FALSE(out.contains(QLatin1String("[Fatal]")));
    EXPECT_TRUE(out.contains(QLatin1String("[Warning] zs.test.category: @{x};y\n")))
        << "no prefix search in Qt categories";
    EXPECT_FALSE(out.contains(QLatin1String("nothing")));
    const QVector<Entry> expected = {
        {3, "bad", "Core"}, {2, "careful", "Core"}, {3, "worse", "Core"}, {2, "@{x};y", "zs.test.category"}};
    EXPECT_EQ(listener.entries, expected) << "debug messages reach no listener";
}

TEST_F(LoggingTest, ListenerRegistrationsCountAndEndWithTheHandler)
{
    RecordingListener twice;
    registerLogListener(&twice);
    // The list keeps duplicates, so one message now calls this listener twice.
    registerLogListener(&twice);
    StderrCapture capture;
    logInfo(QStringLiteral("one"), QStringLiteral("C"));
    EXPECT_EQ(twice.entries.size(), 2);
    // Removes one of the two registrations; the next message adds a single entry, 2 + 1 = 3.
    removeLogListener(&twice);
    logInfo(QStringLiteral("two"), QStringLiteral("C"));
    EXPECT_EQ(twice.entries.size(), 3);
    RecordingListener never;
    // Removing a listener that is not in the list changes nothing.
    removeLogListener(&never);
    removeLogListener(&twice);
    // Qt's default handler takes over, so even the fixture's listener, still registered, misses
    // "three".
    unInitLogger();
    logInfo(QStringLiteral("three"), QStringLiteral("C"));
    EXPECT_EQ(twice.entries.size(), 3);
    EXPECT_EQ(listener.entries.size(), 2) << "no listener hears anything after unInitLogger";
}

namespace {
// Logs from inside its own callback, and registers another listener there.
class ChattyListener : public ILogListener
{
public:
    void log(ELogLevel, const QString& message, const QString&, QDateTime) override
    {
        ++calls;
        // Runs while this thread holds the logging lock; waiting for that lock again here would
        // hang.
        logInfo(QStringLiteral("echo of ") + message, QStringLiteral("Chatty"));
        // Lets only the first call go on, so late is registered once.
        if (!late.entries.isEmpty() || calls > 1)
            return;
        // Changes the list during the walk. The handler walks a copy, so late is first called for
        // the next message.
        registerLogListener(&late);
    }
    int calls = 0;
    RecordingListener late;
};
} // namespace

TEST_F(LoggingTest, AListenerThatLogsDoesNotDeadlock)
{
    ChattyListener chatty;
    registerLogListener(&chatty);
    StderrCapture capture;
    logInfo(QStringLiteral("hello"), QStringLiteral("C"));
    logInfo(QStringLiteral("again"), QStringLiteral("C"));
    const QString out = capture.text();
    // late is a member of chatty, so both must be unregistered before chatty is destroyed.
    removeLogListener(&chatty.late);
    removeLogListener(&chatty);
    EXPECT_EQ(chatty.calls, 2) << "the nested message is not handed to listeners again";
    // Qt hands a message logged from inside the handler to its default
    // output; it still reaches standard error.
    EXPECT_TRUE(out.contains(QLatin1String("echo of hello"))) << out.toStdString();
    EXPECT_EQ(chatty.late.entries.size(), 1) << "registered during the first message, hears the second";
}

TEST_F(LoggingTest, APluginsLogLineReachesListeners)
{
    int argc = 1;
    char name[] = "diarist";
    char* argv[] = {name};
    // Refers to argc and argv for its whole life, so it is declared after them.
    QCoreApplication app(argc, argv);
    StderrCapture capture;
    {
        // Destroyed at the end of the inner block, so lines logged while it goes away are captured
        // too.
        Core::Plugin::PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VENTRIX_FIXTURES")) + QStringLiteral("/faults")});
        manager.disablePlugin(QStringLiteral("Failing"));
        manager.loadPlugins();
    }
    const QString out = capture.text();
    // Not anchored at either end, because other lines may surround this one.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("%1\\[Info\\] Fixture: initialize Healthy\\n").arg(kTime))
                    .match(out)
                    .hasMatch())
        << out.toStdString();
    EXPECT_TRUE(listener.entries.contains(Entry{1, "initialize Healthy", "Fixture"}));
}
