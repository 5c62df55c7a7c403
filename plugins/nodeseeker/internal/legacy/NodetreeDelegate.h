#pragma once

#include <Widgetry/NodetreeDelegate.h>
#include <Widgetry/NodetreeHighlighter.h>

#include "Nodeseeker/Constants.h"

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

class INodetreeModelExtension;

// The search text of one explorer view. Hits are looked for with the text as
// the user sees it matched (without surrounding blanks). They are marked in
// the explorer's search colour, the search line's own, whatever the feature
// tree pane's setting says.
class NodetreeHighlighter : public ::NodetreeHighlighter
{
public:
    NodetreeHighlighter() : ::NodetreeHighlighter(Constants::SEARCH_HIGHLIGHT_COLOR) {}
    void setTextToHighlight(const QString& text)
    {
        m_text = text;
        ::NodetreeHighlighter::setTextToHighlight(text.trimmed());
    }
    QString textToHighlight() const { return m_text; }

private:
    QString m_text;
};

// The explorer's delegate: the feature tree's cell editors, and its own
// painting of the name column. A row's background shows the chosen use case
// and the search (whole-row hit, marks inside the text, or a frame when only
// the technical name matches); the row under the mouse is tinted over it; a
// selected row is shown in bold, never by a fill, so the marks stay visible;
// a feature with features below it gets a closed branch arrow.
class NodetreeDelegate : public ::NodetreeDelegate
{
    Q_OBJECT
public:
    NodetreeDelegate(QObject* parent, INodetreeModelExtension* extension, NodetreeHighlighter* highlighter);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    NodetreeHighlighter* m_highlighter;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
