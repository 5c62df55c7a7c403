#pragma once

#include <QLineEdit>

class QAction;

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

// The read-only line that shows the chosen use case on the highlight colour,
// elided so that its cross button stays clear; the cross goes back to
// "Common Tasks".
class CUseCaseEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CUseCaseEdit(QWidget* parent = nullptr);

    QString fullText() const { return m_text; }
    QAction* crossAction() const { return m_pCrossAction; }
    // The pixels kept free for the cross button at the current screen's DPI.
    static int reservedWidth();

signals:
    void onCrossActionTriggered();

public slots:
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateColors();
    void showElided(int width);

    QAction* m_pCrossAction = nullptr;
    QString m_text;
};

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
