#pragma once

// The explorer's feature tree is the shared one of the widget library: the
// same items, model, proxy, views, delegate, editors, value widgets, search
// highlighter and filter files. These names give it the explorer's namespace.

#include <Widgetry/INodetreeModelExtension.h>
#include <Widgetry/NodeMapFilter.h>
#include <Widgetry/NodetreeDelegate.h>
#include <Widgetry/NodetreeHighlighter.h>
#include <Widgetry/NodetreeItem.h>
#include <Widgetry/NodetreeModel.h>
#include <Widgetry/NodetreeProxyModel.h>
#include <Widgetry/NodetreeView.h>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

using INodetreeModelExtension = ::INodetreeModelExtension;
using NodetreeItem = ::NodetreeItem;
using NodetreeINodeItem = ::NodetreeINodeItem;
using NodetreeModel = ::NodetreeModel;
using NodetreeProxyModel = ::NodetreeProxyModel;
using NodetreeView = ::NodetreeView;
using NodetreeDelegate = ::NodetreeDelegate;
using NodetreeHighlighter = ::NodetreeHighlighter;
using NodeMapFilter = ::NodeMapFilter;

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
