// Finds the 24-patch chart in a colour image without help from the user.
#pragma once

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPoint>

#include <memory>

struct ColorCorrectionAutoChartFinderResult
{
    QPoint topLeft;
    QPoint topRight;
    QPoint bottomLeft;
    QPoint bottomRight;
    bool valid = false;
};
Q_DECLARE_METATYPE(ColorCorrectionAutoChartFinderResult)

class ColorCorrectionAutoChartFinderImpl;

class ColorCorrectionAutoChartFinder : public QObject
{
    Q_OBJECT
public:
    explicit ColorCorrectionAutoChartFinder(QObject* parent = nullptr);
    ~ColorCorrectionAutoChartFinder() override;

    // Runs in the calling thread and emits autoChartFinderFinished there.
    ColorCorrectionAutoChartFinderResult GetChartPosition(const QImage& image);

signals:
    void autoChartFinderFinished(ColorCorrectionAutoChartFinderResult result);

private:
    std::unique_ptr<ColorCorrectionAutoChartFinderImpl> m_impl;
};
