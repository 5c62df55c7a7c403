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
    auto* row = new QHBoxLayout;
    m_list->setMaximumWidth(220);
    row->addWidget(m_list);
    row->addWidget(m_stack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    int initialRow = 0;
    for (IOptionPage* page : pages) {
        m_pages.append(page);
        m_widgets.append(nullptr);
        auto* item = new QListWidgetItem(page->categoryIcon(), page->displayName(), m_list);
        item->setData(Qt::UserRole, page->id().toString());
        if (initialPage.isValid() && (page->id() == initialPage || page->category() == initialPage) && initialRow == 0)
            initialRow = m_list->count() - 1;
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
    for (const auto& page : m_pages)
        if (page)
            page->cleanup();
}

IOptionPage* COptionsDialog::currentPage() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_pages.size() ? m_pages.at(row).data() : nullptr;
}

void COptionsDialog::showPage(int row)
{
    if (row < 0 || row >= m_pages.size() || !m_pages.at(row))
        return;
    if (!m_widgets.at(row)) {
        QWidget* widget = m_pages.at(row)->widget();
        if (!widget)
            widget = new QWidget;
        m_widgets[row] = widget;
        m_stack->addWidget(widget);
    }
    m_stack->setCurrentWidget(m_widgets.at(row));
}

bool COptionsDialog::apply()
{
    bool restart = false;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (!m_pages.at(i) || !m_widgets.at(i))
            continue;
        m_pages.at(i)->apply();
        restart = restart || m_pages.at(i)->needsRestart();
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
