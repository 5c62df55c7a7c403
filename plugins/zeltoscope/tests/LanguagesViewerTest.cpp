// The viewer with every plug-in loaded in the language the environment
// names (ZS_TEST_LANGUAGE: zh, ja or ko): every menu entry, option page title,
// text on an option page and tool window title shows a translated text; only
// names and units may stay as they are in English.

#include "TestSupport.h"

#include <Hubrix/IOptionPage.h>
#include <Hubrix/IOptionService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Words that stay the same in every language: names of products, standards
// and units.
const char* const kNames[] = {"Zeltoscope", "Zelto", "Vardek", "GigE", "USB3", "USB", "LUT",   "ROI",
                              "MB/s",       "fps",   "px",     "F1",   "Ctrl", "Alt", "Shift", "Esc"};

bool isCjk(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x3040 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xac00 && u <= 0xd7af)
        || (u >= 0xff00 && u <= 0xffef);
}

// A text counts as translated when it has a Chinese, Japanese or Korean
// character, or when nothing but names, units, numbers and signs is left.
bool looksTranslated(QString text)
{
    for (const QChar c : text)
        if (isCjk(c))
            return true;
    text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)|&")));
    for (const char* name : kNames)
        text.remove(QLatin1String(name));
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

void collectMenu(QMenu* menu, const QString& path, QStringList& texts)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString here = path + QStringLiteral(" > ") + action->text();
        texts << here;
        if (QMenu* sub = action->menu())
            collectMenu(sub, here, texts);
    }
}

// The texts a page shows: labels (as plain text), buttons, group titles.
void collectPage(QWidget* page, const QString& title, QStringList& texts)
{
    const auto add = [&](const QString& text) {
        const QString plain = text.simplified();
        if (!plain.isEmpty())
            texts << title + QStringLiteral(" > ") + plain;
    };
    for (QLabel* label : page->findChildren<QLabel*>()) {
        QTextDocument document;
        document.setHtml(label->text());
        add(Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text());
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        add(button->text());
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        add(group->title());
}

} // namespace

TEST(Languages, MenusOptionPagesAndToolWindowsAreTranslated)
{
    const QString language = QString::fromLocal8Bit(qgetenv("ZS_TEST_LANGUAGE"));
    ASSERT_FALSE(language.isEmpty()) << "ZS_TEST_LANGUAGE names the language";
    QSettings().clear();
    QSettings global(QStringLiteral("Vardek"), QStringLiteral("Global"));
    global.clear();
    global.setValue(QStringLiteral("Language"), language);
    global.sync();

    auto* manager = new Core::Plugin::PluginService(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VIEWER_PLUGINS"))});
    manager->setLanguage(language);
    manager->loadPlugins();
    for (Core::Plugin::PluginInfo* plugin : manager->plugins())
        EXPECT_FALSE(plugin->hasError()) << plugin->name().toStdString() << ": " << plugin->errorString().toStdString();

    auto windowService = manager->initializer()->getService<Plugin::Hubrix::IWindowService>();
    ASSERT_TRUE(windowService);
    QMainWindow* window = windowService->mainWindow();
    ASSERT_TRUE(window);

    QStringList menuEntries;
    for (QAction* action : window->menuBar()->actions())
        if (QMenu* menu = action->menu()) {
            menuEntries << action->text();
            collectMenu(menu, action->text(), menuEntries);
        }
    QStringList optionTitles;
    QStringList optionTexts;
    if (auto options = manager->initializer()->getService<Plugin::Hubrix::IOptionService>())
        for (Plugin::Hubrix::IOptionPage* page : options->optionPages()) {
            optionTitles << page->displayName();
            QWidget* widget = page->widget();
            collectPage(widget, page->displayName(), optionTexts);
            page->cleanup();
            delete widget;
        }
    QStringList toolWindows;
    for (QDockWidget* dock : window->findChildren<QDockWidget*>())
        toolWindows << dock->windowTitle();

    EXPECT_GT(menuEntries.size(), 20);
    EXPECT_GE(optionTitles.size(), 3);
    EXPECT_GE(toolWindows.size(), 5);
    EXPECT_FALSE(optionTexts.isEmpty());
    for (const QStringList* list : {&menuEntries, &optionTitles, &optionTexts, &toolWindows})
        for (const QString& entry : *list)
            EXPECT_TRUE(looksTranslated(entry.section(QStringLiteral(" > "), -1)))
                << language.toStdString() << ": " << entry.toStdString();

    saveScreenshot(window, QStringLiteral("languages-main-") + language);
    manager->shutdown();
    delete manager;
}
