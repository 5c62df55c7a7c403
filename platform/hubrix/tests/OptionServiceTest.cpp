#include "OptionService.h"
#include "TestApp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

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

// A page that only adds a setting to a category (no name, no icon of its own)
// joins that category's row instead of standing as a blank row.
TEST(OptionServiceTest, UnnamedPageJoinsTheRowOfItsCategory)
{
    testApp();
    Page general("Options.General", "General"), language("Options.Language", "Language");
    Page extra("Options.Extra", "");
    extra.setId(Core::CId());
    extra.setCategory(general.category());
    COptionsDialog dialog({&extra, &general, &language}, Core::CId());
    auto* list = dialog.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("General"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Language"));
    // Showing the row makes both pages' widgets; applying reaches both.
    EXPECT_EQ(general.widgets, 1);
    EXPECT_EQ(extra.widgets, 1);
    ASSERT_TRUE(extra.m_widget && general.m_widget);
    EXPECT_EQ(extra.m_widget->parentWidget(), general.m_widget->parentWidget());
    dialog.apply();
    EXPECT_EQ(general.applied, 1);
    EXPECT_EQ(extra.applied, 1);
    EXPECT_EQ(language.applied, 0);
}

namespace {

// A page with two fields, as most option pages have.
class FieldsPage : public Page
{
public:
    using Page::Page;
    QWidget* widget() override
    {
        ++widgets;
        m_widget = new QWidget;
        auto* column = new QVBoxLayout(m_widget);
        for (int i = 0; i < 2; ++i)
            column->addWidget(new QLineEdit);
        return m_widget;
    }
};

// The widgets Tab reaches from the page list onwards, in order.
QList<QWidget*> tabOrder(QDialog& dialog)
{
    QList<QWidget*> order;
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog; widget = widget->nextInFocusChain())
        if (widget->isVisibleTo(&dialog) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            order.append(widget);
    return order;
}

} // namespace

// Pages are made when first shown, after the buttons were; Tab still goes
// from the page list through the page's fields and only then to the buttons.
TEST(OptionServiceTest, TabReachesThePageFieldsBeforeTheButtons)
{
    testApp();
    FieldsPage general("Options.General", "General"), language("Options.Language", "Language");
    COptionsDialog dialog({&general, &language}, Core::CId());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* list = dialog.findChild<QListWidget*>();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(list && buttons);
    for (int row : {0, 1, 0}) {
        list->setCurrentRow(row);
        Page& page = row == 0 ? general : language;
        ASSERT_TRUE(page.m_widget);
        const QList<QLineEdit*> fields = page.m_widget->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 2);
        QList<QWidget*> expected{list, fields.at(0), fields.at(1)};
        const QList<QWidget*> order = tabOrder(dialog);
        ASSERT_EQ(order.size(), expected.size() + buttons->buttons().size()) << "row " << row;
        EXPECT_EQ(order.mid(0, expected.size()), expected) << "row " << row;
        for (QWidget* widget : order.mid(expected.size()))
            EXPECT_TRUE(buttons->isAncestorOf(widget)) << "row " << row;
        // And so does the Tab key.
        list->setFocus();
        for (QWidget* next : order.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << "row " << row << ", stop " << order.indexOf(next);
        }
    }
}
