#include "OptionService.h"
#include "TestApp.h"

#include <QLabel>
#include <QListWidget>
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

namespace {

// A page whose text wraps into lines, as a translated note may.
class WrappedPage : public Page
{
public:
    using Page::Page;
    QWidget* widget() override
    {
        auto* label = static_cast<QLabel*>(Page::widget());
        label->setWordWrap(true);
        return label;
    }
};

} // namespace

TEST(OptionServiceTest, APageShownLaterGetsRoomForItsWrappedText)
{
    testApp();
    COptionService options;
    Page general("Options.General", "General");
    WrappedPage emulation("Options.Emulation", "Emulation");
    QString note;
    for (int i = 0; i < 40; ++i)
        note += QStringLiteral("Camera emulation devices stand in for real cameras. ");
    emulation.setDisplayName(note);
    options.addOptionPage(&general);
    options.addOptionPage(&emulation);
    COptionsDialog dialog(options.optionPages(), "Options.General");
    dialog.show();
    dialog.findChild<QListWidget*>()->setCurrentRow(1);
    auto* label = qobject_cast<QLabel*>(emulation.m_widget.data());
    ASSERT_TRUE(label);
    // Whatever width the label got, it has the height its lines need.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}
