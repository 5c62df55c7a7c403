// The exposure-time slider's model: a decimal logarithmic scale over the
// camera's range; keeps the slider from echoing the camera's answers.
#pragma once

#include <QObject>
#include <QTimer>

class ColorCorrectionModel;

// The min and max properties expose the logarithms m_logMin and m_logMax, not the plain bounds
// m_min and m_max. On a decimal scale equal slider steps multiply the exposure: going from 10 to
// 100 takes as much travel as going from 100 to 1000.
class QMLExposureTime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY signalMinChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY signalMaxChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY signalValueChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    explicit QMLExposureTime(ColorCorrectionModel* model, QObject* parent = nullptr);

    double min() const { return m_logMin; }
    void setMin(double v);
    double max() const { return m_logMax; }
    void setMax(double v);
    double value();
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
    double m_min = -1, m_max = -1, m_value = -1;
    // -1 is the start value here too, but in this pair it is also a real position, the logarithm
    // of 0.1, so by itself it does not prove that no range is set.
    double m_logMin = -1, m_logMax = -1;
    QTimer m_echo;
    QString m_lastError;
};
