/*
 * Connects the cells of a feature tree with editor widgets and paints the names with search hits
 * marked. createEditor picks a widget by the item's editor type. The slider, float, enumeration,
 * check box and button editors signal a change through emitCommitData, which makes the view call
 * setModelData; that writes through the model and, if the item refused the value, shows a tip and
 * restores the editor. setEditorData carries the item's parameter and its snapshot the other way.
 * The items come from the model extension, so without one no editor is made.
 */
#include "Widgetry/NodetreeDelegate.h"
#include "Widgetry/ComboSlider.h"
#include "Widgetry/ItemEditors.h"
#include "Widgetry/NodetreeHighlighter.h"
#include "Widgetry/NodetreeItem.h"
#include "Widgetry/SliderEditors.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

namespace {
bool isSliderRepresentation(const QSharedPointer<Tunables::IParameter>& parameter)
{
    // A parameter without advanced access counts as having no representation and so gets no
    // slider. The item's own editor type is chosen by the same two words, so the two tests must
    // change together.
    auto access = parameter->getAdvancedParameterAccess();
    const QString r = access ? access->getProperty(QStringLiteral("Representation")) : QString();
    return r == QLatin1String("Linear") || r == QLatin1String("Logarithmic");
}

template <typename T>
bool usable(const QSharedPointer<T>& parameter)
{
    return parameter && !parameter->isEmpty();
}
} // namespace

NodetreeDelegate::NodetreeDelegate(QObject* parent, INodetreeModelExtension* modelExtension,
                                   NodetreeHighlighter* searchHighlighter)
    : QStyledItemDelegate(parent), extension(modelExtension), highlighter(searchHighlighter)
{}

QWidget* NodetreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (!index.isValid() || !extension)
        return nullptr;
    auto* item = qobject_cast<NodetreeINodeItem*>(extension->getNodetreeItem(index));
    // In GenApi's order NI and NA come before WO, so only rows that are not implemented or not
    // available are turned away; a read-only row still gets its widget.
    if (!item || item->getAccessMode() < GenApi::WO)
        return nullptr;
    const QSharedPointer<Tunables::IParameter> parameter = item->node();
    QWidget* editor = nullptr;
    try {
        switch (static_cast<EEditorType>(item->editorType())) {
        case EEditorType::Integer:
        case EEditorType::IntegerSlider:
            // A parameter of another type casts to a null pointer, which the create function
            // rejects through usable(); the cell then has no editor.
            return createIntEditor(parent, option, parameter.dynamicCast<Tunables::IIntegerParameter>());
        case EEditorType::Float:
        case EEditorType::FloatSlider:
            editor = createFloatEditor(parent, option, parameter.dynamicCast<Tunables::IFloatParameter>(),
                                       item->collection());
            return editor ? editor : QStyledItemDelegate::createEditor(parent, option, index);
        case EEditorType::Enumeration:
            return createEnumEditor(parent, option, parameter.dynamicCast<Tunables::IEnumParameter>());
        case EEditorType::Boolean:
            return createCheckBoxEditor(parent, option, parameter.dynamicCast<Tunables::IBooleanParameter>());
        case EEditorType::Command:
            return createToolButtonEditor(parent, option, parameter.dynamicCast<Tunables::ICommandParameter>());
        default:
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
    } catch (const std::exception& e) {
        qWarning("Failed to create an editor: %s", e.what());
        return nullptr;
    }
}

QWidget* NodetreeDelegate::createIntEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           QSharedPointer<Tunables::IIntegerParameter> parameter) const
{
    if (!usable(parameter))
        return nullptr;
    if (isSliderRepresentation(parameter)) {
        auto* editor = new IntSliderEditor(parent);
        // Each change of the slider is committed at once. The plain IntEditor below has no such
        // connection and is committed by the view when editing ends.
        connect(editor, SIGNAL(valueChanged(int)), this, SLOT(emitCommitData()));
        return editor;
    }
    return new IntEditor(parent);
}

QWidget* NodetreeDelegate::createFloatEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             QSharedPointer<Tunables::IFloatParameter> parameter,
                                             QSharedPointer<Tunables::ITunables> collection) const
{
    if (!usable(parameter))
        return nullptr;
    // The slider needs both a slider representation and an alias entry: for "@CameraDevice/Gain"
    // the collection must contain "@CameraDevice/Gain/Alias". If either is missing, or there is no
    // collection, the plain box is used and told the representation.
    const QString aliasName = parameter->getFullName() + QStringLiteral("/Alias");
    const bool hasAlias = collection && collection->contains(Tunables::ParameterName(aliasName));
    auto access = parameter->getAdvancedParameterAccess();
    const QString representation = access ? access->getProperty(QStringLiteral("Representation")) : QString();
    QWidget* editor;
    if (hasAlias && isSliderRepresentation(parameter))
        editor = new FloatSliderEditor(collection, parent);
    else
        editor = new FloatEditor(parent, representation);
    connect(editor, SIGNAL(boxValueChanged()), this, SLOT(emitCommitData()));
    return editor;
}

QWidget* NodetreeDelegate::createEnumEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            QSharedPointer<Tunables::IEnumParameter> parameter) const
{
    if (!usable(parameter))
        return nullptr;
    auto* editor = new EnumEditor(parent);
    connect(editor, SIGNAL(activated(int)), this, SLOT(emitCommitData()));
    return editor;
}

QWidget* NodetreeDelegate::createCheckBoxEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                QSharedPointer<Tunables::IBooleanParameter> parameter) const
{
    if (!usable(parameter))
        return nullptr;
    auto* editor = new CheckBoxEditor(parent);
    connect(editor, SIGNAL(clicked(bool)), this, SLOT(emitCommitData()));
    return editor;
}

QWidget* NodetreeDelegate::createToolButtonEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  QSharedPointer<Tunables::ICommandParameter> parameter) const
{
    if (!usable(parameter))
        return nullptr;
    auto* editor = new ToolButtonEditor(parent);
    connect(editor, SIGNAL(clicked(bool)), this, SLOT(emitCommitData()));
    return editor;
}

// sender() is the editor whose signal is running, so this works only as a slot reached from a
// connection; called directly it would pass a null editor on.
void NodetreeDelegate::emitCommitData() { emit commitData(qobject_cast<QWidget*>(sender())); }

void NodetreeDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    // Deletion waits for the event loop because a commit can run inside a signal of this same
    // editor, which must still exist when that signal returns.
    if (editor)
        editor->deleteLater();
}

void NodetreeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.column() != 1) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    NodetreeItem* item = extension ? extension->getNodetreeItem(index) : nullptr;
    if (!item || !editor)
        return;
    auto* itemEditor = dynamic_cast<AbstractItemEditor*>(editor);
    auto* parameterItem = qobject_cast<NodetreeINodeItem*>(item);
    if (itemEditor && parameterItem) {
        itemEditor->setEditorData(
            AbstractItemEditor::EditorData{parameterItem->node(), parameterItem->getParameterData()});
        return;
    }
    // A default editor that has the focus is left alone, so an update does not wipe out what the
    // user is typing.
    if (!editor->hasFocus())
        QStyledItemDelegate::setEditorData(editor, index);
}

void NodetreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* itemEditor = dynamic_cast<AbstractItemEditor*>(editor);
    if (index.column() == 1 && itemEditor) {
        // Taken before the write: a command may close the camera while it
        // runs, and its rows go with it.
        const QPointer<NodetreeINodeItem> item =
            extension ? qobject_cast<NodetreeINodeItem*>(extension->getNodetreeItem(index)) : nullptr;
        // After this call the index may be stale, so only the QPointer is consulted; it turns null
        // if the write destroyed the item.
        model->setData(index, itemEditor->editorData(), Qt::EditRole);
        // A value the feature's limits do not allow: the same tip at the
        // cell as a number box gives, and the editor shows the kept value.
        if (item && item->lastWriteRefused()) {
            // Once the editor has closed: its closing takes the focus, which
            // would hide a tip shown now.
            const QPoint at = editor->mapToGlobal(QPoint(0, editor->height()));
            const QString message = item->lastRefusal();
            // Position and message are captured by value because the editor may be gone when the
            // timer fires. With the parent widget as context, the call is dropped if that widget
            // is destroyed first.
            QTimer::singleShot(0, editor->parentWidget(), [at, message] { Widgetry::showRefusalTip(at, message); });
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                line->setModified(false);
            itemEditor->setEditorData(AbstractItemEditor::EditorData{item->node(), item->getParameterData()});
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void NodetreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool category = index.data(IsCategoryRole).toBool();
    if (index.column() != 0 || category || !highlighter) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &copy, nullptr);
    const bool special = index.data(SpecialNodeRole).toBool();
    const QString name = index.data(Qt::DisplayRole).toString();
    const QVariant brushValue = index.data(Qt::ForegroundRole);
    QBrush brush;
    if (brushValue.canConvert<QBrush>())
        brush = qvariant_cast<QBrush>(brushValue);

    // The row's background (selection, a marked row) first, the search hits
    // on top of it, then the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &copy, painter, qobject_cast<QWidget*>(parent()));
    QString text = name;
    if (!special) {
        // The shortened text is what gets searched, so hit positions fit what is drawn; a match
        // cut away by the ellipsis is not marked. The term's character count is used as pixels
        // here: a width of 200 and a term of 5 letters leave 190.
        text = painter->fontMetrics().elidedText(name, Qt::ElideRight,
                                                 r.width() - 2 * highlighter->getTextToHighlightLength(), 0);
        for (const auto& hit : highlighter->getIndiceesToHighlight(text)) {
            const int x0 = r.left() + painter->fontMetrics().horizontalAdvance(text.left(hit.first));
            // A hit (2, 5) spans from the width of the first two characters to that of the first
            // five. One pixel is taken off because a QRect built from two points includes its
            // right edge.
            const int x1 = r.left() + painter->fontMetrics().horizontalAdvance(text.left(hit.second)) - 1;
            painter->fillRect(QRect(QPoint(x0, r.top()), QPoint(x1, r.bottom())), highlighter->getHighlightColor());
        }
    }
    painter->save();
    painter->setPen(brush.color());
    // Centers one line of text: in a row 30 high, a font 16 high starts 7 below the top.
    const int t = static_cast<int>(r.height() * 0.5 - painter->fontMetrics().height() * 0.5);
    if (special && text.startsWith(QLatin1String("<HTML>"), Qt::CaseInsensitive)) {
        // The model's own message rows (search results) are rich text.
        QTextDocument document;
        document.setDefaultFont(painter->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        // The document draws at its own origin, so the painter is moved; restore() undoes this for
        // the next cell.
        painter->translate(r.left(), r.top() + t);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, brush.color());
        document.documentLayout()->draw(painter, context);
    } else {
        painter->drawText(QRect(QPoint(r.left(), r.top() + t), QPoint(r.right(), r.bottom())), 0, text);
    }
    painter->restore();
}
