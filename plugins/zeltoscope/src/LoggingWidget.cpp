/*
 * Shows log messages as rows of a sortable table that is fed from two sides. Lines from the
 * logging core arrive at the service's log(), direct calls at the service or the widget; both ways
 * lead to postEntry, which draws an id and fixes the time in the caller's thread. placeEntry then
 * works in the widget's thread: it builds the row, inserts or replaces it, sorts and trims. The
 * widget shares ownership of the service, while the service only watches the widget, so a service
 * kept by others finds a null pointer once the widget is gone.
 */
#include "LoggingWidget.h"

#include "Zeltoscope/Constants.h"

#include <Utils/Format.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

#include <atomic>

namespace Plugin {
namespace Zeltoscope {

using Core::Logging::ELogLevel;

// ---------------------------------------------------------------- service

WidgetLoggingService::WidgetLoggingService(CLoggingWidget* widget) : ILoggingService(nullptr), m_widget(widget)
{
    // From here on log() may be called, so m_widget has to be set before. The object gets no
    // QObject parent: the widget keeps it in a QSharedPointer, and a parent would delete it as
    // well.
    Core::Logging::registerLogListener(this);
}

WidgetLoggingService::~WidgetLoggingService() { Core::Logging::removeLogListener(this); }

int WidgetLoggingService::logNewMessage(ELogLevel level, const QString& source, const QString& message, QDateTime time)
{
    return logUpdateMessage(level, source, message, 0, time);
}

int WidgetLoggingService::logUpdateMessage(ELogLevel level, const QString& source, const QString& message, int id,
                                           QDateTime time)
{
    CLoggingWidget* widget = m_widget.data();
    // 0 tells the caller that no entry was made: ids start at 1, so no entry has it.
    return widget ? widget->logUpdateMessage(level, source, message, id, time) : 0;
}

bool WidgetLoggingService::holdsEntry(int id) const
{
    const CLoggingWidget* widget = m_widget.data();
    return widget && widget->holdsEntry(id);
}

void WidgetLoggingService::clearAll()
{
    if (CLoggingWidget* widget = m_widget.data())
        widget->clearAll();
}

void WidgetLoggingService::clearSelected()
{
    if (CLoggingWidget* widget = m_widget.data())
        widget->clearSelected();
}

void WidgetLoggingService::copyAll()
{
    if (CLoggingWidget* widget = m_widget.data())
        widget->copyAll();
}

void WidgetLoggingService::copySelected()
{
    if (CLoggingWidget* widget = m_widget.data())
        widget->copySelected();
}

// Runs under the logging core's listener lock: the entry is always queued,
// so nothing that the model or the view does can log back into the core
// while it holds that lock.
void WidgetLoggingService::log(ELogLevel level, const QString& message, const QString& category, QDateTime time)
{
    // The category takes the place of the source, so the arguments change their order here.
    if (CLoggingWidget* widget = m_widget.data())
        widget->postEntry(level, category, message, 0, time, true);
}

// ---------------------------------------------------------------- widget

namespace {
// Atomic because ids are drawn in the calling thread, before an entry is queued. 0 stays free to
// mean "no entry to update".
std::atomic<int> g_nextId{1};

// The wording is one step off the enumerators: Critical reads "Error" and Fatal reads "Critical".
// The short form differs for Info alone; an unknown value gives the untranslated "NONE".
QString levelText(int level, bool shortText)
{
    switch (level) {
    case int(ELogLevel::Debug):
        return QWidget::tr("Debug");
    case int(ELogLevel::Info):
        return shortText ? QWidget::tr("Info") : QWidget::tr("Information");
    case int(ELogLevel::Warning):
        return QWidget::tr("Warning");
    case int(ELogLevel::Critical):
        return QWidget::tr("Error");
    case int(ELogLevel::Fatal):
        return QWidget::tr("Critical");
    default:
        return QStringLiteral("NONE");
    }
}
} // namespace

namespace {
// Cuts a text too long for its cell at its start.
class CKeepEndDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideLeft;
    }
};
} // namespace

int CLoggingWidget::nextId() { return g_nextId.fetch_add(1); }

CLoggingWidget::CLoggingWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Listens at once, before the model and the view exist. A line logged by another thread can
    // already arrive: log() queues it, and the event loop places it when the table is built.
    m_service.reset(new WidgetLoggingService(this));

    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels(
        {QWidget::tr("Level"), QWidget::tr("Time"), QWidget::tr("Source"), QWidget::tr("Message")});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_view = new QTreeView(this);
    layout->addWidget(m_view);
    m_view->setModel(m_model);
    m_view->setAllColumnsShowFocus(true);
    m_view->setItemsExpandable(false);
    m_view->setRootIsDecorated(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSortingEnabled(true);

    m_clearAction = new QAction(QWidget::tr("Clear Message Log"), m_view);
    m_copyAllAction = new QAction(QWidget::tr("Copy All"), m_view);
    m_copyAction = new QAction(QWidget::tr("Copy"), m_view);
    auto* separator = new QAction(m_view);
    separator->setSeparator(true);
    m_view->addAction(m_copyAction);
    m_view->addAction(m_copyAllAction);
    m_view->addAction(separator);
    m_view->addAction(m_clearAction);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_clearAction, &QAction::triggered, this, &CLoggingWidget::clearAll);
    connect(m_copyAllAction, &QAction::triggered, this, &CLoggingWidget::copyAll);
    connect(m_copyAction, &QAction::triggered, this, &CLoggingWidget::copySelected);

    m_icons[0] = QIcon(QStringLiteral(":/widgetry/Resources/Debug_16.png"));
    m_icons[1] = QIcon(QStringLiteral(":/widgetry/Resources/Info_16.png"));
    m_icons[2] = QIcon(QStringLiteral(":/widgetry/Resources/Warning_16_black.png"));
    m_icons[3] = QIcon(QStringLiteral(":/widgetry/Resources/Error_16.png"));
    QSettings settings;
    settings.beginGroup(QStringLiteral("LogWindow"));
    bool readable = false;
    m_maximum = settings.value(QStringLiteral("maxLogMessages"), 200).toInt(&readable);
    settings.endGroup();
    // A maximum below one (a settings file edited by hand) would remove
    // every entry as it comes: the log keeps its default and says why.
    if (!readable || m_maximum < 1) {
        m_maximum = 200;
        // Queued, because the columns and the sort order are set up further down; the event loop
        // places the entry after that.
        postEntry(ELogLevel::Warning, QStringLiteral("Zeltoscope"),
                  tr("The stored number of messages to keep is not usable; the message log keeps %1.").arg(m_maximum),
                  0, QDateTime(), true);
    }

    // The widths fit a level, a time stamp and a camera name; larger fonts
    // widen them so that nothing is cut.
    const QFontMetrics metrics(m_view->font());
    // Two average characters and 16 pixels: with an average width of 7 the padding is 30, and the
    // narrow level column, which has to hold the icon alone, gets 46.
    const int padding = 2 * metrics.averageCharWidth() + 16;
    m_levelWidth = qMax(100, metrics.horizontalAdvance(QWidget::tr("Information")) + padding + 16);
    m_narrowLevelWidth = 16 + padding;
    m_view->setColumnWidth(0, m_levelWidth);
    m_timeWidth = qMax(150, metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00.000")) + padding);
    m_narrowTimeWidth = metrics.horizontalAdvance(QStringLiteral("00:00:00.000")) + padding;
    m_sourceWidth = qMax(250, metrics.horizontalAdvance(QStringLiteral("Mirrox Emulation (0000-0000)")) + padding);
    m_view->setColumnWidth(1, m_timeWidth);
    m_view->setColumnWidth(2, m_sourceWidth);
    // A time or a source cut short keeps its end: the time of day, the
    // camera's serial number.
    auto* keepEnd = new CKeepEndDelegate(m_view);
    m_view->setItemDelegateForColumn(1, keepEnd);
    m_view->setItemDelegateForColumn(2, keepEnd);
    m_view->header()->setSortIndicator(1, Qt::DescendingOrder);
    // Connected after the widths above are set, so that they do not count as the user's. The
    // Message column (3) is left out, as the header stretches its last section with the log.
    // m_fittingColumns masks the changes resizeEvent makes itself.
    connect(m_view->header(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (section < 3 && !m_fittingColumns)
            m_columnsSizedByUser = true;
    });
}

CLoggingWidget::~CLoggingWidget()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("LogWindow"));
    settings.setValue(QStringLiteral("maxLogMessages"), m_maximum);
    settings.endGroup();
    // Gives up the widget's share. If it was the last one, the service is destroyed here and stops
    // listening; otherwise it lives on with its other holders.
    m_service.reset();
}

// A call from another thread returns before the work is done. The work must therefore carry what
// it needs by value, not by reference to the caller's locals. Work still queued when the widget is
// destroyed is dropped.
template <class F>
void CLoggingWidget::inGuiThread(F work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, work, Qt::QueuedConnection);
}

int CLoggingWidget::logNewMessage(ELogLevel level, const QString& source, const QString& message, QDateTime time)
{
    return logUpdateMessage(level, source, message, 0, time);
}

int CLoggingWidget::logUpdateMessage(ELogLevel level, const QString& source, const QString& message, int id,
                                     QDateTime time)
{
    return postEntry(level, source, message, id, time, false);
}

// Id and time are fixed in the caller's thread, so a queued entry shows when it was logged, not
// when it was placed. The returned id is the one a new row gets; where `id` names a row that still
// exists, that row keeps its own id.
int CLoggingWidget::postEntry(ELogLevel level, const QString& source, const QString& message, int id, QDateTime time,
                              bool alwaysQueued)
{
    const int newId = nextId();
    if (time.isNull())
        time = QDateTime::currentDateTime();
    QPointer<CLoggingWidget> self(this);
    auto work = [self, level, source, message, id, newId, time]() {
        if (self)
            self->placeEntry(level, source, message, id, newId, time);
    };
    if (alwaysQueued)
        QMetaObject::invokeMethod(this, work, Qt::QueuedConnection);
    else
        inGuiThread(work);
    return newId;
}

void CLoggingWidget::placeEntry(ELogLevel level, const QString& source, const QString& message, int updateId, int newId,
                                const QDateTime& time)
{
    const int levelValue = int(level);
    QList<QStandardItem*> row;
    auto* levelItem = new QStandardItem;
    // Four icons serve the values 0 to 4: 4 shares icon 3 with the value below it. Other values
    // get no icon.
    if (levelValue >= 0 && levelValue <= 4)
        levelItem->setData(m_icons[qMin(levelValue, 3)], Qt::DecorationRole);
    levelItem->setData(levelText(levelValue, false), Qt::DisplayRole);
    levelItem->setData(levelText(levelValue, true), Qt::AccessibleDescriptionRole);
    levelItem->setData(QSize(19, 19), Qt::SizeHintRole);
    // The number is kept beside the text because the trimming below compares levels, and the shown
    // text is translated.
    levelItem->setData(levelValue, LevelRole);
    // Replaces in a copy, so that the tool tip below gets the unchanged message: "a\r\nb" reads "a
    // b" in the cell.
    auto* messageItem = new QStandardItem(QString(message).replace(QLatin1String("\r\n"), QLatin1String(" ")));
    // The column cuts a long message short: its tool tip shows all of it,
    // as text (messages carry camera names and texts).
    messageItem->setToolTip(Utils::textToolTip(message));
    row << levelItem << new QStandardItem(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
        << new QStandardItem(source) << messageItem;
    for (QStandardItem* item : row)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);

    // Rows put in above the view's current row, or the current row taken
    // out at the cap, would move the view; it stays where the user left it
    // (at its newest message when it was not scrolled).
    QScrollBar* scrollBar = m_view->verticalScrollBar();
    const int scrolled = scrollBar->value();

    bool replaced = false;
    // The new cell takes over the id before it replaces the old one, so that the next update finds
    // the row again. setItem deletes the cell it replaces.
    if (updateId != 0) {
        levelItem->setData(updateId, IdRole);
        const int r = rowOfEntry(updateId);
        if (r >= 0) {
            for (int c = 0; c < 4; ++c)
                m_model->setItem(r, c, row.at(c));
            replaced = true;
        }
    }
    // Also reached by an update whose row has been cleared or trimmed away: the message becomes a
    // new entry, and newId overwrites the id set above.
    if (!replaced) {
        levelItem->setData(newId, IdRole);
        m_model->insertRow(0, row);
    }

    // With the latest time on top, row 0 already suits a new entry. In another order, say by
    // Source, the new or replaced row has to be sorted in.
    QHeaderView* header = m_view->header();
    if (header->sortIndicatorSection() != 1 || header->sortIndicatorOrder() != Qt::DescendingOrder)
        m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());

    // At the cap the oldest message goes, whatever column the log is sorted
    // by: the earliest time (the fixed-width text sorts chronologically),
    // of two at the same time the one logged first. Warnings and errors stay
    // while there is information to let go instead: a burst of information
    // (hundreds of cameras detected) would push them out unread.
    while (m_model->rowCount() > m_maximum) {
        int oldest = -1, oldestInfo = -1;
        for (int r = 0; r < m_model->rowCount(); ++r) {
            if (oldest < 0 || isOlder(r, oldest))
                oldest = r;
            const bool info = m_model->item(r, 0)->data(LevelRole).toInt() < int(ELogLevel::Warning);
            if (info && (oldestInfo < 0 || isOlder(r, oldestInfo)))
                oldestInfo = r;
        }
        m_model->removeRow(oldestInfo >= 0 ? oldestInfo : oldest);
    }
    scrollBar->setValue(scrolled);
}

int CLoggingWidget::rowOfEntry(int id) const
{
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (const QStandardItem* cell = m_model->item(r, 0); cell && cell->data(IdRole).toInt() == id)
            return r;
    return -1;
}

bool CLoggingWidget::holdsEntry(int id) const { return rowOfEntry(id) >= 0; }

// Compares the shown text, which is exact to the millisecond. At equal times the smaller id is the
// earlier one, so 41 is older than 42; a row is not older than itself.
bool CLoggingWidget::isOlder(int row, int than) const
{
    const QString time = m_model->item(row, 1)->text(), otherTime = m_model->item(than, 1)->text();
    if (time != otherTime)
        return time < otherTime;
    return m_model->item(row, 0)->data(IdRole).toInt() < m_model->item(than, 0)->data(IdRole).toInt();
}

void CLoggingWidget::clearAll()
{
    inGuiThread([this]() {
        // Removes rows one by one because QStandardItemModel::clear() would take the column titles
        // away too.
        while (m_model->rowCount() > 0)
            m_model->removeRow(0);
    });
}

void CLoggingWidget::clearSelected()
{
    inGuiThread([this]() {
        // The selection is read anew for each removal, as the rows below move up. A removed row
        // leaves the selection, so the loop comes to an end.
        while (m_view->selectionModel() && m_view->selectionModel()->hasSelection()) {
            const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
            if (selected.isEmpty())
                break;
            m_model->removeRow(selected.first().row());
        }
    });
}

void CLoggingWidget::copyAll() { copyEntriesToClipboard(false); }

void CLoggingWidget::copySelected() { copyEntriesToClipboard(true); }

// Builds tab-separated lines in the order shown, under a title line; with selectedOnly and nothing
// selected, the clipboard gets that title line alone. Model, selection and clipboard belong to the
// GUI thread, hence inGuiThread.
void CLoggingWidget::copyEntriesToClipboard(bool selectedOnly)
{
    inGuiThread([this, selectedOnly]() {
        QString text = QWidget::tr("Type\tTime\tSource\tMessage\n");
        const QModelIndexList selected =
            m_view->selectionModel() ? m_view->selectionModel()->selectedIndexes() : QModelIndexList();
        for (int r = 0; r < m_model->rowCount(); ++r) {
            if (selectedOnly && !selected.contains(m_model->index(r, 0)))
                continue;
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << m_model->index(r, c).data(Qt::DisplayRole).toString();
            text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
        }
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    });
}

// High enough for the column titles and four whole rows.
QSize CLoggingWidget::sizeHint() const
{
    // The larger of text and icon, plus 4: a text height of 15 with no icon size set gives 16 + 4
    // = 20, and four rows 80.
    const int row =
        qMax(m_view->fontMetrics().height(), m_view->iconSize().isValid() ? m_view->iconSize().height() : 16) + 4;
    const int margins = contentsMargins().top() + contentsMargins().bottom() + layout()->contentsMargins().top()
        + layout()->contentsMargins().bottom() + 2 * m_view->frameWidth();
    return QSize(QWidget::sizeHint().width(), margins + m_view->header()->sizeHint().height() + 4 * row);
}

// In a log narrower than its columns, the Source column gives way (down to a
// third of its width), then the Time column (down to the time of day), then
// the Level column (down to its icon), so that the messages keep two fifths
// of the log's width.
void CLoggingWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_columnsSizedByUser)
        return;
    const QMargins margins = layout()->contentsMargins();
    const int rows = width() - margins.left() - margins.right() - 2 * m_view->frameWidth()
        - m_view->verticalScrollBar()->sizeHint().width();
    // Example: 400 wide, full widths 100, 150 and 250, narrow time 90. room is 240; source would
    // be 240 - 100 - 150 = -10 and is raised to 83; of the 157 left, time would get 57 and is
    // raised to 90; the level gets 67. The messages keep 160.
    int room = rows - rows * 2 / 5;
    const int source = qBound(m_sourceWidth / 3, room - m_levelWidth - m_timeWidth, m_sourceWidth);
    room -= source;
    const int time = qBound(m_narrowTimeWidth, room - m_levelWidth, m_timeWidth);
    room -= time;
    // setColumnWidth emits sectionResized at once; without the flag the first fitting would pass
    // for the user's and end the later ones.
    const QScopedValueRollback<bool> fitting(m_fittingColumns, true);
    m_view->setColumnWidth(0, qBound(m_narrowLevelWidth, room, m_levelWidth));
    m_view->setColumnWidth(1, time);
    m_view->setColumnWidth(2, source);
}

void CLoggingWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyEntriesToClipboard(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------- factory

CLoggingDockWidgetFactory::CLoggingDockWidgetFactory(const Core::CId& id, CLoggingWidget* widget, QObject* parent)
    : IDockPanelFactory(id, parent), m_widget(widget)
{}

// Hands out the existing widget instead of building one, so a second call gives the same panel.
// product.widget is null once the widget is destroyed.
Plugin::Hubrix::SDockPanelFactoryProduct CLoggingDockWidgetFactory::createDockPanel()
{
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = m_widget.data();
    product.id = Core::CId(Constants::W_ZELTOSCOPE_MESSAGELOG_WIDGET);
    product.title = tr("Message Log");
    product.placement = 2;
    product.inWindowMenu = true;
    return product;
}

} // namespace Zeltoscope
} // namespace Plugin
