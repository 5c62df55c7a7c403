#include "Widgetry/ComboSlider.h"

#include <Utils/Format.h>

#include <GenICam/GCException.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

SignalBlocker::SignalBlocker(QObject* target) : object(target), previous(target ? target->signalsBlocked() : false)
{
    if (object)
        object->blockSignals(true);
}

SignalBlocker::~SignalBlocker()
{
    if (object)
        object->blockSignals(previous);
}

int trimToInt32(qint64 value)
{
    return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

namespace {

// Escape undoes the typing and Return/Enter end here; answers whether handled.
bool handleEditorKeys(QAbstractSpinBox* box, QKeyEvent* event, const std::function<void(QKeyEvent*)>& base)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        base(&undo);
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return true;
    }
    Q_UNUSED(box)
    return false;
}

// The feature a box edits, for its refusals (see Widgetry::setRefusalSource).
const char* const kRefusalSource = "zsRefusalSource";

// A number outside the range is refused: the box keeps its value and shows it
// again, and the range is shown beside it.
void refuseOutOfRange(QAbstractSpinBox* box, double minimum, double maximum, int decimals)
{
    double number = 0.0;
    if (!Widgetry::isOutOfRange(box, box->text(), minimum, maximum, &number))
        return;
    const QLocale locale = box->locale();
    const auto format = [&](double v) {
        return decimals < 0 ? locale.toString(qint64(v))
                            : Utils::formatDoubleValue(v, decimals, Utils::TrimTrailingZeros, locale);
    };
    const QString message = Widgetry::refusedValueMessage(format(number), format(minimum), format(maximum));
    Widgetry::showRefusal(box, message, box->property(kRefusalSource).toString());
    // The text shows the value kept at once, not the refused one until the
    // box loses the focus.
    if (auto* integer = qobject_cast<QSpinBox*>(box))
        integer->setValue(integer->value());
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(box))
        real->setValue(real->value());
}

// The width a spin box needs for twelve digits.
int editWidthFor(QAbstractSpinBox* box)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.frame = true;
    const QFontMetrics metrics(box->font());
    const QSize contents(metrics.horizontalAdvance(QStringLiteral("999999999999")), metrics.height());
    return box->style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, box).width();
}

void layOut(QWidget* owner, QAbstractSpinBox* box, QSlider* slider)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setMargin(0);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->addWidget(box);
    layout->addWidget(slider);
    layout->addSpacing(4);
    QSizePolicy sliderPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sliderPolicy.setHorizontalStretch(10);
    slider->setSizePolicy(sliderPolicy);
}

void fixSpinBoxWidthPolicy(QAbstractSpinBox* box)
{
    box->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy()));
}

template <typename F>
void tryToolTip(F&& f)
{
    try {
        f();
    } catch (const GenICam::GenericException& e) {
        qDebug("Error creating tooltip text! Err='%s'", e.GetDescription());
    } catch (const std::exception& e) {
        qDebug("Error creating tooltip text! Err='%s'", e.what());
    }
}

} // namespace

// ------------------------------------------------------------ spin boxes

void Widgetry::takeDecimalPoint(const QDoubleSpinBox* box, QString& input)
{
    const QChar point = QLatin1Char('.');
    const QChar decimal = box->locale().decimalPoint();
    if (decimal != point && !box->prefix().contains(point) && !box->suffix().contains(point) && input.count(point) == 1
        && !input.contains(decimal))
        input.replace(point, decimal);
}

bool Widgetry::isOutOfRange(const QAbstractSpinBox* box, const QString& text, double minimum, double maximum,
                            double* number)
{
    QString digits = text;
    QString prefix, suffix;
    if (auto* integer = qobject_cast<const QSpinBox*>(box)) {
        prefix = integer->prefix();
        suffix = integer->suffix();
    } else if (auto* real = qobject_cast<const QDoubleSpinBox*>(box)) {
        prefix = real->prefix();
        suffix = real->suffix();
    }
    if (!prefix.isEmpty() && digits.startsWith(prefix))
        digits.remove(0, prefix.size());
    if (!suffix.isEmpty() && digits.endsWith(suffix))
        digits.chop(suffix.size());
    bool ok = false;
    const double value = box->locale().toDouble(digits.trimmed(), &ok);
    if (!ok || std::isnan(value))
        return false;
    if (number)
        *number = value;
    return value < minimum || value > maximum;
}

QString Widgetry::refusedValueMessage(const QString& value, const QString& minimum, const QString& maximum,
                                      const QString& increment)
{
    if (!increment.isEmpty())
        return QCoreApplication::translate(
                   "ZeltoQtSpinBox",
                   "%1 is not a step of the increment: allowed are %2 to %3 in steps of %4. The value was not changed.")
            .arg(value, minimum, maximum, increment);
    return QCoreApplication::translate("ZeltoQtSpinBox",
                                       "%1 is out of range: allowed are %2 to %3. The value was not changed.")
        .arg(value, minimum, maximum);
}

void Widgetry::showRefusalTip(const QPoint& globalPosition, const QString& message)
{
    QToolTip::showText(globalPosition, message, nullptr, QRect(), 6000);
}

void Widgetry::showRefusal(QWidget* at, const QString& message, const QString& source)
{
    if (at)
        showRefusalTip(at->mapToGlobal(QPoint(0, at->height())), message);
    // "@{source};text" puts the line into the message log under the source,
    // as a warning: the user's value was not taken.
    if (source.isEmpty())
        qWarning("%s", qUtf8Printable(message));
    else
        qWarning("@{%s};%s", qUtf8Printable(source), qUtf8Printable(message));
}

void Widgetry::setRefusalSource(QAbstractSpinBox* box, const QString& source)
{
    if (box)
        box->setProperty(kRefusalSource, source);
}

bool Widgetry::typedInteger(const QString& text, qint64& value)
{
    const QString digits = text.trimmed();
    bool ok = false;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = digits.mid(2).toLongLong(&ok, 16);
    else if (digits.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive))
        value = -digits.mid(3).toLongLong(&ok, 16);
    else
        value = digits.toLongLong(&ok, 10);
    return ok;
}

QString Widgetry::integerRefusal(const QString& text, qint64 minimum, qint64 maximum, qint64 increment)
{
    qint64 value = 0;
    const bool ok = typedInteger(text, value);
    const QString range = QString::number(minimum);
    if (!ok)
        return QCoreApplication::translate(
                   "ZeltoQtSpinBox", "\"%1\" is not a whole number: allowed are %2 to %3. The value was not changed.")
            .arg(text, range, QString::number(maximum));
    if (value < minimum || value > maximum)
        return refusedValueMessage(QString::number(value), range, QString::number(maximum));
    // The grid starts at the minimum; the remainder is taken in unsigned
    // arithmetic, so that a span of the whole 64-bit range does not overflow.
    if (increment > 1 && (quint64(value) - quint64(minimum)) % quint64(increment) != 0)
        return refusedValueMessage(QString::number(value), range, QString::number(maximum), QString::number(increment));
    return QString();
}

QValidator::State ZeltoQtSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    // Typing 99 where 24 is the maximum must not stop at 9.
    if (state == QValidator::Invalid && Widgetry::isOutOfRange(this, input, minimum(), maximum()))
        return QValidator::Intermediate;
    return state;
}

void ZeltoQtSpinBox::focusOutEvent(QFocusEvent* event)
{
    refuseOutOfRange(this, minimum(), maximum(), -1);
    QSpinBox::focusOutEvent(event);
}

void ZeltoQtSpinBox::keyPressEvent(QKeyEvent* event)
{
    const bool pageKey = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (pageKey)
        pageKeyPressed = true;
    if (event->key() == Qt::Key_Escape) {
        QSpinBox::keyPressEvent(event);
        handleEditorKeys(this, event, [this](QKeyEvent* e) { QSpinBox::keyPressEvent(e); });
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        refuseOutOfRange(this, minimum(), maximum(), -1);
    QSpinBox::keyPressEvent(event);
    // A page key steps while it is handled, or not at all (at the end of the
    // range, a held Page Up): it leaves no page behind for a later arrow,
    // wheel or button step.
    if (pageKey)
        pageKeyPressed = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

void ZeltoQtSpinBox::stepBy(int steps)
{
    if (pageKeyPressed) {
        steps = steps < 0 ? -pageStepCount : pageStepCount;
        pageKeyPressed = false;
    }
    QSpinBox::stepBy(steps);
    emit editingFinished();
}

void ZeltoQtDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        QDoubleSpinBox::keyPressEvent(event);
        handleEditorKeys(this, event, [this](QKeyEvent* e) { QDoubleSpinBox::keyPressEvent(e); });
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        refuseOutOfRange(this, minimum(), maximum(), decimals());
    QDoubleSpinBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

QValidator::State ZeltoQtDoubleSpinBox::validate(QString& input, int& pos) const
{
    Widgetry::takeDecimalPoint(this, input);
    const QValidator::State state = QDoubleSpinBox::validate(input, pos);
    if (state == QValidator::Invalid && Widgetry::isOutOfRange(this, input, minimum(), maximum()))
        return QValidator::Intermediate;
    return state;
}

void ZeltoQtDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    refuseOutOfRange(this, minimum(), maximum(), decimals());
    QDoubleSpinBox::focusOutEvent(event);
}

void ZeltoQtDoubleSpinBox::stepBy(int steps) { emit stepTriggered(steps); }

void ZeltoQtDoubleSpinBox::settleRange()
{
    if (!widestRangeWaiting)
        return;
    widestRangeWaiting = false;
    QDoubleSpinBox::setRange(-DBL_MAX, DBL_MAX);
}

void ZeltoQtDoubleSpinBox::setRange(double min, double max)
{
    widestRangeWaiting = false;
    QDoubleSpinBox::setRange(min, max);
}

double ZeltoQtDoubleSpinBox::rangeMinimum() const { return widestRangeWaiting ? -DBL_MAX : minimum(); }

double ZeltoQtDoubleSpinBox::rangeMaximum() const { return widestRangeWaiting ? DBL_MAX : maximum(); }

bool ZeltoQtDoubleSpinBox::event(QEvent* event)
{
    // Whatever shows, measures or edits the box polishes it first.
    if (event->type() == QEvent::Polish)
        settleRange();
    return QDoubleSpinBox::event(event);
}

QString ZeltoQtDoubleSpinBox::textFromValue(double value) const
{
    return Utils::formatDoubleValue(value, decimals(), Utils::TrimTrailingZeros, locale());
}

bool SpinBoxEventCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        emit focusEvent(true);
    else if (event->type() == QEvent::FocusOut)
        emit focusEvent(false);
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------ ComboSlider

// Keeps valueChanged quiet for one operation.
class ComboSlider::Quiet
{
public:
    explicit Quiet(ComboSlider* slider) : owner(slider), was(slider->updateEnabled) { slider->updateEnabled = false; }
    ~Quiet() { owner->updateEnabled = was; }

private:
    ComboSlider* owner;
    bool was;
};

ComboSlider::ComboSlider(QWidget* parent)
    : QWidget(parent), slider(new QSlider(Qt::Horizontal, this)), spinBox(new ZeltoQtSpinBox(this))
{
    layOut(this, spinBox, slider);
    setEditBoxWidth(editWidthFor(spinBox));
    fixSpinBoxWidthPolicy(spinBox);
    connect(slider, &QSlider::valueChanged, this, &ComboSlider::onSliderValueChanged);
    connect(spinBox, &QSpinBox::editingFinished, this, &ComboSlider::onComboBoxEditingFinished);
    updateToolTip();
}

int ComboSlider::trimValue(int value) const
{
    value = qBound(slider->minimum(), value, qMax(slider->minimum(), slider->maximum()));
    const int step = spinBox->singleStep();
    if (step != 0)
        return static_cast<int>(value - (static_cast<qint64>(value) - spinBox->minimum()) % step);
    return value;
}

void ComboSlider::setValue(int value)
{
    Quiet quiet(this);
    slider->setValue(trimValue(value));
}

void ComboSlider::setMinimum(int min)
{
    Quiet quiet(this);
    slider->setMinimum(min);
    spinBox->setMinimum(min);
    emit rangeChanged(min, spinBox->maximum());
    updateToolTip();
}

void ComboSlider::setMaximum(int max)
{
    Quiet quiet(this);
    slider->setMaximum(max);
    spinBox->setMaximum(max);
    emit rangeChanged(spinBox->minimum(), max);
    updateToolTip();
}

void ComboSlider::setRange(int min, int max)
{
    Quiet quiet(this);
    slider->setMinimum(min);
    spinBox->setMinimum(min);
    slider->setMaximum(max);
    spinBox->setMaximum(max);
    emit rangeChanged(min, max);
    updateToolTip();
}

void ComboSlider::setRangeAndStep(int min, int max, int singleStep)
{
    Quiet quiet(this);
    spinBox->setSingleStep(singleStep);
    spinBox->setMinimum(min);
    spinBox->setMaximum(max);
    slider->setSingleStep(singleStep);
    slider->setMinimum(min);
    slider->setMaximum(max);
    emit rangeChanged(min, max);
    updateToolTip();
}

void ComboSlider::setSingleStep(int singleStep)
{
    slider->setSingleStep(singleStep);
    spinBox->setSingleStep(singleStep);
    updateToolTip();
}

void ComboSlider::setPageStep(int pageStep)
{
    slider->setPageStep(pageStep);
    spinBox->pageStepCount = pageStep;
    updateToolTip();
}

void ComboSlider::setEditBoxWidth(int width)
{
    editBoxWidth = width;
    spinBox->setMinimumWidth(width);
}

void ComboSlider::onComboBoxEditingFinished()
{
    const int t = trimValue(spinBox->value());
    if (t != spinBox->value())
        spinBox->setValue(t);
    slider->setValue(t);
}

void ComboSlider::onSliderValueChanged(int val)
{
    const int t = trimValue(val);
    if (t != spinBox->value())
        spinBox->setValue(t);
    if (val != t) {
        slider->setValue(t);
        return;
    }
    if (updateEnabled)
        emit valueChanged(val);
}

void ComboSlider::updateToolTip()
{
    if (spinBox->singleStep() == 1)
        setToolTip(tr("Range: %1..%2").arg(spinBox->minimum()).arg(spinBox->maximum()));
    else
        setToolTip(tr("Range: %1..%2 (Increment: %3)")
                       .arg(spinBox->minimum())
                       .arg(spinBox->maximum())
                       .arg(spinBox->singleStep()));
}

// ------------------------------------------------------------ DoubleComboSlider

DoubleComboSlider::DoubleComboSlider(QWidget* parent)
    : QWidget(parent)
    , slider(new QSlider(Qt::Horizontal, this))
    , spinBox(new ZeltoQtDoubleSpinBox(this))
    , eventCatcher(new SpinBoxEventCatcher)
{
    slider->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    layOut(this, spinBox, slider);
    setEditBoxWidth(editWidthFor(spinBox));
    fixSpinBoxWidthPolicy(spinBox);
    spinBox->setAccelerated(true);
    spinBox->installEventFilter(eventCatcher);
    connect(spinBox, &ZeltoQtDoubleSpinBox::stepTriggered, this, &DoubleComboSlider::onSpinBoxStepTriggered);
    connect(eventCatcher, &SpinBoxEventCatcher::focusEvent, this, &DoubleComboSlider::onSpinBoxFocusEventTriggered);
}

DoubleComboSlider::~DoubleComboSlider()
{
    delete spinBox;
    delete slider;
    delete eventCatcher;
}

void DoubleComboSlider::setValue(double value) { spinBox->setValue(value); }
void DoubleComboSlider::setIntValue(int value) { slider->setValue(value); }

void DoubleComboSlider::setMinimum(double min)
{
    rangeMinimum = min;
    spinBox->setMinimum(min);
    updateToolTip();
}

void DoubleComboSlider::setMaximum(double max)
{
    rangeMaximum = max;
    spinBox->setMaximum(max);
    updateToolTip();
}

void DoubleComboSlider::setRange(double min, double max)
{
    rangeMinimum = min;
    rangeMaximum = max;
    spinBox->setRange(min, max);
    updateToolTip();
}

void DoubleComboSlider::setDecimals(int decimals)
{
    spinBox->setDecimals(decimals);
    updateToolTip();
}

void DoubleComboSlider::setIntMinimum(int min)
{
    slider->setMinimum(min);
    updateToolTip();
    emit rangeChanged(min, slider->maximum());
}

void DoubleComboSlider::setIntMaximum(int max)
{
    slider->setMaximum(max);
    updateToolTip();
    emit rangeChanged(slider->minimum(), max);
}

void DoubleComboSlider::setIntRange(int min, int max)
{
    slider->setRange(min, max);
    updateToolTip();
    emit rangeChanged(min, max);
}

void DoubleComboSlider::setIntIncrement(int increment) { intIncrement = increment; }

void DoubleComboSlider::setPageStep()
{
    const qint64 span = std::llabs(static_cast<qint64>(slider->maximum()) - slider->minimum());
    const qint64 page = qMax<qint64>(span / 20, 2 * static_cast<qint64>(intIncrement));
    slider->setPageStep(trimSliderValue(trimToInt32(page)));
    updateToolTip();
}

void DoubleComboSlider::setRangeStepAndIncrement(double minRangeLimit, double maxRangeLimit, int increment)
{
    setRange(minRangeLimit, maxRangeLimit);
    setIntIncrement(increment);
    setPageStep();
}

void DoubleComboSlider::setRangeStepAndIncrement(int minIntRangeLimit, int maxIntRangeLimit, int increment)
{
    setIntRange(minIntRangeLimit, maxIntRangeLimit);
    setIntIncrement(increment);
    setPageStep();
}

void DoubleComboSlider::initControls(double minRangeLimit, double maxRangeLimit, int value, int minIntRangeLimit,
                                     int maxIntRangeLimit, int increment)
{
    setRange(minRangeLimit, maxRangeLimit);
    slider->setSingleStep(increment);
    setIntValue(value);
    setRangeStepAndIncrement(minIntRangeLimit, maxIntRangeLimit, increment);
}

void DoubleComboSlider::setEditBoxWidth(int width)
{
    editBoxWidth = width;
    spinBox->setMinimumWidth(width);
}

int DoubleComboSlider::trimSliderValue(int value)
{
    if (slider->singleStep() != 0 && intIncrement != 0)
        return static_cast<int>(value - (static_cast<qint64>(value) - slider->minimum()) % intIncrement);
    return value;
}

bool DoubleComboSlider::checkIfLimitsChanged(double min, double max, int increment)
{
    return min != rangeMinimum || max != rangeMaximum || increment != intIncrement;
}

bool DoubleComboSlider::checkIfLimitsChanged(int min, int max, int increment)
{
    return min != slider->minimum() || max != slider->maximum() || increment != intIncrement;
}

void DoubleComboSlider::onSpinBoxStepTriggered(int steps)
{
    updateEnabled = true;
    const qint64 v = slider->value();
    qint64 target;
    if (steps == 10)
        target = v + slider->pageStep();
    else if (steps == -10)
        target = v - slider->pageStep();
    else
        target = v + static_cast<qint64>(steps) * intIncrement;
    slider->setValue(trimToInt32(target));
}

void DoubleComboSlider::onSpinBoxFocusEventTriggered(bool in)
{
    spinBoxHasFocus = in;
    updateEnabled = !in;
}

void DoubleComboSlider::updateToolTip()
{
    tryToolTip([&] {
        const QString text = tr("Range: %1..%2")
                                 .arg(Utils::formatDoubleValue(spinBox->minimum(), spinBox->decimals(),
                                                               Utils::TrimTrailingZeros, locale()),
                                      Utils::formatDoubleValue(spinBox->maximum(), spinBox->decimals(),
                                                               Utils::TrimTrailingZeros, locale()));
        slider->setToolTip(text);
        spinBox->setToolTip(text);
        setToolTip(text);
    });
}

// ------------------------------------------------------------ DoubleSpinBox

DoubleSpinBox::DoubleSpinBox(QWidget* parent, const QString& representation)
    : QWidget(parent)
    , spinBox(new ZeltoQtDoubleSpinBox(this))
    , eventCatcher(new SpinBoxEventCatcher)
    , rangeMinimum(-DBL_MAX)
    , rangeMaximum(DBL_MAX)
{
    auto* layout = new QHBoxLayout(this);
    layout->setMargin(0);
    layout->addWidget(spinBox);
    setContentsMargins(1, 0, 1, 0);
    spinBox->setWidestRangeLater();
    spinBox->setAccelerated(true);
    if (representation == QLatin1String("PureNumber"))
        spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spinBox->installEventFilter(eventCatcher);
    connect(eventCatcher, &SpinBoxEventCatcher::focusEvent, this, &DoubleSpinBox::onSpinBoxFocusEventTriggered);
}

DoubleSpinBox::~DoubleSpinBox()
{
    delete spinBox;
    delete eventCatcher;
}

void DoubleSpinBox::setValue(double value)
{
    // The value is bounded by the range in force.
    spinBox->settleRange();
    spinBox->setValue(value);
}

void DoubleSpinBox::setMinimum(double min)
{
    spinBox->settleRange();
    spinBox->setMinimum(min);
    updateToolTip();
}

void DoubleSpinBox::setMaximum(double max)
{
    spinBox->settleRange();
    spinBox->setMaximum(max);
    updateToolTip();
}

void DoubleSpinBox::setDecimals(int decimals)
{
    spinBox->setDecimals(decimals);
    updateToolTip();
}

void DoubleSpinBox::setIncrement(double value) { increment = value; }

void DoubleSpinBox::setRange(double min, double max)
{
    rangeMinimum = min;
    rangeMaximum = max;
    spinBox->setRange(min, max);
    updateToolTip();
}

void DoubleSpinBox::setPageStep() { spinBox->pageStepValue = qMax((rangeMaximum - rangeMinimum) / 20, 2 * increment); }

void DoubleSpinBox::setRangeStepAndIncrement(double minRangeLimit, double maxRangeLimit, double value)
{
    setRange(minRangeLimit, maxRangeLimit);
    setIncrement(value);
    setPageStep();
    if (value == 0.0)
        spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The range's tool tip was written before the new increment was known.
    updateToolTip();
}

void DoubleSpinBox::initControls(double minRangeLimit, double maxRangeLimit, double value, double inc)
{
    // The range first: the value is bounded by it either way, and the widest
    // range waiting since construction is never needed.
    setRangeStepAndIncrement(minRangeLimit, maxRangeLimit, inc);
    setValue(value);
}

void DoubleSpinBox::setEditBoxWidth(int width)
{
    editBoxWidth = width;
    spinBox->setMinimumWidth(width);
}

bool DoubleSpinBox::checkIfLimitsChanged(double min, double max, double inc)
{
    return min != rangeMinimum || max != rangeMaximum || inc != increment;
}

void DoubleSpinBox::onSpinBoxFocusEventTriggered(bool in)
{
    spinBoxHasFocus = in;
    updateEnabled = !in;
}

void DoubleSpinBox::updateToolTip()
{
    tryToolTip([&] {
        const int decimals = spinBox->decimals();
        const QString min = Utils::formatDoubleValue(minimum(), decimals, Utils::TrimTrailingZeros, locale());
        const QString max = Utils::formatDoubleValue(maximum(), decimals, Utils::TrimTrailingZeros, locale());
        const double scale = std::pow(10.0, decimals);
        const bool noIncrement = std::round(increment * scale) == 0.0;
        const QString text = noIncrement
            ? tr("Range: %1..%2").arg(min, max)
            : tr("Range: %1..%2 (Increment: %3)")
                  .arg(min, max, Utils::formatDoubleValue(increment, decimals, Utils::TrimTrailingZeros, locale()));
        spinBox->setToolTip(text);
        setToolTip(text);
    });
}
