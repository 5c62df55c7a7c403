#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <QString>

namespace Plugin {
namespace Hubrix {

// The user's language: the "Language" key of the "Global" store of "Vardek",
// "en" when unset. Only plain codes are answered ("en", "zh", "pt_BR");
// anything else counts as unset.
class HUBRIX_EXPORT LanguageHelper
{
public:
    static QString currentLanguage();
    static bool isPlainLanguageCode(const QString& code);
};

} // namespace Hubrix
} // namespace Plugin
