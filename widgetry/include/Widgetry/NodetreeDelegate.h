/*
 * Lets a Qt view draw and edit the cells of the feature tree. The view asks createEditor for a
 * widget, fills it through setEditorData and, on a commit, calls setModelData; destroyEditor ends
 * the widget's life. The typed factory methods each take one kind of parameter, so the parameter's
 * type must be known before one is called.
 */
#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <Tunables/ITunables.h>

#include <QStyledItemDelegate>

class INodetreeModelExtension;
class NodetreeHighlighter;

// Chooses each value cell's editor, hands it the row's parameter and
// snapshot, writes its value back through the model, and paints the name
// cells with the search hits marked.
class WIDGETRY_EXPORT NodetreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    NodetreeDelegate(QObject* parent, INodetreeModelExtension* extension, NodetreeHighlighter* highlighter);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    QWidget* createIntEditor(QWidget* parent, const QStyleOptionViewItem& option,
                             QSharedPointer<Tunables::IIntegerParameter> parameter) const;
    QWidget* createFloatEditor(QWidget* parent, const QStyleOptionViewItem& option,
                               QSharedPointer<Tunables::IFloatParameter> parameter,
                               QSharedPointer<Tunables::ITunables> collection) const;
    QWidget* createEnumEditor(QWidget* parent, const QStyleOptionViewItem& option,
                              QSharedPointer<Tunables::IEnumParameter> parameter) const;
    QWidget* createCheckBoxEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                  QSharedPointer<Tunables::IBooleanParameter> parameter) const;
    QWidget* createToolButtonEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    QSharedPointer<Tunables::ICommandParameter> parameter) const;

public slots:
    // Takes no argument, whereas the base class's commitData signal must name the editor; a view
    // answers that signal by calling setModelData.
    void emitCommitData();

private:
    // The class declares no destructor and both pointers are plain, so destroying the delegate
    // leaves their objects alive; their owner must keep them valid while it is in use.
    INodetreeModelExtension* extension;
    NodetreeHighlighter* highlighter;
};
