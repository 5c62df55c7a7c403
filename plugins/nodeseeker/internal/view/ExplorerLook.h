#pragma once

#include <QAbstractItemView>
#include <QFont>
#include <QPalette>

namespace Plugin::Nodeseeker::Internal {

// The look the explorer's tree and tables share: disabled, a view keeps the
// normal base colour (so do the editors in it), and its text is the
// explorer's small 8 pt font.
inline void applyExplorerLook(QAbstractItemView* view)
{
    QPalette look = view->palette();
    look.setBrush(QPalette::Disabled, QPalette::Base, look.brush(QPalette::Active, QPalette::Base));
    view->setPalette(look);
    QFont small = view->font();
    small.setPointSize(8);
    view->setFont(small);
}

} // namespace Plugin::Nodeseeker::Internal
