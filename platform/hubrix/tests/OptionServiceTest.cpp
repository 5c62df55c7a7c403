#include "OptionService.h"
#include "TestApp.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Plugin::Hubrix;

namespace {

class Page : public IOptionPage
{
public:
    Page(const char* id, const char* name)
    {
        setId(id);
        setCategory(Core::CId(id).withSuffix("Category"));
        setDisplayName(QString::fromLatin1(name));
    }
    QWidget* widget() override
    {
        ++widgets;
        m_widget = new QLabel(displayName());
        return m_widget;
    }
    void apply() override { ++applied; }
    void cleanup() override
    {
        m_widget = nullptr;
        ++cleanups;
    }

    QPointer<QWidget> m_widget;
    int widgets = 0, applied = 0, cleanups = 0;
};

} // namespace

TEST(OptionServiceTest, DialogOpensAtThePageAndAppliesWhatWasShown)
{
    testApp();
    COptionService options;
    Page general("Options.General", "General"), language("Options.Language", "Language");
    options.addOptionPage(&general);
    options.addOptionPage(&language);
    options.addOptionPage(&general);
    EXPECT_EQ(options.optionPages().size(), 2);
    {
        COptionsDialog dialog(options.optionPages(), "Options.Language");
        EXPECT_EQ(dialog.currentPage(), &language);
        EXPECT_EQ(general.widgets, 0); // pages create their widget when first shown
        EXPECT_EQ(language.widgets, 1);
        language.setNeedsRestart(true);
        EXPECT_TRUE(dialog.apply());
        EXPECT_EQ(language.applied, 1);
        EXPECT_EQ(general.applied, 0);
    }
    EXPECT_EQ(general.cleanups, 1);
    EXPECT_EQ(language.cleanups, 1);
    {
        COptionsDialog dialog(options.optionPages(), "Options.General.Category");
        EXPECT_EQ(dialog.currentPage(), &general);
    }
}
