/*
 * Tests the key parser and the broadcast calculation directly, then the pane on its own, with no
 * services injected and no cameras. The pane tests cover its defaults, the settings it keeps from
 * one instance to the next, and its layout in narrow widths and several languages. The settings
 * are shared by the whole process, so tests that depend on them clear them first.
 */
#include "ActionCommandWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Plugin::Signalcast;
using namespace Plugin::Signalcast::Internal;

TEST(SignalcastPane, KeysAreReadAsStrtoulBase0AndRefusedWhenNotA32BitNumber)
{
    struct Case
    {
        QString text;
        bool ok;
        // The prefix picks the base: 0x1f is 16 + 15 = 31, and 017 is octal, 8 + 7 = 15.
        // 4294967296 is one more than 32 bits hold, 0x has no digits after its prefix, and 09 has
        // a digit that octal lacks.
        quint32 value;
    } cases[] = {{"0x1f", true, 31},
                 {"017", true, 15},
                 {"42", true, 42},
                 {"0", true, 0},
                 {"0xffffffff", true, 0xffffffffu},
                 {"4294967296", false, 0},
                 {"", false, 0},
                 {"12ab", false, 0},
                 {"0x", false, 0},
                 {"09", false, 0},
                 {"-1", false, 0}};
    for (const Case& c : cases) {
        // No case expects 7, so a parser that reports success without storing a result is caught.
        quint32 value = 7;
        EXPECT_EQ(parseActionKey(c.text, &value), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text.toStdString();
        }
    }
}

TEST(SignalcastPane, BroadcastAddressIsTheCommonSubnetsOrTheLimitedOne)
{
    // The mask leaves the last number to the hosts; setting its bits gives 192.168.1.255.
    EXPECT_EQ(broadcastAddressFor({{"192.168.1.10", "255.255.255.0"}, {"192.168.1.20", "255.255.255.0"}}),
              "192.168.1.255");
    EXPECT_EQ(broadcastAddressFor({{"192.168.1.10", "255.255.255.0"}, {"10.0.0.5", "255.0.0.0"}}), "255.255.255.255");
    // A port after the address is ignored.
    EXPECT_EQ(broadcastAddressFor({{"127.0.1.1:3956", "255.0.0.0"}}), "127.255.255.255");
    EXPECT_EQ(broadcastAddressFor({}), "0.0.0.0");
}

TEST(SignalcastPane, FirstStartDefaultsPlaceholderAndSettingsSurviveARestart)
{
    QSettings().clear();
    {
        // The inner scope ends the first pane's life before the second one is built, as a restart
        // would.
        ActionCommandWidget pane(QStringLiteral("Action Commands"));
        auto* ui = pane.form();
        EXPECT_EQ(ui->broadcastAddress->text(), "255.255.255.255");
        EXPECT_TRUE(ui->deviceKey->text().isEmpty());
        EXPECT_FALSE(ui->enableScheduledCommand->isChecked());
        EXPECT_FALSE(ui->delay->isEnabled());
        EXPECT_TRUE(ui->autoconfStartsGrab->isChecked());
        EXPECT_EQ(ui->delay->text(), "5");
        EXPECT_EQ(ui->delayUnit->currentText(), "Second(s)");
        EXPECT_EQ(ui->cameraTable->rowCount(), 1); // the placeholder
        EXPECT_TRUE(ui->cameraTable->cellWidget(0, 0));

        int position = 0;
        QString typed = QStringLiteral("10.0.0.256");
        // Only Acceptable is ruled out, since a validator may also call unfinished text
        // Intermediate. 256 is just past the largest value of an address byte.
        EXPECT_NE(ui->broadcastAddress->validator()->validate(typed, position), QValidator::Acceptable);
        typed = QStringLiteral("10.0.0.255");
        EXPECT_EQ(ui->broadcastAddress->validator()->validate(typed, position), QValidator::Acceptable);

        ui->enableScheduledCommand->setChecked(true);
        EXPECT_TRUE(ui->delay->isEnabled());
        ui->deviceKey->setText("0x1234");
        ui->broadcastAddress->setText("127.255.255.255");
        // The choice is compared by index after the restart, so the unit's translated text plays
        // no part.
        ui->delayUnit->setCurrentIndex(2);
    }
    // The settings are not cleared here: this pane must find what the first one left.
    ActionCommandWidget pane(QStringLiteral("Action Commands"));
    EXPECT_EQ(pane.form()->deviceKey->text(), "0x1234");
    EXPECT_EQ(pane.form()->broadcastAddress->text(), "127.255.255.255");
    EXPECT_TRUE(pane.form()->enableScheduledCommand->isChecked());
    EXPECT_TRUE(pane.form()->delay->isEnabled());
    EXPECT_EQ(pane.form()->delayUnit->currentIndex(), 2);
}

TEST(SignalcastPane, PlaceholderTextIsWholeInANarrowPaneInEveryLanguage)
{
    // The pane beside the image on a 1024 x 768 screen is narrower than the
    // table's columns.
    for (const char* language : {"en", "zh", "ja", "ko"}) {
        // Declared before the pane, so it outlives it, and installed before the pane is built, so
        // that the texts are translated from the start.
        QTranslator translator;
        if (QLatin1String(language) != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/translation/Signalcast_%1.qm").arg(QLatin1String(language))));
            QCoreApplication::installTranslator(&translator);
        }
        ActionCommandWidget pane(QStringLiteral("Action Commands"));
        QTableWidget* table = pane.form()->cameraTable;
        auto* label = qobject_cast<QLabel*>(table->cellWidget(0, 0));
        ASSERT_TRUE(label) << language;
        // The text wraps within what the table shows and its lines fit the row.
        const auto whole = [&] {
            // Moves the text area from the label's own coordinates to those of its parent, so that
            // it can be compared with the viewport.
            const QRect text = label->contentsRect().translated(label->pos());
            // Three things must hold: the text ends within the visible width, the label is at
            // least as tall as its text wrapped at the present width, and its lower edge is still
            // in view.
            return text.right() <= table->viewport()->width()
                && label->height() >= label->heightForWidth(label->width())
                && label->geometry().bottom() <= table->viewport()->height();
        };
        // One pane goes through all the widths, so the row must be fitted anew after each resize,
        // from narrow to wide.
        for (int width : {280, 340, 900}) {
            pane.resize(width, 700);
            pane.show();
            // The table lays out its columns after the pane's layout.
            EXPECT_TRUE(QTest::qWaitFor(whole))
                << language << " at " << width << ": label " << label->width() << " x " << label->height()
                << ", its text " << label->heightForWidth(label->width()) << " high, viewport "
                << table->viewport()->width();
        }
        // Removed before the next language, so that translators do not pile up and English stays
        // untranslated in later tests.
        QCoreApplication::removeTranslator(&translator);
    }
}

// At its narrowest the pane still shows the table's three headings whole;
// narrower than that (a table squeezed on its own) the check columns give way.
TEST(SignalcastPane, AtItsNarrowestThePaneShowsTheHeadingsWhole)
{
    QSettings().clear();
    ActionCommandWidget pane(QStringLiteral("Action Commands"));
    // The layout's own minimum is used instead of a fixed number, because it depends on the font
    // and style.
    pane.resize(pane.minimumSizeHint().width(), 700);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    QTableWidget* table = pane.form()->cameraTable;
    QHeaderView* header = table->horizontalHeader();
    // The size hint is the width a heading needs to be shown whole, so no section may be smaller
    // than its hint.
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
            << table->horizontalHeaderItem(column)->text().toStdString() << " at a pane of " << pane.width();
    QSettings().clear();
}
