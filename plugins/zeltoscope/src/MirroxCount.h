#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <QByteArray>
#include <QString>

namespace Plugin {
namespace Zeltoscope {

// The default number of emulated cameras for a "ZELTO_MIRROX" text: empty
// gives 0; a decimal number (leading blanks and a sign allowed) is limited
// to 0..256; anything left over after the number gives 0. `note`, where
// given, says which number is used and why when it is not the text's own
// (empty otherwise).
ZELTOSCOPE_EXPORT int parseMirroxCount(const QByteArray& text, QString* note = nullptr);

// Brings the stored count ("Mirrox"/"Count") and the environment in line:
// the stored count wins, the environment (default "1") only gives the first
// default, and "ZELTO_MIRROX" is set to the count used. A stored count out
// of 0..256 is limited as well, so the SDK never gets more than 256.
// `note` as parseMirroxCount's, where the variable gave the count.
ZELTOSCOPE_EXPORT int applyMirroxCount(QString* note = nullptr);

} // namespace Zeltoscope
} // namespace Plugin
