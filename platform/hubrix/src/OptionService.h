#pragma once

#include "Hubrix/IOptionService.h"

#include <QDialog>

class QDialogButtonBox;
class QListWidget;
class QStackedWidget;

namespace Plugin {
namespace Hubrix {

// The options dialog: one row per category on the left, named and shown with
// the icon of the category's first page that has a name; on the right the
// widgets of the category's pages, one below the other, created when the row
// is first shown. A page without a category has a row of its own.
class HUBRIX_EXPORT COptionsDialog : public QDialog
{
    Q_OBJECT
public:
    COptionsDialog(const QList<IOptionPage*>& pages, const Core::CId& initialPage, QWidget* parent = nullptr);
    ~COptionsDialog() override;

    // The first page of the current row.
    IOptionPage* currentPage() const;
    // Applies every page shown so far; answers whether one needs a restart.
    bool apply();

private:
    struct SRow
    {
        QList<QPointer<IOptionPage>> pages;
        QWidget* widget = nullptr;
    };

    void showPage(int row);
    void growToFit();
    void keepButtonsLastInTabOrder();

    QList<SRow> m_rows;
    QListWidget* m_list;
    QStackedWidget* m_stack;
    QDialogButtonBox* m_buttons = nullptr;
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
