#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace Plugin {
namespace Nodeseeker {
namespace Constants {

// Settings: one group; a user tab's key is the constant followed by its index
// digit, the Basic panel's the constant followed by its panel id.
const QString K_GROUP = QStringLiteral("Nodeseeker");
const QString K_POLLING = QStringLiteral("Polling");
const QString K_USERTAB_NAME = QStringLiteral("UserTabName");
const QString K_USERTAB_FEATURE_NAME_LIST = QStringLiteral("UserTabFeatureNameList");
const QString K_USERTAB_VISIBLE_FLAG = QStringLiteral("UserTabFeatureVisible");
const QString K_USERTAB_AVAILABLE_FLAG = QStringLiteral("UserTabFeatureAvailable");
const QString K_FEATURE_COLUMN_WIDTH = QStringLiteral("FeatureColumnWidth");
const QString K_CONNECTED_FEATURE_COLUMN_WIDTH = QStringLiteral("ConnectedFeatureColumnWidth");
const QString K_CATEGORY_COLUMN_WIDTH = QStringLiteral("CategoryColumnWidth");

// Dock panels.
const char W_NODETREE_WIDGET_ALL[] = "Nodeseeker.Widget.All";
const char W_NODETREE_WIDGET_BASIC[] = "Nodeseeker.Widget.Basic";
const QStringList W_NODETREE_WIDGET_USER_IDS{
    QStringLiteral("Nodeseeker.Widget.User0"), QStringLiteral("Nodeseeker.Widget.User1"),
    QStringLiteral("Nodeseeker.Widget.User2"), QStringLiteral("Nodeseeker.Widget.User3")};

// Context menu container and copy action. Each panel carries the copy
// command in its own context (its panel id), the All panel also in the
// global one; the feature tree pane has a command of its own with the same
// shortcut, and the pane the user works in takes it.
const char CONTEXT_MENU[] = "Zeltoscope.NodetreeContextMenu";
const char A_CAMERA_COPY_CAMERA_FEATURES[] = "Nodeseeker.CopyCameraFeatures";

// Use-case files.
const QString NODESEEKER_USE_CASE_RESOURCE_PREFIX = QStringLiteral(":/nodeseeker/usecases/");
const char JSON_FILE_NAME_FILTER[] = "*.json";
const QString NODESEEKER_USE_CASES_PROPERTY = QStringLiteral("UseCases");
const QString NODESEEKER_NAME_PROPERTY = QStringLiteral("Name");
const QString NODESEEKER_TEXT_PROPERTY = QStringLiteral("Text");
const QString NODESEEKER_LANGUAGE_CODE_PROPERTY = QStringLiteral("LanguageCode");
const QString NODESEEKER_PARAMETERS_PROPERTY = QStringLiteral("Parameters");

// Options-menu icons.
const char DELETE_NORMAL_ICON_URL[] = "qrc:/nodeseeker/icons/trashcan.svg";
const char DELETE_DISABLED_ICON_URL[] = "qrc:/nodeseeker/icons/trashcan_dis.svg";
const char DRAG_HAND_NORMAL_ICON_URL[] = "qrc:/nodeseeker/icons/dragndrop.svg";
const char DRAG_HAND_DISABLED_ICON_URL[] = "qrc:/nodeseeker/icons/dragndrop_dis.svg";

// Colours.
const QColor HOVERED_ITEM_COLOR(229, 243, 255, 220);
const QColor HIGHLIGHT_COLOR(255, 216, 147, 255);
const QColor SEARCH_HIGHLIGHT_COLOR(255, 255, 167, 255);

} // namespace Constants
} // namespace Nodeseeker
} // namespace Plugin
