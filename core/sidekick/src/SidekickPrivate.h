#pragma once

#include "Sidekick/SidekickGlobal.h"

#include <QString>

// Replaces "$(zeltoVer)" and "$(OSVer)" (case matters). Exported for tests only.
SIDEKICK_EXPORT QString ReplaceStrings(const QString& text);

namespace Sidekick {
namespace Internal {
QString zeltoVersionText();
QString supportContactUrl();
} // namespace Internal
} // namespace Sidekick
