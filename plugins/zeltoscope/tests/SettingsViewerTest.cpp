// The viewer on a settings folder it can write and on one it cannot (a
// read-only home, a folder that cannot be made): it starts either way, and
// only on the second does its message log say that the settings changed in
// this run are not kept.

#include "TestSupport.h"
#include "ViewerPlugins.h"

#include <Diarist/Logging.h>

#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace {

class WarningListener : public Core::Logging::ILogListener
{
public:
    void log(Core::Logging::ELogLevel level, const QString& message, const QString& category, QDateTime) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (level == Core::Logging::ELogLevel::Warning)
            warnings << category + QStringLiteral(": ") + message;
        if (message.contains(QStringLiteral("has been started.")))
            started = true;
    }
    void clear()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        warnings.clear();
        started = false;
    }
    bool hasStarted()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return started;
    }
    std::mutex mutex;
    QStringList warnings;
    bool started = false;
};

class SettingsViewer : public ViewerPluginsTest
{
protected:
    void TearDown() override
    {
        unloadViewer();
        Core::Logging::removeLogListener(&m_listener);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userFolder);
    }
    // The viewer started on settings in `folder`: the warnings logged until
    // it says it has started.
    QStringList startOn(const QString& folder)
    {
        unloadViewer();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        m_listener.clear();
        Core::Logging::registerLogListener(&m_listener);
        loadViewer();
        EXPECT_TRUE(waitFor([this] { return m_listener.hasStarted() && window() && window()->isVisible(); }));
        Core::Logging::removeLogListener(&m_listener);
        return m_listener.warnings;
    }

    WarningListener m_listener;
    const QString m_userFolder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
};

} // namespace

TEST_F(SettingsViewer, ASettingsFileThatCannotBeWrittenIsNamedOnceAtTheStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder no user can make: where it should be is a file.
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct
    {
        const char* name;
        QString folder;
        bool writable;
    } cases[] = {{"writable", dir.filePath(QStringLiteral("config")), true},
                 {"folder that cannot be made", dir.filePath(QStringLiteral("file/config")), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList warnings = startOn(c.folder);
        const QString settingsFile = QSettings().fileName();
        ASSERT_TRUE(settingsFile.startsWith(c.folder)) << settingsFile.toStdString();
        const QStringList named = warnings.filter(QStringLiteral("Zeltoscope: The settings file %1 cannot be written: "
                                                                 "the settings changed in this run are not kept.")
                                                      .arg(settingsFile));
        EXPECT_EQ(named.size(), c.writable ? 0 : 1) << warnings.join(QLatin1Char('\n')).toStdString();
    }
}
