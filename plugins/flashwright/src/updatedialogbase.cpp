/*
 * Turns a request to close a wizard page into the closeClicked signal and leaves the page open.
 */
#include "updatedialogbase.h"

#include <QCloseEvent>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

const float CUpdateDialogBase::DEFAULT_TREE_VIEW_WIDTH = 512.0f;

CUpdateDialogBase::CUpdateDialogBase(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{}

void CUpdateDialogBase::setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model) { m_model = model; }

void CUpdateDialogBase::reject() { emit closeClicked(); }

void CUpdateDialogBase::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window shown. reject() likewise leaves out QDialog's
    // version, which would hide the page.
    event->ignore();
    emit closeClicked();
}

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
