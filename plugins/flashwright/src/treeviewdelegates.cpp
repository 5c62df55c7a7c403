/*
 * Draws and edits the cells of the wizard's camera trees. Each paint call resolves its index to an
 * entity, loads that entity's state into an off-screen widget owned by the delegate, renders the
 * widget through a pixmap and then draws the grid line and hover frame on top. Because one widget
 * serves many cells, everything that varies has to be set again for each cell. The camera
 * selection delegate also opens a real check box under the mouse and writes its state back to the
 * tree model. Indexes without an entity fall back to QStyledItemDelegate.
 */
#include "treeviewdelegates.h"

#include "constants.h"
#include "firmwareupdatetreemodel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSortFilterProxyModel>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

using Entity::CFirmwareUpdateEntity;

namespace {

// What an icon-and-text panel needs beside its icon and text: its left
// margin, the spacing between the two and a little room at the right.
constexpr int PanelTextInset = 37;

// Two palette roles are used here for row fills: AlternateBase for a hovered row and
// HighlightedText for a selected one, as backgroundRole picks them. Auto fill must be on, because
// render() passes only DrawChildren and the background would otherwise be left out.
void applyDelegatePalette(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Active, QPalette::AlternateBase, Constants::LIGHT_BLUE_COLOR);
    palette.setBrush(QPalette::Active, QPalette::HighlightedText, Constants::BLUE_COLOR);
    palette.setBrush(QPalette::Disabled, QPalette::Base, Constants::WHITE_COLOR);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setPointSize(QWidget* widget, int size)
{
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

// Selection is tested before hover, so a row that is both gets the selected fill, and
// drawDecoration marks the hover with a frame. Transport layer rows keep the plain background.
QPalette::ColorRole backgroundRole(const QStyleOptionViewItem& option, bool transportLayer)
{
    if (!transportLayer && (option.state & QStyle::State_Selected))
        return QPalette::HighlightedText;
    if (!transportLayer && (option.state & QStyle::State_MouseOver))
        return QPalette::AlternateBase;
    return QPalette::Base;
}

// A camera under a camera model that carries a transport layer.
bool isGroupedCamera(const CFirmwareUpdateEntity* entity)
{
    // The cast gives null for a missing parent or one of another type, so such a camera counts as
    // ungrouped.
    auto* parent = qobject_cast<CFirmwareUpdateEntity*>(entity->parent());
    return entity->getEntityType() == CFirmwareUpdateEntity::CameraDevice && parent && parent->getTransportLayerInfo();
}

// The topmost camera of an ungrouped list, which gets 4 extra pixels above it. The row comes from
// the index the view passed, so it follows the shown order and not that of the source model.
bool isFirstListedRow(const CFirmwareUpdateEntity* entity, const QModelIndex& index)
{
    return !isGroupedCamera(entity) && entity->getEntityType() == CFirmwareUpdateEntity::CameraDevice
        && index.row() == 0;
}

// Renders the cell's widget through a pixmap: a widget rendered straight into
// the view's active painter leaves no trace on some platforms.
void render(QWidget* widget, QPainter* painter, const QStyleOptionViewItem& option, QPoint offset, QSize size)
{
    // A very narrow column can leave nothing to draw once the offset is taken off its width.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    // The widget is laid out at the full cell size, but only its top left part of the given size
    // is drawn, moved by offset. In a cell of 100 x 27 with offset (0, 4) and size 100 x 23, the
    // content moves down 4 pixels and the widget's lowest 4 rows are cut off, so nothing spills
    // into the next row.
    widget->setGeometry(QRect(QPoint(0, 0), option.rect.size()));
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The pixmap is allocated in device pixels: at a ratio of 2, a size of 100 x 23 needs 200 x
    // 46. Setting the ratio on it makes it cover 100 x 23 again when drawn.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, so it has to be cleared before rendering.
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(), QRegion(QRect(QPoint(0, 0), size)), QWidget::DrawChildren);
    painter->drawPixmap(option.rect.topLeft() + offset, pixmap);
}

// The grid line on the right and, for a hovered selected row, its frame.
void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const CFirmwareUpdateEntity* entity,
                    bool selectionColumn)
{
    // The view uses the same painter for other cells, so the pens set here must not outlast the
    // call.
    painter->save();
    const QRect r = option.rect;
    // The last column has no neighbour to be divided from. The selection column counts as last
    // only when it is the view's sole column.
    const bool last = selectionColumn ? option.viewItemPosition == QStyleOptionViewItem::OnlyOne
                                      : option.viewItemPosition == QStyleOptionViewItem::End;
    if (!last) {
        painter->setPen(QPen(Constants::LIGHT_GREY_COLOR, 2));
        painter->drawLine(r.topRight(), r.bottomRight());
    }
    // The frame is put together cell by cell: each cell draws its top and bottom edge, the first
    // adds the left side and the last of a label-like row the right side. Joined along the row,
    // they form one outline.
    if ((option.state & QStyle::State_Selected) && (option.state & QStyle::State_MouseOver) && entity->isEnabled()
        && entity->getEntityType() != CFirmwareUpdateEntity::TransportLayer) {
        painter->setPen(QPen(Constants::ULTRA_LIGHT_BLUE_COLOR, 1));
        // Matches the 20 pixels by which paint() indents a grouped camera, so the frame starts at
        // the check box.
        const int left = selectionColumn && isGroupedCamera(entity) ? r.left() + 20 : r.left();
        painter->drawLine(left, r.top(), r.right(), r.top());
        painter->drawLine(left, r.bottom(), r.right(), r.bottom());
        if (selectionColumn || option.viewItemPosition == QStyleOptionViewItem::Beginning)
            painter->drawLine(left, r.top(), left, r.bottom());
        if (!selectionColumn && option.viewItemPosition == QStyleOptionViewItem::End)
            painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    painter->restore();
}

// Offset and rendered size of a label-like cell.
void labelPlacement(const CFirmwareUpdateEntity* entity, const QModelIndex& index, const QSize& cell, QPoint& offset,
                    QSize& size)
{
    offset = QPoint(0, 0);
    size = cell;
    // The offsets use up the extra height from listedRowHeight: a camera model row of 25 keeps 24
    // pixels for its content, a first camera row of 27 keeps 23.
    if (entity->getEntityType() == CFirmwareUpdateEntity::CameraType) {
        offset = QPoint(0, 1);
        size = QSize(cell.width(), cell.height() - 1);
    } else if (isFirstListedRow(entity, index)) {
        offset = QPoint(0, 4);
        size = QSize(cell.width(), cell.height() - 4);
    }
}

// Shared by the selection and label delegates so that both ask for the same height for a row. The
// 25 and 27 include the gaps of 1 and 4 pixels that painting leaves at the top.
int listedRowHeight(const CFirmwareUpdateEntity* entity, const QModelIndex& index)
{
    switch (entity->getEntityType()) {
    case CFirmwareUpdateEntity::TransportLayer:
        return 24;
    case CFirmwareUpdateEntity::CameraType:
        return 25;
    default:
        return isFirstListedRow(entity, index) ? 27 : 20;
    }
}

// Callers subtract fixed margins from the column width, so the result can be negative: a column of
// 20 less 30 gives -10, which is treated as 0.
QString elided(const QWidget* widget, const QString& text, int width)
{
    return widget->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, width));
}

} // namespace

// A proxy's index carries the proxy's own internal pointer, so it must be mapped to the source
// before the pointer is read. The cast is unchecked: the source model has to store
// CFirmwareUpdateEntity pointers in its indexes, and one proxy level at most is unwrapped. An
// invalid index gives null.
QPointer<CFirmwareUpdateEntity> entityFromIndex(const QModelIndex& index)
{
    QModelIndex source = index;
    if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model()))
        source = proxy->mapToSource(index);
    return static_cast<CFirmwareUpdateEntity*>(source.internalPointer());
}

// ---------------------------------------------------------------------------
// Camera selection

CTreeViewCameraSelectionDelegate::CTreeViewCameraSelectionDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_enabledCheckBox(new QCheckBox)
    , m_disabledCheckBox(new QCheckBox)
    , m_transportLayerLabel(new QLabel)
{
    // Painting picks one of two prepared boxes, so the enabled state need not be switched from
    // cell to cell.
    m_disabledCheckBox->setEnabled(false);
    m_transportLayerLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Plain text keeps a device name containing markup characters from being read as rich text.
    m_transportLayerLabel->setTextFormat(Qt::PlainText);
    m_transportLayerLabel->setIndent(0);
    for (QWidget* widget : {static_cast<QWidget*>(m_enabledCheckBox), static_cast<QWidget*>(m_disabledCheckBox),
                            static_cast<QWidget*>(m_transportLayerLabel)}) {
        applyDelegatePalette(widget);
        setPointSize(widget, 8);
    }
}

CTreeViewCameraSelectionDelegate::~CTreeViewCameraSelectionDelegate()
{
    // The three widgets have no parent, so this destructor is what frees them.
    m_enabledCheckBox->deleteLater();
    m_disabledCheckBox->deleteLater();
    m_transportLayerLabel->deleteLater();
}

QPointer<CFirmwareUpdateEntity> CTreeViewCameraSelectionDelegate::getEntityFromModel(const QModelIndex& index) const
{
    return entityFromIndex(index);
}

void CTreeViewCameraSelectionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index);
    if (!entity) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int w = option.rect.width(), h = option.rect.height();
    if (entity->getEntityType() == CFirmwareUpdateEntity::TransportLayer) {
        m_transportLayerLabel->setBackgroundRole(QPalette::Base);
        m_transportLayerLabel->setEnabled(entity->isEnabled());
        m_transportLayerLabel->resize(option.rect.size());
        const QString name =
            entity->getTransportLayerInfo() ? entity->getTransportLayerInfo()->getFriendlyName() : QString();
        m_transportLayerLabel->setText(elided(m_transportLayerLabel, name, w));
        render(m_transportLayerLabel, painter, option, QPoint(1, 0), QSize(w - 1, h));
    } else {
        QCheckBox* box = entity->isEnabled() ? m_enabledCheckBox : m_disabledCheckBox;
        box->setBackgroundRole(backgroundRole(option, false));
        // A disabled entity is drawn unchecked even if it is marked as selected.
        box->setChecked(entity->isEnabled() && entity->isSelected());
        const QString text = entity->getData(CFirmwareUpdateEntity::DisplayName).toString();
        QPoint offset(2, 0);
        QSize size(w - 2, h);
        // The text gets the width left after the offset and 28 pixels for the check indicator and
        // its gap. In a column of 200 that is 170 with the offset of 2, and 150 for a grouped
        // camera with its offset of 22.
        int elide = w - 30;
        if (entity->getEntityType() == CFirmwareUpdateEntity::CameraType) {
            offset = QPoint(2, 1);
            size = QSize(w - 2, h - 1);
        } else if (isGroupedCamera(entity)) {
            offset = QPoint(22, 0);
            size = QSize(w - 22, h);
            elide = w - 50;
        } else if (index.row() == 0) {
            offset = QPoint(2, 4);
            size = QSize(w - 2, h - 4);
        }
        box->setText(elided(box, text, elide));
        render(box, painter, option, offset, size);
    }
    drawDecoration(painter, option, entity, true);
}

QSize CTreeViewCameraSelectionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is replaced; the width stays that of the base class, as does the height when
    // there is no entity.
    if (QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index))
        size.setHeight(listedRowHeight(entity, index));
    return size;
}

bool CTreeViewCameraSelectionDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Moving the mouse over a cell opens its editor, so a click lands on a real check box instead
    // of the painted one. This relies on the view being the delegate's parent: with any other
    // parent the cast gives null and hovering opens nothing.
    if (event->type() == QEvent::MouseMove && index.isValid() && index.column() == 0) {
        QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index);
        auto* view = qobject_cast<QAbstractItemView*>(parent());
        if (entity && view && entity->getEntityType() != CFirmwareUpdateEntity::TransportLayer) {
            view->setCurrentIndex(index);
            view->edit(index);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* CTreeViewCameraSelectionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index);
    if (!entity || entity->getEntityType() == CFirmwareUpdateEntity::TransportLayer)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // The editor is a container with the check box as item 0 of its layout, which is where
    // setEditorData and setModelData look for it.
    auto* editor = new QWidget(parent);
    editor->setBaseSize(option.rect.size());
    auto* layout = new QHBoxLayout(editor);
    // The margins put the live box where paint() drew it, so it does not jump when the editor
    // opens. In a first row of 27 pixels, a top margin of 8 centres the box at 8 + 19 / 2 = 17.5,
    // the same as the painted 27 / 2 + 4.
    if (entity->getEntityType() == CFirmwareUpdateEntity::CameraType)
        layout->setContentsMargins(2, 3, 0, 0);
    else if (isGroupedCamera(entity))
        layout->setContentsMargins(22, 0, 0, 0);
    else if (index.row() == 0)
        layout->setContentsMargins(2, 8, 0, 0);
    else
        layout->setContentsMargins(2, 0, 0, 0);
    auto* box = new QCheckBox(editor);
    box->setBaseSize(option.rect.size());
    layout->addWidget(box);
    connect(box, &QCheckBox::toggled, this, &CTreeViewCameraSelectionDelegate::commit);
    return editor;
}

void CTreeViewCameraSelectionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index);
    QCheckBox* box = editor && editor->layout() && editor->layout()->itemAt(0)
        ? qobject_cast<QCheckBox*>(editor->layout()->itemAt(0)->widget())
        : nullptr;
    if (!entity || !box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Without the blocker, loading a checked entity would emit toggled, and commit() would write
    // back and close the editor that is just being filled.
    const QSignalBlocker blocker(box);
    box->setChecked(entity->isSelected());
    box->setEnabled(entity->isEnabled());
}

// Runs from the box's toggled signal and finds the box through sender(), so a direct call does
// nothing. The view knows the container rather than the box, hence the step to the parent. The
// data must be committed before the editor is closed, since closing gives the editor up.
void CTreeViewCameraSelectionDelegate::commit()
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    auto* editor = box ? qobject_cast<QWidget*>(box->parent()) : nullptr;
    if (!editor)
        return;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
}

void CTreeViewCameraSelectionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                    const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index);
    QCheckBox* box = editor && editor->layout() && editor->layout()->itemAt(0)
        ? qobject_cast<QCheckBox*>(editor->layout()->itemAt(0)->widget())
        : nullptr;
    if (!entity || !box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const bool state = box->isChecked();
    // An unchanged state ends here, which spares the tree a needless update.
    if (state == entity->isSelected())
        return;
    // The tree model understands only its own indexes, so one from a sorting or filtering proxy is
    // mapped first. With any other kind of model nothing is written.
    QModelIndex target = index;
    Model::CFirmwareUpdateTreeModel* tree = nullptr;
    if (auto* proxy = qobject_cast<QSortFilterProxyModel*>(model)) {
        tree = qobject_cast<Model::CFirmwareUpdateTreeModel*>(proxy->sourceModel());
        target = proxy->mapToSource(index);
    } else {
        tree = qobject_cast<Model::CFirmwareUpdateTreeModel*>(model);
    }
    if (!tree)
        return;
    // The write comes first because updateAllNodesBySelection is given just the index and has to
    // find the new state in the model.
    tree->setData(target, QVariant(state), Qt::EditRole);
    tree->updateAllNodesBySelection(target);
}

void CTreeViewCameraSelectionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                            const QModelIndex&) const
{
    // Covers the whole cell, because the margins set in createEditor are measured from the cell's
    // corner.
    editor->setGeometry(option.rect);
}

// ---------------------------------------------------------------------------
// Label and details

namespace {

void setUpLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    applyDelegatePalette(label);
    setPointSize(label, 8);
}

// Sets each varying property of the shared label before rendering, so nothing carries over from
// the cell painted before. The font has to be set ahead of the text, as elided() measures with the
// label's current font and bold text is wider. With an elideMargin of 15, a cell of 200 pixels
// leaves 185 for the text.
void paintLabel(QLabel* label, QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                const CFirmwareUpdateEntity* entity, const QString& text, int elideMargin, bool detailsPlacement)
{
    const bool transportLayer = entity->getEntityType() == CFirmwareUpdateEntity::TransportLayer;
    label->setBackgroundRole(backgroundRole(option, transportLayer));
    label->setEnabled(entity->isEnabled());
    label->setIndent(option.viewItemPosition == QStyleOptionViewItem::Beginning ? 0 : 11);
    QFont font = label->font();
    font.setWeight(entity->getUpdateStatus() == CFirmwareUpdateEntity::Updating ? 75 : 50);
    label->setFont(font);
    label->resize(option.rect.size());
    label->setText(elided(label, text, option.rect.width() - elideMargin));
    QPoint offset;
    QSize size;
    // The details column moves down whatever is in row 0, while the other labels are placed by
    // entity type.
    if (detailsPlacement) {
        const bool first = index.row() == 0;
        offset = first ? QPoint(0, 4) : QPoint(0, 0);
        size = first ? QSize(option.rect.width(), option.rect.height() - 4) : option.rect.size();
    } else {
        labelPlacement(entity, index, option.rect.size(), offset, size);
    }
    render(label, painter, option, offset, size);
    drawDecoration(painter, option, entity, false);
}

} // namespace

CTreeViewLabelDelegate::CTreeViewLabelDelegate(QObject* parent) : QStyledItemDelegate(parent), m_label(new QLabel)
{
    setUpLabel(m_label);
}

CTreeViewLabelDelegate::~CTreeViewLabelDelegate() { m_label->deleteLater(); }

QPointer<CFirmwareUpdateEntity> CTreeViewLabelDelegate::getEntityFromModel(const QModelIndex& index) const
{
    return entityFromIndex(index);
}

void CTreeViewLabelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index);
    if (!entity) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintLabel(m_label, painter, option, index, entity, entity->getData(index.column()).toString(), 15, false);
}

QSize CTreeViewLabelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (QPointer<CFirmwareUpdateEntity> entity = getEntityFromModel(index)) {
        size.setHeight(listedRowHeight(entity, index));
        // The text as it is painted: in the label's font, bold while its
        // camera is updated, indented but in the first column.
        QFont font = m_label->font();
        font.setWeight(75);
        // The 11 and 15 mirror the indent and elide margin used in painting. A text 80 pixels wide
        // asks for 95 in the first column and 106 in the others; painting then elides at 80 and
        // 91, so it fits whole.
        size.setWidth(QFontMetrics(font).horizontalAdvance(entity->getData(index.column()).toString())
                      + (index.column() == 0 ? 0 : 11) + 15);
    }
    return size;
}

CTreeViewDetailsDelegate::CTreeViewDetailsDelegate(QObject* parent) : QStyledItemDelegate(parent), m_label(new QLabel)
{
    setUpLabel(m_label);
}

CTreeViewDetailsDelegate::~CTreeViewDetailsDelegate() { m_label->deleteLater(); }

void CTreeViewDetailsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = entityFromIndex(index);
    if (!entity) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QString text;
    // Values other than 0, 1 and 2 are shown as unknown.
    switch (entity->getData(CFirmwareUpdateEntity::UpdateDetails).toInt()) {
    case 0:
        text = tr("Upgrade");
        break;
    case 1:
        text = tr("Downgrade");
        break;
    case 2:
        text = tr("Reinstall");
        break;
    default:
        text = tr("Unknown");
        break;
    }
    paintLabel(m_label, painter, option, index, entity, text, 30, true);
}

// ---------------------------------------------------------------------------
// Status and result

const int CTreeViewIconTextDelegate::LAYOUT_SPACING = 7;

// Both labels are children of the panel, so m_panel must be declared before them in the class, and
// deleting the panel deletes them too.
CTreeViewIconTextDelegate::CTreeViewIconTextDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_panel(new QWidget)
    , m_textLabel(new QLabel(m_panel))
    , m_iconLabel(new QLabel(m_panel))
{
    applyDelegatePalette(m_panel);
    setPointSize(m_textLabel, 8);
    m_iconLabel->setFixedWidth(14);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(m_panel);
    // The spacing of 7 and left margin of 11 account for 18 of the 37 pixels in PanelTextInset,
    // leaving 19 at the right. Changing either one means adjusting that constant.
    layout->setSpacing(LAYOUT_SPACING);
    layout->setContentsMargins(11, 0, 0, 0);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
}

CTreeViewIconTextDelegate::~CTreeViewIconTextDelegate() { m_panel->deleteLater(); }

// Uses the entity without a null check, so callers must have made sure that the index has one, as
// both paint methods do.
void CTreeViewIconTextDelegate::paintPanel(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index, const QString& iconPath, const QString& text,
                                           bool bold) const
{
    QPointer<CFirmwareUpdateEntity> entity = entityFromIndex(index);
    const bool transportLayer = entity->getEntityType() == CFirmwareUpdateEntity::TransportLayer;
    m_panel->setBackgroundRole(backgroundRole(option, transportLayer));
    m_panel->setEnabled(entity->isEnabled());
    // An empty path sets a null pixmap, which clears the icon left by the previous cell.
    m_iconLabel->setPixmap(iconPath.isEmpty() ? QPixmap() : QPixmap(iconPath));
    QFont font = m_textLabel->font();
    font.setWeight(bold ? 75 : 50);
    m_textLabel->setFont(font);
    // In a column of 200 pixels the text gets 200 - 14 - 37 = 149.
    const int elide = option.rect.width() - m_iconLabel->width() - PanelTextInset;
    // Rich text ("<b>Failed</b>") is elided as a whole.
    m_textLabel->setText(text.startsWith(QLatin1String("<b>")) ? text : elided(m_textLabel, text, elide));
    m_panel->resize(option.rect.size());
    // Applies the new size to both labels at once instead of waiting for a layout event.
    m_panel->layout()->activate();
    const bool first = index.row() == 0;
    render(m_panel, painter, option, first ? QPoint(0, 4) : QPoint(0, 0),
           first ? QSize(option.rect.width(), option.rect.height() - 4) : option.rect.size());
    drawDecoration(painter, option, entity, false);
}

// The reverse of the elide width in paintPanel: a text of 60 pixels asks for 60 + 14 + 37 = 111,
// and at that width painting leaves it exactly 60.
int CTreeViewIconTextDelegate::panelWidth(const QString& text, bool bold) const
{
    QFont font = m_textLabel->font();
    font.setWeight(bold ? 75 : 50);
    return QFontMetrics(font).horizontalAdvance(text) + m_iconLabel->width() + PanelTextInset;
}

// Takes the widest of the three status texts, each in the weight it is painted with, so the column
// need not grow as a camera moves from one status to the next.
QSize CTreeViewStatusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (entityFromIndex(index))
        size.setWidth(qMax(size.width(),
                           qMax(panelWidth(tr("Updating"), true),
                                qMax(panelWidth(tr("Complete"), false), panelWidth(tr("Waiting"), false)))));
    return size;
}

void CTreeViewStatusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = entityFromIndex(index);
    if (!entity) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    switch (entity->getData(CFirmwareUpdateEntity::UpdateStatus).toInt()) {
    case CFirmwareUpdateEntity::Updating:
        paintPanel(painter, option, index, QStringLiteral(":/flashwright/icons/refresh_black_icon_14x12_en"),
                   tr("Updating"), true);
        break;
    case CFirmwareUpdateEntity::Complete:
        paintPanel(painter, option, index, QStringLiteral(":/flashwright/icons/update_ok_icon_12x8_en"), tr("Complete"),
                   false);
        break;
    // Any status besides Updating and Complete is shown as waiting, without an icon.
    default:
        paintPanel(painter, option, index, QString(), tr("Waiting"), false);
        break;
    }
}

void CTreeViewResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QPointer<CFirmwareUpdateEntity> entity = entityFromIndex(index);
    if (!entity) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    switch (entity->getData(CFirmwareUpdateEntity::UpdateResult).toInt()) {
    case CFirmwareUpdateEntity::OK:
        paintPanel(painter, option, index, QStringLiteral(":/flashwright/icons/update_ok_icon_12x8_en"), tr("OK"),
                   false);
        break;
    case CFirmwareUpdateEntity::Failed:
        // The tags make the text bold by themselves, so bold is false, and they also tell
        // paintPanel to leave the text unelided, since a cut could split a tag.
        paintPanel(painter, option, index, QStringLiteral(":/flashwright/icons/update_failed_icon_12x11_en"),
                   QStringLiteral("<b>") + tr("Failed") + QStringLiteral("</b>"), false);
        break;
    // Any result besides OK and Failed is shown as skipped.
    default:
        paintPanel(painter, option, index, QStringLiteral(":/flashwright/icons/update_skipped_icon_12x3_en"),
                   tr("Skipped"), false);
        break;
    }
}

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
