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

    // The stored language id as it is (not checked), "en" when unset.
    static QString loadLanguageId();
    // Stores the language id for the next start; a code that is not plain is
    // refused (answers false).
    static bool saveLanguageId(const QString& id);
    // Installs the catalogue ":/<folder>/<baseName>_<languageId>.qm" of a
    // library's resources (kept installed for the life of the application);
    // answers false when there is none.
    static bool loadLanguageFile(const QString& folder, const QString& baseName, const QString& languageId);
};

} // namespace Hubrix
} // namespace Plugin
