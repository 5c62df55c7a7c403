#pragma once

#include "Widgetry/ComboSlider.h"
#include "Widgetry/WidgetryGlobal.h"

#include <Tunables/ITunables.h>

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

// The interface of every feature-tree cell editor: the delegate hands it the
// row's parameter with its latest snapshot and takes its value back.
class WIDGETRY_EXPORT AbstractItemEditor
{
public:
    struct EditorData
    {
        QSharedPointer<Tunables::IParameter> parameter;
        QSharedPointer<const Tunables::ParameterData> parameterData;
    };

    virtual void setEditorData(AbstractItemEditor::EditorData data) = 0;
    virtual QVariant editorData() = 0;
    virtual ~AbstractItemEditor();
};

Q_DECLARE_INTERFACE(AbstractItemEditor, "AbstractItemEditor")

class WIDGETRY_EXPORT CheckBoxEditor
    : public QCheckBox
    , public AbstractItemEditor
{
    Q_OBJECT
    Q_INTERFACES(AbstractItemEditor)
public:
    explicit CheckBoxEditor(QWidget* parent);
    void setEditorData(AbstractItemEditor::EditorData data) override;
    QVariant editorData() override;
};

class WIDGETRY_EXPORT EnumEditor
    : public QComboBox
    , public AbstractItemEditor
{
    Q_OBJECT
    Q_INTERFACES(AbstractItemEditor)
public:
    explicit EnumEditor(QWidget* parent);
    ~EnumEditor() override;
    void setEditorData(AbstractItemEditor::EditorData data) override;
    QVariant editorData() override;
    void showPopup() override;
    bool eventFilter(QObject* object, QEvent* event) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QPointer<QWidget> popup;
    bool settingOwnStyleSheet = false;
};

class WIDGETRY_EXPORT IntEditor
    : public QLineEdit
    , public AbstractItemEditor
{
    Q_OBJECT
    Q_INTERFACES(AbstractItemEditor)
public:
    explicit IntEditor(QWidget* parent);
    void setEditorData(AbstractItemEditor::EditorData data) override;
    QVariant editorData() override;
};

class WIDGETRY_EXPORT FloatEditor
    : public DoubleSpinBox
    , public AbstractItemEditor
{
    Q_OBJECT
    Q_INTERFACES(AbstractItemEditor)
public:
    FloatEditor(QWidget* parent, const QString& representation);
    void setEditorData(AbstractItemEditor::EditorData data) override;
    QVariant editorData() override;
    void updateToolTip() override;

    bool initMemberVariables(QSharedPointer<Tunables::IParameter> parameter);
    double adjustRangeLimits(double value);
    double value();

signals:
    void boxValueChanged();

public slots:
    void onSpinBoxEditingFinished();
    void onSpinBoxStepTriggered(int steps);

private:
    QSharedPointer<Tunables::IFloatParameter> floatParameter;
    bool initialized = false;
};

class WIDGETRY_EXPORT ToolButtonEditor
    : public QToolButton
    , public AbstractItemEditor
{
    Q_OBJECT
    Q_INTERFACES(AbstractItemEditor)
public:
    explicit ToolButtonEditor(QWidget* parent);
    void setEditorData(AbstractItemEditor::EditorData data) override;
    QVariant editorData() override;

private:
    QSharedPointer<Tunables::ICommandParameter> commandParameter;
    // Only a click runs the command: the view also commits an editor that
    // loses the focus (to a box that reports the command's failure, say),
    // and that must not run it a second time.
    bool clickPending = false;
};

// An integer validator that also takes hexadecimal input with a "0x" prefix.
class WIDGETRY_EXPORT HexValidator : public QIntValidator
{
public:
    HexValidator(int bottom, int top, QObject* parent);
    State validate(QString& input, int& pos) const override;
};
