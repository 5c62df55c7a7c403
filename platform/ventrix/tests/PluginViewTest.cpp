// The plug-in list as a user changes it: a check box per plug-in for its
// enabled state at the next start; the required plug-ins and the ones they
// need stay on; the manager stores what the list changed.

#include <Ventrix/IPluginInfoService.h>
#include <Ventrix/IPluginInitializer.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginService.h>
#include <Ventrix/PluginView.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

using namespace Core::Plugin;

namespace {

QTreeWidgetItem* row(PluginView& view, const QString& name)
{
    QTreeWidget* tree = view.treeWidget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name)
            return tree->topLevelItem(i);
    return nullptr;
}

bool userCheckable(QTreeWidgetItem* item) { return item->flags() & Qt::ItemIsUserCheckable; }

class PluginViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("VentrixViewTest"));
    }

    // A manager on the fixture set: Main is required and needs Needed;
    // Loose and Later are needed by nobody.
    std::unique_ptr<PluginService> manager()
    {
        auto result = std::make_unique<PluginService>(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        result->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VENTRIX_FIXTURES")) + QStringLiteral("/locking")});
        return result;
    }

    QTemporaryDir m_settingsDir;
    int argc = 1;
    char name[8] = "ventrix";
    char* argv[1] = {name};
    QApplication app{argc, argv};
};

} // namespace

TEST_F(PluginViewTest, CheckBoxesChangeTheNextStartAndTheNeededPluginsStayOn)
{
    {
        auto first = manager();
        first->disablePlugin(QStringLiteral("Later"));
        first->loadPlugins();
        auto service = first->initializer()->getService<IPluginInfoService>();
        ASSERT_TRUE(service);
        PluginView view(service.data());
        EXPECT_TRUE(view.findChild<QLabel*>()->text().contains(QLatin1String("next start")));

        // Required, needed by a required one, free, switched off at the start.
        struct Case
        {
            const char* name;
            bool checked;
            bool checkable;
            const char* state;
        };
        for (const Case& c : {Case{"Main", true, false, "Loaded"}, Case{"Needed", true, false, "Loaded"},
                              Case{"Loose", true, true, "Loaded"}, Case{"Later", false, true, "Disabled"}}) {
            QTreeWidgetItem* item = row(view, QLatin1String(c.name));
            ASSERT_TRUE(item) << c.name;
            EXPECT_EQ(item->checkState(0) == Qt::Checked, c.checked) << c.name;
            EXPECT_EQ(userCheckable(item), c.checkable) << c.name;
            EXPECT_EQ(item->text(3), QLatin1String(c.state)) << c.name;
        }

        // The user's changes: Loose off, Later on. A change that reaches a
        // plug-in that must stay on is taken back.
        row(view, QStringLiteral("Loose"))->setCheckState(0, Qt::Unchecked);
        row(view, QStringLiteral("Later"))->setCheckState(0, Qt::Checked);
        row(view, QStringLiteral("Needed"))->setCheckState(0, Qt::Unchecked);
        EXPECT_FALSE(service->plugin(QStringLiteral("Loose"))->isEnabled());
        EXPECT_TRUE(service->plugin(QStringLiteral("Later"))->isEnabled());
        EXPECT_TRUE(service->plugin(QStringLiteral("Needed"))->isEnabled());
        EXPECT_EQ(row(view, QStringLiteral("Needed"))->checkState(0), Qt::Checked);
        // This run goes on as it started.
        EXPECT_EQ(row(view, QStringLiteral("Loose"))->text(3), QLatin1String("Loaded"));
        service->writeSettings();
        first->shutdown();
    }
    auto next = manager();
    EXPECT_FALSE(next->plugin(QStringLiteral("Loose"))->isEffectivelyEnabled());
    EXPECT_TRUE(next->plugin(QStringLiteral("Later"))->isEffectivelyEnabled());
    EXPECT_TRUE(next->plugin(QStringLiteral("Needed"))->isEffectivelyEnabled());
}

TEST_F(PluginViewTest, ANeededPluginThatIsOffCanBeSwitchedOn)
{
    {
        auto first = manager();
        first->disablePlugin(QStringLiteral("Needed"));
        first->writeSettings();
    }
    auto second = manager();
    second->loadPlugins();
    auto service = second->initializer()->getService<IPluginInfoService>();
    ASSERT_TRUE(service);
    PluginView view(service.data());
    QTreeWidgetItem* needed = row(view, QStringLiteral("Needed"));
    ASSERT_TRUE(needed);
    EXPECT_EQ(needed->checkState(0), Qt::Unchecked);
    ASSERT_TRUE(userCheckable(needed));
    needed->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(service->plugin(QStringLiteral("Needed"))->isEnabled());
    EXPECT_FALSE(userCheckable(needed)) << "once on, it stays on";
    second->shutdown();
}
