#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace Plugin {
namespace Picturepane {
namespace Internal {

// The dialogs image saving asks; tests replace them to answer without a user.
struct SSaveImageDialogs
{
    // QFileDialog::getSaveFileName(parent, caption, name, filters, &selectedFilter).
    std::function<QString(QWidget*, const QString&, const QString&, const QString&, QString*)> getSaveFileName;
    // "File exists": true to overwrite.
    std::function<bool(QWidget*, const QString& fileName)> confirmOverwrite;
    // Warnings: title, header, text (the shared warning message).
    std::function<void(const QString&, const QString&, const QString&)> showMessage;
    // A failed write: the exception (null when it is none of std::exception's
    // kind) and the text (the shared exception messages).
    std::function<void(const std::exception*, const QString&)> showFailure;

    static SSaveImageDialogs& instance();
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
