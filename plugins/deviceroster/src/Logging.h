#pragma once

#include <QLoggingCategory>

// Passes of the background enumeration, debug level only.
Q_DECLARE_LOGGING_CATEGORY(CameraEnumeration)
