// Pieces of the main plug-in and the device picker on their own.

#include "TestSupport.h"

#include "LoggingWidget.h"
#include "MirroxCount.h"
#include "RepeatedFailures.h"
#include "UnicastCreateDialog.h"
#include "devicetooltip.h"

#include <Zelto/GigE.h>
#include <Zelto/Info.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

using Core::Logging::ELogLevel;
using Plugin::Zeltoscope::CLoggingWidget;

TEST(MirroxCount, EnvironmentTextGivesTheDefault)
{
    const struct
    {
        const char* text;
        int count;
    } cases[] = {{"", 0},    {"1", 1},  {"300", 256},
                 {"-5", 0},  {"3x", 0}, {" 12", 12},
                 {"12 ", 0}, {"+7", 7}, {"99999999999999999999", 256}};
    for (const auto& c : cases)
        EXPECT_EQ(Plugin::Zeltoscope::parseMirroxCount(QByteArray(c.text)), c.count) << c.text;
}

TEST(MirroxCount, TheStoredCountWinsAndIsLimited)
{
    QSettings settings;
    settings.remove("Mirrox");
    qunsetenv("ZELTO_MIRROX");
    EXPECT_EQ(Plugin::Zeltoscope::applyMirroxCount(), 1);
    EXPECT_EQ(qgetenv("ZELTO_MIRROX"), QByteArray("1"));

    settings.setValue("Mirrox/Count", 7);
    qputenv("ZELTO_MIRROX", "2");
    EXPECT_EQ(Plugin::Zeltoscope::applyMirroxCount(), 7);
    EXPECT_EQ(qgetenv("ZELTO_MIRROX"), QByteArray("7"));

    // A count written by other means never hands the SDK more than 256.
    settings.setValue("Mirrox/Count", 1000);
    EXPECT_EQ(Plugin::Zeltoscope::applyMirroxCount(), 256);
    EXPECT_EQ(qgetenv("ZELTO_MIRROX"), QByteArray("256"));
    settings.remove("Mirrox");
    qunsetenv("ZELTO_MIRROX");
}

// A variable that gives the first count but not as written says which
// count is used and why; with a stored count it gives nothing, and says
// nothing.
TEST(MirroxCount, AnEnvironmentCountNotTakenAsWrittenSaysWhy)
{
    QSettings settings;
    settings.remove("Mirrox");
    qputenv("ZELTO_MIRROX", "300");
    QString note;
    EXPECT_EQ(Plugin::Zeltoscope::applyMirroxCount(&note), 256);
    EXPECT_EQ(note,
              "ZELTO_MIRROX=\"300\" is more than the 256 emulated cameras allowed: 256 cameras emulated instead.");
    qputenv("ZELTO_MIRROX", "300");
    EXPECT_EQ(Plugin::Zeltoscope::applyMirroxCount(&note), 256); // the stored count
    EXPECT_EQ(note, QString());
    settings.remove("Mirrox");
    qputenv("ZELTO_MIRROX", "3x");
    EXPECT_EQ(Plugin::Zeltoscope::applyMirroxCount(&note), 0);
    EXPECT_EQ(note, "ZELTO_MIRROX=\"3x\" is not a whole number: 0 cameras emulated instead.");
    settings.remove("Mirrox");
    qunsetenv("ZELTO_MIRROX");
}

// Each write rewrites the whole settings file; a start that changes nothing
// leaves the file as it was (the same file, not a rewritten copy).
TEST(MirroxCount, AnUnchangedCountIsNotWrittenAgain)
{
    qunsetenv("ZELTO_MIRROX");
    QString path;
    {
        QSettings settings;
        settings.setValue("Mirrox/Count", 3);
        settings.sync();
        path = settings.fileName();
    }
    struct stat before
    {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
    EXPECT_EQ(Plugin::Zeltoscope::applyMirroxCount(), 3);
    struct stat after
    {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the settings file was written again";
    QSettings().remove("Mirrox");
    qunsetenv("ZELTO_MIRROX");
}

TEST(DeviceToolTip, RowsFollowTheVerbosityAndDeviceTextsAreEscaped)
{
    Zelto::CDeviceInfo info;
    info.SetFriendlyName("Cam <img src=x>");
    info.SetModelName("M1");
    info.SetVendorName("V");
    info.SetPropertyValue("MacAddress", "A1B2C3D4E5F6");
    info.SetPropertyValue("IpConfigCurrent", "5");
    info.SetPropertyValue("ManufacturerInfo", "a&b");
    const QString brief = formatToolTipFromDevice(info, 0);
    EXPECT_TRUE(brief.startsWith("<nobr><b>Cam &lt;img src=x&gt;</b></nobr><br><table><tbody>"));
    EXPECT_TRUE(brief.contains("Model Name:\t</td><td>&nbsp;&nbsp;&nbsp;</td><td>M1</td>"));
    EXPECT_TRUE(brief.contains("<td>Static IP, Auto IP</td>"));
    EXPECT_TRUE(brief.contains("<td>a&amp;b</td>"));
    EXPECT_FALSE(brief.contains("Vendor:"));
    EXPECT_FALSE(brief.contains("MAC:"));
    EXPECT_EQ(formatToolTipFromDevice(info, 50), brief);
    const QString verbose = formatToolTipFromDevice(info, 100);
    EXPECT_TRUE(verbose.contains("<td>A1-B2-C3-D4-E5-F6</td>"));
    EXPECT_LT(verbose.indexOf("Model Name:"), verbose.indexOf("Vendor:"));
    EXPECT_EQ(formatMACAddressWithHyphen("A1B2C3D4E5F"), QString());
    EXPECT_EQ(formatIPConfigurationFull("6"), "DHCP, Auto IP");
    EXPECT_EQ(formatIPConfigurationFull("0"), QString());
    EXPECT_EQ(formatToolTipFromDevice(Zelto::CDeviceInfo(), 100),
              "<nobr><b></b></nobr><br><table><tbody></tbody></table>");
}

// A maximum edited by hand below one, or no number, would remove every entry
// as it comes: the log keeps its default and says why.
TEST(MessageLog, AStoredMaximumBelowOneKeepsTheDefaultAndSaysSo)
{
    for (const QVariant& stored : {QVariant(-1), QVariant(0), QVariant("many")}) {
        QSettings().setValue("LogWindow/maxLogMessages", stored);
        CLoggingWidget log;
        log.logNewMessage(ELogLevel::Info, "src", "kept", QDateTime());
        QStandardItemModel* model = log.model();
        ASSERT_TRUE(waitFor([&] { return model->rowCount() == 2; })) << stored.toString().toStdString();
        EXPECT_EQ(model->findItems("kept", Qt::MatchExactly, 3).size(), 1);
        EXPECT_EQ(model->findItems("not usable", Qt::MatchContains, 3).size(), 1);
    }
    QSettings().remove("LogWindow/maxLogMessages");
}

TEST(MessageLog, EntriesAreCappedReplacedAndQueuedFromOtherThreads)
{
    QSettings().setValue("LogWindow/maxLogMessages", 5);
    CLoggingWidget log;
    const int first = log.logNewMessage(ELogLevel::Info, "src", "one\r\ntwo\nthree", QDateTime());
    const int second = log.logNewMessage(ELogLevel::Warning, "src", "second", QDateTime());
    EXPECT_EQ(second, first + 1);
    QStandardItemModel* model = log.model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(1, 3)->text(), "one two\nthree");
    EXPECT_EQ(model->item(0, 0)->text(), "Warning");

    // Update in place keeps the row and its id.
    log.logUpdateMessage(ELogLevel::Critical, "src", "replaced", first, QDateTime());
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(1, 3)->text(), "replaced");
    EXPECT_EQ(model->item(1, 0)->data(CLoggingWidget::IdRole).toInt(), first);
    // An unknown id adds a new entry with the fresh id.
    const int fresh = log.logUpdateMessage(ELogLevel::Info, "src", "new", 424242, QDateTime());
    EXPECT_EQ(model->item(0, 0)->data(CLoggingWidget::IdRole).toInt(), fresh);

    for (int i = 0; i < 10; ++i)
        log.logNewMessage(ELogLevel::Info, "src", QString::number(i), QDateTime());
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->item(0, 3)->text(), "9");

    // From another thread: queued to the widget's thread, in call order.
    std::thread worker([&log]() {
        log.logNewMessage(ELogLevel::Info, "worker", "a", QDateTime());
        log.logNewMessage(ELogLevel::Info, "worker", "b", QDateTime());
    });
    worker.join();
    EXPECT_NE(model->item(0, 2)->text(), "worker");
    EXPECT_TRUE(waitFor([&] { return model->item(0, 3)->text() == "b"; }));
    EXPECT_EQ(model->item(1, 3)->text(), "a");

    log.clearAll();
    EXPECT_EQ(model->rowCount(), 0);

    // A message cut short by its column is whole in the tool tip, as text.
    log.logNewMessage(ELogLevel::Info, "src", "<b>" + QString(300, 'x') + "</b>\nsecond line", QDateTime());
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->item(0, 3)->toolTip(), "<p>&lt;b&gt;" + QString(300, 'x') + "&lt;/b&gt;<br>second line</p>");
    QSettings().remove("LogWindow");
}

// A warning logged before a burst of information (a thousand cameras
// detected) stays in a full log; only when warnings and errors alone fill it
// do the oldest of them go.
TEST(MessageLog, AFullLogLetsInformationGoBeforeWarnings)
{
    QSettings().setValue("LogWindow/maxLogMessages", 200);
    CLoggingWidget log;
    QStandardItemModel* model = log.model();
    log.logNewMessage(ELogLevel::Info, "src", "first information", QDateTime());
    log.logNewMessage(ELogLevel::Warning, "src", "the warning", QDateTime());
    log.logNewMessage(ELogLevel::Critical, "src", "the error", QDateTime());
    for (int i = 0; i < 1000; ++i)
        log.logNewMessage(ELogLevel::Info, "src", QStringLiteral("detected %1").arg(i), QDateTime());
    ASSERT_EQ(model->rowCount(), 200);
    EXPECT_EQ(model->findItems("the warning", Qt::MatchExactly, 3).size(), 1);
    EXPECT_EQ(model->findItems("the error", Qt::MatchExactly, 3).size(), 1);
    EXPECT_TRUE(model->findItems("first information", Qt::MatchExactly, 3).isEmpty());
    // The information kept is the newest.
    EXPECT_EQ(model->findItems("detected 802", Qt::MatchExactly, 3).size(), 1);
    EXPECT_TRUE(model->findItems("detected 801", Qt::MatchExactly, 3).isEmpty());

    for (int i = 0; i < 250; ++i)
        log.logNewMessage(ELogLevel::Warning, "src", QStringLiteral("warning %1").arg(i), QDateTime());
    ASSERT_EQ(model->rowCount(), 200);
    EXPECT_TRUE(model->findItems("detected", Qt::MatchStartsWith, 3).isEmpty());
    EXPECT_TRUE(model->findItems("the warning", Qt::MatchExactly, 3).isEmpty()) << "the oldest warnings go last";
    EXPECT_EQ(model->findItems("warning 50", Qt::MatchExactly, 3).size(), 1);
    EXPECT_TRUE(model->findItems("warning 49", Qt::MatchExactly, 3).isEmpty());
    QSettings().remove("LogWindow/maxLogMessages");
}

// A full log that the user clicked into, in a real window: the view stays at
// its newest message while hundreds more come, and the cap takes the oldest
// message out, whatever column the log is sorted by.
TEST(MessageLogInAWindow, AClickedFullLogStaysAtItsNewestMessageAndDropsItsOldest)
{
    QSettings().remove("LogWindow");
    CLoggingWidget log;
    log.resize(900, 100); // about three rows, as in the main window
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    QTreeView* view = log.getWidget();
    QStandardItemModel* model = log.model();
    QScrollBar* bar = view->verticalScrollBar();
    int logged = 0;
    const auto logMore = [&](int count) {
        for (int i = 0; i < count; ++i, ++logged)
            log.logNewMessage(ELogLevel::Info, logged % 2 ? "b camera" : "a camera", QString::number(logged),
                              QDateTime());
        QCoreApplication::processEvents();
    };
    const auto topText = [&] {
        const QModelIndex top = view->indexAt(QPoint(4, 4));
        return top.isValid() ? model->item(top.row(), 3)->text() : QString();
    };
    logMore(20);
    ASSERT_TRUE(waitFor([&] { return view->indexAt(QPoint(4, 4)).isValid(); }));
    const QModelIndex clicked = view->indexAt(QPoint(4, 4 + view->visualRect(model->index(0, 0)).height()));
    ASSERT_TRUE(clicked.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(clicked.sibling(clicked.row(), 3)).center());
    ASSERT_EQ(view->currentIndex().row(), clicked.row());
    for (int round = 0; round < 30; ++round) {
        logMore(10);
        ASSERT_EQ(bar->value(), bar->minimum()) << logged;
        ASSERT_EQ(topText(), QString::number(logged - 1)) << "the newest message shows at " << logged;
    }
    EXPECT_EQ(model->rowCount(), 200);
    saveScreenshot(&log, "message_log_full_after_a_click");

    // Sorted by source with a click on its header: the cap still takes the
    // oldest messages, so the log holds the newest 200.
    QHeaderView* header = view->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    ASSERT_EQ(header->sortIndicatorSection(), 2);
    logMore(150);
    QSet<int> kept;
    for (int r = 0; r < model->rowCount(); ++r)
        kept.insert(model->item(r, 3)->text().toInt());
    QSet<int> newest;
    for (int i = logged - 200; i < logged; ++i)
        newest.insert(i);
    EXPECT_EQ(kept, newest);
    QSettings().remove("LogWindow");
}

// Bursts of failures: which ones are of one kind, and what each interval
// writes. The interval is driven by hand (tick) here.
TEST(RepeatedFailures, OneKindFromOneSourceIsCountedAndAQuietIntervalEndsTheBurst)
{
    QStringList written;
    int entries = 0;
    Plugin::Zeltoscope::CRepeatedFailures failures(
        60000, [&](const QString& name, const QString& text, int count, int entryId) {
            // The burst's counting entry: made once, then replaced.
            const int id = entryId != 0 ? entryId : ++entries;
            written << QStringLiteral("%1|%2|%3|%4").arg(name).arg(count).arg(text).arg(id);
            return id;
        });
    const QString missing = QStringLiteral("The buffer was incompletely grabbed: %1 packets are missing.");
    struct Case
    {
        const char* source;
        QString text;
        bool writtenAtOnce;
    };
    const Case cases[] = {
        {"a", missing.arg(12), true}, {"a", missing.arg(13), false}, // the same kind: only the figures differ
        {"a", missing.arg(7), false}, {"a", QStringLiteral("The image grab failed."), true}, // another kind
        {"b", missing.arg(12), true},                                                        // another camera
    };
    for (const Case& c : cases)
        EXPECT_EQ(failures.admit(QLatin1String(c.source), QStringLiteral("Cam ") + c.source, c.text), c.writtenAtOnce)
            << c.source << " " << c.text.toStdString();
    EXPECT_TRUE(written.isEmpty());

    failures.tick();
    EXPECT_EQ(written, QStringList({QStringLiteral("Cam a|2|") + missing.arg(7) + "|1"}));
    // Still in the burst: counted again, into the same entry.
    EXPECT_FALSE(failures.admit(QStringLiteral("a"), QStringLiteral("Cam a"), missing.arg(1)));
    failures.tick();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.at(1), QStringLiteral("Cam a|1|") + missing.arg(1) + "|1");
    // An interval without failures ends the burst.
    failures.tick();
    EXPECT_TRUE(failures.admit(QStringLiteral("a"), QStringLiteral("Cam a"), missing.arg(1)));
    // A flush writes the count of its source only and ends its bursts.
    EXPECT_TRUE(failures.admit(QStringLiteral("b"), QStringLiteral("Cam b"), missing.arg(4)));
    EXPECT_FALSE(failures.admit(QStringLiteral("b"), QStringLiteral("Cam b"), missing.arg(3)));
    EXPECT_FALSE(failures.admit(QStringLiteral("a"), QStringLiteral("Cam a"), missing.arg(2)));
    written.clear();
    failures.flush(QStringLiteral("b"));
    EXPECT_EQ(written, QStringList({QStringLiteral("Cam b|1|") + missing.arg(3) + "|2"}));
    EXPECT_TRUE(failures.admit(QStringLiteral("b"), QStringLiteral("Cam b"), missing.arg(3)));
}

// The address typed into "Add Remote GigE Camera" is the address the SDK
// contacts: keys that would make a text the SDK reads otherwise (or not at
// all) are refused as they are typed, and Ok stays off until the text is a
// whole address in dotted decimal that a camera can have. Whenever Ok is
// off for a text, or a key was refused, the line under the field says why.
TEST(UnicastCreateDialog, TypedAddressesHaveTheSdksReading)
{
    const char* const refusedKey = "That key was refused";
    const char* const incomplete = "Ok waits for a whole address";
    const struct
    {
        const char* typed;
        const char* shown;
        bool ok;
        const char* hint; // what the line under the field starts with, if it shows
    } cases[] = {
        {"12.0.0.1", "12.0.0.1", true, nullptr},
        {"012.0.0.1", "0.0.0.1", false, refusedKey},
        {"10.0.0.01", "10.0.0.0", true, refusedKey},
        {"0x7f.0.0.1", "0.0.0.1", false, refusedKey},
        {"1.2.3.0255", "1.2.3.0", true, refusedKey},
        {"1000.2.3.4", "100.2.3.4", true, refusedKey},
        {"192.168.1.300", "192.168.1.30", true, refusedKey},
        {"1.2.3.4.5", "1.2.3.45", true, refusedKey},
        {" 10.0.0.1", "10.0.0.1", true, refusedKey},
        {"127.1", "127.1", false, incomplete},
        {"192.168.1", "192.168.1", false, incomplete},
        {"192.168..1", "192.168..1", false, incomplete},
        {"0.0.0.7", "0.0.0.7", false, "An address from 0.0.0.0 to 0.0.0.255 is no camera's address."},
        {"255.255.255.255", "255.255.255.255", false, "255.255.255.255 is the broadcast address"},
        {"224.0.0.1", "224.0.0.1", false, "224.0.0.1 is a multicast address"},
        {"239.255.255.255", "239.255.255.255", false, "239.255.255.255 is a multicast address"},
        {"2240.0.0.1", "224.0.0.1", false, "224.0.0.1 is a multicast address"},
        {"223.255.255.255", "223.255.255.255", true, nullptr},
    };
    for (const auto& c : cases) {
        CUnicastCreateDialog dialog(nullptr);
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ASSERT_TRUE(edit && ok);
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(ok->isEnabled(), c.ok) << c.typed;
        auto* hint = dialog.findChild<QLabel*>(QStringLiteral("hintLabel"));
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->isVisible(), c.hint != nullptr) << c.typed << ": " << hint->text().toStdString();
        if (c.hint) {
            EXPECT_TRUE(hint->text().startsWith(QLatin1String(c.hint)))
                << c.typed << ": " << hint->text().toStdString();
            EXPECT_LE(hint->geometry().bottom(), dialog.height()) << c.typed << ": the line is in view";
        }
        // Starting over takes the line away.
        if (c.hint) {
            edit->clear();
            EXPECT_FALSE(hint->isVisible()) << c.typed;
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        }
        // What Ok hands on is the address the SDK reads from the text.
        const QByteArray text = dialog.ipAddress().toLatin1();
        uint32_t ip = 0;
        if (c.ok) {
            EXPECT_TRUE(Zelto::ParseIpAddress(text.constData(), size_t(text.size()), ip)) << c.typed;
            EXPECT_EQ(
                QStringLiteral("%1.%2.%3.%4").arg(ip >> 24).arg((ip >> 16) & 0xFF).arg((ip >> 8) & 0xFF).arg(ip & 0xFF),
                dialog.ipAddress());
        }
    }
}
