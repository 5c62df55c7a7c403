#pragma once

#include <QHeaderView>
#include <QProxyStyle>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Style {

// The wizard's flat header: bold captions at the top of each section, a grey
// rule below them and light grey separators between the sections.
class CTreeViewHeaderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CTreeViewHeaderStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace Style

namespace View {

class CTreeViewHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CTreeViewHeaderView(QWidget* parent = nullptr);
    ~CTreeViewHeaderView() override;

    QSize sizeHint() const override;
};

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
