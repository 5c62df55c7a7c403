#pragma once

#include "Greeter/IGreeterTab.h"

#include <Bureaux/IService.h>

#include <QList>
#include <QPointer>

namespace Plugin {
namespace Greeter {

// The welcome dialog's service: pages to show, and opening the dialog.
class IGreeterService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // Adds a page (twice registered, twice shown); makeCurrent shows it first.
    virtual void registerTabPage(QPointer<IGreeterTab> page, bool makeCurrent) = 0;
    virtual QList<QPointer<IGreeterTab>> getAllTabPages() const = 0;
    // Opens the dialog on the page, or on the current page for a page not registered.
    virtual void showWelcome(QPointer<IGreeterTab> page) = 0;
    virtual void showWelcome() = 0;
};

} // namespace Greeter
} // namespace Plugin
