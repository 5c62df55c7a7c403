/*
 * Editor widgets for single parameter values, one class for each kind of parameter, all driven
 * through the same pair of calls. setEditorData checks the parameter type, then fills the widget
 * from the data snapshot it is handed, while editorData gives the widget's state back as a
 * QVariant. Refreshes can arrive while the user is busy, so an open enum list, half-typed integer
 * text and a focused float box each hold them back through their own state. Float steps are the
 * exception to this path: they write to the parameter directly.
 */
#include "Widgetry/ItemEditors.h"

#include "EditorSupport.h"

#include <Utils/Format.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>

#include <cmath>

using namespace Widgetry::Internal;

AbstractItemEditor::~AbstractItemEditor() = default;

namespace {
// Puts the sign before the digits: -255 becomes "-ff" and 255 becomes "ff". The callers pass int
// values widened to qint64, so the negation cannot overflow.
QString hex(qint64 value)
{
    return value < 0 ? QStringLiteral("-") + QString::number(-value, 16) : QString::number(value, 16);
}
} // namespace

// ------------------------------------------------------------ CheckBoxEditor

CheckBoxEditor::CheckBoxEditor(QWidget* parent) : QCheckBox(parent) {}

void CheckBoxEditor::setEditorData(AbstractItemEditor::EditorData d)
{
    // Data of another type leaves the box as it was, with no message.
    if (!isType(d.parameterData, Tunables::EParameterType::Boolean))
        return;
    guarded(QStringLiteral("!! Failed to initialize checkbox data for node %1").arg(nameOf(d.parameter)),
            "setEditorData", [&] {
                auto values = d.parameterData.dynamicCast<const Tunables::BooleanParameterData>();
                // A failed cast shows as unchecked rather than keeping the earlier state.
                setChecked(values && values->value);
                followWriteable(this, d.parameterData->writeable);
            });
}

// The state travels as the text "1" or "0", not as a bool, so whoever takes the value must compare
// or convert text.
QVariant CheckBoxEditor::editorData() { return isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// ------------------------------------------------------------ EnumEditor

EnumEditor::EnumEditor(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // The flag must be up during the setStyleSheet call and down right after it: changeEvent uses
    // it to tell this one style change from later ones, which take the full QComboBox path.
    settingOwnStyleSheet = true;
    setStyleSheet(
        QStringLiteral("margin-left:1px; margin-right:1px; margin-top:1px; margin-bottom:1px; padding-left: 4px;"));
    settingOwnStyleSheet = false;
}

// A style change makes QComboBox build its whole popup (frame, list view,
// scrollers) just to choose the popup's item delegate for the new style: the
// most costly part of every value cell the tree shows. The popup makes that
// choice itself when it is first built, and a box still in its constructor
// has no size hint or geometry to renew, so the style change of its own style
// sheet is left to the popup's first showing.
void EnumEditor::changeEvent(QEvent* event)
{
    if (settingOwnStyleSheet && event->type() == QEvent::StyleChange) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

// The popup may still have this object as its event filter if the editor goes away while the list
// is open.
EnumEditor::~EnumEditor()
{
    if (popup)
        popup->removeEventFilter(this);
}

void EnumEditor::showPopup()
{
    // The list opens as wide as its longest entry, whatever the width of
    // the cell: entries that differ only in the middle ("BayerGB12Packed",
    // "BayerGR12Packed") would read alike cut short.
    QAbstractItemView* list = view();
    // Widest entry plus the frame on both sides, plus the scroll bar when the entries do not all
    // fit. With a hint of 150, a frame of 1 and a scroll bar of 16, the list gets at least 168
    // pixels.
    int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        widest += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(widest);
    list->setTextElideMode(Qt::ElideNone);
    QComboBox::showPopup();
    // The popup can only be asked for after the base class has opened it. While the pointer is
    // set, setEditorData leaves the entries alone; the filter installed here clears it again when
    // the popup hides.
    popup = QApplication::activePopupWidget();
    if (popup)
        popup->installEventFilter(this);
}

bool EnumEditor::eventFilter(QObject* object, QEvent* event)
{
    // The end of the popup's life as far as this editor is concerned: once the pointer is null,
    // setEditorData fills the box again. Returning true stops the Hide event here, so the popup
    // itself does not get it.
    if (popup && object == popup && event->type() == QEvent::Hide) {
        popup->removeEventFilter(this);
        popup = nullptr;
        return true;
    }
    return QObject::eventFilter(object, event);
}

void EnumEditor::setEditorData(AbstractItemEditor::EditorData d)
{
    // Refilling would clear the entries from under the user while the list is open, so such an
    // update is dropped, not queued.
    if (popup)
        return;
    // Cleared before the type check, so data of the wrong type leaves an empty box rather than the
    // entries of an earlier parameter.
    clear();
    if (!isType(d.parameterData, Tunables::EParameterType::Enumeration)) {
        qDebug("%s is called with non-enumeration node????", "setEditorData");
        return;
    }
    guarded(QStringLiteral("!! Failed to retrieve entries for enumeration %1").arg(nameOf(d.parameter)),
            "setEditorData", [&] {
                auto values = d.parameterData.dynamicCast<const Tunables::EnumParameterData>();
                if (!values)
                    return;
                // Each entry shows the display name and carries the settable value as its user
                // data. Where the list of names is shorter than the list of values, the value
                // itself is shown.
                for (int i = 0; i < values->settableValues.size(); ++i)
                    addItem(values->settableValueDisplayNames.value(i, values->settableValues.at(i)),
                            values->settableValues.at(i));
                if (values->readable) {
                    // The search goes by the stored value and not by the shown name, and case
                    // counts. No match gives -1, which leaves the box with no selection instead of
                    // a wrong one.
                    const int index =
                        findData(values->valueText, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
                    setCurrentIndex(index);
                    if (index < 0)
                        qDebug() << "setEditorData"
                                 << ":" << nameOf(d.parameter)
                                 << ". No entry in the combo box matches the current value " << values->valueText;
                } else {
                    setCurrentIndex(-1);
                }
                followWriteable(this, values->writeable);
            });
}

// Gives the value stored with the entry, not its display name. With no selection the QVariant is
// invalid.
QVariant EnumEditor::editorData() { return currentData(Qt::UserRole); }

// ------------------------------------------------------------ IntEditor

IntEditor::IntEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setContentsMargins(1, 0, 1, 0);
}

void IntEditor::setEditorData(AbstractItemEditor::EditorData d)
{
    // The camera's value came again (a refresh, the check after a refused
    // write) while the user types a new one: the typing stays.
    if (isModified())
        return;
    auto integer = d.parameter.dynamicCast<Tunables::IIntegerParameter>();
    if (!integer || !isType(d.parameterData, Tunables::EParameterType::Integer)) {
        qDebug("%s is called with non-integer node????", "setEditorData");
        return;
    }
    guarded(QStringLiteral("Failed to update the integer value editor for node %1").arg(nameOf(d.parameter)),
            "setEditorData", [&] {
                auto values = d.parameterData.dynamicCast<const Tunables::IntegerParameterData>();
                if (!values)
                    return;
                if (!values->readable) {
                    setText(tr("<not readable>"));
                    setToolTip(QString());
                    return;
                }
                // Only the tooltip uses these int limits. The value is shown from valueText and is
                // not narrowed.
                const int min = trimToInt32(values->minimum);
                const int max = trimToInt32(values->maximum);
                const QString& r = values->representation;
                if (r == QLatin1String("HexNumber")) {
                    setText(values->valueText);
                    setToolTip(tr("Range: 0x%1..0x%2").arg(hex(min), hex(max)));
                } else if (r == QLatin1String("PureNumber") || r == QLatin1String("Linear")
                           || r == QLatin1String("Logarithmic")) {
                    setText(values->valueText);
                    setToolTip(tr("Range: %1..%2").arg(min).arg(max));
                } else if (r == QLatin1String("IPV4Address") || r == QLatin1String("Boolean")
                           || r == QLatin1String("MACAddress")) {
                    // These texts are not held to a numeric range, so a validator set on the field
                    // earlier must not restrict the typing.
                    setValidator(nullptr);
                    setText(values->valueText);
                    setToolTip(QString());
                } else {
                    // The text and tooltip stay as they were for a representation not listed
                    // above.
                    qDebug("%s unexpected representation.", "setEditorData");
                }
            });
}

QVariant IntEditor::editorData() { return text(); }

// ------------------------------------------------------------ FloatEditor

FloatEditor::FloatEditor(QWidget* parent, const QString& representation) : DoubleSpinBox(parent, representation)
{
    connect(spinBox, SIGNAL(editingFinished()), this, SLOT(onSpinBoxEditingFinished()));
    connect(spinBox, SIGNAL(stepTriggered(int)), this, SLOT(onSpinBoxStepTriggered(int)));
}

// Takes hold of the float interface, or zeroes the range and increment and throws when the
// parameter has none. It never returns false, so the caller's initialized flag turns true only
// when the cast worked.
bool FloatEditor::initMemberVariables(QSharedPointer<Tunables::IParameter> parameter)
{
    floatParameter = parameter.dynamicCast<Tunables::IFloatParameter>();
    if (!floatParameter) {
        increment = 0.0;
        rangeMinimum = 0.0;
        rangeMaximum = 0.0;
        throw GenICam::InvalidArgumentException(tr("Dynamic cast on pNode has gone wrong!").toStdString().c_str(),
                                                __FILE__, __LINE__);
    }
    return true;
}

// Brings the box in line with the snapshot: controls are set up on the first readable data, and
// later calls touch only what differs. A focused box refuses updates unless updateEnabled was
// raised by a finished edit or a step.
void FloatEditor::setEditorData(AbstractItemEditor::EditorData d)
{
    Widgetry::setRefusalSource(spinBox, nameOf(d.parameter));
    floatParameter = d.parameter.dynamicCast<Tunables::IFloatParameter>();
    if (!floatParameter || !isType(d.parameterData, Tunables::EParameterType::Float)) {
        qDebug("%s is called with non-float node", "setEditorData");
        return;
    }
    auto values = d.parameterData.dynamicCast<const Tunables::FloatParameterData>();
    if (!values)
        return;
    if (!values->readable) {
        qDebug("Non-readable comboBox: %s", nameOf(d.parameter).toUtf8().constData());
        return;
    }
    if (spinBoxHasFocus && !updateEnabled)
        return;
    // The permission is good for one update. The next one is refused again until the user finishes
    // another edit or steps, so typing is not overwritten.
    if (spinBoxHasFocus && updateEnabled)
        updateEnabled = false;
    guarded(QStringLiteral("%1: Failed to update the float value editor comboBox!").arg(nameOf(d.parameter)),
            "setEditorData", [&] {
                const double inc = values->hasIncrement ? values->increment : 0.0;
                // The controls are set up here and not in the constructor, because the limits,
                // value and increment first become known with the data.
                if (!initialized) {
                    initialized = initMemberVariables(d.parameter);
                    initControls(values->minimum, values->maximum, values->value, inc);
                    updateToolTip();
                }
                if (values->minimum > values->maximum)
                    throw GenICam::InvalidArgumentException(
                        tr("The minimum value is larger than the maximum value!").toStdString().c_str(), __FILE__,
                        __LINE__);
                // Throwing here skips all the steps below, so a value outside its own limits is
                // not put into the box by setValue.
                if (values->value < values->minimum || values->value > values->maximum)
                    throw GenICam::InvalidArgumentException(
                        tr("The minimum value is larger than the to be set node value or the maximum value is smaller "
                           "than the to be set node value!")
                            .toStdString()
                            .c_str(),
                        __FILE__, __LINE__);
                followWriteable(this, values->writeable);
                // Precision comes first, then the range, then the value, so that a new value is
                // set when its decimals and limits are already in place.
                const int decimals = trimToInt32(values->displayPrecision);
                if (decimals != spinBox->decimals())
                    setDecimals(decimals);
                const bool changed = checkIfLimitsChanged(values->minimum, values->maximum, inc);
                if (changed) {
                    setRangeStepAndIncrement(values->minimum, values->maximum, inc);
                    updateToolTip();
                }
                // After a range change the value is set even if the box seems to hold it already;
                // otherwise an equal value is left alone.
                if (changed || values->value != spinBox->value())
                    setValue(values->value);
            });
}

// Clamps to the limits the parameter reports now, not to those of the last snapshot: with limits
// 10 to 100, 120 becomes 100. Without a parameter the value comes back unchanged.
double FloatEditor::adjustRangeLimits(double v)
{
    double result = v;
    guarded(QStringLiteral("%1: Failed to assert the range limits!").arg(nameOf(floatParameter)), "adjustRangeLimits",
            [&] {
                if (floatParameter)
                    result = qBound(floatParameter->getMinimum(), v, floatParameter->getMaximum());
            });
    return result;
}

double FloatEditor::value() { return adjustRangeLimits(spinBox->value()); }

QVariant FloatEditor::editorData() { return value(); }

void FloatEditor::onSpinBoxEditingFinished()
{
    // Must be set before the signal: a refresh caused by the commit may arrive while the box still
    // has focus, and setEditorData would refuse it.
    updateEnabled = true;
    emit boxValueChanged();
}

// Steps from the parameter's current value rather than from the number in the box, and writes the
// result straight to the parameter. An increment of zero means there is no step to make.
void FloatEditor::onSpinBoxStepTriggered(int n)
{
    if (increment == 0.0)
        return;
    guarded(QStringLiteral("%1: Failed to set the value for the float node on a spin box step triggered event!")
                .arg(nameOf(floatParameter)),
            "onSpinBoxStepTriggered", [&] {
                if (!floatParameter)
                    return;
                const double c = floatParameter->getValue();
                // Raised before the write, so that the refresh which follows it gets into the
                // focused box.
                updateEnabled = true;
                double target;
                // A step count of 10 or -10 stands for a page step and moves by pageStepValue.
                // Other counts are multiples of the increment: from 5.0 with an increment of 0.5,
                // n = -1 gives 4.5.
                if (n == 10)
                    target = c + spinBox->pageStepValue;
                else if (n == -10)
                    target = c - spinBox->pageStepValue;
                else
                    target = std::fma(n, increment, c);
                floatParameter->setValue(adjustRangeLimits(target));
            });
}

void FloatEditor::updateToolTip()
{
    // Formatting errors are caught here, so a failure costs the tooltip and not the update that
    // asked for it.
    try {
        const double min = minimum();
        const double max = maximum();
        // One notation serves all three numbers, chosen by the larger limit in magnitude: -2e9 to
        // 5 uses GeneralNotation, while 0 to 1000 uses TrimTrailingZeros.
        const Utils::FormatValueFlags flags =
            qMax(std::fabs(min), std::fabs(max)) > 1e9 ? Utils::GeneralNotation : Utils::TrimTrailingZeros;
        const QString minText = Utils::formatDoubleValue(min, 0, flags, locale());
        const QString maxText = Utils::formatDoubleValue(max, 0, flags, locale());
        const QString incText = Utils::formatDoubleValue(increment, 0, flags, locale());
        // Tests the formatted text, not the number, so an increment that would read as zero is
        // left out of the tooltip.
        const QString text = locale().toDouble(incText) == 0.0
            ? tr("Range: %1..%2").arg(minText, maxText)
            : tr("Range: %1..%2 (Increment: %3)").arg(minText, maxText, incText);
        spinBox->setToolTip(text);
        setToolTip(text);
    } catch (const std::exception& e) {
        qDebug("Error creating tooltip text! Err='%s'", e.what());
    }
}

// ------------------------------------------------------------ ToolButtonEditor

ToolButtonEditor::ToolButtonEditor(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);
    setText(tr("Execute"));
    // Being checkable lets the button stay down while the command runs, but it also means that
    // checked alone does not prove a click.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setContentsMargins(0, 0, 0, 0);
    // Connected before the delegate's commit, so it runs first.
    connect(this, &QToolButton::clicked, this, [this] { clickPending = true; });
}

void ToolButtonEditor::setEditorData(AbstractItemEditor::EditorData d)
{
    commandParameter = d.parameter.dynamicCast<Tunables::ICommandParameter>();
    if (!commandParameter || !isType(d.parameterData, Tunables::EParameterType::Command)) {
        qDebug("%s is called with non-command node????", "setEditorData");
        return;
    }
    guarded(QStringLiteral("!! Failed to initialize button data for node %1").arg(nameOf(d.parameter)), "setEditorData",
            [&] {
                auto values = d.parameterData.dynamicCast<const Tunables::CommandParameterData>();
                // Down while the command is not done, up once it is. This check comes from the
                // program and leaves clickPending alone.
                setChecked(values && !values->done);
                followWriteable(this, d.parameterData->writeable);
            });
}

// Gives "1" once per click and an invalid QVariant otherwise. If setEditorData pressed the button
// for a running command, clickPending is false and nothing is reported; a click on it then
// unchecks it, which reports nothing either.
QVariant ToolButtonEditor::editorData()
{
    bool checked = false;
    guarded(QStringLiteral("!! Failed to set button state"), "editorData", [&] {
        checked = isChecked() && clickPending;
        // Used up by this call, so asking again without a new click does not report the command a
        // second time.
        clickPending = false;
        if (commandParameter)
            commandParameter->scheduleParameterDataChangedCheck(false);
    });
    return checked ? QVariant(QStringLiteral("1")) : QVariant();
}

// ------------------------------------------------------------ HexValidator

HexValidator::HexValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

// Accepts decimal text or hexadecimal text with a lower-case "0x" prefix, and leaves the range
// check to QIntValidator.
QValidator::State HexValidator::validate(QString& input, int&) const
{
    // An empty field or a bare prefix is a number still being typed; Invalid would block the user
    // from going on.
    if (input.isEmpty() || input.trimmed() == QLatin1String("0x"))
        return Intermediate;
    const int base = input.startsWith(QLatin1String("0x")) ? 16 : 10;
    bool ok = false;
    const int value = input.toInt(&ok, base);
    // Also reached when the number does not fit an int: "0x80000000" is one past the largest and
    // is refused.
    if (!ok)
        return Invalid;
    // The base class reads decimal only, so "0xff" is handed on as "255". It gets a copy, so the
    // user's own text and cursor stay untouched.
    QString decimal = QString::number(value);
    int pos = 0;
    return QIntValidator::validate(decimal, pos);
}
