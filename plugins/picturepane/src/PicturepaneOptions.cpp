/*
 * Keeps the grid size and the crosshair settings in one shared object, holds them in QSettings
 * between runs and builds the two option pages that edit them. A page copies the current values
 * into fresh controls in widget() and writes them back in apply(), so an edit in the form changes
 * nothing until then. The setters emit a signal only when a value really changes, and that signal
 * is how a connected window hears of it. Loading happens in the constructor that takes no values,
 * saving in the destructor.
 */
#include "PicturepaneOptions.h"

#include "Picturepane/PicturepaneConstants.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Plugin {
namespace Picturepane {
namespace Internal {

namespace {
const char Group[] = "PicturepaneOptions";
}

// Takes the values as given and does not read the settings. The destructor still stores them, so
// they replace what was saved before.
CPicturepaneOptions::CPicturepaneOptions(EGridSize gridSize, int lineWidth, int xOffset, int yOffset, QObject* parent)
    : QObject(parent), m_gridSize(gridSize), m_lineWidth(lineWidth), m_xOffset(xOffset), m_yOffset(yOffset)
{}

// The member defaults come first, then restore() puts the stored values over them. No signal goes
// out, and at this point nothing could be connected to one.
CPicturepaneOptions::CPicturepaneOptions(QObject* parent) : QObject(parent) { restore(); }

// Apart from a direct call of store() this is the only place that saves, so the values are written
// when the last shared pointer to the object is dropped.
CPicturepaneOptions::~CPicturepaneOptions() { store(); }

// Assigns the members directly and not through the setters, so calling this later changes the
// values without telling connected windows.
void CPicturepaneOptions::restore()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    // The fallback 1 is EGridSize::Medium. The number is cast straight to the enum, which makes
    // the enumerator values part of the stored format.
    m_gridSize = EGridSize(settings.value(QStringLiteral("GridSize"), 1u).toUInt());
    m_lineWidth = settings.value(QStringLiteral("CrosshairLineWidth"), 3).toInt();
    m_xOffset = settings.value(QStringLiteral("CrosshairXOffset"), 0).toInt();
    m_yOffset = settings.value(QStringLiteral("CrosshairYOffset"), 0).toInt();
}

// Group and keys have to stay the same as in restore(), otherwise a saved value is not found again
// and the fallback is used.
void CPicturepaneOptions::store()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    settings.setValue(QStringLiteral("GridSize"), quint32(m_gridSize));
    settings.setValue(QStringLiteral("CrosshairLineWidth"), m_lineWidth);
    settings.setValue(QStringLiteral("CrosshairXOffset"), m_xOffset);
    settings.setValue(QStringLiteral("CrosshairYOffset"), m_yOffset);
}

void CPicturepaneOptions::setGridSize(EGridSize gridSize)
{
    // An equal value ends here without a signal, so applying a page that was not edited causes no
    // work in the windows. The other setters follow the same rule.
    if (gridSize == m_gridSize)
        return;
    // The member is set before the signal, so a slot that calls the getter already sees the new
    // value.
    m_gridSize = gridSize;
    emit gridSizeChanged(gridSize);
}

void CPicturepaneOptions::setCrosshairLineWidth(int lineWidth)
{
    if (lineWidth == m_lineWidth)
        return;
    m_lineWidth = lineWidth;
    emit crosshairLineWidthChanged(lineWidth);
}

void CPicturepaneOptions::setCrosshairXOffset(int offset)
{
    if (offset == m_xOffset)
        return;
    m_xOffset = offset;
    emit crosshairXOffsetChanged(offset);
}

void CPicturepaneOptions::setCrosshairYOffset(int offset)
{
    if (offset == m_yOffset)
        return;
    m_yOffset = offset;
    emit crosshairYOffsetChanged(offset);
}

// The page holds the options by shared pointer, so they live at least as long as the page does.
CGridOptionsPage::CGridOptionsPage(QSharedPointer<CPicturepaneOptions> options, QWidget* parent)
    : Plugin::Hubrix::IOptionPage(parent), m_options(options)
{
    setCategory(Core::CId(Constants::O_PICTUREPANE_OPTIONS_GRID));
    setDisplayName(QCoreApplication::translate("CGridOptionsPage", "Grid"));
    setCategoryIcon(QIcon(QStringLiteral(":/picturepane/resources/Grid_24.png")));
}

// Builds a new form on each call and returns it without a parent. The page keeps only QPointers to
// it, which refer to the latest form and turn null once that form is deleted.
QWidget* CGridOptionsPage::widget()
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("CGridOptionsPage"));
    widget->resize(400, 300);
    widget->setWindowTitle(QCoreApplication::translate("CGridOptionsPage", "Form"));
    auto* layout = new QVBoxLayout(widget);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    // The text arrives as a source string marked by QT_TRANSLATE_NOOP and is translated here at
    // run time. Radio buttons with the same parent exclude each other, so no button group is
    // needed.
    const auto radio = [&](const char* name, const char* text) {
        auto* button = new QRadioButton(QCoreApplication::translate("CGridOptionsPage", text), widget);
        button->setObjectName(QLatin1String(name));
        layout->addWidget(button);
        return button;
    };
    m_small = radio("rbSmall", QT_TRANSLATE_NOOP("CGridOptionsPage", "Fine"));
    m_medium = radio("rbMedium", QT_TRANSLATE_NOOP("CGridOptionsPage", "Default"));
    m_large = radio("rbLarge", QT_TRANSLATE_NOOP("CGridOptionsPage", "Coarse"));
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QMetaObject::connectSlotsByName(widget);
    // Without options, or with a stored number outside 0 to 2, no button is checked, and apply()
    // then leaves the grid size as it is.
    if (m_options) {
        switch (m_options->getGridSize()) {
        case EGridSize::Small:
            m_small->setChecked(true);
            break;
        case EGridSize::Medium:
            m_medium->setChecked(true);
            break;
        case EGridSize::Large:
            m_large->setChecked(true);
            break;
        }
    }
    m_widget = widget;
    return widget;
}

void CGridOptionsPage::apply()
{
    // A deleted form makes m_widget null, so an apply() after that, or before widget() was called,
    // does nothing.
    if (!m_options || !m_widget)
        return;
    if (m_small && m_small->isChecked())
        m_options->setGridSize(EGridSize::Small);
    else if (m_medium && m_medium->isChecked())
        m_options->setGridSize(EGridSize::Medium);
    else if (m_large && m_large->isChecked())
        m_options->setGridSize(EGridSize::Large);
}

void CGridOptionsPage::cleanup() {}

CCrosshairOptionsPage::CCrosshairOptionsPage(QSharedPointer<CPicturepaneOptions> options, QWidget* parent)
    : Plugin::Hubrix::IOptionPage(parent), m_options(options)
{
    setCategory(Core::CId(Constants::O_PICTUREPANE_OPTIONS_CROSSHAIR));
    setDisplayName(QCoreApplication::translate("CCrosshairOptionsPage", "Crosshair"));
    setCategoryIcon(QIcon(QStringLiteral(":/picturepane/resources/Crosshair_24.png")));
}

QWidget* CCrosshairOptionsPage::widget()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CCrosshairOptionsPage", text); };
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("CCrosshairOptionsPage"));
    widget->resize(400, 300);
    widget->setWindowTitle(tr("Form"));
    auto* layout = new QGridLayout(widget);
    layout->setObjectName(QStringLiteral("gridLayout"));
    const auto label = [&](const char* name, const QString& text, int row, int column) {
        auto* l = new QLabel(text, widget);
        l->setObjectName(QLatin1String(name));
        layout->addWidget(l, row, column);
    };
    const auto spin = [&](const char* name, int min, int max, int row, int column) {
        auto* box = new QSpinBox(widget);
        box->setObjectName(QLatin1String(name));
        // The range also limits what setValue() gets below: a stored line width of 9 shows as 5,
        // and the next apply() writes 5 to the options.
        box->setRange(min, max);
        layout->addWidget(box, row, column);
        return box;
    };
    label("lineWidthLabel", tr("Line Width:"), 0, 0);
    m_lineWidth = spin("lineWidth", 1, 5, 0, 1);
    label("label_3", tr("px"), 0, 2);
    label("offsetXLabel", tr("X Offset:"), 1, 0);
    m_offsetX = spin("offsetX", -10000, 10000, 1, 1);
    label("label_4", tr("px"), 1, 2);
    label("offsetYLabel", tr("Y Offset:"), 1, 3);
    m_offsetY = spin("offsetY", -10000, 10000, 1, 4);
    label("label_6", tr("px"), 1, 5);
    auto* center = new QPushButton(tr("Center"), widget);
    center->setObjectName(QStringLiteral("centerButton"));
    layout->addWidget(center, 2, 3);
    // The spacer spans columns 0 to 5 of the last row and takes the spare height, which keeps the
    // controls at the top.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1, 6);
    // Each call places the second control right behind the first, so the calls must run in this
    // order to give line width, X, Y, Center.
    QWidget::setTabOrder(m_lineWidth, m_offsetX);
    QWidget::setTabOrder(m_offsetX, m_offsetY);
    QWidget::setTabOrder(m_offsetY, center);
    QMetaObject::connectSlotsByName(widget);
    // The slot belongs to the page and not to the form, so connecting by name on the form cannot
    // find it and the connection is made by hand.
    connect(center, &QPushButton::clicked, this, &CCrosshairOptionsPage::centerButtonClicked);
    if (m_options) {
        m_lineWidth->setValue(m_options->getCrosshairLineWidth());
        m_offsetX->setValue(m_options->getCrosshairXOffset());
        m_offsetY->setValue(m_options->getCrosshairYOffset());
    }
    m_widget = widget;
    return widget;
}

void CCrosshairOptionsPage::apply()
{
    // The check of m_widget also covers the three spin boxes, which are children of the form and
    // go with it.
    if (!m_options || !m_widget)
        return;
    m_options->setCrosshairLineWidth(m_lineWidth->value());
    m_options->setCrosshairXOffset(m_offsetX->value());
    m_options->setCrosshairYOffset(m_offsetY->value());
}

void CCrosshairOptionsPage::cleanup() {}

// Changes only the two boxes in the form. The options, and with them the windows, follow when
// apply() runs.
void CCrosshairOptionsPage::centerButtonClicked()
{
    if (m_offsetX)
        m_offsetX->setValue(0);
    if (m_offsetY)
        m_offsetY->setValue(0);
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
