#pragma once

#include <QString>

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
    // A failed write: the text that says which file could not be saved and
    // why (the shared critical message).
    std::function<void(const QString&)> showFailure;

    static SSaveImageDialogs& instance();
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
