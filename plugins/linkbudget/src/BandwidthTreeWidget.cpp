/*
 * Shows adapters and cameras as a tree, measures the checked cameras and spreads a GigE adapter's
 * bandwidth over them. The rows mirror the items of m_flatTree, and each row keeps a pointer to
 * its item, so rows have to go before the items are rebuilt. A check by the user is only reported
 * with cameraChecked(); opening and closing happen in EnableCamera() and DisableCamera(). While
 * the code itself edits rows, m_populating keeps those edits from counting as user input. The
 * optimization writes limits through the open cell editors, so slider and camera stay in step.
 */
#include "BandwidthTreeWidget.h"

#include "BandwidthLimitEditors.h"
#include "CameraConfiguration.h"

#include <DeviceRoster/DeviceRosterGlobal.h>
#include <Diarist/FailureText.h>
#include <Utils/Exceptions.h>
#include <Utils/Format.h>
#include <Utils/WidgetLayout.h>

#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Plugin {
namespace Linkbudget {

namespace DR = Plugin::DeviceRoster;

namespace {
// Holds the raw address of the row's FlatTreeItem. It is good only as long as the item vector is
// not rebuilt.
constexpr int ItemRole = Qt::UserRole + 1;
constexpr int CameraRole = Qt::UserRole + 2;
// Shared by the cameras of one adapter: four cameras get 28.125 each.
constexpr double TotalBandwidthMBps = 112.5;
constexpr long StandardPacketSize = 1500;
// Added to the packet size when the start of each camera's frame is staggered.
constexpr long PacketOverhead = 18;

QIcon scaledIcon(const char* path)
{
    return QIcon(QPixmap(QString::fromLatin1(path)).scaled(19, 19, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
} // namespace

BandwidthTreeWidget::SOptimizationResult&
BandwidthTreeWidget::SOptimizationResult::operator|=(const SOptimizationResult& other)
{
    // A flag set for one camera stays set for the whole adapter. A new member of the struct needs
    // its line here too, or it is lost when results are merged.
    packetSizeChanged |= other.packetSizeChanged;
    frameTransmissionDelayChanged |= other.frameTransmissionDelayChanged;
    interPacketDelayChanged |= other.interPacketDelayChanged;
    noJumboFrames |= other.noJumboFrames;
    bandwidthNotReached |= other.bandwidthNotReached;
    defaultPacketSizeSet |= other.defaultPacketSizeSet;
    throughputLimitChanged |= other.throughputLimitChanged;
    packetSizeNotProbedGrabbing |= other.packetSizeNotProbedGrabbing;
    packetSizeProbeFailed |= other.packetSizeProbeFailed;
    return *this;
}

BandwidthTreeWidget::BandwidthTreeWidget(QWidget* parent)
    : QTreeWidget(parent), m_flatTree(new FlatTree), m_set(new CBandwidthMeasuringCameraSet)
{
    // Lets the result travel through queued connections, which need a registered type.
    qRegisterMetaType<SOptimizationResult>("BandwidthTreeWidget::SOptimizationResult");
    m_boldFont = font();
    m_boldFont.setWeight(75);
    m_warningIcon = scaledIcon(":/widgetry/Resources/Warning_16_black.png");
    m_errorIcon = scaledIcon(":/widgetry/Resources/Error_16.png");
    connect(&m_buttonMapper, &QSignalMapper::mappedInt, this, &BandwidthTreeWidget::onOptimizeButton);
    connect(this, &QTreeWidget::itemChanged, this, &BandwidthTreeWidget::onItemChanged);
    // The tree has no rows yet. The call waits for the event loop, and refreshTree() makes it
    // again whenever the rows are new.
    QTimer::singleShot(0, this, &BandwidthTreeWidget::onAddGigEButtonTimer);
}

BandwidthTreeWidget::~BandwidthTreeWidget()
{
    // The loop runs over a copied list of indices, so closing cameras does not disturb it. Both
    // objects deleted below are still needed while it runs.
    for (size_t index : enabledCameras())
        DisableCamera(index);
    delete m_flatTree;
    delete m_set;
}

void BandwidthTreeWidget::restoreLayout(const QSettings* settings)
{
    header()->setDefaultAlignment(Qt::AlignLeft);
    header()->setDefaultSectionSize(80);
    setColumnCount(8);
    // Column 1 holds the bandwidth limit and column 2 the camera configuration; the persistent
    // editors opened elsewhere rely on these numbers.
    setItemDelegateForColumn(1, new BandwidthItemDelegate(this));
    setItemDelegateForColumn(2, new BandwidthCameraConfigItemDelegate(this));
    setHeaderLabels({tr("Camera"), tr("Bandwidth (MB/s)"), QString(), tr("Payload Received (MB/s)"), tr("fps Sent"),
                     tr("fps Received"), tr("Images"), tr("Errors")});
    for (int column = 0; column < 8; ++column)
        headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    header()->setSectionResizeMode(2, QHeaderView::Fixed);
    // A stored layout wins, and the default widths below apply only without one.
    if (restoreHeaderLayout(settings, 7, header()))
        return;
    // At least as wide as the header text, so that no title is cut.
    const int sizes[] = {250, 200, 28, 160, 70, 100, 55, 55};
    for (int column = 0; column < 8; ++column)
        header()->resizeSection(
            column, qMax(sizes[column], header()->fontMetrics().horizontalAdvance(headerItem()->text(column)) + 24));
    header()->setStretchLastSection(true);
}

void BandwidthTreeWidget::saveLayout(QSettings* settings) const { saveHeaderLayout(settings, 7, header()); }

void BandwidthTreeWidget::injectServices(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    m_flatTree->injectServices(initializer);
}

bool BandwidthTreeWidget::setUsableDeviceClasses(const GenICam::gcstring_vector& deviceClasses)
{
    if (!m_flatTree)
        return false;
    m_flatTree->setUsableTLNames(deviceClasses);
    return true;
}

void BandwidthTreeWidget::refreshTree()
{
    try {
        // A copy, because disabling a camera can change the set while the loop runs.
        const std::vector<CBandwidthMeasuringCamera*> cameras = m_set->cameras;
        for (CBandwidthMeasuringCamera* camera : cameras) {
            if (!camera->isCameraDeviceRemoved())
                continue;
            for (size_t index = 1; index < m_flatTree->items.size(); ++index) {
                if (m_flatTree->items[index].pCamera != camera)
                    continue;
                // A device managed elsewhere also has to leave m_preopened, or the refresh below
                // would be handed it again.
                if (m_flatTree->items[index].managedDevice)
                    RemoveExternallyManagedZeltoDevice(m_flatTree->items[index].managedDevice);
                else
                    DisableCamera(index);
                break;
            }
        }
        // The rows point into the flat tree and their editors hold camera parameters, so both go
        // before cameras are deleted and items rebuilt.
        clear();
        // Catches removed cameras that are still in the set after the first pass, for instance
        // because no item pointed to them.
        for (auto it = m_set->cameras.begin(); it != m_set->cameras.end();) {
            if ((*it)->isCameraDeviceRemoved()) {
                delete *it;
                it = m_set->cameras.erase(it);
            } else {
                ++it;
            }
        }
        // The cameras held here alone, by name: those the refresh lets go
        // have left the enumeration.
        std::vector<std::pair<CBandwidthMeasuringCamera*, QString>> held;
        for (CBandwidthMeasuringCamera* camera : m_set->cameras)
            if (!camera->isBorrowed() && camera->getCameraInfo())
                held.emplace_back(camera, camera->getCameraInfo()->getFriendlyName());
        m_flatTree->refreshTree(m_set, m_preopened);
        // The refresh may have deleted these cameras, so their pointers are only compared, not
        // followed. That is why the names were collected beforehand.
        for (const auto& entry : held)
            if (std::find(m_set->cameras.begin(), m_set->cameras.end(), entry.first) == m_set->cameras.end())
                emit heldCameraVanished(entry.second);
        populateTreeFromFlatTreeData();
        // Needs the rows from the line before, and the button states after it need the buttons.
        onAddGigEButtonTimer();
        updateButtonStates();
    } catch (const Core::Exception::BaseException& e) {
        qDebug("%s", qUtf8Printable(e.message()));
    } catch (const std::exception& e) {
        qDebug("%s", e.what());
    }
}

void BandwidthTreeWidget::clear()
{
    for (FlatTreeItem& item : m_flatTree->items) {
        if (item.pTreeItem && item.pCamera) {
            // Closed while the row still exists, so that each editor is cut from its camera before
            // Qt deletes the widgets.
            closePersistentEditor(item.pTreeItem, 1);
            closePersistentEditor(item.pTreeItem, 2);
        }
        // No item may keep the address of a row that is deleted below.
        item.pTreeItem = nullptr;
        item.pEditor = nullptr;
    }
    QTreeWidget::clear();
}

void BandwidthTreeWidget::populateTreeFromFlatTreeData()
{
    // Setting check states emits itemChanged, which would otherwise look like the user checking
    // cameras.
    m_populating = true;
    // Item 0 is the root and has no row of its own; its children become the top level.
    addChildItems(&m_flatTree->items[0], invisibleRootItem());
    // Sorting moves rows but not items, so code finds an item through ItemRole and not through the
    // row's position.
    sortByColumn(0, Qt::AscendingOrder);
    fitCameraColumn();
    if (topLevelItemCount() > 0) {
        QTreeWidgetItem* first = topLevelItem(0);
        QSize size = first->sizeHint(0);
        // A hint without a width is dropped whole (an invalid size clears
        // the hint): the row's own width stands in, so the height holds.
        if (size.width() < 0)
            size.setWidth(sizeHintForIndex(indexFromItem(first, 0)).width());
        // Rows carry sliders, so the height comes from a spin box and not from the text.
        size.setHeight(QSpinBox().sizeHint().height());
        first->setSizeHint(0, size);
    }
    m_populating = false;
}

void BandwidthTreeWidget::fitCameraColumn()
{
    // The names show whole: the camera column grows to its widest name
    // (indented, with its check box, bold while measured), never shrinks.
    const int names = sizeHintForColumn(0);
    if (header()->sectionSize(0) < names)
        header()->resizeSection(0, names);
}

int BandwidthTreeWidget::addChildItems(const FlatTreeItem* item, QTreeWidgetItem* parent)
{
    // Adds the rows below one item, depth first, and returns how many there are, descendants
    // included.
    if (!item || !parent)
        return 0;
    int added = 0;
    const std::vector<quint64> children = item->children;
    for (quint64 childIndex : children) {
        FlatTreeItem& child = m_flatTree->items[childIndex];
        auto* row = new QTreeWidgetItem(0);
        child.pTreeItem = row;
        Qt::ItemFlags flags = row->flags() | Qt::ItemIsSelectable;
        // The editable flag marks USB and GigE cameras. EnableCamera() and DisableCamera() use it
        // later to decide about the limit editor in column 1.
        if (child.isCamera && child.cameraInfo
            && (child.cameraInfo->getTLType() == QLatin1String(DR::TLTypeUSB)
                || child.cameraInfo->getTLType() == QLatin1String(DR::TLTypeGigE)))
            flags |= Qt::ItemIsEditable;
        if (child.isCamera)
            flags |= Qt::ItemIsUserCheckable;
        row->setFlags(flags);
        for (int column : {0, 1})
            row->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        for (int column : {2, 3, 4, 5, 6, 7})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(0, child.displayName);
        if (child.isCamera)
            row->setCheckState(0, child.pCamera ? Qt::Checked : Qt::Unchecked);
        for (int column : {0, 1, 2}) {
            // Stored in the first three columns because closePersistentEditor() looks the item up
            // in the column it closes.
            row->setData(column, ItemRole, QVariant::fromValue(static_cast<void*>(&child)));
            if (child.isCamera)
                row->setData(column, CameraRole, 1);
        }
        parent->addChild(row);
        // Finds the row through child.pTreeItem, which therefore has to be set first.
        UpdateSampleDataViewRow(childIndex);
        if (child.pCamera) {
            // An editor needs a row that is already part of the tree, so this comes after
            // addChild().
            openPersistentEditor(row, 1);
            openPersistentEditor(row, 2);
            row->setFont(0, m_boldFont);
        }
        ++added;
        if (!child.children.empty())
            added += addChildItems(&child, row);
    }
    parent->setExpanded(true);
    header()->setSectionResizeMode(1, QHeaderView::Fixed);
    return added;
}

void BandwidthTreeWidget::UpdateSampleDataViewRow(size_t index)
{
    if (index >= m_flatTree->items.size())
        return;
    const FlatTreeItem& item = m_flatTree->items[index];
    QTreeWidgetItem* row = item.pTreeItem;
    if (!item.isCamera || !row)
        return;
    // Callers may have raised the flag already, so the old value is put back at the end instead of
    // false.
    const bool was = m_populating;
    m_populating = true;
    // A camera that is not enabled shows empty cells, with no figures or icons left from an
    // earlier run.
    if (!item.pCamera) {
        for (int column : {1, 3, 4, 5, 7, 6, 2})
            row->setText(column, QString());
        row->setIcon(5, QIcon());
        row->setIcon(7, QIcon());
        m_populating = was;
        return;
    }
    const QLocale locale = this->locale();
    // These cells hold editors, and text beneath them could show through.
    row->setText(1, QString());
    row->setText(2, QString());
    // MB/s: two decimals below 1 MB/s, whole numbers above.
    const double megabytes = double(item.payloadBytesPerSecond) / 1000000.0;
    // 450000 bytes per second reads as 0.45, while 12700000 is cut to 12.
    row->setText(3,
                 item.payloadBytesPerSecond < 1000000
                     ? Utils::formatDoubleValue(megabytes, 2, Utils::CutZeroFraction, locale)
                     : Utils::formatUnsignedIntegerValue(qulonglong(megabytes), Utils::FormatDefault, locale));
    row->setText(4, Utils::formatDoubleValue(item.fpsSent, 2, Utils::FormatDefault, locale));
    row->setText(5,
                 item.fpsReceived < DBL_EPSILON
                     ? QStringLiteral("-.--")
                     : Utils::formatDoubleValue(item.fpsReceived, 2, Utils::FormatDefault, locale));
    row->setText(7, Utils::formatIntegerValue(qlonglong(item.errorCount), Utils::KeepGroupSeparators, locale));
    row->setText(6, Utils::formatIntegerValue(qlonglong(item.imageCount), Utils::KeepGroupSeparators, locale));
    bool stalled = false;
    if (item.fpsReceived == 0.0 && item.countStart.isValid()) {
        // Allows the time of three frames at the rate the camera sends, or two seconds when that
        // rate is unknown.
        const double limit = item.fpsSent > 0 ? 3.0 / item.fpsSent : 2.0;
        // Counts whole seconds: at 30 fps the limit is 0.1, so the warning comes after one full
        // second. With an unknown rate it needs more than 2, so it comes at 3.
        stalled = double(item.countStart.elapsed() / 1000) > limit;
    }
    row->setIcon(5, stalled ? m_warningIcon : QIcon());
    row->setIcon(7, item.errorCount > 0 ? m_errorIcon : QIcon());
    m_populating = was;
}

void BandwidthTreeWidget::UpdateSampleDataView()
{
    for (size_t index = 0; index < m_flatTree->items.size(); ++index)
        UpdateSampleDataViewRow(index);
}

void BandwidthTreeWidget::StartMeasuring()
{
    m_flatTree->ResetSamples();
    UpdateSampleDataView();
    // Set before the cameras start. EnableCamera() reads it to decide whether a camera added later
    // gets its figures shown at once.
    m_set->measuring = true;
    for (CBandwidthMeasuringCamera* camera : m_set->cameras) {
        bool grabs = false;
        try {
            // Cameras that already measure, or cannot grab, are passed over.
            grabs = !camera->isMeasuring() && camera->supportsGrabbing();
        } catch (...) {
            // One camera that fails to answer must not keep the others from starting.
            continue;
        }
        if (grabs) {
            try {
                camera->startMeasuring();
            } catch (...) {
            }
        }
    }
}

void BandwidthTreeWidget::StopMeasuring()
{
    m_set->measuring = false;
    for (CBandwidthMeasuringCamera* camera : m_set->cameras)
        if (camera->isMeasuring())
            camera->stopMeasuring();
}

void BandwidthTreeWidget::Sample()
{
    m_flatTree->Sample();
    UpdateSampleDataView();
}

void BandwidthTreeWidget::ResetSamples()
{
    // Clears the counters in the cameras themselves, then samples once, so that the view shows the
    // new start and not the old totals.
    for (CBandwidthMeasuringCamera* camera : m_set->cameras)
        camera->resetCounter();
    m_flatTree->Sample();
    UpdateSampleDataView();
}

void BandwidthTreeWidget::scheduleButtonUpdate()
{
    // Runs after the current event, when the check states have settled. The destructor gets here
    // as well through DisableCamera(); Qt drops the call once this widget is gone.
    QTimer::singleShot(0, this, &BandwidthTreeWidget::updateButtonStates);
}

bool BandwidthTreeWidget::EnableCamera(size_t index)
{
    bool result = false;
    try {
        // An exception the handlers know counts like a plain failure, so both end in the same
        // error display below.
        result = m_flatTree->enableCamera(index, m_set);
    } catch (const Core::Exception::BaseException&) {
        result = false;
    } catch (const std::exception&) {
        result = false;
    }
    if (index >= m_flatTree->items.size())
        return false;
    FlatTreeItem& item = m_flatTree->items[index];
    if (QTreeWidgetItem* row = item.pTreeItem) {
        const bool was = m_populating;
        // The check state set below would otherwise come back through onItemChanged().
        m_populating = true;
        if (result) {
            row->setCheckState(0, Qt::Checked);
            row->setIcon(0, QIcon());
            row->setToolTip(0, m_enabledToolTip);
            // The limit editor is for USB and GigE cameras, whose rows are editable; the
            // configuration editor in column 2 opens for every enabled camera.
            if (item.pCamera && (row->flags() & Qt::ItemIsEditable))
                openPersistentEditor(row, 1);
            if (item.pCamera)
                openPersistentEditor(row, 2);
            row->setFont(0, m_boldFont);
            // The bold name is wider than the plain one and could be cut.
            fitCameraColumn();
            if (m_set->measuring)
                UpdateSampleDataViewRow(index);
        } else {
            // Takes back the user's check, so that a checked row goes with an open camera.
            row->setCheckState(0, Qt::Unchecked);
            row->setIcon(0, m_errorIcon);
            QString message = tr("Error accessing camera!");
            row->setToolTip(0, message);
            // The tooltip is set already and stays short; the detail goes only into the signal.
            if (!m_flatTree->lastError.empty())
                message += QStringLiteral(" (") + QString::fromStdString(m_flatTree->lastError) + QStringLiteral(")");
            emit errorOccurred(item.cameraInfo ? item.cameraInfo->getFullName() : QString(), message,
                               QDateTime::currentDateTime());
        }
        m_populating = was;
    } else if (result && m_set->measuring) {
        UpdateSampleDataViewRow(index);
    }
    scheduleButtonUpdate();
    return result;
}

bool BandwidthTreeWidget::EnableCamera(const QString& key)
{
    // Stops at the first camera that matches the key. The counterpart in DisableCamera() goes
    // through all items instead.
    for (size_t index = 0; index < m_flatTree->items.size(); ++index)
        if (m_flatTree->items[index].isCamera && m_flatTree->items[index] == key)
            return EnableCamera(index);
    return false;
}

void BandwidthTreeWidget::DisableCamera(size_t index)
{
    if (index >= m_flatTree->items.size())
        return;
    FlatTreeItem& item = m_flatTree->items[index];
    // Editors go first: they hold the camera's parameters and could still write to it.
    if (item.pCamera && item.pTreeItem) {
        if (item.pTreeItem->flags() & Qt::ItemIsEditable)
            closePersistentEditor(item.pTreeItem, 1);
        closePersistentEditor(item.pTreeItem, 2);
    }
    try {
        // If letting the camera go fails, the row is still reset below.
        m_flatTree->disableCamera(index, m_set);
    } catch (...) {
    }
    if (QTreeWidgetItem* row = item.pTreeItem) {
        const bool was = m_populating;
        m_populating = true;
        row->setCheckState(0, Qt::Unchecked);
        // Undoes the bold font that marks an enabled camera.
        row->setFont(0, font());
        row->setText(2, QString());
        UpdateSampleDataViewRow(index);
        m_populating = was;
    }
    scheduleButtonUpdate();
}

void BandwidthTreeWidget::DisableCamera(const QString& key)
{
    for (size_t index = 0; index < m_flatTree->items.size(); ++index)
        if (m_flatTree->items[index].isCamera && m_flatTree->items[index] == key)
            DisableCamera(index);
}

void BandwidthTreeWidget::RemoveExternallyManagedZeltoDevice(DR::CameraInfoPtr device)
{
    if (!device)
        return;
    RemoveExternallyManagedZeltoDevice(device->getFullName());
}

void BandwidthTreeWidget::RemoveExternallyManagedZeltoDevice(QString key)
{
    // Runs backwards, so that removing an entry does not shift those still to be checked.
    for (int i = m_preopened.size() - 1; i >= 0; --i)
        if (m_preopened[i] && m_preopened[i]->getFullName() == key)
            m_preopened.remove(i);
    DisableCamera(key);
}

void BandwidthTreeWidget::closePersistentEditor(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Qt does not announce the closing of a persistent editor through the delegate, so the tree
    // does it while the editor still exists.
    if (auto* delegate = qobject_cast<BandwidthItemDelegate*>(itemDelegateForColumn(column)))
        if (QWidget* editor = itemWidget(item, column))
            delegate->emitCloseEditorForPersistenEditor(editor, QAbstractItemDelegate::NoHint);
    QTreeWidget::closePersistentEditor(item, column);
    const QVariant stored = item->data(column, ItemRole);
    // Only the delegate of column 1 records its editor in the item. A pointer left here would make
    // the optimization use a deleted widget.
    if (column == 1 && stored.canConvert<void*>())
        if (auto* flat = static_cast<FlatTreeItem*>(stored.value<void*>()))
            flat->pEditor = nullptr;
}

void BandwidthTreeWidget::onItemChanged(QTreeWidgetItem* pItem, int column)
{
    // The signal comes for changes in any column, and the check box sits in column 0.
    if (m_populating || column != 0 || !pItem)
        return;
    auto* item = static_cast<FlatTreeItem*>(pItem->data(0, ItemRole).value<void*>());
    if (!item || !item->isCamera)
        return;
    // The pointer leads into the item vector, so the distance from its start is the flat index.
    const size_t index = size_t(item - m_flatTree->items.data());
    const Qt::CheckState state = pItem->checkState(0);
    const bool enabled = item->pCamera != nullptr;
    // Changes of text, font or icon also end up here. If the check box already agrees with whether
    // a camera is held, the user has switched nothing.
    if ((state == Qt::Checked) == enabled)
        return;
    emit cameraChecked(index, item->cameraInfo, state);
    updateButtonState(item->parentId);
}

unsigned BandwidthTreeWidget::countCameras() const
{
    unsigned count = 0;
    for (const FlatTreeItem& item : m_flatTree->items)
        count += item.isCamera;
    return count;
}

unsigned BandwidthTreeWidget::countEnabledCameras() const
{
    unsigned count = 0;
    for (const FlatTreeItem& item : m_flatTree->items)
        count += item.pCamera != nullptr;
    return count;
}

unsigned BandwidthTreeWidget::countEnabledGigECameras() const
{
    unsigned count = 0;
    for (const FlatTreeItem& item : m_flatTree->items)
        count += item.pCamera && item.isGigE;
    return count;
}

unsigned BandwidthTreeWidget::countGigECameras() const
{
    unsigned count = 0;
    // Items without an open camera do not count. An open one counts as GigE by its own answer or
    // by its transport type.
    for (const FlatTreeItem& item : m_flatTree->items)
        count += item.pCamera
            && ((item.pCamera->isGigE() && item.isCamera)
                || (item.pCamera->getCameraInfo()
                    && item.pCamera->getCameraInfo()->getTLType() == QLatin1String(DR::TLTypeGigE)));
    return count;
}

QVector<size_t> BandwidthTreeWidget::enabledCameras() const
{
    QVector<size_t> indices;
    for (size_t index = 0; index < m_flatTree->items.size(); ++index)
        if (m_flatTree->items[index].pCamera)
            indices.append(index);
    return indices;
}

int BandwidthTreeWidget::getSelectedItemType() const
{
    QTreeWidgetItem* row = currentItem();
    if (!row)
        return 0;
    auto* item = static_cast<FlatTreeItem*>(row->data(0, ItemRole).value<void*>());
    if (!item)
        return 0;
    // 2 stands for a camera, 3 for an adapter and 0 for anything else, including no selection.
    return item->isCamera ? 2 : item->isAdapter ? 3 : 0;
}

bool BandwidthTreeWidget::getSelectedItemFeatureValue(long long& value) const
{
    QTreeWidgetItem* row = currentItem();
    auto* item = row ? static_cast<FlatTreeItem*>(row->data(0, ItemRole).value<void*>()) : nullptr;
    // On false the caller's value is left untouched.
    if (!item || !item->isCamera)
        return false;
    value = item->bandwidthLimit;
    return true;
}

QString BandwidthTreeWidget::getSelectedItemDisplayName() const
{
    return currentItem() ? currentItem()->text(0) : QString();
}

bool BandwidthTreeWidget::CheckTriggerState(QList<QString>* softwareTriggered, QList<QString>* hardwareTriggered)
{
    bool any = false;
    for (CBandwidthMeasuringCamera* camera : m_set->cameras) {
        try {
            if (!camera->isTriggerModeOn())
                continue;
            // Set before the calls that may throw, so a camera whose name cannot be read still
            // counts as triggered.
            any = true;
            QList<QString>* list = camera->isSoftwareTriggerActve() ? softwareTriggered : hardwareTriggered;
            // Either list may be null when the caller does not want those names.
            if (list)
                list->append(camera->getCameraInfo()->getFriendlyName());
        } catch (...) {
        }
    }
    return any;
}

// ---- GigE optimisation ---------------------------------------------------------------

bool BandwidthTreeWidget::isRowChecked(quint64 index) const
{
    // Does not check the index, so it has to come from an adapter's list of children.
    const FlatTreeItem& item = m_flatTree->items[index];
    return item.pTreeItem && item.pTreeItem->checkState(0) == Qt::Checked;
}

void BandwidthTreeWidget::onAddGigEButtonTimer()
{
    for (size_t index = 0; index < m_flatTree->items.size(); ++index) {
        const FlatTreeItem& item = m_flatTree->items[index];
        // Rows that already have a button are skipped, so the method can run again at any time.
        if (!item.isAdapter || !item.isGigE || !item.pTreeItem || itemWidget(item.pTreeItem, 1))
            continue;
        auto* button = new QPushButton(tr("Optimize"));
        button->setToolTip(tr("Optimizes transport layer settings of cameras connected to this network adapter."));
        button->setFixedWidth(qMax(70, button->sizeHint().width()));
        // Starts disabled until updateButtonState() finds a checked camera below the adapter.
        button->setEnabled(false);
        button->setStyleSheet(QStringLiteral("padding-bottom: 2px;"));
        setItemWidget(item.pTreeItem, 1, button);
        connect(button, &QPushButton::clicked, &m_buttonMapper, QOverload<>::of(&QSignalMapper::map));
        // The button's id is the flat index of its adapter, which onOptimizeButton() hands on
        // unchanged. Rebuilding the tree therefore needs new buttons.
        m_buttonMapper.setMapping(button, int(index));
    }
}

void BandwidthTreeWidget::updateButtonState(FlatTreeItemID adapterId)
{
    if (adapterId >= m_flatTree->items.size())
        return;
    const FlatTreeItem& adapter = m_flatTree->items[adapterId];
    if (!adapter.isAdapter || !adapter.isGigE || !adapter.pTreeItem)
        return;
    int checked = 0;
    for (quint64 child : adapter.children)
        checked += isRowChecked(child);
    // One checked camera is enough to enable the button.
    if (auto* button = qobject_cast<QPushButton*>(itemWidget(adapter.pTreeItem, 1)))
        button->setEnabled(checked > 0);
}

void BandwidthTreeWidget::updateButtonStates()
{
    for (size_t index = 0; index < m_flatTree->items.size(); ++index)
        if (m_flatTree->items[index].isAdapter && m_flatTree->items[index].isGigE)
            updateButtonState(index);
}

void BandwidthTreeWidget::optimizationFailed(const QString& source, const QString& text)
{
    emit errorOccurred(source, tr("The optimization failed: %1").arg(text), QDateTime::currentDateTime());
}

void BandwidthTreeWidget::onOptimizeButton(int buttonId)
{
    emit optimizeGigEStarted();
    try {
        optimizeGigEAdapter(FlatTreeItemID(buttonId), true);
    } catch (...) {
        // Qt does not support exceptions that leave a slot, so a failure becomes an error message
        // here.
        optimizationFailed(QString(), Core::Logging::caughtFailureText("onOptimizeButton"));
    }
}

void BandwidthTreeWidget::OptimizeAllGigE()
{
    emit optimizeAllGigEStarted();
    for (size_t index = 0; index < m_flatTree->items.size(); ++index)
        if (m_flatTree->items[index].isAdapter && m_flatTree->items[index].isGigE) {
            // Each adapter has its own handler, so a failure on one does not stop the rest.
            try {
                optimizeGigEAdapter(index, false);
                updateButtonState(index);
            } catch (...) {
                optimizationFailed(QString(), Core::Logging::caughtFailureText("OptimizeAllGigE"));
            }
        }
}

void BandwidthTreeWidget::optimizeGigEAdapter(FlatTreeItemID adapterId, bool onlySelected)
{
    if (adapterId >= m_flatTree->items.size())
        return;
    // A copy: the signals sent during the loop could lead to a rebuild of the tree, and the list
    // of children must outlast that.
    const FlatTreeItem adapter = m_flatTree->items[adapterId];
    if (!adapter.isAdapter || !adapter.isGigE)
        return;
    size_t checked = 0;
    for (quint64 child : adapter.children)
        checked += isRowChecked(child);
    if (onlySelected && checked == 0)
        return;
    // With two of five cameras checked, the button gives each 56.25 MB/s. Optimizing everything
    // divides by all five children, checked or not, which gives 22.5.
    const size_t n = onlySelected ? checked : adapter.children.size();
    const double share = n ? TotalBandwidthMBps / double(n) : TotalBandwidthMBps;
    SOptimizationResult combined;
    unsigned position = 0;
    for (quint64 child : adapter.children) {
        if (onlySelected && !isRowChecked(child))
            continue;
        SOptimizationResult single;
        OptimizeGigESettings(child, share, position, &single);
        combined |= single;
        // Also counts a camera that OptimizeGigESettings() passes over, so positions follow the
        // list of children and not the successes.
        ++position;
    }
    emit optimizedGigECamera(combined);
}

void BandwidthTreeWidget::OptimizeGigESettings(size_t index, double shareMBps, unsigned int position,
                                               SOptimizationResult* result)
{
    if (index >= m_flatTree->items.size())
        return;
    FlatTreeItem& item = m_flatTree->items[index];
    CBandwidthMeasuringCamera* camera = item.pCamera;
    // Without an open camera there is nothing to write, and the result keeps its initial flags.
    if (!camera)
        return;
    const bool gige = (camera->isGigE() && item.isCamera)
        || (camera->getCameraInfo() && camera->getCameraInfo()->getTLType() == QLatin1String(DR::TLTypeGigE));
    auto* gigeCamera = dynamic_cast<CBandwidthMeasuringCameraGigE*>(camera);
    if (!gige || !gigeCamera)
        return;
    const QString source = camera->getCameraInfo() ? camera->getCameraInfo()->getFullName() : QString();
    // Every write is read back; a value the camera refuses is reported and
    // the camera keeps (or gets back) the value it had.
    auto refused = [&](const QString& what) {
        emit errorOccurred(source,
                           tr("The camera refused the optimized %1; the previous value was restored.").arg(what),
                           QDateTime::currentDateTime());
    };
    // The packet size before and after the first step. The second one also feeds the frame delay
    // further down, so both branches have to set it.
    long before = 0, after = 0;
    try {
        if (camera->isGrabbing()) {
            // The probe needs the camera's stream channel, and the packet size
            // cannot change during a grab: the images keep coming and the
            // result says what was left as it was.
            before = after = std::max(gigeCamera->getPacketSize(), 0L);
            if (result)
                result->packetSizeNotProbedGrabbing = true;
        } else {
            QString failure;
            const bool probed = gigeCamera->optimizePacketSize(&after, &before, &failure);
            if (!probed)
                emit errorOccurred(source, tr("The packet size could not be probed: %1").arg(failure),
                                   QDateTime::currentDateTime());
            bool defaultSet = false;
            // The probe changed nothing and the size is below the standard, say 576 before and
            // after: 1500 is tried instead. If the camera refuses, 576 is written back.
            if (after == before && after < StandardPacketSize) {
                after = StandardPacketSize;
                defaultSet = gigeCamera->setPacketSize(StandardPacketSize);
                if (!defaultSet) {
                    gigeCamera->setPacketSize(before);
                    after = before;
                    refused(tr("packet size"));
                }
            }
            if (result) {
                result->defaultPacketSizeSet = defaultSet;
                result->packetSizeChanged = before != after;
                // What the probe found; a default written in its place says
                // nothing of the network.
                result->noJumboFrames = probed && !defaultSet && after <= StandardPacketSize;
                result->packetSizeProbeFailed = !probed;
            }
        }
    } catch (...) {
        // The restore can fail too, above all when the connection is gone; the refusal is reported
        // either way.
        try {
            gigeCamera->setPacketSize(before);
        } catch (...) {
        }
        refused(tr("packet size"));
        // Ends here because the delay below is worked out from the packet size, which is no longer
        // certain.
        return;
    }
    // A camera lost on the way makes the parameter layer throw: that camera's
    // optimization ends with one message and the others go on.
    try {
        const long oldDelay = gigeCamera->getFrameTransmissionDelay();
        // Staggers the cameras by one packet each, so that they do not all start a frame at once.
        // With packets of 1500, positions 0, 1 and 2 get 0, 1518 and 3036.
        const long newDelay = long((qint64(after) + PacketOverhead) * qint64(position));
        if (gigeCamera->setFrameTransmissionDelay(newDelay)) {
            if (result)
                result->frameTransmissionDelayChanged = oldDelay != newDelay;
        } else {
            gigeCamera->setFrameTransmissionDelay(oldDelay);
            refused(tr("frame transmission delay"));
        }
        qint64 d0 = 0, d1 = 0;
        // Read before the editor writes, since the result reports whether the limit changed.
        const long limitBefore = camera->getBandwidthLimitValue();
        bool notReached = false;
        // Rounding down keeps the sum within the total: four cameras get 28 each, 112 of 112.5
        // MB/s.
        const int share = int(std::floor(shareMBps));
        // Writes through the open editor, which keeps the slider in step with the camera. A row
        // with neither kind of editor keeps its limit, and its delay counts as unchanged.
        if (auto* delay = qobject_cast<BandwidthLimiterInterPacketDelay*>(item.pEditor)) {
            d0 = delay->getInterPacketDelay();
            delay->setValue(share);
            notReached = delay->valueNotReached();
            d1 = delay->getInterPacketDelay();
        } else if (auto* link = qobject_cast<DeviceLinkThroughputLimitEditor*>(item.pEditor)) {
            d0 = link->getInterPacketDelay();
            // This editor takes bytes per second, the other one MB/s. The share is at most 112, so
            // the product fits an int.
            link->setValue(int(qint64(share) * 1000000));
            notReached = link->valueNotReached();
            d1 = link->getInterPacketDelay();
        }
        if (result) {
            result->bandwidthNotReached = notReached;
            // Compares the delay before and after the write, whichever editor made it; -1 on both
            // sides counts as unchanged.
            result->interPacketDelayChanged = d0 != d1;
            result->throughputLimitChanged = limitBefore != camera->getBandwidthLimitValue();
        }
    } catch (...) {
        optimizationFailed(source, Core::Logging::caughtFailureText("optimizeGigEAdapter"));
    }
}

} // namespace Linkbudget
} // namespace Plugin
