/*
 * Puts a button into a tree row that opens a feature dialog for that row's camera. The delegate
 * finds the row's item, builds the button from its tunables and camera, and sizes it to the
 * column. A click runs the dialog in a nested event loop; once it returns, the button signals the
 * delegate, which commits the row, and a queued call by name tells the window that owns the tree.
 * The button may be destroyed while the dialog runs, so the code after the loop first checks that
 * it still exists.
 */
#include "CameraConfiguration.h"

#include "FlatTree.h"

#include <DeviceRoster/DeviceRosterGlobal.h>
#include <Utils/WidgetLayout.h>
#include <Widgetry/NodetreeWidget.h>

#include <QHBoxLayout>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace Plugin {
namespace Linkbudget {

namespace {
// Restoring and saving in onClicked() share this group; changing it orphans the geometry users
// have already stored.
const char* const ConfigureDialogGroup = "BandwidthCameraConfigureDialog";
} // namespace

// The camera must not be null, as the body dereferences it at once; onClicked() checks that first.
// Both arguments are moved from, so the body reads the members instead.
BandwidthCameraConfigureDialog::BandwidthCameraConfigureDialog(QSharedPointer<Tunables::ITunables> tunables,
                                                               Plugin::DeviceRoster::CameraInfoPtr camera,
                                                               QWidget* parent)
    : QDialog(parent), m_tunables(std::move(tunables)), m_camera(std::move(camera))
{
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("BandwidthConfigurationDialog"));
    setWindowTitle(tr("Features %1").arg(m_camera->getFriendlyName()));
    setWindowModality(Qt::WindowModal);
    // Only a starting size: onClicked() restores the stored geometry after construction.
    resize(550, 600);
    setSizeGripEnabled(true);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vbExtendedContainer"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabs);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    m_tree = new NodetreeWidget(QStringLiteral("Favorites"), m_camera, this, GenApi::Guru, false);
    tabs->addTab(m_tree, tr("Configuration"));
    m_tree->addTunables(m_tunables, m_camera->getFriendlyName(), QStringLiteral("@CameraDevice"),
                        m_camera->getTLType() == QLatin1String(Plugin::DeviceRoster::TLTypeGigE));
    m_tree->setPolling(false);
    m_tree->setViewAllFavorites(false);
    m_tree->expandRootNodes();
    m_tree->setViewAllFavoritesVisible(false);
    m_tree->setPollingVisible(false);
}

BandwidthCameraConfigureDialog::~BandwidthCameraConfigureDialog()
{
    // Deleted here, the tree goes while m_tunables and m_camera still exist. Left to the base
    // class's child cleanup, it would outlive both members.
    delete m_tree;
    m_tree = nullptr;
}

CameraConfigurationEditor::CameraConfigurationEditor(QSharedPointer<Tunables::ITunables> tunables,
                                                     Plugin::DeviceRoster::CameraInfoPtr camera, QWidget* parent)
    : QPushButton(parent), m_tunables(std::move(tunables)), m_camera(std::move(camera))
{
    // With either pointer missing the button still appears, but onClicked() returns at once.
    setText(m_tunables && m_camera ? tr("...") : tr("Invalid!"));
    setToolTip(tr("Configure Camera"));
    connect(this, &QPushButton::clicked, this, &CameraConfigurationEditor::onClicked);
}

// The row's editor goes when the tree is refreshed (an enumeration change, a
// lost camera, a reset), possibly while its dialog runs in onClicked(): the
// dialog is closed and freed later, and onClicked() learns that the button is
// gone and touches nothing of it.
CameraConfigurationEditor::~CameraConfigurationEditor()
{
    // The dialog's parent is the window, so it would not go with the button. reject() ends the
    // exec() loop, and deletion is deferred because exec() is still on the stack.
    if (m_dialog) {
        m_dialog->reject();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
}

void CameraConfigurationEditor::onClicked()
{
    // A set m_dialog means one is already open, so a further click is ignored.
    if (!m_tunables || !m_camera || m_dialog)
        return;
    QWidget* owner = window();
    m_dialog = new BandwidthCameraConfigureDialog(m_tunables, m_camera, owner);
    QSettings settings;
    settings.beginGroup(QLatin1String(ConfigureDialogGroup));
    restoreWidgetPositionAndSize(&settings, m_dialog, owner);
    settings.endGroup();
    // Lives on the stack, so it can still be read after the button is destroyed; it is null by
    // then.
    const QPointer<CameraConfigurationEditor> self(this);
    m_dialog->exec();
    if (!self)
        return;
    emit configureDialogClosed();
    settings.beginGroup(QLatin1String(ConfigureDialogGroup));
    // Must come before the delete, since the geometry is read from the dialog.
    saveWidgetPositionAndSize(&settings, m_dialog, owner);
    settings.endGroup();
    delete m_dialog;
    // Lets the next click pass the check at the top.
    m_dialog = nullptr;
    // The bandwidth manager refreshes its hint.
    if (owner)
        QMetaObject::invokeMethod(owner, "onConfigureDialogClosed", Qt::QueuedConnection);
}

// A row without an item or camera gets a button with null pointers. It needs no connection,
// because its click returns before the signal.
QWidget* BandwidthCameraConfigItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const
{
    FlatTreeItem* item = FlatTree::getFlatTreeItemFromIndex(index);
    if (!item || !item->pCamera)
        return new CameraConfigurationEditor({}, {}, parent);
    auto* editor = new CameraConfigurationEditor(item->pCamera->getTunables(), item->pCamera->getCameraInfo(), parent);
    // Rows made anew by a refresh are not placed yet and have no width: the
    // column's width stands in, or the button would stay zero wide.
    int width = option.rect.width();
    // For example, a rect 0 wide in a column of 80 gives a button of 80. If the option's widget is
    // no tree view, the width stays as it was.
    if (width <= 0)
        if (const auto* view = qobject_cast<const QTreeView*>(option.widget))
            width = view->columnWidth(index.column());
    editor->setFixedWidth(width);
    connect(editor, &CameraConfigurationEditor::configureDialogClosed, this,
            &BandwidthCameraConfigItemDelegate::onConfigureDialogClosed);
    return editor;
}

// The features may have changed: the row's editor commits.
void BandwidthCameraConfigItemDelegate::onConfigureDialogClosed()
{
    // sender() is set only while a signal is being delivered, so this slot must not be called
    // directly.
    emit commitData(qobject_cast<CameraConfigurationEditor*>(sender()));
}

void BandwidthCameraConfigItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                             const QModelIndex&) const
{
    // The fixed width from createEditor() still applies: with 80 fixed, a rect 120 wide moves the
    // button and sets its height but leaves it 80 wide.
    editor->setGeometry(option.rect);
}

} // namespace Linkbudget
} // namespace Plugin
