#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <QColor>
#include <QPair>
#include <QString>
#include <QVector>

// The search text of one feature tree and the colour its hits are marked in.
// By default the colour comes from the setting "Nodetree"/"HighlightColor" and
// is written back normalised, so a broken value heals itself; a tree with a
// colour of its own gives it and no setting is read.
class WIDGETRY_EXPORT NodetreeHighlighter
{
public:
    NodetreeHighlighter();
    explicit NodetreeHighlighter(const QColor& color);

    void setTextToHighlight(const QString& text);
    int getTextToHighlightLength() const;
    QColor getHighlightColor() const;
    // Non-overlapping case-insensitive hits as (start, end) pairs, end exclusive.
    QVector<QPair<int, int>> getIndiceesToHighlight(const QString& text) const;
    // Rich text with every hit of the search text wrapped in a highlighting
    // span. Only the text between tags is searched, and entities count as the
    // characters they stand for, so the markup stays intact.
    QString highlightText(const QString& text) const;

private:
    QString textToHighlight;
    QColor highlightColor;
};
