// What a label, a message box or a tool tip shows of a text: Qt reads a text
// of automatic format as markup when it looks like markup, so a camera name
// such as "<b>x</b>" would show as a bold "x".
#pragma once

#include <QString>
#include <QTextDocument>

inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}
