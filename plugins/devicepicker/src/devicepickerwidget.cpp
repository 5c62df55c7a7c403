/*
 * Builds the device tree from the enumeration result and keeps it in step with open devices,
 * selection and tool-tip level. The services arrive through the inject methods; until the
 * enumeration service is there, update() shows only the warning label. update() rebuilds the whole
 * tree, while setOpenMark() touches one device and falls back to update() when list and tree
 * disagree. A device is recognised by the address of its description object, and only the search
 * for a camera's interface goes by id. m_items shares the ownership of the device rows, which the
 * tree widget also holds.
 */
#include "devicepickerwidget.h"

#include "devicepickerwidget_ui.h"
#include "devicepickerwidgetitems.h"
#include "devicetooltip.h"

#include "Devicepicker/Constants.h"

#include <Hubrix/IActionContainer.h>

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMutexLocker>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QTreeWidgetItemIterator>

using Plugin::Devicepicker::Internal::CDevicepickerWidgetDeviceItem;
using Plugin::Devicepicker::Internal::CDevicepickerWidgetTransportLayerItem;
namespace DR = Plugin::DeviceRoster;

CDevicepickerWidget::CDevicepickerWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui_CDevicepickerWidget)
{
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("GeneralOptions"));
        // The stored value is a switch, the level a number compared with the levels of the
        // tool-tip rows: true gives 100, false or a missing key gives 0.
        m_toolTipLevel = settings.value(QStringLiteral("toolTiplevel"), false).toBool() ? 100 : 0;
        settings.endGroup();
    }
    m_ui->setupUi(this);
    // setupUi() has set the icon from this resource; where the resource is not built in, the
    // style's reload icon takes its place.
    if (!QFile::exists(QStringLiteral(":/widgetry/Resources/sync_16.png")))
        m_ui->refreshBtn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_ui->treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ui->treeWidget->header()->hide();
    // Cameras of one model differ at the end of their names (the serial
    // number): a narrow pane leaves out the start, not the end.
    m_ui->treeWidget->setTextElideMode(Qt::ElideLeft);
    m_ui->label->hide();

    connect(m_ui->treeWidget, &QWidget::customContextMenuRequested, this, &CDevicepickerWidget::onContextMenuRequested);
    connect(m_ui->treeWidget, &QTreeWidget::currentItemChanged, this, &CDevicepickerWidget::onCurrentItemChanged);
    connect(m_ui->treeWidget, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { onItemDoubleClicked(item); });
    connect(m_ui->refreshBtn, &QPushButton::clicked, this, &CDevicepickerWidget::onRefreshButtonClicked);
    connect(m_ui->cbAutoUpdateCheckBox, &QCheckBox::stateChanged, this, &CDevicepickerWidget::onAutoUpdateStateChanged);
    connect(m_ui->cbShowCamerasOnly, &QCheckBox::stateChanged, this,
            &CDevicepickerWidget::onShowChamerasOnlyStateChanged);
}

CDevicepickerWidget::~CDevicepickerWidget()
{
    // saveState() reads the check boxes through m_ui, so it has to run before the delete. That
    // delete frees only the struct of pointers: the child widgets live until the QWidget base is
    // destroyed. m_items must let go of its rows before then, or the tree would delete them as
    // well.
    saveState();
    delete m_ui;
    m_ui = nullptr;
    m_enumerationService.reset();
    m_statusService.reset();
    m_menuService.reset();
    m_selected.reset();
    m_items.clear();
}

QSharedPointer<DR::IBaseInfo> CDevicepickerWidget::getSelectedDevice() const { return m_selected; }

void CDevicepickerWidget::injectCameraEnumerationService(QSharedPointer<DR::ICameraEnumerationService> service)
{
    // The first service stays; a second one or a null is ignored, so the signal is connected only
    // once.
    if (m_enumerationService || !service)
        return;
    m_enumerationService = service;
    connect(m_enumerationService.data(), &DR::ICameraEnumerationService::enumerationChanged, this,
            &CDevicepickerWidget::update);
    qRegisterMetaType<QVector<int>>("QVector<int>");
    // Needs m_enumerationService to be set, because it passes the saved auto-scan choice on to the
    // service and fills the tree.
    loadState();
    // With auto-scan off, one scan is asked for here; the tree follows when enumerationChanged
    // arrives.
    if (!m_enumerationService->isEnumerationEnabled())
        m_enumerationService->forceUpdate();
}

void CDevicepickerWidget::injectCameraStatusService(QSharedPointer<DR::ICameraStatusService> service)
{
    if (m_statusService || !service)
        return;
    m_statusService = service;
    connect(m_statusService.data(), &DR::IDeviceStatusService::deviceOpened, this,
            &CDevicepickerWidget::onDeviceOpened);
    connect(m_statusService.data(), &DR::IDeviceStatusService::deviceClosed, this,
            &CDevicepickerWidget::onDeviceClosed);
    // A lost connection is handled like a close. The lambda turns the camera pointer into the base
    // pointer that onDeviceClosed() takes.
    connect(m_statusService.data(), &DR::ICameraStatusService::cameraConnectionLost, this,
            [this](const DR::CameraInfoPtr& camera) { onDeviceClosed(camera); });
}

void CDevicepickerWidget::injectActionService(QSharedPointer<Plugin::Hubrix::IMenuService> service)
{
    // Unlike the other two services, this one may be replaced, and a null turns the context menu
    // off.
    m_menuService = service;
}

QSharedPointer<CDevicepickerWidgetDeviceItem> CDevicepickerWidget::findItem(const DR::CameraInfoPtr& camera) const
{
    // A null camera finds nothing, as update() makes rows only for descriptions that are not null.
    for (const auto& item : m_items)
        if (item->getInfo().data() == camera.data())
            return item;
    return {};
}

QSharedPointer<CDevicepickerWidgetDeviceItem>
CDevicepickerWidget::findInterfaceItem(const DR::CameraInfoPtr& camera) const
{
    return findInterfaceItem(camera, nullptr);
}

QSharedPointer<CDevicepickerWidgetDeviceItem>
CDevicepickerWidget::findInterfaceItem(const DR::CameraInfoPtr& camera, const QTreeWidgetItem* layerItem) const
{
    if (!camera)
        return {};
    const Zelto::CDeviceInfo deviceInfo = camera->getZeltoDeviceInfo();
    // A camera without an interface id gets no interface row; update() then puts it directly under
    // its layer.
    if (!deviceInfo.IsInterfaceIDAvailable())
        return {};
    const QString interfaceId = QString::fromUtf8(deviceInfo.GetInterfaceID().c_str());
    QSharedPointer<CDevicepickerWidgetDeviceItem> first;
    for (const auto& item : m_items) {
        // The cast fails for camera rows, which share m_items with the interface rows.
        auto interfaceInfo = item->getInfo().dynamicCast<DR::IInterfaceInfo>();
        if (!interfaceInfo || interfaceInfo->getInterfaceId() != interfaceId)
            continue;
        // With "eth0" under layer A and again under layer B, in that order, and layerItem B, the
        // row of A is only remembered in first and the row of B is returned. With a null layerItem
        // the row of A is returned at once.
        if (!layerItem || item->parent() == layerItem)
            return item;
        if (!first)
            first = item;
    }
    return first;
}

void CDevicepickerWidget::markBold(QTreeWidgetItem* item)
{
    QFont font = item->data(0, Qt::FontRole).value<QFont>();
    font.setWeight(75);
    item->setData(0, Qt::FontRole, font);
}

namespace {
// What an item of the tree stands for, the same object from one rebuild to
// the next: the layer or the device description.
const QObject* keyOf(QTreeWidgetItem* item)
{
    // A null item, as itemAt() gives for an empty tree, fails both casts and yields a null key.
    if (auto* layerItem = dynamic_cast<CDevicepickerWidgetTransportLayerItem*>(item))
        return layerItem->getTransportLayerInfo().data();
    if (auto* deviceItem = dynamic_cast<CDevicepickerWidgetDeviceItem*>(item))
        return deviceItem->getInfo().data();
    return nullptr;
}
} // namespace

void CDevicepickerWidget::update()
{
    // The mutex has to be recursive: setOpenMark() holds it while it calls update().
    QMutexLocker locker(&m_mutex);
    // Clearing and refilling the tree changes the current item. While this flag is set,
    // onCurrentItemChanged() ignores that, so m_selected survives and no listener sees a passing
    // empty selection. Each way out of this method has to reset it.
    m_rebuilding = true;
    const bool camerasOnly = m_ui->cbShowCamerasOnly->isChecked();
    if (!m_enumerationService) {
        m_ui->label->show();
        emit showWarning(true);
        m_rebuilding = false;
        return;
    }
    m_ui->label->hide();
    emit showWarning(false);

    QTreeWidget* const tree = m_ui->treeWidget;
    // The rebuilt tree shows what the old one showed: the branches the user
    // folded stay folded and the row at the top stays at the top, so that a
    // camera coming or going does not move the row under the mouse. The old
    // descriptions are held until then, so that no key is a new object's.
    QVector<DR::BaseInfoPtr> oldInfos;
    QVector<DR::TransportLayerInfoPtr> oldLayers;
    QSet<const QObject*> folded;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (auto* layerItem = dynamic_cast<CDevicepickerWidgetTransportLayerItem*>(*it))
            oldLayers.append(layerItem->getTransportLayerInfo());
        else if (auto* deviceItem = dynamic_cast<CDevicepickerWidgetDeviceItem*>(*it))
            oldInfos.append(deviceItem->getInfo());
        // Only rows with children count as folded. A row without any is not recorded, so it is
        // open when its first child appears.
        if ((*it)->childCount() > 0 && !(*it)->isExpanded())
            folded.insert(keyOf(*it));
    }
    // The row at the top left of the visible area; the scroll value is the fallback if its device
    // is gone after the rebuild.
    const QObject* const topKey = keyOf(tree->itemAt(0, 0));
    const int oldScroll = tree->verticalScrollBar()->value();

    // m_items goes first: a row whose last reference is dropped here is deleted and takes itself
    // out of the tree. In the other order the tree would delete rows that the shared pointers
    // delete again.
    m_items.clear();
    tree->clear();

    const QVector<DR::TransportLayerInfoPtr> layers = m_enumerationService->enumerate();
    // Layers are shown in reverse of the enumeration: of layers 0, 1 and 2, layer 2 is added first
    // and stands at the top.
    for (int i = layers.size() - 1; i >= 0; --i) {
        const DR::TransportLayerInfoPtr& layer = layers.at(i);
        if (!layer)
            continue;
        QTreeWidgetItem* layerItem = nullptr;
        // In the cameras-only view layerItem stays null and no interface rows are made, so the
        // cameras become top-level rows.
        if (!camerasOnly) {
            layerItem = new CDevicepickerWidgetTransportLayerItem(layer, tree);
            layerItem->setData(0, Qt::DisplayRole, layer->getFriendlyName());
            // Interfaces come before the cameras because findInterfaceItem() can only find rows
            // that are already in m_items.
            for (const DR::InterfaceInfoPtr& interfaceInfo : layer->getInterfaceInfoList()) {
                if (!interfaceInfo)
                    continue;
                auto item = QSharedPointer<CDevicepickerWidgetDeviceItem>::create(interfaceInfo, layerItem);
                if (m_statusService && m_statusService->isDeviceOpen(interfaceInfo))
                    markBold(item.data());
                item->setText(0, interfaceInfo->getInterfaceId());
                m_items.append(item);
            }
        }
        for (const DR::CameraInfoPtr& camera : layer->getCameraInfoList()) {
            if (!camera)
                continue;
            const auto interfaceItem = findInterfaceItem(camera, layerItem);
            // Created without a parent; the branches below attach it. layerItem is reached only
            // when camerasOnly is false, and is then set.
            auto item = QSharedPointer<CDevicepickerWidgetDeviceItem>::create(camera, nullptr);
            item->setData(0, Qt::ToolTipRole, formatToolTipFromDevice(camera->getZeltoDeviceInfo(), m_toolTipLevel));
            m_items.append(item);
            if (m_statusService && m_statusService->isDeviceOpen(camera))
                markBold(item.data());
            item->setText(0, camera->getFriendlyName());
            if (camerasOnly)
                tree->addTopLevelItem(item.data());
            else if (interfaceItem)
                interfaceItem->addChild(item.data());
            else
                layerItem->addChild(item.data());
        }
    }
    // Everything is opened first, then the remembered branches are folded again, so that new
    // branches start open.
    tree->expandAll();
    QTreeWidgetItem* top = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QObject* key = keyOf(*it);
        if (folded.contains(key))
            (*it)->setExpanded(false);
        // The test for a null key keeps a null topKey from matching a row.
        if (key && key == topKey)
            top = *it;
    }
    // The active device is made current again without scrolling to it: the
    // list stays where the user left it.
    const bool autoScroll = tree->hasAutoScroll();
    tree->setAutoScroll(false);
    // Cleared before the active device is made current, so that onCurrentItemChanged() handles
    // this change. It emits selectionChanged only if the device differs from m_selected.
    m_rebuilding = false;
    if (m_statusService) {
        const DR::BaseInfoPtr active = m_statusService->getActiveDevice();
        if (active)
            setSeletectedDevice(active);
    }
    tree->setAutoScroll(autoScroll);
    // Item views put off their layout. Doing it now gives the scroll bar its new range, to which
    // setValue() limits the old position.
    tree->doItemsLayout();
    if (top)
        tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
    else
        tree->verticalScrollBar()->setValue(oldScroll);
}

bool CDevicepickerWidget::isListed(const DR::BaseInfoPtr& info) const
{
    if (!m_enumerationService || !info)
        return false;
    // Asks the service rather than m_items, because the tree can be older than the enumeration.
    for (const DR::TransportLayerInfoPtr& layer : m_enumerationService->enumerate()) {
        if (!layer)
            continue;
        for (const DR::CameraInfoPtr& camera : layer->getCameraInfoList())
            if (camera.data() == info.data())
                return true;
        for (const DR::InterfaceInfoPtr& interfaceInfo : layer->getInterfaceInfoList())
            if (interfaceInfo.data() == info.data())
                return true;
    }
    return false;
}

void CDevicepickerWidget::setOpenMark(const DR::BaseInfoPtr& info, bool open)
{
    // A null info matches no device and ends in update() whether open is true or false.
    QMutexLocker locker(&m_mutex);
    // A camera whose connection was lost has left the list before it is
    // closed: its row goes with a fresh list.
    if (!open && !isListed(info)) {
        update();
        return;
    }
    bool found = false;
    for (const auto& item : qAsConst(m_items)) {
        if (!info || item->getInfo().data() != info.data())
            continue;
        // Starts from the row's own font and changes only the weight, with the same 75 that
        // markBold() uses.
        QFont font = item->data(0, Qt::FontRole).value<QFont>();
        font.setWeight(open ? 75 : QFont::Normal);
        item->setData(0, Qt::FontRole, font);
        found = true;
    }
    // A device the tree does not list yet (the list is older than the
    // device) is shown by a fresh list.
    if (!found)
        update();
}

void CDevicepickerWidget::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (m_rebuilding || current == previous)
        return;
    if (auto* deviceItem = dynamic_cast<CDevicepickerWidgetDeviceItem*>(current)) {
        const DR::BaseInfoPtr info = deviceItem->getInfo();
        // After a rebuild the selected device has a new row but the same description, so making
        // that row current is no change of selection.
        if (info.data() == m_selected.data())
            return;
        // Stored before the signal, so that a slot calling getSelectedDevice() gets the new
        // device.
        m_selected = info;
        emit selectionChanged(info);
        return;
    }
    // A layer row, or no current row at all, counts as no device, and listeners get a null
    // pointer.
    m_selected.reset();
    emit selectionChanged(DR::BaseInfoPtr());
}

void CDevicepickerWidget::setSeletectedDevice(const QSharedPointer<DR::IBaseInfo>& info)
{
    if (!info)
        return;
    // A device without a row leaves the selection as it is. For a listed one, setCurrentItem()
    // leads to onCurrentItemChanged(), which stores and announces it.
    for (const auto& item : m_items) {
        if (item->getInfo().data() != info.data())
            continue;
        item->setSelected(true);
        m_ui->treeWidget->setCurrentItem(item.data(), 0, QItemSelectionModel::ClearAndSelect);
        return;
    }
}

void CDevicepickerWidget::onItemDoubleClicked(QTreeWidgetItem* item)
{
    // Double clicks on layer rows fail the cast and are not announced.
    if (auto* deviceItem = dynamic_cast<CDevicepickerWidgetDeviceItem*>(item))
        emit deviceDoubleClicked(deviceItem->getInfo());
}

void CDevicepickerWidget::onContextMenuRequested(const QPoint& pos)
{
    // The menu opens only over a row, and only if the service has a container with a menu for this
    // id.
    if (!m_menuService || !m_ui->treeWidget->itemAt(pos))
        return;
    Plugin::Hubrix::IActionContainer* container =
        m_menuService->actionContainer(Plugin::Devicepicker::Constants::ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU);
    if (!container)
        return;
    if (QMenu* menu = container->menu())
        menu->exec(m_ui->treeWidget->mapToGlobal(pos));
}

void CDevicepickerWidget::onAutoUpdateStateChanged(int state)
{
    // Before the service arrives a click changes only the check box; loadState() applies its state
    // later.
    if (!m_enumerationService)
        return;
    if (state == Qt::Checked) {
        m_enumerationService->setEnumerationEnabled(true);
        update();
    } else {
        // Switching off leaves the tree as it is.
        m_enumerationService->setEnumerationEnabled(false);
    }
}

void CDevicepickerWidget::onShowChamerasOnlyStateChanged(int) { update(); }

void CDevicepickerWidget::onRefreshButtonClicked()
{
    // Asks the service for a new scan instead of calling update(), which would only show the
    // present result again.
    if (m_enumerationService)
        m_enumerationService->forceUpdate();
}

// Opening or closing a device changes its row only: the list is not built
// again, so it keeps its place and its folded branches.
void CDevicepickerWidget::onDeviceOpened(QSharedPointer<DR::IBaseInfo> info) { setOpenMark(info, true); }

void CDevicepickerWidget::onDeviceClosed(QSharedPointer<DR::IBaseInfo> info) { setOpenMark(info, false); }

void CDevicepickerWidget::updateToolTips()
{
    for (const auto& item : m_items)
        if (auto camera = item->getInfo().dynamicCast<DR::ICameraInfo>())
            item->setData(0, Qt::ToolTipRole, formatToolTipFromDevice(camera->getZeltoDeviceInfo(), m_toolTipLevel));
}

void CDevicepickerWidget::setToolTipLevel(unsigned int toolTipLevel)
{
    if (toolTipLevel == m_toolTipLevel)
        return;
    // Stored as well as applied, because update() formats the tips of new rows with it.
    m_toolTipLevel = toolTipLevel;
    updateToolTips();
}

void CDevicepickerWidget::loadState()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("devicepicker"));
    m_ui->cbAutoUpdateCheckBox->setChecked(settings.value(QStringLiteral("autoUpdate"), true).toBool());
    m_ui->cbShowCamerasOnly->setChecked(settings.value(QStringLiteral("showCamerasOnly"), false).toBool());
    settings.endGroup();
    // setChecked() emits stateChanged only on a change. The form starts with auto-scan checked, so
    // a saved true emits nothing and the service would not be switched on without this direct
    // call.
    onAutoUpdateStateChanged(m_ui->cbAutoUpdateCheckBox->checkState());
    // Needed when auto-scan is off and the cameras-only box did not change: neither slot has then
    // filled the tree.
    update();
}

void CDevicepickerWidget::saveState()
{
    // The group and the keys must match those in loadState().
    if (!m_ui)
        return;
    QSettings settings;
    settings.beginGroup(QStringLiteral("devicepicker"));
    settings.setValue(QStringLiteral("autoUpdate"), m_ui->cbAutoUpdateCheckBox->isChecked());
    settings.setValue(QStringLiteral("showCamerasOnly"), m_ui->cbShowCamerasOnly->isChecked());
    settings.endGroup();
}

void CDevicepickerWidget::showErrorMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Something went wrong"), text, QMessageBox::Ok, this);
    box.exec();
}
