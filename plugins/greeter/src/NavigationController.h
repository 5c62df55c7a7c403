#pragma once

#include "Greeter/IGreeterService.h"

#include <QJsonArray>
#include <QSharedPointer>
#include <QWeakPointer>

class QQmlContext;

namespace Plugin {
namespace Greeter {
namespace Internal {

// The welcome service and the object the QML view talks to
// ("_navigationController"). Its only owners are the shared pointers handed
// out by greeterService(): it has no QObject parent.
class NavigationController : public IGreeterService
{
    Q_OBJECT
    Q_PROPERTY(QString screensJson READ screensJson CONSTANT)
    Q_PROPERTY(
        int currentScreenIndex READ currentScreenIndex WRITE setCurrentScreenIndex NOTIFY currentScreenIndexChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(double dpiScaleFactor READ dpiScaleFactor WRITE setDpiScaleFactor NOTIFY dpiScaleFactorChanged)
    Q_PROPERTY(bool showAtStartup READ showAtStartup WRITE setShowAtStartup NOTIFY showAtStartupChanged)
    Q_PROPERTY(bool applyFromTabsIsNeeded READ applyFromTabsIsNeeded NOTIFY applyFromTabsIsNeededChanged)
    Q_PROPERTY(int applyFromTabIsNeededIndex READ applyFromTabIsNeededIndex NOTIFY applyFromTabIsNeededIndexChanged)
public:
    // The controller is made shared from the start, so that greeterService()
    // always shares that one ownership.
    static QSharedPointer<NavigationController> create();

    QSharedPointer<IGreeterService> greeterService();

    void registerTabPage(QPointer<IGreeterTab> page, bool makeCurrent) override;
    QList<QPointer<IGreeterTab>> getAllTabPages() const override { return m_tabPages; }
    void showWelcome(QPointer<IGreeterTab> page) override;
    void showWelcome() override;

    QString screensJson() const;
    QJsonArray generateScreensJson() const;
    int currentScreenIndex() const { return m_currentScreenIndex; }
    void setCurrentScreenIndex(int index);
    double scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(double factor);
    double dpiScaleFactor() const { return m_dpiScaleFactor; }
    void setDpiScaleFactor(double factor);
    bool showAtStartup() const { return m_showAtStartup; }
    void setShowAtStartup(bool show);
    // Also moves the view to the page that needs applying.
    bool applyFromTabsIsNeeded();
    int applyFromTabIsNeededIndex() const;

    bool initializeTabs(QQmlContext* context);
    bool hasTabPages() const { return !m_tabPages.isEmpty(); }

signals:
    void scaleFactorChanged();
    void dpiScaleFactorChanged();
    void showAtStartupChanged();
    void currentScreenIndexChanged();
    void applyFromTabsIsNeededChanged();
    void applyFromTabIsNeededIndexChanged();
    void showView();
    void hideView();

public slots:
    void onHelpLinkClicked();
    void onVardekHomepageClicked();
    void onCloseGreeterClicked();
    void onApplyFromTabIsNeededChanged();

private:
    QList<QPointer<IGreeterTab>> m_tabPages;
    int m_currentScreenIndex = 0;
    bool m_showAtStartup = false;
    double m_scaleFactor = 1.0;
    double m_dpiScaleFactor = 1.0;
    NavigationController() = default;
    QWeakPointer<NavigationController> m_self;
};

} // namespace Internal
} // namespace Greeter
} // namespace Plugin
