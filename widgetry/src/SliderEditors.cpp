/*
 * Binds slider and spin box editors to integer and float parameters, pushing parameter data into
 * the controls and handing the edited value back. The integer editor takes range, step and value
 * from one parameter. The float editor needs two: the float itself and a companion integer, looked
 * up under the float's full name plus "/Alias", whose values set the slider's integer position.
 * Slider moves are written to that integer, while typed values are announced through
 * boxValueChanged. Both raise updateEnabled, which lets the next float update through while the
 * spin box has focus; without it, such updates are held back so they cannot overwrite what is
 * being typed.
 */
#include "Widgetry/SliderEditors.h"

#include "EditorSupport.h"

#include <Utils/Format.h>

#include <cmath>

using namespace Widgetry::Internal;

namespace {
// The source position stored in the exception is the one in this helper, so the text has to tell
// the failing checks apart. Being noreturn, it lets callers carry on after a check without an else
// branch.
[[noreturn]] void raiseInvalid(const QString& text)
{
    throw GenICam::InvalidArgumentException(text.toStdString().c_str(), __FILE__, __LINE__);
}
} // namespace

// ------------------------------------------------------------ IntSliderEditor

IntSliderEditor::IntSliderEditor(QWidget* parent) : ComboSlider(parent) {}

void IntSliderEditor::setEditorData(AbstractItemEditor::EditorData d)
{
    Widgetry::setRefusalSource(spinBox, nameOf(d.parameter));
    if (!isType(d.parameterData, Tunables::EParameterType::Integer)) {
        qDebug("%s is called with non-integer node????", "setEditorData");
        return;
    }
    if (!d.parameterData->readable) {
        qDebug("Non-readable slider: %s??????", nameOf(d.parameter).toUtf8().constData());
        return;
    }
    guarded(QStringLiteral("Failed to update the integer value editor"), "setEditorData", [&] {
        auto values = d.parameterData.dynamicCast<const Tunables::IntegerParameterData>();
        if (!values)
            return;
        const int min = trimToInt32(values->minimum);
        const int max = trimToInt32(values->maximum);
        const int value = trimToInt32(values->value);
        const int inc = trimToInt32(values->increment);
        const QByteArray name = nameOf(d.parameter).toUtf8();
        // An inverted range or an out-of-range value is only logged here and the update goes on,
        // whereas the float editor raises an exception in both cases.
        if (max < min)
            qDebug("%s: Feature %s: min value % d > max value %d???", "setEditorData", name.constData(), min, max);
        if (value < min || value > max)
            qDebug("%s: Feature %s: value %d out of range??? min = %d, max = %d", "setEditorData", name.constData(),
                   value, min, max);
        followWriteable(this, values->writeable);
        bool changed = false;
        if (min != minimum() || max != maximum() || inc != singleStep()) {
            setRangeAndStep(min, max, inc);
            changed = true;
        }
        // A new range or step forces the value to be set again even if it compares equal, so the
        // controls are positioned against the new limits.
        if (value != ComboSlider::value() || changed)
            setValue(value);
        // The page step is a twentieth of the range but at least two increments: 0..1000 with
        // increment 4 gives max(50, 8) = 50, and 0..100 gives max(5, 8) = 8. The arithmetic is
        // done in 64 bits because max - min can exceed an int, for example with
        // -2000000000..2000000000.
        const qint64 span = std::llabs(static_cast<qint64>(max) - min) / 20;
        setPageStep(trimToInt32(qMax<qint64>(span, 2 * static_cast<qint64>(inc))));
    });
}

QVariant IntSliderEditor::editorData() { return ComboSlider::value(); }

// ------------------------------------------------------------ FloatSliderEditor

FloatSliderEditor::FloatSliderEditor(QSharedPointer<Tunables::ITunables> tunables, QWidget* parent)
    : TwoModeDoubleComboSlider(parent, Linear), collection(tunables)
{
    connect(spinBox, &QDoubleSpinBox::editingFinished, this, &FloatSliderEditor::onSpinBoxEditingFinished);
    connect(this, &TwoModeDoubleComboSlider::valueChanged, this, &FloatSliderEditor::onSliderValueChanged);
}

// Resolves the float parameter and its alias, and reads the starting range. It either returns true
// or throws; after a throw the caller's initialized flag stays false, so the next setEditorData
// call tries again from the top.
bool FloatSliderEditor::initMemberVariables(QSharedPointer<Tunables::IParameter> p)
{
    try {
        parameter = p;
        floatParameter = p.dynamicCast<Tunables::IFloatParameter>();
        if (!floatParameter)
            raiseInvalid(tr("Dynamic cast on pNode has gone wrong!"));
        const QString name = p->getName();
        const QString fullName = p->getFullName();
        if (collection) {
            auto access = p->getAdvancedParameterAccess();
            const QString representation = access ? access->getProperty(QStringLiteral("Representation")) : QString();
            // Both conditions must hold: a parameter with a logarithmic representation whose name
            // lacks "Exposure" still gets a linear slider.
            setMode(representation == QLatin1String("Logarithmic") && name.contains(QLatin1String("Exposure"))
                        ? Logarithmic
                        : Linear);
            aliasParameter =
                collection->get(fullName + QStringLiteral("/Alias")).dynamicCast<Tunables::IIntegerParameter>();
            if (aliasParameter && !aliasParameter->isEmpty())
                aliasData = aliasParameter->getParameterData();
            else
                qDebug("Alias node is not of type integer.");
        }
        // Also reached when there is no collection, since the alias is then never looked up. The
        // editor cannot be initialised without an alias.
        if (!aliasParameter || aliasParameter->isEmpty())
            raiseInvalid(tr("Could not retrieve an alias node on pNode"));
        // A later check can still throw and cause a second run, so the flag keeps the slot from
        // being connected twice and called twice per change.
        if (!aliasConnected)
            aliasConnected =
                static_cast<bool>(connect(aliasParameter.data(), &Tunables::IParameter::parameterDataChangedDecoupled,
                                          this, &FloatSliderEditor::onAliasParameterDataChanged));
        rangeMinimum = floatParameter->getMinimum();
        rangeMaximum = floatParameter->getMaximum();
        auto alias = aliasData.dynamicCast<const Tunables::IntegerParameterData>();
        intIncrement = alias ? static_cast<int>(alias->increment) : 0;
        if (rangeMaximum < rangeMinimum)
            raiseInvalid(tr("The given range or increment information of the given pNode is not valid"));
        return true;
    } catch (const GenICam::GenericException&) {
        // Drops a half-read range before rethrowing, so a failed attempt leaves no stale limits
        // behind. The failures raised above pass through here too.
        rangeMinimum = rangeMaximum = 0.0;
        intIncrement = 0;
        throw;
    }
}

void FloatSliderEditor::setEditorData(AbstractItemEditor::EditorData d)
{
    Widgetry::setRefusalSource(spinBox, nameOf(d.parameter));
    if (!d.parameter.dynamicCast<Tunables::IFloatParameter>()
        || !isType(d.parameterData, Tunables::EParameterType::Float)) {
        qDebug("%s is called with non-float node????", "setEditorData");
        return;
    }
    if (!d.parameterData->readable) {
        qDebug("Non-readable comboBox: %s??????", nameOf(d.parameter).toUtf8().constData());
        return;
    }
    // Stored before the focus check, so the newest data is kept even when the display is left
    // alone.
    floatData = d.parameterData;
    // While the user is typing, an update may only disable the editor. Range, value and enabling
    // wait for an update that is let through.
    if (spinBoxHasFocus && !updateEnabled) {
        if (isEnabled() && !d.parameterData->writeable)
            setEnabled(false);
        return;
    }
    // The permission is used up by this one update; the next one arriving with focus still in the
    // spin box is held back again.
    if (spinBoxHasFocus && updateEnabled)
        updateEnabled = false;
    guarded(QStringLiteral("%1: Failed to update the float value editor comboBox!").arg(nameOf(d.parameter)),
            "setEditorData", [&] {
                auto values = d.parameterData.dynamicCast<const Tunables::FloatParameterData>();
                if (!values)
                    return;
                // Runs on the first usable update. The order matters: initMemberVariables fills
                // aliasData and the range members that initControls is then given.
                if (!initialized) {
                    initialized = initMemberVariables(d.parameter);
                    auto alias = aliasData.dynamicCast<const Tunables::IntegerParameterData>();
                    initControls(rangeMinimum, rangeMaximum, alias ? trimToInt32(alias->value) : 0,
                                 alias ? trimToInt32(alias->minimum) : 0, alias ? trimToInt32(alias->maximum) : 0,
                                 intIncrement);
                    updateToolTip();
                }
                // Fetched again on every update because onAliasParameterDataChanged may have
                // replaced aliasData since the last one.
                auto alias = aliasData.dynamicCast<const Tunables::IntegerParameterData>();
                if (values->minimum > values->maximum)
                    raiseInvalid(tr("The minimum value is larger than the maximum value!"));
                if (values->value < values->minimum || values->value > values->maximum)
                    raiseInvalid(
                        tr("The minimum allowed value is larger than the to be set node value or the maximum allowed "
                           "value is smaller than the to be set node value!"));
                // Missing alias data counts as increment 0 and so ends in the exception below.
                const int aliasIncrement = alias ? static_cast<int>(alias->increment) : 0;
                if (aliasIncrement == 0)
                    raiseInvalid(tr("The alias increment cannot be '0'!"));
                followWriteable(this, values->writeable);
                const int decimals = trimToInt32(values->displayPrecision);
                if (decimals != spinBox->decimals())
                    setDecimals(decimals);
                const bool changed = checkIfLimitsChanged(values->minimum, values->maximum, aliasIncrement);
                if (changed) {
                    DoubleComboSlider::setRangeStepAndIncrement(values->minimum, values->maximum, aliasIncrement);
                    updateToolTip();
                }
                // The tolerance is absolute and filters only tiny rounding differences near zero.
                // From 128 upwards neighbouring doubles lie further apart than this, so there any
                // difference triggers an update.
                if (std::fabs(values->value - spinBox->value()) > 2.220446049250313e-14 || changed)
                    setValue(values->value);
            });
}

// Slider side of the synchronisation: takes over the alias integer's range, increment and value.
// Null or unreadable data is ignored and the previous aliasData stays in use.
void FloatSliderEditor::onAliasParameterDataChanged(QSharedPointer<const Tunables::ParameterData> s)
{
    if (!s || !s->readable)
        return;
    aliasData = s;
    guarded(QStringLiteral("%1: Failed to update the float value editor slider!").arg(nameOf(floatParameter)),
            "onAliasParameterDataChanged", [&] {
                auto alias = s.dynamicCast<const Tunables::IntegerParameterData>();
                if (!alias)
                    return;
                const int min = static_cast<int>(alias->minimum);
                const int max = static_cast<int>(alias->maximum);
                const int value = static_cast<int>(alias->value);
                const int inc = static_cast<int>(alias->increment);
                if (max < min)
                    raiseInvalid(tr("The minimum value is larger than the maximum value!"));
                if (value < min || value > max)
                    raiseInvalid(
                        tr("The minimum allowed value is larger than the to be set node value or the maximum allowed "
                           "value is smaller than the to be set node value!"));
                if (inc == 0)
                    raiseInvalid(tr("The alias increment cannot be '0'!"));
                followWriteable(this, alias->writeable);
                const bool changed = checkIfLimitsChanged(min, max, inc);
                if (changed) {
                    setRangeStepAndIncrement(min, max, inc);
                    updateToolTip();
                }
                if (changed || value != intValue()) {
                    // Raised before the slider moves, so that a float update following from the
                    // move passes the focus check in setEditorData.
                    updateEnabled = true;
                    setIntValue(value);
                }
            });
}

void FloatSliderEditor::onSliderValueChanged(int val)
{
    guarded(QStringLiteral("%1: Failed to set the alias nodes value on slider value changed signal!")
                .arg(nameOf(parameter)),
            "onSliderValueChanged", [&] {
                // Stops the echo: when the alias itself changed to 40 and setIntValue(40) moved
                // the slider, the alias already reads 40 and nothing is written back.
                if (!aliasParameter || val == aliasParameter->getValue())
                    return;
                updateEnabled = true;
                aliasParameter->setValue(trimSliderValue(val), true);
            });
}

void FloatSliderEditor::onSpinBoxEditingFinished()
{
    // Limits the typed value before the signal goes out, so listeners calling value() find the
    // spin box already corrected: with a range of 10..500, an entry of 700 becomes 500. The flag
    // is also set first, so an update triggered by the signal is shown despite the focus.
    spinBox->setValue(adjustRangeLimits(spinBox->value()));
    updateEnabled = true;
    emit boxValueChanged();
}

// Clamps against limits read from the parameter at call time, not the range cached at
// initialisation, because they can change meanwhile. Until a float parameter is bound, v is
// returned unchanged.
double FloatSliderEditor::adjustRangeLimits(double v)
{
    double result = v;
    guarded(QStringLiteral("%1: Failed to assert the range limits!").arg(nameOf(floatParameter)), "adjustRangeLimits",
            [&] {
                if (floatParameter)
                    result = qBound(floatParameter->getMinimum(), v, floatParameter->getMaximum());
            });
    return result;
}

double FloatSliderEditor::value() { return adjustRangeLimits(spinBox->value()); }

QVariant FloatSliderEditor::editorData() { return value(); }

// Combines the limits currently set in the spin box with precision and increment from floatData,
// so call it after the range has been applied. Without float data the old tooltip stays.
void FloatSliderEditor::updateToolTip()
{
    auto values = floatData.dynamicCast<const Tunables::FloatParameterData>();
    if (!values)
        return;
    try {
        const int precision = trimToInt32(values->displayPrecision);
        const Utils::FormatValueFlags flags = qMax(std::fabs(values->minimum), std::fabs(values->maximum)) > 1e9
            ? Utils::GeneralNotation
            : Utils::TrimTrailingZeros;
        const QString minText = Utils::formatDoubleValue(spinBox->minimum(), precision, flags, locale());
        const QString maxText = Utils::formatDoubleValue(spinBox->maximum(), precision, flags, locale());
        const QString incText =
            values->hasIncrement ? Utils::formatDoubleValue(values->increment, precision, flags, locale()) : QString();
        // A missing increment leaves the text empty, which converts to 0.0, so the increment part
        // is dropped; the same happens if the increment is formatted as zero. Parsing must use the
        // same locale as the formatting, or a decimal comma would not be understood.
        const QString text = locale().toDouble(incText) == 0.0
            ? tr("Range: %1..%2").arg(minText, maxText)
            : tr("Range: %1..%2 (Increment: %3)").arg(minText, maxText, incText);
        spinBox->setToolTip(text);
        slider->setToolTip(text);
        setToolTip(text);
    } catch (const std::exception& e) {
        qDebug("Error creating tooltip text! Err='%s'", e.what());
    }
}
