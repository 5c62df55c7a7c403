/*
 * Checks that a message box with a check box remembers an answer under its id and later returns it
 * without showing. The fixture points QSettings at a temporary directory and clears the remembered
 * answers before each test. The tests drive a shown box through answer(), which clicks from inside
 * the box's own event loop, and read the outcome back with stored().
 */
#include <Widgetry/MessageBoxCheckable.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

class MessageBoxCheckableTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv, so they must outlive this function.
        static int argc = 1;
        static char name[] = "widgetry_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        static QTemporaryDir dir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("WidgetryTest"));
        QCoreApplication::setApplicationName(QStringLiteral("Boxes"));
    }
    void SetUp() override { MessageBoxCheckable::resetAll(); }

    // Runs the box; while it shows, ticks the check box (if asked) and clicks.
    static int answer(MessageBoxCheckable& box, bool tick, const std::function<QAbstractButton*()>& button)
    {
        bool shown = false;
        // Queued before exec() blocks and run by its event loop. A box that returns a remembered
        // answer at once does not get there, so shown stays false and the test fails.
        QTimer::singleShot(0, &box, [&] {
            shown = box.isVisible();
            if (tick && box.checkBox())
                box.checkBox()->setChecked(true);
            button()->click();
        });
        const int result = box.exec();
        EXPECT_TRUE(shown);
        return result;
    }

    static int stored(const QString& id)
    {
        QSettings settings;
        // -1 stands for no entry, as 0 can be a remembered answer.
        return settings.value(QStringLiteral("DoNotShowAgain/") + id, -1).toInt();
    }
};

} // namespace

TEST_F(MessageBoxCheckableTest, OnlyTickedQualifyingAnswersAreRemembered)
{
    struct Case
    {
        bool tick;
        QMessageBox::StandardButton clicked;
        int expectStored;
    };
    const Case cases[] = {
        {true, QMessageBox::Yes, QMessageBox::Yes},
        {true, QMessageBox::No, -1}, // only Yes may be remembered
        {false, QMessageBox::Yes, -1},
    };
    for (const Case& c : cases) {
        // Without this, the Yes stored by the first case would answer the second box unshown.
        MessageBoxCheckable::resetAll();
        MessageBoxCheckable box(QStringLiteral("Compression"), QMessageBox::Question, QStringLiteral("t"),
                                QStringLiteral("Switch compression off?"), QMessageBox::Yes | QMessageBox::No);
        box.setSaveResultOnButton(QMessageBox::Yes);
        EXPECT_EQ(answer(box, c.tick, [&] { return box.button(c.clicked); }), int(c.clicked));
        EXPECT_EQ(stored(QStringLiteral("Compression")), c.expectStored);
    }
}

TEST_F(MessageBoxCheckableTest, RememberedAnswerReturnsWithoutShowingUntilReset)
{
    {
        QSettings settings;
        // 0 is stored by hand to show that it counts as an answer and is not taken for a missing
        // entry.
        settings.setValue(QStringLiteral("DoNotShowAgain/Zero"), 0);
    }
    MessageBoxCheckable box(QStringLiteral("Zero"), nullptr);
    EXPECT_EQ(box.exec(), 0);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.checkBox(), nullptr);

    EXPECT_TRUE(box.reset());
    MessageBoxCheckable again(QStringLiteral("Zero"), QMessageBox::Information, QStringLiteral("t"),
                              QStringLiteral("text"), QMessageBox::Ok);
    // answer() also expects the box to be shown, which proves that the reset took effect.
    EXPECT_EQ(answer(again, false, [&] { return again.button(QMessageBox::Ok); }), int(QMessageBox::Ok));
    EXPECT_FALSE(MessageBoxCheckable(QString(), nullptr).reset());
}

TEST_F(MessageBoxCheckableTest, CustomButtonQualifiesWhenClicked)
{
    MessageBoxCheckable box(QStringLiteral("Custom"), nullptr);
    box.setText(QStringLiteral("Go on?"));
    QPushButton* later = box.addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
    box.addButton(QMessageBox::Ok);
    box.setSaveResultOnButton(QMessageBox::Ok);
    box.setSaveResultOnButton(later);
    const int result = answer(box, true, [&] { return later; });
    // A custom button has no StandardButton value of its own, so the stored number is compared
    // with what exec() returned.
    EXPECT_EQ(stored(QStringLiteral("Custom")), result);
    MessageBoxCheckable next(QStringLiteral("Custom"), nullptr);
    EXPECT_EQ(next.exec(), result);
    EXPECT_TRUE(MessageBoxCheckable::resetAll());
    EXPECT_EQ(stored(QStringLiteral("Custom")), -1);
}
