/*
 * Tells which system the program was built for: the preprocessor picks each answer at compile
 * time, and nothing is detected at run time.
 */
#include "Utils/PlatformInfo.h"

namespace Utils {

PlatformInfo::PlatformInfo(QObject* parent) : QObject(parent) {}

bool PlatformInfo::isWindows()
{
#if defined(Q_OS_WIN)
    return true;
#else
    return false;
#endif
}

bool PlatformInfo::isMacOs()
{
#if defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

bool PlatformInfo::isLinux()
{
#if defined(Q_OS_LINUX)
    return true;
#else
    return false;
#endif
}

} // namespace Utils
