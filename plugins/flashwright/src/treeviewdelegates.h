#pragma once

#include "firmwareupdateentity.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QStyledItemDelegate>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

// The wizard's item delegates. None paints text itself: each keeps one small
// widget (a label, a check box or an icon-and-text panel), sets it up for the
// cell, renders it at the cell and draws the grid line and hover frame.

// The entity behind an index, through a sort proxy when there is one.
QPointer<Entity::CFirmwareUpdateEntity> entityFromIndex(const QModelIndex& index);

// Column 0 of the selection pages: transport layers as labels, camera models
// and cameras as check boxes; hovering a row opens a check box editor.
class CTreeViewCameraSelectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewCameraSelectionDelegate(QObject* parent);
    ~CTreeViewCameraSelectionDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QPointer<Entity::CFirmwareUpdateEntity> getEntityFromModel(const QModelIndex& index) const;

protected Q_SLOTS:
    void commit();

private:
    QCheckBox* m_enabledCheckBox;
    QCheckBox* m_disabledCheckBox;
    QLabel* m_transportLayerLabel;
};

// A cell's value as text, bold while the row's camera is being updated.
class CTreeViewLabelDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewLabelDelegate(QObject* parent);
    ~CTreeViewLabelDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QPointer<Entity::CFirmwareUpdateEntity> getEntityFromModel(const QModelIndex& index) const;

private:
    QLabel* m_label;
};

// The update direction as a word.
class CTreeViewDetailsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewDetailsDelegate(QObject* parent);
    ~CTreeViewDetailsDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QLabel* m_label;
};

// The base of the status and result delegates: an icon beside a word.
class CTreeViewIconTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static const int LAYOUT_SPACING;

    explicit CTreeViewIconTextDelegate(QObject* parent);
    ~CTreeViewIconTextDelegate() override;

protected:
    void paintPanel(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                    const QString& iconPath, const QString& text, bool bold) const;
    // The width the panel needs to show the text whole beside the icon.
    int panelWidth(const QString& text, bool bold) const;

private:
    QWidget* m_panel;
    QLabel* m_textLabel;
    QLabel* m_iconLabel;
};

class CTreeViewStatusDelegate : public CTreeViewIconTextDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewStatusDelegate(QObject* parent) : CTreeViewIconTextDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // As wide as the widest of the states, so that the column does not cut
    // one when the state changes.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class CTreeViewResultDelegate : public CTreeViewIconTextDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewResultDelegate(QObject* parent) : CTreeViewIconTextDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
