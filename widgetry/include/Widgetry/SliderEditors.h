#pragma once

#include "Widgetry/ItemEditors.h"
#include "Widgetry/TwoModeDoubleComboSlider.h"

// An integer spin box and slider over one integer parameter.
class WIDGETRY_EXPORT IntSliderEditor
    : public ComboSlider
    , public AbstractItemEditor
{
    Q_OBJECT
    Q_INTERFACES(AbstractItemEditor)
public:
    explicit IntSliderEditor(QWidget* parent);
    void setEditorData(AbstractItemEditor::EditorData data) override;
    QVariant editorData() override;
};

// A float parameter in the spin box; its integer alias ("<full name>/Alias")
// driven by the slider. Each half follows its own parameter's snapshots.
class WIDGETRY_EXPORT FloatSliderEditor
    : public TwoModeDoubleComboSlider
    , public AbstractItemEditor
{
    Q_OBJECT
    Q_INTERFACES(AbstractItemEditor)
public:
    FloatSliderEditor(QSharedPointer<Tunables::ITunables> collection, QWidget* parent);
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
    void onSliderValueChanged(int val);
    void onAliasParameterDataChanged(QSharedPointer<const Tunables::ParameterData> ptrParameter);

private:
    QSharedPointer<Tunables::IParameter> parameter;
    QSharedPointer<Tunables::IFloatParameter> floatParameter;
    QSharedPointer<Tunables::IIntegerParameter> aliasParameter;
    QSharedPointer<Tunables::ITunables> collection;
    QSharedPointer<const Tunables::ParameterData> aliasData;
    QSharedPointer<const Tunables::ParameterData> floatData;
    bool initialized = false;
    bool aliasConnected = false;
};
