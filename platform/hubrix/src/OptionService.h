#pragma once

#include "Hubrix/IOptionService.h"

#include <QDialog>

class QListWidget;
class QStackedWidget;

namespace Plugin {
namespace Hubrix {

// The options dialog: the pages listed on the left (category, then name), the
// current page's widget on the right, created when first shown.
class HUBRIX_EXPORT COptionsDialog : public QDialog
{
    Q_OBJECT
public:
    COptionsDialog(const QList<IOptionPage*>& pages, const Core::CId& initialPage, QWidget* parent = nullptr);
    ~COptionsDialog() override;

    IOptionPage* currentPage() const;
    // Applies every page shown so far; answers whether one needs a restart.
    bool apply();

private:
    void showPage(int row);
    void growToFit();

    QList<QPointer<IOptionPage>> m_pages;
    QList<QWidget*> m_widgets;
    QListWidget* m_list;
    QStackedWidget* m_stack;
};

class HUBRIX_EXPORT COptionService : public IOptionService
{
    Q_OBJECT
public:
    using IOptionService::IOptionService;

    void addOptionPage(QPointer<IOptionPage> page) override;
    void removeOptionPage(IOptionPage* page) override;
    QList<IOptionPage*> optionPages() const override;
    bool showOptionsDialog(QWidget* parent = nullptr, const Core::CId& pageId = Core::CId()) override;

private:
    QList<QPointer<IOptionPage>> m_pages;
};

} // namespace Hubrix
} // namespace Plugin
