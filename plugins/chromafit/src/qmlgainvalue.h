// The gain slider's model: 0 to 1 over the camera's gain range.
#pragma once

#include <QObject>
#include <QTimer>

class ColorCorrectionModel;

// min and max are in the camera's gain units, but value is a position between them from 0 to 1, so
// value must not be compared with min or max.
class QMLGainvalue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min NOTIFY signalMinChanged)
    Q_PROPERTY(double max READ max NOTIFY signalMaxChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY signalValueChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    explicit QMLGainvalue(ColorCorrectionModel* model, QObject* parent = nullptr);

    double min() const { return m_min; }
    double max() const { return m_max; }
    double value() const;
    // Hands over the message and clears it, so a second read returns an empty string.
    QString lastError();
    Q_INVOKABLE bool initialize();
    Q_INVOKABLE void setValue(double position);
    void reset();

signals:
    void signalMinChanged();
    void signalMaxChanged();
    void signalValueChanged();
    void lastErrorChanged();

public slots:
    void onChangedValue(double value);

private:
    ColorCorrectionModel* m_model;
    // While m_value is negative, value() reports -1. setValue() ignores negative positions, so a
    // slider that echoes this -1 writes nothing to the camera.
    double m_min = -1, m_max = -1, m_value = -1;
    QTimer m_echo;
    QString m_lastError;
};
