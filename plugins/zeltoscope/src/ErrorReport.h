#pragma once

#include <QString>

class QWidget;

namespace Plugin {
namespace Zeltoscope {
namespace Internal {

// Reports an error to the user: one critical log line, and one message box
// shown later from the GUI thread (callable from any thread).
void reportError(const QString& message, QWidget* parent = nullptr);
void reportCritical(const QString& title, const QString& source, const QString& message,
                    const QString& details = QString(), QWidget* parent = nullptr);

} // namespace Internal
} // namespace Zeltoscope
} // namespace Plugin
