#pragma once

#include "Hubrixparts/HubrixpartsGlobal.h"

class QString;
class QWidget;

class AboutDialogImpl;

// The application's about dialog: logos, the application name, the product
// version, the copyright years and the organization. Fixed size; OK closes.
class HUBRIXPARTS_EXPORT AboutDialog
{
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    virtual ~AboutDialog();

    // May hold rich text; it becomes the second paragraph as given.
    void setProductVersion(const QString& version);
    // For example "2009-2026".
    void setCopyrightTimeRange(const QString& range);
    void exec();

private:
    AboutDialog(const AboutDialog&) = delete;
    AboutDialog& operator=(const AboutDialog&) = delete;
    AboutDialogImpl* d;
};
