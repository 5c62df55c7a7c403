#pragma once

#include <QHeaderView>
#include <QProxyStyle>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace Style {

// Flat header sections: one horizontal rule below the labels, vertical
// separators between sections, the labels placed by the explorer's own
// margins.
class CTreeViewHeaderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CTreeViewHeaderStyle();
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace Style
namespace View {

// The explorer's horizontal header for its category tree and feature tables:
// bold 9-point labels, left-aligned and elided, its height from the font and
// the screen's DPI.
class CTreeViewHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CTreeViewHeaderView(QWidget* parent = nullptr);
    ~CTreeViewHeaderView() override;
    QSize sizeHint() const override;

    // The logical DPI of the primary screen divided by 96.
    static double screenScale();
};

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
