#include "OptionService.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Plugin {
namespace Hubrix {

COptionsDialog::COptionsDialog(const QList<IOptionPage*>& pages, const Core::CId& initialPage, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget), m_stack(new QStackedWidget)
{
    setWindowTitle(tr("Options"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    m_buttons = buttons;
    auto* row = new QHBoxLayout;
    m_list->setMaximumWidth(220);
    row->addWidget(m_list);
    row->addWidget(m_stack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    // Pages of one category share a row: a page that only adds settings to
    // a category need not have a name of its own.
    QList<Core::CId> categories;
    for (IOptionPage* page : pages) {
        if (!page)
            continue;
        const Core::CId category = page->category();
        const int index = category.isValid() ? categories.indexOf(category) : -1;
        if (index >= 0) {
            m_rows[index].pages.append(page);
            continue;
        }
        categories.append(category);
        m_rows.append(SRow());
        m_rows.last().pages.append(page);
    }
    int initialRow = 0;
    bool initialFound = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        IOptionPage* named = m_rows.at(i).pages.first();
        for (const auto& page : m_rows.at(i).pages)
            if (!page->displayName().isEmpty()) {
                named = page;
                break;
            }
        auto* item = new QListWidgetItem(named->categoryIcon(), named->displayName(), m_list);
        item->setData(Qt::UserRole, named->id().toString());
        for (const auto& page : m_rows.at(i).pages)
            if (!initialFound && initialPage.isValid()
                && (page->id() == initialPage || page->category() == initialPage)) {
                initialRow = i;
                initialFound = true;
            }
    }
    connect(m_list, &QListWidget::currentRowChanged, this, &COptionsDialog::showPage);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { apply(); });
    if (m_list->count() > 0)
        m_list->setCurrentRow(initialRow);
    // Pages are made when first shown, so the first one alone would decide
    // the size: start at a size that fits the longer pages' texts too.
    QSize size = sizeHint().expandedTo(QSize(820, 560));
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
}

COptionsDialog::~COptionsDialog()
{
    // The pages forget their widgets first; the dialog deletes them with itself.
    for (const SRow& row : qAsConst(m_rows))
        for (const auto& page : row.pages)
            if (page)
                page->cleanup();
}

IOptionPage* COptionsDialog::currentPage() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).pages.first().data() : nullptr;
}

void COptionsDialog::showPage(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    SRow& entry = m_rows[row];
    if (!entry.widget) {
        // The page that names the row comes first, the pages that only add
        // to it below.
        QList<QWidget*> widgets;
        for (bool named : {true, false})
            for (const auto& page : qAsConst(entry.pages))
                if (page && page->displayName().isEmpty() != named)
                    if (QWidget* widget = page->widget())
                        widgets.append(widget);
        if (widgets.size() == 1) {
            entry.widget = widgets.first();
        } else {
            entry.widget = new QWidget;
            auto* column = new QVBoxLayout(entry.widget);
            column->setContentsMargins(0, 0, 0, 0);
            for (QWidget* widget : qAsConst(widgets))
                column->addWidget(widget);
            column->addStretch(1);
        }
        m_stack->addWidget(entry.widget);
        keepButtonsLastInTabOrder();
    }
    m_stack->setCurrentWidget(entry.widget);
    growToFit();
}

void COptionsDialog::keepButtonsLastInTabOrder()
{
    // A page's widgets join the dialog when the page is first shown, after
    // the buttons: Tab would reach OK, Cancel and Apply before the page's own
    // fields. Put the buttons, in their order, after the last field; the box
    // too, as Tab reaches it as its first button.
    QList<QWidget*> buttons;
    for (QWidget* widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain())
        if (widget == m_buttons || m_buttons->isAncestorOf(widget))
            buttons.append(widget);
    QWidget* anchor = previousInFocusChain();
    while (anchor && anchor != this && (anchor->focusPolicy() == Qt::NoFocus || buttons.contains(anchor)))
        anchor = anchor->previousInFocusChain();
    if (!anchor || anchor == this)
        return;
    // Qt moves only widgets that take the focus, and a widget with a focus
    // proxy together with everything up to its last child: the box is moved
    // as a plain widget for the moment.
    QWidget* proxy = m_buttons->focusProxy();
    const Qt::FocusPolicy policy = m_buttons->focusPolicy();
    m_buttons->setFocusProxy(nullptr);
    m_buttons->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = anchor;
    for (QWidget* button : qAsConst(buttons)) {
        if (button->focusPolicy() == Qt::NoFocus)
            continue;
        setTabOrder(previous, button);
        previous = button;
    }
    m_buttons->setFocusPolicy(policy);
    m_buttons->setFocusProxy(proxy);
}

void COptionsDialog::growToFit()
{
    // Pages are built when first shown, and a page's wrapped texts may need
    // more lines than the first page's (longer texts in some languages): the
    // dialog grows so that nothing is cut off; it never shrinks under the user.
    QLayout* dialogLayout = layout();
    dialogLayout->activate();
    QSize wanted = size().expandedTo(sizeHint());
    if (dialogLayout->hasHeightForWidth())
        wanted.setHeight(qMax(wanted.height(), dialogLayout->totalHeightForWidth(wanted.width())));
    if (wanted != size())
        resize(wanted);
}

bool COptionsDialog::apply()
{
    bool restart = false;
    for (const SRow& row : qAsConst(m_rows)) {
        if (!row.widget)
            continue;
        for (const auto& page : row.pages) {
            if (!page)
                continue;
            page->apply();
            restart = restart || page->needsRestart();
        }
    }
    return restart;
}

void COptionService::addOptionPage(QPointer<IOptionPage> page)
{
    if (page && !m_pages.contains(page))
        m_pages.append(page);
}

void COptionService::removeOptionPage(IOptionPage* page) { m_pages.removeAll(page); }

QList<IOptionPage*> COptionService::optionPages() const
{
    QList<IOptionPage*> result;
    for (const auto& page : m_pages)
        if (page)
            result.append(page.data());
    return result;
}

bool COptionService::showOptionsDialog(QWidget* parent, const Core::CId& pageId)
{
    COptionsDialog dialog(optionPages(), pageId, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    for (IOptionPage* page : optionPages())
        if (page->needsRestart()) {
            emit restartRequired();
            break;
        }
    return accepted;
}

} // namespace Hubrix
} // namespace Plugin
