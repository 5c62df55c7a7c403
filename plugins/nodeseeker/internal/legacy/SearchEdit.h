#pragma once

#include <Widgetry/NodetreeView.h>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

// The explorer's search line: the feature tree's search line in the small
// font of the explorer's tables, on the button colour while it is empty and
// on the search colour (the colour of the marks in the tree) while it holds
// text.
class SearchEdit : public ::SearchEdit
{
    Q_OBJECT
public:
    void setShadowDisplayString(QString& text)
    {
        m_hint = text;
        ::SearchEdit::setShadowDisplayString(text);
    }
    explicit SearchEdit(QWidget* parent = nullptr);
    // Room for the whole hint beside the icons.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void updateColors() override;
    QFont hintFont() const override;

private:
    QString m_hint;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
