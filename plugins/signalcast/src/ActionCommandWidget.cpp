/*
 * Lets a user trigger several GigE cameras at once with an action command, either at once or at a
 * set moment on a synchronized camera clock. The layout code builds the pane, and the widget fills
 * its table from the device signals that arrive once the services are injected. Table rows and the
 * list of camera records share one index, so both change together, and a placeholder row stands in
 * while the list is empty. Sending and auto-configuring read the typed keys through the same check
 * before anything goes out. The typed settings are loaded in the constructor and stored in the
 * destructor.
 */
#include "ActionCommandWidget.h"

#include "ActionTriggerConfiguration.h"

#include <Diarist/Logging.h>
#include <GenICam/GCException.h>
#include <Tunables/ZTCamera.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <Utils/Format.h>

namespace Plugin {
namespace Signalcast {

namespace DR = Plugin::DeviceRoster;

namespace Internal {

namespace {
// One number from 0 to 255: the first alternative covers 0 to 199, leading zeros included (007),
// the others 200 to 249 and 250 to 255. The group keeps the alternatives together when the text is
// pasted into a longer pattern.
const char* const Octet = "(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])";
QString ipPattern()
{
    const QString octet = QLatin1String(Octet);
    return QStringLiteral("^%1\\.%1\\.%1\\.%1$").arg(octet);
}
QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setMinimumHeight(10);
    return frame;
}
// Hands the widget back with its own type, so that making, naming and storing it fit in one
// expression; layouts pass through it too. The names matter beyond style: the constructor finds
// the scroll area by "scrollArea".
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

// A click on the text beside a check box switches the box, as a click on a
// check box's own text does.
class ClickSwitches : public QObject
{
public:
    // The label becomes the parent, so the filter lives as long as the label and the caller need
    // not keep the pointer.
    ClickSwitches(QLabel* label, QCheckBox* checkBox) : QObject(label), box(checkBox)
    {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acts on the release of the left button, and leaves a disabled or already deleted box
        // alone; those events go on to the label.
        if (event->type() == QEvent::MouseButtonRelease && box && box->isEnabled()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // click() rather than setChecked(), so that the box also emits its clicked signal, as
            // if the user had hit it. Returning true ends the event here.
            box->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Not owned. The pointer turns null when the box is deleted before the label, which
    // eventFilter tests.
    QPointer<QCheckBox> box;
};

// The parameters stand in two halves side by side where the pane is wide
// enough for both, one above the other where it is not; the pane scrolls only
// below the width of one half.
class HalvesFlow : public QObject
{
public:
    // Each pair takes the row given and, one above the other, the next one.
    HalvesFlow(QScrollArea* area, QGridLayout* layout, QList<QPair<QWidget*, QWidget*>> halves, QList<int> halfRows)
        : QObject(area), grid(layout), pairs(std::move(halves)), rows(std::move(halfRows))
    {
        // The viewport is watched because its width is what the user sees; the content inside may
        // be wider and then scrolls.
        area->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The new width is taken from the event. With a side-by-side width of 394, a viewport of
        // 393 stacks the halves and one of 394 puts them next to each other. The event is passed
        // on, since the scroll area needs it as well.
        if (event->type() == QEvent::Resize)
            arrange(static_cast<QResizeEvent*>(event)->size().width() < sideBySideWidth());
        return QObject::eventFilter(watched, event);
    }
    // Moves the existing widgets between grid cells; nothing is created anew, so typed text and
    // check marks survive a change of arrangement.
    void arrange(bool stacked)
    {
        // Repeated resizes on the same side of the limit end here. The first call must get through
        // even for the side-by-side form, because isStacked starts as false and the halves are in
        // no cell yet; arranged sees to that.
        if (arranged && stacked == isStacked)
            return;
        arranged = true;
        isStacked = stacked;
        for (int i = 0; i < pairs.size(); ++i) {
            const int row = rows.at(i);
            // Takes the widget out of the layout but keeps it alive under its parent. Without this
            // the grid would hold two entries for one widget.
            grid->removeWidget(pairs.at(i).first);
            grid->removeWidget(pairs.at(i).second);
            // For a pair with row 3, side by side means row 3, columns 0 and 1; stacked means rows
            // 3 and 4, both across two columns. The row after the given one therefore has to stay
            // free in the grid.
            grid->addWidget(pairs.at(i).first, row, 0, 1, stacked ? 2 : 1);
            grid->addWidget(pairs.at(i).second, stacked ? row + 1 : row, stacked ? 0 : 1, 1, stacked ? 2 : 1);
        }
    }
    // The narrowest content that shows every text whole.
    int stackedWidth() const
    {
        int width = 0;
        for (const auto& pair : pairs)
            width = qMax(width, qMax(pair.first->minimumSizeHint().width(), pair.second->minimumSizeHint().width()));
        return width + margins();
    }
    // The pairs share the two grid columns, so the widest left and the widest right half count
    // even when they come from different pairs: (200, 150) and (120, 180) need 200 + 180, not 350.
    // With a spacing of 6 and margins of 8 that makes 394.
    int sideBySideWidth() const
    {
        int left = 0, right = 0;
        for (const auto& pair : pairs) {
            left = qMax(left, pair.first->minimumSizeHint().width());
            right = qMax(right, pair.second->minimumSizeHint().width());
        }
        return left + right + grid->horizontalSpacing() + margins();
    }

private:
    int margins() const
    {
        const QMargins m = grid->contentsMargins();
        return m.left() + m.right();
    }
    QGridLayout* grid;
    QList<QPair<QWidget*, QWidget*>> pairs;
    QList<int> rows;
    // False until the halves have been placed once; isStacked means nothing before that.
    bool arranged = false;
    bool isStacked = false;
};

// Builds the widgets under w, so that Qt's parent chain deletes them; the member pointers of this
// class merely refer to them. Grid rows are given by number, and rows 4 and 10 are kept empty for
// the stacked form of the halves.
void Ui_ActionCommandWidget::setupUi(QWidget* w)
{
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("ActionCommandWidget"));
    w->resize(622, 460);
    // No width is asked for here: the lower limit comes from the scroll area, set at the end and
    // raised again by the ActionCommandWidget constructor.
    w->setMinimumSize(0, 460);
    auto tr = [](const char* text) { return QCoreApplication::translate("ActionCommandWidget", text); };
    auto* outer = new QVBoxLayout(w);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = named(new QScrollArea(w), "scrollArea");
    area->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport. Without this it would keep its own size, and
    // the wrapped labels and the halves would not adapt to the pane.
    area->setWidgetResizable(true);
    outer->addWidget(area);
    auto* content = named(new QWidget(area), "content");
    gridLayout = named(new QGridLayout(content), "gridLayout");
    // Narrow edges: beside the image every pixel of the pane's width counts.
    gridLayout->setContentsMargins(4, 6, 4, 6);
    cameraTable = named(new QTableWidget(content), "cameraTable");
    cameraTable->setMinimumSize(0, 100);
    gridLayout->addWidget(cameraTable, 0, 0, 1, 2);
    auto* horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    refresh = named(new QPushButton(content), "refresh");
    refresh->setToolTip(tr("Refresh"));
    refresh->setIcon(QIcon(QStringLiteral(":/widgetry/Resources/sync_16.png")));
    refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh->setMinimumSize(22, 23);
    horizontalLayout->addWidget(refresh);
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 2);
    label = named(new QLabel(tr("Action Command Parameters"), content), "label");
    gridLayout->addWidget(label, 2, 0, 1, 2);

    // A half of the parameters: a grid of its own, the labels left of their
    // fields, indented under the section's title.
    const auto half = [content](const char* name) {
        // Returns the widget together with its grid, for the caller to fill. The widget is not in
        // the outer grid yet; HalvesFlow puts it there.
        auto* widget = named(new QWidget(content), name);
        auto* grid = new QGridLayout(widget);
        grid->setContentsMargins(6, 0, 0, 0);
        // Spare width goes to the fields in column 1, the labels keep what they need.
        grid->setColumnStretch(1, 1);
        return std::make_pair(widget, grid);
    };
    auto [addressHalf, addressGrid] = half("addressHalf");
    label_2 = named(new QLabel(tr("Broadcast Address"), addressHalf), "label_2");
    addressGrid->addWidget(label_2, 0, 0);
    broadcastAddress = named(new QLineEdit(QStringLiteral("255.255.255.255"), addressHalf), "broadcastAddress");
    // The widest address stays whole in the field.
    broadcastAddress->setMinimumWidth(
        qMax(100, broadcastAddress->fontMetrics().horizontalAdvance(broadcastAddress->text()) + 16));
    addressGrid->addWidget(broadcastAddress, 0, 1);
    label_3 = named(new QLabel(tr("Using the broadcast address 255.255.255.255 includes all cameras that are connected "
                                  "to your network cards"),
                               addressHalf),
                    "label_3");
    label_3->setWordWrap(true);
    addressGrid->addWidget(label_3, 1, 0, 1, 2);
    // The check box's text wraps in a label of its own.
    auto* startsGrabRow = new QHBoxLayout;
    autoconfStartsGrab = named(new QCheckBox(addressHalf), "autoconfStartsGrab");
    autoconfStartsGrab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QString startsGrabText = tr("Auto-Configure starts continuous image acquisition");
    // The box has no text of its own, so a screen reader is given the label's.
    autoconfStartsGrab->setAccessibleName(startsGrabText);
    auto* startsGrabLabel = named(new QLabel(startsGrabText, addressHalf), "autoconfStartsGrabLabel");
    startsGrabLabel->setWordWrap(true);
    startsGrabLabel->setBuddy(autoconfStartsGrab);
    new ClickSwitches(startsGrabLabel, autoconfStartsGrab);
    startsGrabRow->addWidget(autoconfStartsGrab, 0, Qt::AlignTop);
    startsGrabRow->addWidget(startsGrabLabel, 1);
    addressGrid->addLayout(startsGrabRow, 2, 0, 1, 2);
    // An empty last row takes the spare height. The rows above then stay together at the top when
    // the other half is taller; the key half does the same with its row 4.
    addressGrid->setRowStretch(3, 1);

    auto [keyHalf, keyGrid] = half("keyHalf");
    label_4 = named(new QLabel(tr("Device Key"), keyHalf), "label_4");
    keyGrid->addWidget(label_4, 0, 0);
    deviceKey = named(new QLineEdit(keyHalf), "deviceKey");
    keyGrid->addWidget(deviceKey, 0, 1);
    label_5 = named(new QLabel(tr("Group Key"), keyHalf), "label_5");
    keyGrid->addWidget(label_5, 1, 0);
    groupKey = named(new QLineEdit(keyHalf), "groupKey");
    keyGrid->addWidget(groupKey, 1, 1);
    label_6 = named(new QLabel(tr("Group Mask"), keyHalf), "label_6");
    keyGrid->addWidget(label_6, 2, 0);
    groupMask = named(new QLineEdit(keyHalf), "groupMask");
    keyGrid->addWidget(groupMask, 2, 1);
    autoConfigure = named(new QPushButton(tr("Auto-Configure"), keyHalf), "autoConfigure");
    autoConfigure->setToolTip(tr("Determine broadcast address and auto-configure cameras."));
    keyGrid->addWidget(autoConfigure, 3, 0, 1, 2);
    keyGrid->setRowStretch(4, 1);

    // Rows 3 and 4 take the two halves of the parameters.
    gridLayout->addWidget(line(content, "line"), 7, 0, 1, 2);
    label_7 = named(new QLabel(tr("Scheduled Action Commands"), content), "label_7");
    gridLayout->addWidget(label_7, 8, 0, 1, 2);
    auto [enableHalf, enableGrid] = half("enableHalf");
    enableScheduledCommand = named(new QCheckBox(tr("Enable"), enableHalf), "enableScheduledCommand");
    enableGrid->addWidget(enableScheduledCommand, 0, 0);
    auto [delayHalf, delayGrid] = half("delayHalf");
    delayLabel = named(new QLabel(tr("Delay"), delayHalf), "delayLabel");
    // The delay's fields start disabled to match the unticked box. The box reports changes only,
    // so a restored "off" would not bring onEnableScheduledStateChanged here to disable them.
    delayLabel->setEnabled(false);
    delayGrid->addWidget(delayLabel, 0, 0);
    delay = named(new QLineEdit(delayHalf), "delay");
    delay->setEnabled(false);
    delayGrid->addWidget(delay, 0, 1);
    delayUnit = named(new QComboBox(delayHalf), "delayUnit");
    delayUnit->setEnabled(false);
    delayGrid->addWidget(delayUnit, 0, 2);
    // Rows 9 and 10 take the two halves of the schedule.
    gridLayout->addWidget(line(content, "line_3"), 11, 0, 1, 2);
    auto* noteRow = new QHBoxLayout;
    label_9 = named(new QLabel(tr("<html><head/><body><p>Settings you make here will be remembered between sessions. "
                                  "If you change cameras, you may have to reapply the settings.</p></body></html>"),
                               content),
                    "label_9");
    label_9->setWordWrap(true);
    noteRow->addWidget(label_9, 1);
    helpLabel = named(new QLabel(content), "helpLabel");
    helpLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    noteRow->addWidget(helpLabel);
    gridLayout->addLayout(noteRow, 12, 0, 1, 2);
    gridLayout->addWidget(line(content, "line_2"), 13, 0, 1, 2);
    sendActionCommand = named(new QPushButton(tr("Send Action Command"), content), "sendActionCommand");
    sendActionCommand->setToolTip(tr("Send action command to all cameras in the list."));
    sendActionCommand->setDefault(true);
    gridLayout->addWidget(sendActionCommand, 14, 1, Qt::AlignRight);
    gridLayout->setColumnStretch(0, 1);
    gridLayout->setColumnStretch(1, 1);
    // The pairs start in rows 3 and 9 and may spill into 4 and 10. The scroll area is the parent
    // of the flow object and deletes it.
    auto* flow = new HalvesFlow(area, gridLayout, {{addressHalf, keyHalf}, {enableHalf, delayHalf}}, {3, 9});
    // Places the halves for the first time; until this call they are in no layout. Later calls
    // come from resizes of the viewport.
    flow->arrange(false);
    area->setWidget(content);
    // The pane is no narrower than the stacked halves (and a scroll bar).
    area->setMinimumWidth(flow->stackedWidth() + area->verticalScrollBar()->sizeHint().width());
    w->setWindowTitle(tr("Action Commands"));
}

// Draws an icon in the middle of its cell, where the base class would set it beside the text. Such
// a cell gets nothing but the icon: the early return leaves out text and background.
void AlignIconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant decoration = index.data(Qt::DecorationRole);
    // Cells without an icon, such as the one createIconItem makes for an unticked state, have no
    // decoration and go to the base class.
    if (decoration.canConvert<QIcon>() && decoration.type() == QVariant::Icon) {
        decoration.value<QIcon>().paint(painter, option.rect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        return;
    }
    QItemDelegate::paint(painter, option, index);
}

// A check cell: ticked shows the check icon, unticked has no decoration at all and so stays blank
// when the text is empty.
QTableWidgetItem* createIconItem(bool checked, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // 1 is the value of Qt::AlignLeft. It places text only; AlignIconDelegate centres the icon
    // whatever stands here.
    item->setData(Qt::TextAlignmentRole, 1);
    if (checked)
        item->setData(Qt::DecorationRole, QIcon(QPixmap(QStringLiteral(":/signalcast/Resources/CheckIcon.png"))));
    return item;
}

// Reads a key in C notation: "0x1F" gives 31, "017" gives 15, "17" gives 17. Empty text, "0x"
// alone and "08" (8 is no octal digit) are refused. The value is written on success only, and the
// pointer may be null when just the check is wanted.
bool parseActionKey(const QString& text, quint32* value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    // Parsed with 64 bits, so that 0x100000000 arrives whole at the range check below and is
    // refused there rather than cut to 0.
    qulonglong number = 0;
    // This test has to come before the one for a leading 0, which would otherwise take "0x1F" for
    // octal. A lone "0" is left to the decimal branch by the size test.
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = trimmed.mid(2).toULongLong(&ok, 16);
    else if (trimmed.size() > 1 && trimmed.startsWith(QLatin1Char('0')))
        number = trimmed.mid(1).toULongLong(&ok, 8);
    else
        number = trimmed.toULongLong(&ok, 10);
    if (!ok || number > 0xFFFFFFFFull)
        return false;
    if (value)
        *value = quint32(number);
    return true;
}

// Finds one address that reaches the given cameras: the subnet's broadcast address when they agree
// on it, otherwise 255.255.255.255. An empty list gives 0.0.0.0.
QString broadcastAddressFor(const QVector<QPair<QString, QString>>& addressesAndMasks)
{
    quint32 value = 0;
    bool havePrevious = false;
    quint32 previous = 0;
    for (const auto& pair : addressesAndMasks) {
        // Anything after a colon, such as a port, is cut off first. Text that is no IPv4 address
        // turns into 0.
        const quint32 address = QHostAddress(pair.first.section(QLatin1Char(':'), 0, 0)).toIPv4Address();
        const quint32 mask = QHostAddress(pair.second.section(QLatin1Char(':'), 0, 0)).toIPv4Address();
        value = address | ~mask;
        if (havePrevious && previous != 0 && previous != value) {
            value = 0xFFFFFFFFu;
            break;
        }
        previous = value;
        havePrevious = true;
    }
    return QHostAddress(value).toString();
}

} // namespace Internal

using Internal::createIconItem;

namespace {
// The settings group that the constructor reads and the destructor writes; under another name the
// stored values would no longer be found.
const char* const Group = "ActionCommandWidget";
// The longest wait for the answers to an action command.
constexpr int MaxAnswerTimeoutMs = 10000;
// The width the table's columns are set up with.
constexpr int ColumnWidth = 150;
// The names' padding on either side, as the table's style sheet sets it (and a little more).
constexpr int NamePadding = 5;
// A function and not a constant, so that the text is translated when a message is logged, with the
// translators installed by then.
QString category() { return QCoreApplication::translate("ActionCommandWidget", "Action Commands"); }
const quint32 DefaultGroupKey = 0x000A11; // the pane's default group key
} // namespace

// Sets up the pane without any service: the service pointers are still null, and the handlers test
// for that. Cameras enter the table once injectServices has connected the device signals.
ActionCommandWidget::ActionCommandWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ui(new Internal::Ui_ActionCommandWidget)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->helpLabel->setText(QStringLiteral("<html><head/><body><p><a href=\"help\"><span style=\" text-decoration: "
                                          "underline; color:#0000ff;\">%1</span></a></p></body></html>")
                               .arg(tr("Get help")));
    connect(ui->refresh, &QPushButton::clicked, this, &ActionCommandWidget::onRefreshClicked);
    connect(ui->autoConfigure, &QPushButton::clicked, this, &ActionCommandWidget::onAutoConfigureClicked);
    connect(ui->sendActionCommand, &QPushButton::clicked, this, &ActionCommandWidget::onSendActionCommandClicked);
    connect(ui->enableScheduledCommand, &QCheckBox::stateChanged, this,
            &ActionCommandWidget::onEnableScheduledStateChanged);
    connect(ui->helpLabel, &QLabel::linkActivated, this, &ActionCommandWidget::onLinkActivated);

    ui->delayUnit->clear();
    const char* units[] = {"Nanosecond(s)", "Microsecond(s)", "Millisecond(s)", "Second(s)", "Minute(s)"};
    // The item data is the index into the scale table of onSendActionCommandClicked, and the
    // current index is what the settings store. A new order of units would change the meaning of
    // both.
    for (int i = 0; i < 5; ++i)
        ui->delayUnit->addItem(tr(units[i]), i);

    QTableWidget* table = ui->cameraTable;
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Cameras"), tr("Action Command"), tr("Scheduled AC")});
    for (int column = 0; column < 3; ++column) {
        table->horizontalHeaderItem(column)->setToolTip(table->horizontalHeaderItem(column)->text());
        table->setColumnWidth(column, ColumnWidth);
    }
    // A row number is also the index into actionInfos. Sorting the table would break that link,
    // and removeRow would drop the wrong camera.
    table->setSortingEnabled(false);
    // The names take what the two check columns leave; fitCheckColumns sets the width of those.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setItemDelegateForColumn(1, new Internal::AlignIconDelegate(table));
    table->setItemDelegateForColumn(2, new Internal::AlignIconDelegate(table));
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Cameras of one model differ at the end of their names (the serial
    // number): the narrow column leaves out the start, not the end.
    table->setTextElideMode(Qt::ElideLeft);
    // Applies to the names in effect, since the delegates set for columns 1 and 2 take precedence
    // over the one for the whole table.
    table->setItemDelegate(new Internal::NoFocusDelegate(table));
    table->setStyleSheet(QStringLiteral("QTableWidget::item{ padding-left: 5px; border: 0px; }"));
    table->viewport()->installEventFilter(this);
    // The pane is no narrower than the three headings (beside the table's
    // frame and the scroll bars of the table and the pane).
    if (auto* area = findChild<QScrollArea*>(QStringLiteral("scrollArea"))) {
        const QHeaderView* header = table->horizontalHeader();
        const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int headings = header->sectionSizeHint(0) + header->sectionSizeHint(1) + header->sectionSizeHint(2);
        // Raises the limit that setupUi has set and does not lower it: with 300 from there and 290
        // for the headings, a frame of 1 and scroll bars of 15 ask for 290 + 2 + 30 = 322, which
        // wins.
        area->setMinimumWidth(qMax(area->minimumWidth(), headings + 2 * table->frameWidth() + 2 * scrollBar));
    }
    fitCheckColumns();

    // No camera is listed yet, so this inserts the placeholder as row 0.
    updateDummyItem();

    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    ui->broadcastAddress->setText(settings.value("BroadcastAddress", QStringLiteral("255.255.255.255")).toString());
    ui->deviceKey->setText(settings.value("DeviceKey", QString()).toString());
    ui->groupKey->setText(settings.value("GroupKey", QString()).toString());
    ui->groupMask->setText(settings.value("GroupMask", QString()).toString());
    // The signal is already connected, so a stored "on" runs onEnableScheduledStateChanged and
    // enables the delay's fields. No camera is switched by it, as switchPtp returns while there is
    // no parameter service.
    ui->enableScheduledCommand->setChecked(settings.value("EnableScheduledCommand", false).toBool());
    ui->autoconfStartsGrab->setChecked(settings.value("AutoconfStartsGrab", true).toBool());
    // Index 3 is seconds; with the default text "5" the delay starts out as five seconds.
    ui->delayUnit->setCurrentIndex(settings.value("DelayUnit", 3).toInt());
    ui->delay->setText(settings.value("Delay", QStringLiteral("5")).toString());
    settings.endGroup();

    ui->broadcastAddress->setValidator(
        new QRegularExpressionValidator(QRegularExpression(Internal::ipPattern()), ui->broadcastAddress));
}

ActionCommandWidget::~ActionCommandWidget()
{
    // The texts are stored as typed, valid or not, because they are checked when they are used.
    // The names must match those in the constructor, and the fields have to be read before ui is
    // deleted.
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    settings.setValue("BroadcastAddress", ui->broadcastAddress->text());
    settings.setValue("DeviceKey", ui->deviceKey->text());
    settings.setValue("GroupKey", ui->groupKey->text());
    settings.setValue("GroupMask", ui->groupMask->text());
    settings.setValue("EnableScheduledCommand", ui->enableScheduledCommand->isChecked());
    settings.setValue("AutoconfStartsGrab", ui->autoconfStartsGrab->isChecked());
    settings.setValue("DelayUnit", ui->delayUnit->currentIndex());
    settings.setValue("Delay", ui->delay->text());
    settings.endGroup();
    delete ui;
    ui = nullptr; // the widgets go after this, their events still pass the filter
}

// Gives the pane its services and starts to follow the cameras. Call it once: the connections made
// here are not undone, so a second call with the same status service would list each opened camera
// twice. Services may be null; the handlers then return or skip the step that needs them.
void ActionCommandWidget::injectServices(QSharedPointer<DR::ICameraSignalcastService> signalcast,
                                         QSharedPointer<DR::IDeviceParameterService> parameters,
                                         QSharedPointer<DR::ICameraStatusService> status,
                                         QSharedPointer<DR::ICameraStreamControlService> streamControl,
                                         QSharedPointer<Plugin::Support::ISupportService> support)
{
    signalcastService = std::move(signalcast);
    parameterService = std::move(parameters);
    statusService = std::move(status);
    streamControlService = std::move(streamControl);
    supportService = std::move(support);
    ui->helpLabel->setVisible(bool(supportService));
    if (statusService) {
        connect(statusService.data(), &DR::ICameraStatusService::deviceOpened, this,
                &ActionCommandWidget::onOpenDevice);
        connect(statusService.data(), &DR::ICameraStatusService::deviceClosed, this,
                &ActionCommandWidget::onCloseDevice);
        connect(statusService.data(), &DR::ICameraStatusService::cameraConnectionLost, this,
                &ActionCommandWidget::onSurpriseRemoved);
    }
}

// Passes the wish on as a signal and leaves the table alone; rows come and go with the device
// signals.
void ActionCommandWidget::onRefreshClicked() { emit refreshDeviceList(); }

void ActionCommandWidget::onLinkActivated(const QString&)
{
    if (supportService)
        supportService->openHelpTopic(QStringLiteral("zeltoSignalcast"));
}

// Lists a camera when it has parameters, is connected by GigE and supports action commands. Other
// devices, among them those that are no cameras, are passed over without a message.
void ActionCommandWidget::onOpenDevice(const DR::BaseInfoPtr& info)
{
    const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>();
    if (!camera || !parameterService || !signalcastService)
        return;
    if (!parameterService->getTunables(info))
        return;
    if (camera->getTLType() != QLatin1String(DR::TLTypeGigE))
        return;
    const bool supported = signalcastService->isSupported(camera);
    // Lack of scheduling does not keep a camera out of the table. It leaves the third column
    // blank, and switchPtp and the search for a reference clock skip the camera.
    const bool scheduled = signalcastService->isScheduledSupported(camera);
    if (!supported)
        return;
    QTableWidget* table = ui->cameraTable;
    // While the placeholder is shown it holds row 0, so the first camera goes into row 1.
    // updateDummyItem then removes row 0 and the camera moves up to row 0, in line with its index
    // in actionInfos.
    const int row = table->rowCount();
    table->insertRow(row);
    // The camera column is what is left beside the two fixed ones: in a
    // docked pane its names are elided, so the cell names the camera whole,
    // as plain text: tool tips read markup.
    auto* name = new QTableWidgetItem(camera->getFriendlyName());
    name->setToolTip(Utils::textToolTip(camera->getFriendlyName(), true));
    table->setItem(row, 0, name);
    table->setItem(row, 1, createIconItem(true, QString()));
    table->setItem(row, 2, createIconItem(scheduled, QString()));
    // Appended just as the row is added at the end of the table. It has to happen before
    // updateDummyItem, which decides by this list whether the placeholder goes.
    actionInfos.append({camera, camera->getFriendlyName(), true, scheduled});
    updateDummyItem();
    fitCheckColumns();
}

// Finds the row by the identity of the camera object, not by its name. A camera that was not
// listed changes nothing.
void ActionCommandWidget::onCloseDevice(const DR::BaseInfoPtr& info)
{
    const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>();
    if (!camera)
        return;
    for (int row = 0; row < actionInfos.size(); ++row)
        if (actionInfos[row].cameraInfo.data() == camera.data()) {
            removeRow(row);
            return;
        }
}

// A lost camera leaves the table like a closed one. If deviceClosed follows for the same camera,
// onCloseDevice finds no row and does nothing.
void ActionCommandWidget::onSurpriseRemoved(const DR::CameraInfoPtr& camera)
{
    for (int row = actionInfos.size() - 1; row >= 0; --row)
        if (actionInfos[row].cameraInfo.data() == camera.data()) {
            removeRow(row);
            return;
        }
}

// Removes the table row and the record together to keep their indices equal. The placeholder is
// looked at last, when both are up to date.
void ActionCommandWidget::removeRow(int row)
{
    if (row < 0)
        return;
    ui->cameraTable->removeRow(row);
    actionInfos.remove(row);
    updateDummyItem();
}

// Shows the placeholder while no camera is listed and removes it with the first one. Call it with
// an empty list only when the placeholder is not shown, as in the constructor and after the last
// camera's row is gone; a further call would insert a second one.
void ActionCommandWidget::updateDummyItem()
{
    QTableWidget* table = ui->cameraTable;
    const int fontHeight = QFontMetrics(table->font()).height();
    if (!actionInfos.isEmpty()) {
        if (dummyItemShown) {
            // The placeholder is inserted into an empty table and cameras are added behind it, so
            // it is found in row 0. Removing the row also deletes its label.
            table->removeRow(0);
            dummyItemShown = false;
            table->verticalHeader()->setDefaultSectionSize(fontHeight + 8);
        }
        return;
    }
    table->insertRow(0);
    auto* label = new QLabel(tr("No open cameras that support the <b>Action Command</b> feature have been detected. "
                                "Open cameras to populate the table."));
    label->setWordWrap(true);
    label->setMargin(10);
    // The label's own resizes are watched too: its width follows the columns and can change while
    // the viewport stays as it is.
    label->installEventFilter(this);
    table->setCellWidget(0, 0, label);
    table->setSpan(0, 0, 1, 3);
    // Has to be set before fitDummyItem, which does nothing without it.
    dummyItemShown = true;
    // Room for two lines of text: a font height of 16 gives 52, against 24 for a camera's row.
    table->verticalHeader()->setDefaultSectionSize((fontHeight + 10) * 2);
    fitDummyItem();
}

// Fits the placeholder's text to the visible part of the table: first the right margin, then the
// height that the wrapped text needs. Without a placeholder it does nothing.
void ActionCommandWidget::fitDummyItem()
{
    QTableWidget* table = ui->cameraTable;
    auto* label = dummyItemShown ? qobject_cast<QLabel*>(table->cellWidget(0, 0)) : nullptr;
    if (!label)
        return;
    // The label spans the columns; the part beyond the visible width stays blank.
    const int hidden = qMax(0, label->width() - table->viewport()->width());
    // A label 450 wide in a viewport of 300 gets a right margin of 150, so the text wraps at the
    // visible edge. Margin and row height are set only when they differ, as this runs on resizes
    // and would otherwise cause new layout work.
    if (label->contentsMargins().right() != hidden)
        label->setContentsMargins(0, 0, hidden, 0);
    // Depends on the margin set above, which narrows the text and can add lines. The default row
    // height is the lower limit.
    const int height = qMax(table->verticalHeader()->defaultSectionSize(), label->heightForWidth(label->width()));
    if (table->rowHeight(0) != height)
        table->setRowHeight(0, height);
}

// Sets the widths of the two check columns; the names' column stretches over the rest. Runs when
// the viewport is resized and when a camera is added, since a longer name may need the room.
void ActionCommandWidget::fitCheckColumns()
{
    QTableWidget* table = ui->cameraTable;
    QHeaderView* header = table->horizontalHeader();
    // Half of the width stays with the names; a narrow check column shows
    // its heading shortened, and whole in its tool tip.
    // Where the names keep room for their own heading and for their ends
    // (the serial numbers that tell cameras of one model apart, beside the
    // elision mark), each check column gets the width of its heading, so
    // that it reads whole.
    const int share = table->viewport()->width() / 4;
    // The least a check column may shrink to: the check icon with the header's margin on both
    // sides.
    const int least =
        table->iconSize().width() + 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int headings = header->sectionSizeHint(1) + header->sectionSizeHint(2);
    int names = header->sectionSizeHint(0);
    for (const ActionInfo& info : actionInfos) {
        const int serial = info.friendlyName.lastIndexOf(QLatin1Char('('));
        // "Model (1234)" is measured as the elision mark and "(1234)". A name without a bracket,
        // or with its only one at the very start, is measured whole.
        const QString end = serial > 0 ? QString(QChar(0x2026)) + info.friendlyName.mid(serial) : info.friendlyName;
        names = qMax(names, table->fontMetrics().horizontalAdvance(end) + 2 * NamePadding);
    }
    // For a viewport of 400 and headings of 110 and 100, the names must manage with 190. If they
    // can, the check columns become 110 and 100 wide; if not, both stay at the shortened width of
    // 100, a quarter of the viewport.
    const bool room = table->viewport()->width() - headings >= names;
    for (int column = 1; column < 3; ++column) {
        // A quarter of the viewport, at most ColumnWidth: 400 gives 100, 800 gives 150 and not
        // 200. In a very narrow pane the icon's width and the header's minimum hold against it.
        const int shortened = qMax(qMax(least, header->minimumSectionSize()), qMin(share, ColumnWidth));
        const int width = room ? qMax(shortened, header->sectionSizeHint(column)) : shortened;
        if (header->sectionSize(column) != width)
            table->setColumnWidth(column, width);
    }
}

// Refits the table on resizes. The check columns come before the placeholder, whose label takes
// its width from the columns. Events are watched, not consumed, so the table still handles them.
bool ActionCommandWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (ui && event->type() == QEvent::Resize && watched == ui->cameraTable->viewport())
        fitCheckColumns();
    // The table sets the placeholder's width from its columns.
    if (ui && event->type() == QEvent::Resize
        && (watched == ui->cameraTable->viewport() || watched == ui->cameraTable->cellWidget(0, 0)))
        fitDummyItem();
    return QWidget::eventFilter(watched, event);
}

// Switches clock synchronization on or off in the listed cameras that support scheduled commands.
// An exception from a camera leaves the loop, and the cameras after it stay as they were; both
// callers catch and log it.
void ActionCommandWidget::switchPtp(bool enabled)
{
    if (!parameterService)
        return;
    for (const ActionInfo& info : qAsConst(actionInfos)) {
        if (!info.scheduledSupported)
            continue;
        const auto tunables = parameterService->getTunables(info.cameraInfo);
        if (!tunables)
            continue;
        // Two names are offered because cameras differ in what they call this switch. A camera
        // with neither gives an empty parameter and is skipped, as is one whose switch cannot be
        // written at the moment.
        const auto ptp = tunables->get(Tunables::ZTCamera::GevIEEE1588 || Tunables::ZTCamera::PtpEnable);
        if (!ptp->isEmpty() && ptp->isAvailable() && ptp->isWriteable())
            ptp->setValue(enabled, true);
    }
}

// The fields follow the box first, so they are right even when a camera refuses the switch. The
// error is logged here and does not travel on into Qt's signal handling.
void ActionCommandWidget::onEnableScheduledStateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    ui->delayUnit->setEnabled(enabled);
    ui->delay->setEnabled(enabled);
    ui->delayLabel->setEnabled(enabled);
    try {
        switchPtp(enabled);
    } catch (const Core::Exception::BaseException& e) {
        Core::Logging::logCritical(e.message(), category());
    }
}

// Fills the three keys and the broadcast address from the fields. It stops at the first bad entry
// and logs it, with earlier outputs already written, so callers may use the outputs only when it
// returns true.
bool ActionCommandWidget::readKeys(quint32* deviceKey, quint32* groupKey, quint32* groupMask, QString* broadcast)
{
    // Typed settings are checked before anything is sent: a key that is not
    // a 32-bit number would otherwise go out as some other number.
    const struct
    {
        QLineEdit* edit;
        quint32* value;
        const char* name;
    } keys[] = {{ui->deviceKey, deviceKey, "Device Key"},
                {ui->groupKey, groupKey, "Group Key"},
                {ui->groupMask, groupMask, "Group Mask"}};
    for (const auto& key : keys)
        if (!Internal::parseActionKey(key.edit->text(), key.value)) {
            // The typed text is escaped so that a < or & in it is shown as typed and not read as
            // markup.
            Core::Logging::logCritical(tr("The %1 \"%2\" is not a 32-bit number (decimal, 0x hexadecimal or 0 octal).")
                                           .arg(tr(key.name), key.edit->text().toHtmlEscaped()),
                                       category());
            return false;
        }
    *broadcast = ui->broadcastAddress->text().trimmed();
    // The field's validator is not enough: it lets an unfinished address such as "192.168." stand
    // while typing, and text set by the program passes it by.
    if (!QRegularExpression(Internal::ipPattern()).match(*broadcast).hasMatch()) {
        Core::Logging::logCritical(
            tr("The broadcast address \"%1\" is not an IPv4 address.").arg(broadcast->toHtmlEscaped()), category());
        return false;
    }
    return true;
}

// Logs how many of the answers report success. With an empty table there is nothing to sum up and
// no line is written.
void ActionCommandWidget::logSummary(const QVector<DR::SGigEActionCommandResult>& answers, unsigned count)
{
    if (actionInfos.isEmpty())
        return;
    int executed = 0;
    // The buffer can be longer than the number of answers, and the loop ends at the smaller of the
    // two. With three answers, one of them failed, the line reads "2 of 3 cameras have executed";
    // 0 and 1 take the singular.
    for (unsigned i = 0; i < count && int(i) < answers.size(); ++i)
        executed += answers[int(i)].failed == 0;
    const bool scheduled = ui->enableScheduledCommand->isChecked();
    QString text;
    if (executed <= 1)
        text = scheduled ? tr("%1 of %2 cameras has executed the scheduled action command.")
                         : tr("%1 of %2 cameras has executed the action command.");
    else
        text = scheduled ? tr("%1 of %2 cameras have executed the scheduled action command.")
                         : tr("%1 of %2 cameras have executed the action command.");
    Core::Logging::logInfo(text.arg(executed).arg(count), category());
}

// Checks the settings, brings the cameras' clock synchronization in line with the box, then either
// sends at once or works out a time on a camera's clock and schedules the command for it. A failed
// step is logged and ends the attempt.
void ActionCommandWidget::onSendActionCommandClicked()
{
    if (!signalcastService)
        return;
    const bool scheduled = ui->enableScheduledCommand->isChecked();
    quint32 deviceKey = 0, groupKey = 0, groupMask = 0;
    QString broadcast;
    if (!readKeys(&deviceKey, &groupKey, &groupMask, &broadcast))
        return;
    // Repeated before each command, because cameras opened after the box was ticked have not been
    // switched yet. If it fails, nothing is sent.
    try {
        switchPtp(scheduled);
    } catch (const Core::Exception::BaseException& e) {
        Core::Logging::logCritical(e.message(), category());
        return;
    }
    // The wait for answers runs in the GUI thread: a stored value below 0 (49
    // days as an unsigned number) or of hours must not freeze the viewer.
    const unsigned timeout = unsigned(
        qBound(0, QSettings().value(QStringLiteral("ActionCommand/Timeout"), 1000).toInt(), MaxAnswerTimeoutMs));
    // Four places for each listed camera, so three cameras give twelve. The count goes in as the
    // size of the buffer.
    QVector<DR::SGigEActionCommandResult> answers(4 * actionInfos.size());
    unsigned count = unsigned(answers.size());

    if (!scheduled) {
        // With no camera listed the command still goes out, but without a time-out or a count, as
        // there are no answers to sum up. In that case an exception other than GenICam's is passed
        // over without a message.
        try {
            if (actionInfos.isEmpty())
                signalcastService->issue(deviceKey, groupKey, groupMask, answers, broadcast, 0, nullptr);
            else
                signalcastService->issue(deviceKey, groupKey, groupMask, answers, broadcast, timeout, &count);
            Core::Logging::logInfo(tr("An action command has been sent."), category());
        } catch (const GenICam::GenericException& e) {
            Core::Logging::logCritical(
                tr("Error sending an action command: %1").arg(QString::fromUtf8(e.GetDescription())), category());
        } catch (...) {
            if (!actionInfos.isEmpty())
                Core::Logging::logCritical(tr("Error sending an action command."), category());
        }
        logSummary(answers, count);
        return;
    }

    bool delayOk = false;
    // Whole numbers in base 10 only: "1.5" and an empty field are refused. A shorter delay than
    // one unit needs a smaller unit.
    qint64 delayNs = ui->delay->text().trimmed().toLongLong(&delayOk, 10);
    if (!delayOk) {
        Core::Logging::logCritical(tr("The delay \"%1\" is not a whole number.").arg(ui->delay->text().toHtmlEscaped()),
                                   category());
        return;
    }
    // Nanoseconds per unit, in the order of the items added in the constructor: 5 with unit 3
    // (seconds) becomes 5000000000.
    static const qint64 scale[] = {1, 1000, 1000000, 1000000000, 60000000000};
    const int unit = ui->delayUnit->currentData().toInt();
    if (unit >= 0 && unit <= 4)
        delayNs *= scale[unit];
    else
        qDebug("Unknown unit selected");
    const QString notSynchronized = actionInfos.size() > 1
        ? tr("The cameras are not synchronized to a master clock and therefore has no time reference.")
        : tr("The camera is not synchronized to a master clock and therefore has no time reference.");
    // A scheduled time needs a camera's clock to refer to, so unlike an immediate command this one
    // is not sent without a listed camera.
    if (actionInfos.isEmpty()) {
        Core::Logging::logInfo(notSynchronized, category());
        return;
    }
    // This block's handler covers the parameter access up to the time stamp; errors from sending
    // are dealt with by the inner one.
    try {
        qint64 offset = 0;
        DR::CameraInfoPtr reference;
        // Looks for a camera whose clock takes part in the synchronization. The loop does not stop
        // at the first match, so the last suitable camera in the table becomes the reference.
        for (const ActionInfo& info : qAsConst(actionInfos)) {
            if (!info.scheduledSupported)
                continue;
            const auto tunables = parameterService ? parameterService->getTunables(info.cameraInfo) : nullptr;
            if (!tunables)
                continue;
            const auto latch =
                tunables->get(Tunables::ZTCamera::GevIEEE1588DataSetLatch || Tunables::ZTCamera::PtpDataSetLatch);
            const auto status =
                tunables->get(Tunables::ZTCamera::GevIEEE1588StatusLatched || Tunables::ZTCamera::PtpStatus);
            if (latch->isEmpty() || status->isEmpty())
                continue;
            // Latching has to come first: the status read next is the one captured by the latch,
            // and without it an old state could be seen.
            latch->execute(true);
            const QString state = status->getValue();
            // Any other state means that the camera has not settled into the synchronization, so
            // its clock is no common time for the others.
            if (!state.contains(QLatin1String("Master")) && !state.contains(QLatin1String("Slave")))
                continue;
            reference = info.cameraInfo;
            if (!state.contains(QLatin1String("Slave"))) {
                const auto offsetParameter = tunables->get(Tunables::ZTCamera::GevIEEE1588OffsetFromMaster
                                                           || Tunables::ZTCamera::PtpOffsetFromMaster);
                if (!offsetParameter->isEmpty())
                    offset = offsetParameter->getValue();
            }
        }
        // Happens too when there is no parameter service, since no camera can be chosen then. Past
        // this point the service is known to exist, and the next line uses it without a test.
        if (!reference) {
            Core::Logging::logInfo(notSynchronized, category());
            return;
        }
        const auto tunables = parameterService->getTunables(reference);
        if (!tunables)
            return;
        const auto timestampLatch =
            tunables->get(Tunables::ZTCamera::GevTimestampControlLatch || Tunables::ZTCamera::TimestampLatch);
        const auto timestamp =
            tunables->get(Tunables::ZTCamera::GevTimestampValue || Tunables::ZTCamera::TimestampLatchValue);
        if (timestampLatch->isEmpty() || timestamp->isEmpty())
            return;
        // Captures the camera's clock; the value read below belongs to this moment. Reading
        // without a new latch would give an earlier time.
        timestampLatch->execute(true);
        // The moment of execution in the camera's time: a time stamp of 1000000000000 with no
        // offset and a delay of five seconds gives 1005000000000.
        const quint64 actionTime = quint64(timestamp->getValue() + offset + delayNs);
        try {
            signalcastService->schedule(deviceKey, groupKey, groupMask, static_cast<unsigned long>(actionTime), answers,
                                        broadcast, timeout, &count);
            Core::Logging::logInfo(tr("A scheduled action command has been sent."), category());
        } catch (const GenICam::GenericException& error) {
            Core::Logging::logCritical(
                tr("Error sending a scheduled action command: %1").arg(QString::fromUtf8(error.GetDescription())),
                category());
        } catch (...) {
            Core::Logging::logCritical(tr("Error sending a scheduled action command."), category());
        }
        logSummary(answers, count);
    } catch (const Core::Exception::BaseException& e) {
        Core::Logging::logCritical(tr("Error sending a scheduled action command: %1").arg(e.message()), category());
    }
}

// Fills in the missing settings and writes them to the listed cameras. The broadcast address is
// worked out anew on each click, whereas keys that are already typed are kept.
void ActionCommandWidget::onAutoConfigureClicked()
{
    QVector<QPair<QString, QString>> addresses;
    for (const ActionInfo& info : qAsConst(actionInfos)) {
        const Zelto::CDeviceInfo device = info.cameraInfo->getZeltoDeviceInfo();
        addresses.append(
            {QString::fromUtf8(device.GetAddress().c_str()), QString::fromUtf8(device.GetSubnetMask().c_str())});
    }
    ui->broadcastAddress->setText(Internal::broadcastAddressFor(addresses));
    // The device key guards against unintended triggering: a fresh key from
    // the system's random source, all 32 bits.
    if (ui->deviceKey->text().isEmpty())
        ui->deviceKey->setText(QStringLiteral("0x%1").arg(QRandomGenerator::system()->generate(), 0, 16));
    // Gives "0x000a11", padded to six digits. The prefix is needed: parseActionKey would take
    // "000a11" for octal and refuse it.
    if (ui->groupKey->text().isEmpty())
        ui->groupKey->setText(QStringLiteral("0x%1").arg(DefaultGroupKey, 6, 16, QLatin1Char('0')));
    // With all 32 bits set, no bit of the group key is masked out.
    if (ui->groupMask->text().isEmpty())
        ui->groupMask->setText(QStringLiteral("0xffffffff"));
    quint32 deviceKey = 0, groupKey = 0, groupMask = 0;
    QString broadcast;
    // Keys that were typed earlier were kept above and may still be invalid, so the same check as
    // for sending comes before any camera is written to.
    if (!readKeys(&deviceKey, &groupKey, &groupMask, &broadcast))
        return;
    const bool startGrab = ui->autoconfStartsGrab->isChecked();
    for (const ActionInfo& info : qAsConst(actionInfos)) {
        if (!info.cameraInfo || !parameterService)
            continue;
        // Stays false when applying the keys throws. The handler sits inside the loop, so one
        // failing camera does not keep the others from being configured.
        bool configured = false;
        try {
            configured = Tunables::CActionTriggerConfiguration::applyConfiguration(
                parameterService->getTunables(info.cameraInfo), deviceKey, groupKey, groupMask);
        } catch (const Core::Exception::BaseException& e) {
            qDebug("%s", qUtf8Printable(e.message()));
        }
        // A camera that did not take the configuration is not started.
        if (configured && startGrab && streamControlService)
            streamControlService->startGrabbing(info.cameraInfo);
    }
}

} // namespace Signalcast
} // namespace Plugin
