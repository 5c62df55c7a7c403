#pragma once

#include <QLineEdit>
#include <QString>

class QAction;

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

// The explorer's search line above its feature tree: a line in a small font
// with a magnifier while it is empty and a clear button while it holds text,
// on the button colour while it is empty and on the search colour (the
// colour of the marks in the tree) while it holds text, with a grey hint
// drawn into the empty field and cut with an ellipsis where it does not fit.
class SearchEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchEdit(QWidget* parent = nullptr);
    // The hint drawn while the field is empty; shown from the next repaint.
    void setShadowDisplayString(QString& text);
    // Room for the whole hint beside the icons.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onTextChanged(const QString& text);

private:
    void updateColors();

    QString shadowDisplayString;
    QAction* searchAction = nullptr;
    QAction* clearAction = nullptr;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
