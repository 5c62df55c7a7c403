#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Tunables/ITunables.h>

#include <QDialog>
#include <QPushButton>
#include <QStyledItemDelegate>

class NodetreeWidget;

namespace Plugin {
namespace Linkbudget {

// The camera's features in the shared feature tree, at the Guru level.
class BandwidthCameraConfigureDialog : public QDialog
{
    Q_OBJECT
public:
    BandwidthCameraConfigureDialog(QSharedPointer<Tunables::ITunables> tunables,
                                   Plugin::DeviceRoster::CameraInfoPtr camera, QWidget* parent);
    ~BandwidthCameraConfigureDialog() override;

private:
    QSharedPointer<Tunables::ITunables> m_tunables;
    Plugin::DeviceRoster::CameraInfoPtr m_camera;
    NodetreeWidget* m_tree = nullptr;
};

// The button in a camera row that opens the camera's features.
class CameraConfigurationEditor : public QPushButton
{
    Q_OBJECT
public:
    CameraConfigurationEditor(QSharedPointer<Tunables::ITunables> tunables, Plugin::DeviceRoster::CameraInfoPtr camera,
                              QWidget* parent);
    ~CameraConfigurationEditor() override;

Q_SIGNALS:
    void configureDialogClosed();

private Q_SLOTS:
    void onClicked();

private:
    QSharedPointer<Tunables::ITunables> m_tunables;
    Plugin::DeviceRoster::CameraInfoPtr m_camera;
    BandwidthCameraConfigureDialog* m_dialog = nullptr;
};

// The delegate of the configure column: the button as the persistent editor.
class BandwidthCameraConfigItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected Q_SLOTS:
    void onConfigureDialogClosed();
};

} // namespace Linkbudget
} // namespace Plugin
