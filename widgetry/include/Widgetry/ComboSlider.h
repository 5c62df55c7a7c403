#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <QDoubleSpinBox>
#include <QObject>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

// Blocks an object's signals for one scope and restores the former state.
class WIDGETRY_EXPORT SignalBlocker
{
public:
    explicit SignalBlocker(QObject* object);
    ~SignalBlocker();
    SignalBlocker(const SignalBlocker&) = delete;
    SignalBlocker& operator=(const SignalBlocker&) = delete;

private:
    QObject* object;
    bool previous;
};

// The value clamped to the 32-bit signed range.
WIDGETRY_EXPORT int trimToInt32(qint64 value);

// The integer spin box of ComboSlider: Page Up/Down move pageStepCount single
// steps, every step reports editingFinished, Escape undoes the typing and
// Return stays in the editor.
// A number typed outside the range stays as typed until the edit ends; it is
// then refused (the value stays) and the range is shown beside the box.
class WIDGETRY_EXPORT ZeltoQtSpinBox : public QSpinBox
{
public:
    // The value changes when the edit ends, not with every digit: the value
    // to keep when a number is refused is the one before the edit.
    explicit ZeltoQtSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) { setKeyboardTracking(false); }
    int pageStepCount = 10;
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool pageKeyPressed = false;
};

// The floating-point spin box: it never steps its own value but asks its
// owner through stepTriggered.
class WIDGETRY_EXPORT ZeltoQtDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit ZeltoQtDoubleSpinBox(QWidget* parent = nullptr) : QDoubleSpinBox(parent) { setKeyboardTracking(false); }
    double pageStepValue = 0.0;
    void stepBy(int steps) override;
    QString textFromValue(double value) const override;
    QValidator::State validate(QString& input, int& pos) const override;

    // The widest range (-DBL_MAX..+DBL_MAX), taken when it first matters:
    // before the box is polished (shown, measured) or when settleRange() is
    // called. Rounding the largest doubles to the decimals costs far more
    // than the rest of the box, and an editor usually gets its feature's
    // range before that. setRange() drops a range still waiting.
    void setWidestRangeLater() { widestRangeWaiting = true; }
    void settleRange();
    void setRange(double minimum, double maximum);
    // The range in force, a waiting one included.
    double rangeMinimum() const;
    double rangeMaximum() const;

signals:
    int stepTriggered(int steps);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool widestRangeWaiting = false;
};

namespace Widgetry {
// For the validate() of a float spin box that shows no digit grouping: a
// single '.' typed or pasted where the locale writes another decimal
// separator becomes that separator, as the user meant "2.5" to be two and a
// half (the box would otherwise drop the '.' as a grouping sign and take 25).
WIDGETRY_EXPORT void takeDecimalPoint(const QDoubleSpinBox* box, QString& input);

// The text of a spin box, without prefix and suffix, read as a number in its
// locale; answers whether it is a number outside [minimum, maximum].
WIDGETRY_EXPORT bool isOutOfRange(const QAbstractSpinBox* box, const QString& text, double minimum, double maximum,
                                  double* number = nullptr);

// The sentence that tells the user a value was refused and what is allowed;
// the increment is named where it was the reason (else left empty).
WIDGETRY_EXPORT QString refusedValueMessage(const QString& value, const QString& minimum, const QString& maximum,
                                            const QString& increment = QString());

// Why the text typed for an integer feature cannot be written with these
// limits (not a number, outside the range, off the increment's grid, which
// starts at the minimum), said as refusedValueMessage says it; empty when it
// can be written. Decimal, or hexadecimal with "0x".
WIDGETRY_EXPORT QString integerRefusal(const QString& text, qint64 minimum, qint64 maximum, qint64 increment);
// The integer such a text stands for, as integerRefusal reads it (spaces
// around it ignored); false when it is no whole number.
WIDGETRY_EXPORT bool typedInteger(const QString& text, qint64& value);

// Tells the user at a place of the screen (below the left edge of the box or
// cell, for six seconds) why a value was refused.
WIDGETRY_EXPORT void showRefusalTip(const QPoint& globalPosition, const QString& message);

// Tells the user why a value was refused: the tip at `at` (where given), and
// a warning for the message log under `source` (the feature's name), or for
// standard error only without a source.
WIDGETRY_EXPORT void showRefusal(QWidget* at, const QString& message, const QString& source);

// The source under which the message log gets the refusals of the box (the
// name of the feature it edits); without one they go to standard error only.
WIDGETRY_EXPORT void setRefusalSource(QAbstractSpinBox* box, const QString& source);
} // namespace Widgetry

// Reports focus changes of the spin box it is installed on.
class WIDGETRY_EXPORT SpinBoxEventCatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    bool focusEvent(bool in);
};

// An integer spin box and a slider that keep each other on the step grid and
// report settled values.
class WIDGETRY_EXPORT ComboSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int editBoxWidth READ getEditBoxWidth WRITE setEditBoxWidth)
public:
    explicit ComboSlider(QWidget* parent = nullptr);

    int value() const { return slider->value(); }
    int minimum() const { return slider->minimum(); }
    int maximum() const { return slider->maximum(); }
    int singleStep() const { return slider->singleStep(); }
    int pageStep() const { return slider->pageStep(); }
    int getEditBoxWidth() const { return editBoxWidth; }
    int trimValue(int value) const;
    virtual void updateToolTip();

signals:
    void valueChanged(int value);
    void rangeChanged(int min, int max);

public slots:
    virtual void setValue(int value);
    virtual void setMinimum(int min);
    virtual void setMaximum(int max);
    virtual void setRange(int min, int max);
    virtual void setRangeAndStep(int min, int max, int singleStep);
    virtual void setSingleStep(int singleStep);
    virtual void setPageStep(int pageStep);
    void setEditBoxWidth(int width);
    void enableUpdate(bool enable) { updateEnabled = enable; }

protected slots:
    void onComboBoxEditingFinished();
    void onSliderValueChanged(int val);

protected:
    QSlider* slider;
    ZeltoQtSpinBox* spinBox;
    int editBoxWidth = 0;
    bool updateEnabled = true;

private:
    class Quiet;
};

// A floating-point spin box and an integer slider whose meaning the owner
// decides; the owner writes both halves.
class WIDGETRY_EXPORT DoubleComboSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int intValue READ intValue WRITE setIntValue)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int intMinimum READ intMinimum WRITE setIntMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int intMaximum READ intMaximum WRITE setIntMaximum)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(int intIncrement READ getIntIncrement WRITE setIntIncrement)
    Q_PROPERTY(int editBoxWidth READ getEditBoxWidth WRITE setEditBoxWidth)
    Q_PROPERTY(double value READ value WRITE setValue)
public:
    explicit DoubleComboSlider(QWidget* parent = nullptr);
    ~DoubleComboSlider() override;

    int intValue() const { return slider->value(); }
    double minimum() const { return spinBox->minimum(); }
    int intMinimum() const { return slider->minimum(); }
    double maximum() const { return spinBox->maximum(); }
    int intMaximum() const { return slider->maximum(); }
    int decimals() const { return spinBox->decimals(); }
    int getIntIncrement() const { return intIncrement; }
    int getEditBoxWidth() const { return editBoxWidth; }
    double value() const { return spinBox->value(); }

    int trimSliderValue(int value);
    bool checkIfLimitsChanged(double min, double max, int increment);
    bool checkIfLimitsChanged(int min, int max, int increment);
    virtual void updateToolTip();

signals:
    void rangeChanged(int min, int max);

public slots:
    virtual void setValue(double value);
    virtual void setIntValue(int value);
    virtual void setMinimum(double min);
    virtual void setIntMinimum(int min);
    virtual void setMaximum(double max);
    virtual void setIntMaximum(int max);
    virtual void setDecimals(int decimals);
    virtual void setRange(double min, double max);
    virtual void setIntRange(int min, int max);
    virtual void setIntIncrement(int intIncrement);
    virtual void setPageStep();
    virtual void setRangeStepAndIncrement(double minRangeLimit, double maxRangeLimit, int intIncrement);
    virtual void setRangeStepAndIncrement(int minIntRangeLimit, int maxIntRangeLimit, int intIncrement);
    virtual void initControls(double minRangeLimit, double maxRangeLimit, int value, int minIntRangeLimit,
                              int maxIntRangeLimit, int intIncrement);
    void setEditBoxWidth(int width);
    void onSpinBoxStepTriggered(int steps);
    void onSpinBoxFocusEventTriggered(bool in);
    void enableUpdate(bool enable) { updateEnabled = enable; }

protected:
    QSlider* slider;
    ZeltoQtDoubleSpinBox* spinBox;
    SpinBoxEventCatcher* eventCatcher;
    int editBoxWidth = 0;
    int intIncrement = 0;
    double rangeMinimum = 0.0;
    double rangeMaximum = 0.0;
    bool spinBoxHasFocus = false;
    bool updateEnabled = false;
};

// One floating-point spin box whose steps the owner carries out.
class WIDGETRY_EXPORT DoubleSpinBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double increment READ getIncrement WRITE setIncrement)
    Q_PROPERTY(int editBoxWidth READ getEditBoxWidth WRITE setEditBoxWidth)
public:
    DoubleSpinBox(QWidget* parent, const QString& representation);
    ~DoubleSpinBox() override;

    double minimum() const { return spinBox->rangeMinimum(); }
    double maximum() const { return spinBox->rangeMaximum(); }
    int decimals() const { return spinBox->decimals(); }
    double getIncrement() const { return increment; }
    int getEditBoxWidth() const { return editBoxWidth; }
    bool checkIfLimitsChanged(double min, double max, double increment);
    virtual void updateToolTip();

public slots:
    virtual void setValue(double value);
    virtual void setMinimum(double min);
    virtual void setMaximum(double max);
    virtual void setDecimals(int decimals);
    virtual void setIncrement(double increment);
    virtual void setRange(double min, double max);
    virtual void setPageStep();
    virtual void setRangeStepAndIncrement(double minRangeLimit, double maxRangeLimit, double increment);
    virtual void initControls(double minRangeLimit, double maxRangeLimit, double value, double increment);
    void setEditBoxWidth(int width);
    void onSpinBoxFocusEventTriggered(bool in);
    void enableUpdate(bool enable) { updateEnabled = enable; }

protected:
    ZeltoQtDoubleSpinBox* spinBox;
    SpinBoxEventCatcher* eventCatcher;
    double increment = 0.0;
    double rangeMinimum;
    double rangeMaximum;
    int editBoxWidth = 0;
    bool updateEnabled = false;
    bool spinBoxHasFocus = false;
};
