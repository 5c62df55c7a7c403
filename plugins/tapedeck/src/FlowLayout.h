#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

// Places its items left to right in their preferred sizes and starts a new
// row when the next one would cross the right edge; its height follows from
// its width. Negative spacings come from the parent or the style.
class CFlowLayout : public QLayout
{
public:
    CFlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit CFlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~CFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

    // The height of the first row of items at the width, with the margins.
    int firstRowHeight(int width) const;
    // The height the items need in rect; places them unless testOnly.
    int doLayout(const QRect& rect, bool testOnly, int* firstRow = nullptr) const;

private:
    int smartSpacing(QStyle::PixelMetric pm) const;

    QList<QLayoutItem*> m_items;
    int m_hSpace;
    int m_vSpace;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
