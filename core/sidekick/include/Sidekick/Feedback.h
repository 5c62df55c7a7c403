#pragma once

#include "Sidekick/SidekickGlobal.h"

#include <QString>
#include <QUrl>

// The feedback page; with the query, it carries the SDK version ("zeltover")
// and the platform ("os").
SIDEKICK_EXPORT QUrl GetFeedbackUrl(bool withQuery);
// The maker's homepage.
SIDEKICK_EXPORT QString GetVardekUrl();
SIDEKICK_EXPORT bool OpenFeedbackUrl();
// Opens a support e-mail in the user's mail program.
SIDEKICK_EXPORT bool ContactVardekSupport2(const QString& subject, const QString& body);
SIDEKICK_EXPORT bool ContactVardekSupport();
// The support text, with "To:" and "Subject:" lines when asked.
SIDEKICK_EXPORT QString GetVardekSupportInfo(bool withMailHeader);
// Opens an existing local file with the desktop's handler for its type. The
// file is never run as a program.
SIDEKICK_EXPORT bool LaunchExternal(const QString& path);
