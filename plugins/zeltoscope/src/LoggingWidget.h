#pragma once

#include "Zeltoscope/ILoggingService.h"
#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <Hubrix/IDockPanelFactory.h>

#include <QIcon>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class QAction;
class QStandardItemModel;
class QTreeView;

namespace Plugin {
namespace Zeltoscope {

class CLoggingWidget;

// The message log service and log listener: every forwarded log line
// becomes an entry of the widget. The service may outlive the widget; it
// then drops what it gets.
class ZELTOSCOPE_EXPORT WidgetLoggingService
    : public ILoggingService
    , public Core::Logging::ILogListener
{
    Q_OBJECT
public:
    explicit WidgetLoggingService(CLoggingWidget* widget);
    ~WidgetLoggingService() override;

    int logNewMessage(Core::Logging::ELogLevel level, const QString& source, const QString& message,
                      QDateTime time) override;
    int logUpdateMessage(Core::Logging::ELogLevel level, const QString& source, const QString& message, int id,
                         QDateTime time) override;
    bool holdsEntry(int id) const override;
    void clearAll() override;
    void clearSelected() override;
    void copyAll() override;
    void copySelected() override;

    void log(Core::Logging::ELogLevel level, const QString& message, const QString& category, QDateTime time) override;

private:
    QPointer<CLoggingWidget> m_widget;
};

// The message log panel: entries newest on top, capped at "maxLogMessages".
// Entries are changed only in the widget's thread; requests from other
// threads are queued there in call order.
class ZELTOSCOPE_EXPORT CLoggingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CLoggingWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CLoggingWidget() override;

    QSharedPointer<ILoggingService> loggingService() const { return m_service; }
    QTreeView* getWidget() const { return m_view; }
    QStandardItemModel* model() const { return m_model; }

    int logNewMessage(Core::Logging::ELogLevel level, const QString& source, const QString& message, QDateTime time);
    int logUpdateMessage(Core::Logging::ELogLevel level, const QString& source, const QString& message, int id,
                         QDateTime time);
    // Adds or updates an entry; with `alwaysQueued` it is placed by the
    // event loop even when called in the widget's thread.
    int postEntry(Core::Logging::ELogLevel level, const QString& source, const QString& message, int id, QDateTime time,
                  bool alwaysQueued);
    bool holdsEntry(int id) const;
    void clearAll();
    void clearSelected();
    void copyAll();
    void copySelected();
    void copyEntriesToClipboard(bool selectedOnly);

    QSize sizeHint() const override;

    // Draws an entry id: process-wide, from 1, lock-free.
    static int nextId();
    static constexpr int IdRole = Qt::UserRole + 111;
    // The entry's level (ELogLevel as a number), on its first cell.
    static constexpr int LevelRole = Qt::UserRole + 112;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeEntry(Core::Logging::ELogLevel level, const QString& source, const QString& message, int updateId,
                    int newId, const QDateTime& time);
    // Whether the entry of `row` was logged before that of `than`.
    // The row of the entry of this id; -1 when there is none.
    int rowOfEntry(int id) const;
    bool isOlder(int row, int than) const;
    // Runs `work` in the widget's thread, at once when called there.
    template <class F>
    void inGuiThread(F work);

    QTreeView* m_view = nullptr;
    QAction* m_clearAction = nullptr;
    QAction* m_copyAllAction = nullptr;
    QAction* m_copyAction = nullptr;
    QStandardItemModel* m_model = nullptr;
    QIcon m_icons[4];
    int m_maximum = 200;
    // The Level, Time and Source columns' widths where the log has room; in
    // a narrow log they give way to the messages, until the user sizes them.
    int m_levelWidth = 0, m_narrowLevelWidth = 0, m_timeWidth = 0, m_narrowTimeWidth = 0, m_sourceWidth = 0;
    bool m_columnsSizedByUser = false;
    bool m_fittingColumns = false;
    QSharedPointer<ILoggingService> m_service;
};

// Hands the message log to the main window as a dock panel.
class CLoggingDockWidgetFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CLoggingDockWidgetFactory(const Core::CId& id, CLoggingWidget* widget, QObject* parent);
    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;

private:
    QPointer<CLoggingWidget> m_widget;
};

} // namespace Zeltoscope
} // namespace Plugin
