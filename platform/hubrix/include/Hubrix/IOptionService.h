#pragma once

#include "Hubrix/HubrixGlobal.h"
#include "Hubrix/IOptionPage.h"

#include <Bureaux/IService.h>

#include <QList>
#include <QPointer>

class QWidget;

namespace Plugin {
namespace Hubrix {

// The options dialog and its pages.
class HUBRIX_EXPORT IOptionService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // Pages stay in registration order; the caller keeps owning the page.
    virtual void addOptionPage(QPointer<IOptionPage> page) = 0;
    virtual void removeOptionPage(IOptionPage* page) = 0;
    // The pages still alive.
    virtual QList<IOptionPage*> optionPages() const = 0;
    // Shows the modal options dialog, at the page of that id (category or
    // page id) when there is one. Answers true when the user pressed OK.
    virtual bool showOptionsDialog(QWidget* parent = nullptr, const Core::CId& pageId = Core::CId()) = 0;

signals:
    // After OK or Apply when an applied page needs a restart.
    void restartRequired();
};

} // namespace Hubrix
} // namespace Plugin
