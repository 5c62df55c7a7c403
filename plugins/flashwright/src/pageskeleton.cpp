/*
 * Builds the parts the wizard pages have in common out of small widget helpers. setupPageSkeleton
 * stacks a rule, an empty content layout, a second rule and the button row, and hands the pieces
 * back through SPageSkeleton. The other helpers add spacers, titles and icon rows to whatever
 * layout or parent they get. Ownership follows Qt: the parent widget or the receiving layout
 * deletes what is made here, so callers only borrow the pointers.
 */
#include "pageskeleton.h"

#include <QPalette>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

// What shows is the style sheet's grey background on a frame fixed at one pixel high; the frame's
// own line width is 0.
QFrame* makeSeparatorLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(0);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(QStringLiteral("background-color: #DFDFDF;"));
    return line;
}

void addFixedSpacer(QBoxLayout* layout, int height)
{
    layout->addSpacerItem(new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

// Unlike addFixedSpacer, height is only the preferred size here: the spacer takes up spare room
// when the page grows.
void addExpandingSpacer(QBoxLayout* layout, int height)
{
    layout->addSpacerItem(new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QLabel* makeTitleLabel(QWidget* parent, const char* name, const QString& text, int pointSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    font.setWeight(75);
    label->setFont(font);
    return label;
}

// The new labels come back through icon and textLabel, so the pointers passed in are overwritten.
// Only the icon has a fixed size, which leaves the rest of the row's width to the wrapped text.
QHBoxLayout* addIconRow(QBoxLayout* layout, QWidget* parent, const char* layoutName, const char* iconName,
                        const QString& iconPath, QLabel*& icon, const char* textName, const QString& text,
                        QLabel*& textLabel)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(layoutName));
    icon = new QLabel(parent);
    icon->setObjectName(QString::fromLatin1(iconName));
    icon->setFixedSize(24, 24);
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    icon->setPixmap(QPixmap(iconPath));
    textLabel = new QLabel(text, parent);
    textLabel->setObjectName(QString::fromLatin1(textName));
    QFont font = textLabel->font();
    font.setPointSize(8);
    textLabel->setFont(font);
    textLabel->setWordWrap(true);
    textLabel->setIndent(11);
    row->addWidget(icon);
    row->addWidget(textLabel);
    layout->addLayout(row);
    return row;
}

void setupPageSkeleton(QDialog* dialog, const char* outerName, QDialogButtonBox::StandardButtons buttons,
                       SPageSkeleton& page)
{
    // The starting size is also the minimum, so a page can grow but not shrink.
    dialog->resize(570, 556);
    dialog->setMinimumSize(570, 556);
    dialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dialog->setModal(true);
    QPalette palette = dialog->palette();
    // All three colour groups are set, or the page would lose its white when it is inactive or
    // disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    dialog->setWindowTitle(QDialog::tr("Firmware Updater"));

    // Constructing this layout on the dialog installs it as the dialog's layout. The inner layouts
    // start without a parent and are adopted by addLayout.
    page.outerLayout = new QVBoxLayout(dialog);
    page.outerLayout->setObjectName(QString::fromLatin1(outerName));
    page.outerLayout->setSpacing(0);
    page.outerLayout->setContentsMargins(0, 0, 0, 0);
    page.topSpaceLine = makeSeparatorLine(dialog, "topSpaceLine");
    page.outerLayout->addWidget(page.topSpaceLine);
    page.contentVerticalLayout = new QVBoxLayout;
    page.contentVerticalLayout->setObjectName(QStringLiteral("contentVerticalLayout"));
    page.contentVerticalLayout->setSpacing(0);
    page.contentVerticalLayout->setContentsMargins(29, 0, 29, 0);
    page.outerLayout->addLayout(page.contentVerticalLayout);
    page.bottomSpaceLine = makeSeparatorLine(dialog, "bottomSpaceLine");
    page.outerLayout->addWidget(page.bottomSpaceLine);
    page.horizontalLayout = new QHBoxLayout;
    page.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    page.horizontalLayout->setSpacing(0);
    page.outerLayout->addLayout(page.horizontalLayout);

    QPalette bar;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        bar.setColor(group, QPalette::Base, Qt::white);
        bar.setColor(group, QPalette::Window, QColor(240, 240, 240));
    }
    bar.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    bar.setColor(QPalette::Disabled, QPalette::Window, QColor(240, 240, 240));
    page.buttonBox = new QDialogButtonBox(buttons, Qt::Horizontal, dialog);
    page.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    page.buttonBox->setFixedHeight(41);
    page.buttonBox->setAutoFillBackground(true);
    page.buttonBox->setPalette(bar);
    // An empty strip of 17 pixels to the right of the buttons. It shares their palette, and the
    // row has no spacing, so the bar's colour runs on without a gap.
    page.label = new QLabel(dialog);
    page.label->setObjectName(QStringLiteral("label"));
    page.label->setFixedWidth(17);
    page.label->setAutoFillBackground(true);
    page.label->setPalette(bar);
    page.horizontalLayout->addWidget(page.buttonBox);
    page.horizontalLayout->addWidget(page.label);
}

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
