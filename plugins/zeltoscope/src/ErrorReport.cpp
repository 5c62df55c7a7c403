/*
 * Writes an error to the log at once in the calling thread, then posts a message box to the
 * application object's thread, so the caller does not wait for the user to close it.
 */
#include "ErrorReport.h"

#include <Diarist/Logging.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace Plugin {
namespace Zeltoscope {
namespace Internal {

namespace {
void showLater(const QString& title, const QString& message, const QString& details, QWidget* parent)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // The parent may be destroyed before the posted call runs; the box then opens without a
    // parent.
    QPointer<QWidget> guardedParent(parent);
    QMetaObject::invokeMethod(
        app,
        [title, message, details, guardedParent]() {
            QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Close, guardedParent.data());
            box.setWindowModality(Qt::ApplicationModal);
            if (!details.trimmed().isEmpty())
                box.setDetailedText(details);
            box.exec();
        },
        Qt::QueuedConnection);
}
} // namespace

void reportError(const QString& message, QWidget* parent)
{
    Core::Logging::logCritical(message, QStringLiteral("Zeltoscope"));
    showLater(QStringLiteral("Zeltoscope"), message, QString(), parent);
}

void reportCritical(const QString& title, const QString& source, const QString& message, const QString& details,
                    QWidget* parent)
{
    // The arg call with four strings fills the markers in one pass, so a "%1" inside a message or
    // detail text is not replaced again.
    Core::Logging::logCritical(
        QStringLiteral("Critical message: %1 : %2 : %3 : %4").arg(source, title, message, details),
        QStringLiteral("Zeltoscope"));
    showLater(QStringLiteral("Zeltoscope"), message, details, parent);
}

} // namespace Internal
} // namespace Zeltoscope
} // namespace Plugin
