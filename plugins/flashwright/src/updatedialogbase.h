#pragma once

#include "firmwareupdatetreemodel.h"

#include <QAbstractButton>
#include <QDialog>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

// The base of the five wizard pages. Closing a page (Escape, the title
// bar's close button, Close) only asks to close: the wizard's state
// machine decides.
class CUpdateDialogBase : public QDialog
{
    Q_OBJECT
public:
    // The tree width the pages' default column widths are laid out for.
    static const float DEFAULT_TREE_VIEW_WIDTH;

    explicit CUpdateDialogBase(QWidget* parent);

    virtual QSharedPointer<Model::CFirmwareUpdateTreeModel> getModel() const { return m_model; }
    virtual void setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model);

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    void closeClicked();

protected Q_SLOTS:
    virtual void dialogButtonClicked(QAbstractButton* button) = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_model;
};

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
