/*
 * Keeps the list of pages, the current index, the scale factors and the start-up choice, and
 * reports changes by signals. It never touches a widget: showWelcome and the close slot just emit
 * showView and hideView, and whoever owns the view acts on them. The setters emit only on a real
 * change, which keeps QML bindings that write back from looping.
 */
#include "NavigationController.h"

#include <Sidekick/Feedback.h>
#include <Sidekick/HelpHelper.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace Plugin {
namespace Greeter {
namespace Internal {

namespace {
// The tolerance is absolute, about 2.2e-16, so two factors of 1 or more count as the same only
// when they are equal.
bool differs(double a, double b) { return std::fabs(a - b) >= std::numeric_limits<double>::epsilon(); }
} // namespace

QSharedPointer<NavigationController> NavigationController::create()
{
    QSharedPointer<NavigationController> controller(new NavigationController);
    // Held weakly, since a strong pointer to itself would keep the controller alive for ever.
    controller->m_self = controller;
    return controller;
}

QSharedPointer<IGreeterService> NavigationController::greeterService() { return m_self.toStrongRef(); }

void NavigationController::registerTabPage(QPointer<IGreeterTab> page, bool makeCurrent)
{
    m_tabPages.append(page);
    // For the very first page the index is 0, which is already current, so no signal follows.
    if (makeCurrent)
        setCurrentScreenIndex(m_tabPages.size() - 1);
}

void NavigationController::showWelcome(QPointer<IGreeterTab> page)
{
    if (page) {
        // A page registered twice is found at its first position.
        const int index = m_tabPages.indexOf(page);
        if (index >= 0)
            setCurrentScreenIndex(index);
    }
    emit showView();
}

void NavigationController::showWelcome() { showWelcome(QPointer<IGreeterTab>()); }

QJsonArray NavigationController::generateScreensJson() const
{
    QJsonArray screens;
    for (const auto& page : m_tabPages)
        if (page)
            screens.append(QJsonObject{{QStringLiteral("screenDisplayName"), page->displayName()},
                                       {QStringLiteral("screenSource"), page->screenSource().toString()}});
    return screens;
}

// The property is CONSTANT, so QML gets no signal to read it again; pages have to be registered
// before the view loads.
QString NavigationController::screensJson() const
{
    return QString::fromUtf8(QJsonDocument(generateScreensJson()).toJson(QJsonDocument::Compact));
}

void NavigationController::setCurrentScreenIndex(int index)
{
    // Calls from QML can pass any number: with three pages, -1 and 3 are ignored, and with no
    // pages every index is.
    if (index < 0 || index >= m_tabPages.size() || index == m_currentScreenIndex)
        return;
    m_currentScreenIndex = index;
    emit currentScreenIndexChanged();
}

void NavigationController::setScaleFactor(double factor)
{
    if (!differs(factor, m_scaleFactor))
        return;
    m_scaleFactor = factor;
    emit scaleFactorChanged();
}

void NavigationController::setDpiScaleFactor(double factor)
{
    if (!differs(factor, m_dpiScaleFactor))
        return;
    m_dpiScaleFactor = factor;
    emit dpiScaleFactorChanged();
}

void NavigationController::setShowAtStartup(bool show)
{
    if (show == m_showAtStartup)
        return;
    m_showAtStartup = show;
    emit showAtStartupChanged();
}

// The first page in registration order wins, and -1 means that none is waiting. Unlike
// applyFromTabsIsNeeded, this leaves the current page alone.
int NavigationController::applyFromTabIsNeededIndex() const
{
    for (int i = 0; i < m_tabPages.size(); ++i)
        if (m_tabPages.at(i) && m_tabPages.at(i)->applyIsNeeded())
            return i;
    return -1;
}

bool NavigationController::applyFromTabsIsNeeded()
{
    const int index = applyFromTabIsNeededIndex();
    if (index == -1)
        return false;
    setCurrentScreenIndex(index);
    return true;
}

bool NavigationController::initializeTabs(QQmlContext* context)
{
    bool ok = true;
    for (const auto& page : m_tabPages) {
        if (!page)
            continue;
        // The call stands before "&& ok" so that the remaining pages are still initialised after
        // one has failed.
        ok = page->initializeTab(context) && ok;
        // Unique, because a page registered twice would otherwise report each change twice.
        connect(page.data(), &IGreeterTab::applyIsNeededChanged, this,
                &NavigationController::onApplyFromTabIsNeededChanged, Qt::UniqueConnection);
    }
    return ok;
}

void NavigationController::onHelpLinkClicked() { DocumentationHelper::CallSoftwareHelp(QStringLiteral("Overview")); }

void NavigationController::onVardekHomepageClicked() { DocumentationHelper::OpenUrl(GetVardekUrl(), true); }

void NavigationController::onCloseGreeterClicked() { emit hideView(); }

// Whichever page changed, both values are derived from the whole list, so both are announced for
// QML to read again.
void NavigationController::onApplyFromTabIsNeededChanged()
{
    emit applyFromTabsIsNeededChanged();
    emit applyFromTabIsNeededIndexChanged();
}

} // namespace Internal
} // namespace Greeter
} // namespace Plugin
