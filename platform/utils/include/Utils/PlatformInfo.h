#pragma once

#include <QObject>

namespace Utils {

// The operating system the program runs on, for user interfaces (QML type
// "PlatformInfo" of module "Utils" 1.0) that differ between systems.
class Q_DECL_EXPORT PlatformInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isWindows READ isWindows CONSTANT)
    Q_PROPERTY(bool isMacOs READ isMacOs CONSTANT)
    Q_PROPERTY(bool isLinux READ isLinux CONSTANT)
public:
    explicit PlatformInfo(QObject* parent = nullptr);

    static bool isWindows();
    static bool isMacOs();
    static bool isLinux();
};

} // namespace Utils
