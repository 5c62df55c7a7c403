/*
 * Provides three pages of the options dialog: general, language and camera emulation. Each page
 * builds its controls at the first widget() call, fills them from the current state and returns
 * the same page while it exists; apply() reads the controls back and does nothing if the page was
 * never built. They differ in how a change takes effect. The general page sets the help flags and
 * the device selector at once, the language page asks for a restart, and the emulation page
 * updates the environment and requests a new enumeration.
 */
#include "OptionPages.h"

#include "Zeltoscope/Constants.h"

#include <Hubrix/LanguageHelper.h>
#include <Sidekick/HelpHelper.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QSpacerItem>
#include <QSpinBox>

namespace Plugin {
namespace Zeltoscope {
namespace Internal {

using Plugin::Hubrix::LanguageHelper;

namespace {
// Looks a text up by context and source text, and returns the source text where there is no
// translation. Both therefore act as keys: changing a literal or a context below loses its
// translation until the translation files follow.
QString translate(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Page id and category come from one constant: the id is the category with a suffix, so the two
// cannot drift apart.
void setPageIdentity(Plugin::Hubrix::IOptionPage* page, const char* category)
{
    page->setCategory(Core::CId(category));
    page->setId(Core::CId(category).withSuffix("Zeltoscope"));
}
} // namespace

// ---------------------------------------------------------------- general

CGeneralOptionPage::CGeneralOptionPage(QSharedPointer<Plugin::Devicepicker::IDeviceSelectorService> deviceSelector,
                                       QObject* parent)
    : IOptionPage(parent), m_deviceSelector(deviceSelector)
{
    setPageIdentity(this, Constants::O_ZELTOSCOPE_OPTIONS_GENERAL);
    setDisplayName(tr("General"));
    setCategoryIcon(QIcon(QPixmap(QStringLiteral(":/zeltoscope/resources/General_24.png"))));
}

// A page that exists is returned as it is, with edits not yet applied; the settings are read only
// when it is built.
QWidget* CGeneralOptionPage::widget()
{
    if (m_widget)
        return m_widget.data();
    auto* page = new QWidget;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("CGeneralOptionPage"));
    page->resize(716, 172);
    m_layout = new QGridLayout(page);
    m_layout->setObjectName(QStringLiteral("gridLayout"));
    m_toolTipBox = new QCheckBox(page);
    m_toolTipBox->setObjectName(QStringLiteral("checkBoxTooltipLevel"));
    m_toolTipBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_toolTipBox->setMinimumSize(0, 0);
    m_toolTipBox->setText(translate("CGeneralOptionPage", "Show verbose &tooltips"));
    m_layout->addWidget(m_toolTipBox, 0, 0);
    m_onlineHelpBox = new QCheckBox(page);
    m_onlineHelpBox->setObjectName(QStringLiteral("checkBoxUseOnlineHelp"));
    m_onlineHelpBox->setMinimumSize(0, 0);
    m_onlineHelpBox->setText(translate("CGeneralOptionPage", "Use online &help (instead of offline help)"));
    m_layout->addWidget(m_onlineHelpBox, 1, 0);
    page->setWindowTitle(translate("CGeneralOptionPage", "Form"));
    QMetaObject::connectSlotsByName(page);

    // Taken from the flag in use, not from the settings. Where the box is hidden below, it still
    // holds this value, and apply() writes it back unchanged.
    m_onlineHelpBox->setChecked(DocumentationHelper::m_useOnlineDocumentation);
    // The online choice exists only where an online address is configured.
    m_onlineHelpBox->setVisible(DocumentationHelper::hasOnlineDocumentation());
    QSettings settings;
    settings.beginGroup(QStringLiteral("GeneralOptions"));
    m_toolTipBox->setChecked(settings.value(QStringLiteral("toolTiplevel"), false).toBool());
    settings.endGroup();
    // Set last, when the controls exist: apply() takes a non-null m_widget as the sign that it may
    // use the check boxes.
    m_widget = page;
    return page;
}

void CGeneralOptionPage::apply()
{
    if (!m_widget)
        return;
    DocumentationHelper::m_useOnlineDocumentation = m_onlineHelpBox->isChecked();
    DocumentationHelper::m_showOnlineOfflineDialog = false;
    const bool verbose = m_toolTipBox->isChecked();
    QSettings settings;
    settings.beginGroup(QStringLiteral("GeneralOptions"));
    settings.setValue(QStringLiteral("toolTiplevel"), verbose);
    settings.endGroup();
    // The setting above keeps the choice for later; this passes it to the selector now, where
    // there is one.
    if (m_deviceSelector)
        m_deviceSelector->setToolTipVerbosity(verbose ? 100 : 0);
}

// ---------------------------------------------------------------- language

CLanguageOptionPage::CLanguageOptionPage(QObject* parent) : IOptionPage(parent)
{
    setPageIdentity(this, Constants::O_ZELTOSCOPE_OPTIONS_LANGUAGE);
    setDisplayName(tr("Language"));
    setCategoryIcon(QIcon(QPixmap(QStringLiteral(":/zeltoscope/resources/Language_Icon.png"))
                              .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

QWidget* CLanguageOptionPage::widget()
{
    if (m_widget)
        return m_widget.data();
    const char* context = "CLanguageOptionPage";
    auto* page = new QWidget;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("CLanguageOptionPage"));
    page->resize(572, 227);
    auto* gridLayout = new QGridLayout(page);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto* groupBox = new QGroupBox(page);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    groupBox->setTitle(translate(context, "Language Options"));
    auto* grid = new QGridLayout(groupBox);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    auto* label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setMinimumSize(0, 0);
    label->setText(translate(context,
                             "This changes the language of the Zeltoscope. Restart the Zeltoscope for the change "
                             "to take effect."));
    grid->addWidget(label, 1, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    // `button` is the address of the member to fill, so that one loop can create the four buttons
    // and still store each in its own field.
    struct Row
    {
        QRadioButton** button;
        const char* name;
        const char* text;
        const char* flagName;
        const char* flag;
    };
    // The table gives the order on screen, in grid rows 3 to 6. A further language also needs its
    // id in button() and in the two id lists, in widget() and apply(), and the spacer in row 7 has
    // to move down.
    const Row rows[] = {
        {&m_chinese, "checkboxChinese", "Chinese", "label_2", ":/zeltoscope/resources/ChineseFlag.png"},
        {&m_english, "checkboxEnglish", "English", "label_3", ":/zeltoscope/resources/EnglishFlag.png"},
        {&m_japanese, "checkboxJapanese", "Japanese", "label_4", ":/zeltoscope/resources/JapaneseFlag.png"},
        {&m_korean, "checkboxKorean", "Korean", "label_5", ":/zeltoscope/resources/KoreanFlag.png"},
    };
    int row = 3;
    for (const Row& entry : rows) {
        auto* button = new QRadioButton(groupBox);
        button->setObjectName(QLatin1String(entry.name));
        button->setMinimumWidth(100);
        button->setText(translate(context, entry.text));
        grid->addWidget(button, row, 0);
        auto* flag = new QLabel(groupBox);
        flag->setObjectName(QLatin1String(entry.flagName));
        flag->setPixmap(QPixmap(QLatin1String(entry.flag)));
        grid->addWidget(flag, row, 1);
        // One stretching spacer is enough: a grid column is shared by its rows, so column 2 takes
        // the spare width for the other buttons too.
        if (row == 4)
            grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2);
        *entry.button = button;
        ++row;
    }
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 7, 0);
    gridLayout->addWidget(groupBox, 0, 0);
    QWidget::setTabOrder(m_chinese, m_english);
    QWidget::setTabOrder(m_english, m_japanese);
    QWidget::setTabOrder(m_japanese, m_korean);
    page->setWindowTitle(translate(context, "Form"));
    QMetaObject::connectSlotsByName(page);

    // button() is asked only for an id from this list, so it returns a button here. A stored id
    // outside the list leaves the four buttons unchecked, and apply() then finds nothing chosen.
    const QString stored = LanguageHelper::loadLanguageId();
    for (const char* id : {"en", "zh", "ko", "ja"}) {
        if (stored == QLatin1String(id)) {
            button(stored)->setChecked(true);
            break;
        }
    }
    m_widget = page;
    return page;
}

// Gives null for an unknown id. The fields are filled by widget(), so the page has to be built
// before the result is used.
QRadioButton* CLanguageOptionPage::button(const QString& languageId) const
{
    if (languageId == QLatin1String("en"))
        return m_english;
    if (languageId == QLatin1String("zh"))
        return m_chinese;
    if (languageId == QLatin1String("ko"))
        return m_korean;
    if (languageId == QLatin1String("ja"))
        return m_japanese;
    return nullptr;
}

void CLanguageOptionPage::apply()
{
    if (!m_widget)
        return;
    QString chosen;
    for (const char* id : {"en", "zh", "ko", "ja"}) {
        if (button(QLatin1String(id))->isChecked()) {
            chosen = QLatin1String(id);
            break;
        }
    }
    // Compared before saving, because afterwards the stored id would match the chosen one. Stored
    // "en" with Japanese checked asks for a restart and saves "ja"; applying "ja" once more asks
    // for none.
    if (chosen != LanguageHelper::loadLanguageId())
        setNeedsRestart(true);
    // With no button checked the stored id stays as it is.
    if (!chosen.isEmpty())
        LanguageHelper::saveLanguageId(chosen);
}

// ---------------------------------------------------------------- emulation

CMirroxOptionsPage::CMirroxOptionsPage(QObject* parent) : IOptionPage(parent)
{
    setPageIdentity(this, Constants::O_ZELTOSCOPE_OPTIONS_MIRROX);
    setDisplayName(tr("Camera Emulation"));
    setCategoryIcon(QIcon(QPixmap(QStringLiteral(":/zeltoscope/resources/OptionsEmulator.png"))));
}

QWidget* CMirroxOptionsPage::widget()
{
    if (m_widget)
        return m_widget.data();
    const char* context = "CMirroxOptionsPage";
    auto* page = new QWidget;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("CMirroxOptionsPage"));
    page->resize(729, 199);
    auto* gridLayout = new QGridLayout(page);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto* groupBox = new QGroupBox(page);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setTitle(translate(context, "Camera Emulation"));
    auto* grid = new QGridLayout(groupBox);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    auto* note = new QLabel(groupBox);
    note->setObjectName(QStringLiteral("label_2"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = note->font();
    font.setKerning(true);
    note->setFont(font);
    note->setMinimumSize(0, 0);
    note->setText(translate(context,
                            "Camera emulation devices allow you to try out basic camera features and to develop "
                            "applications even if no physical camera is available. \n\nNote: Changes made here only "
                            "affect the Zeltoscope and not the Zelto API.\nFor information about how to enable camera "
                            "emulation system-wide, including the Zelto API, press F1."));
    grid->addWidget(note, 1, 0, 1, 4);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 2);
    auto* label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setMargin(0);
    label->setText(translate(context, "Number of camera emulation devices"));
    grid->addWidget(label, 3, 0);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 1);
    m_spinBox = new QSpinBox(groupBox);
    m_spinBox->setObjectName(QStringLiteral("spinBox"));
    m_spinBox->setRange(0, 256);
    grid->addWidget(m_spinBox, 3, 2);
    // Takes the spare width, so that the spin box stays next to its label instead of stretching.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 3);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 4, 2);
    gridLayout->addWidget(groupBox, 0, 0);
    page->setWindowTitle(translate(context, "Form"));
    QMetaObject::connectSlotsByName(page);
    // The note promises help on F1: the page about the emulated cameras,
    // while the page is shown, also when the focus is still on the options
    // dialog's list of pages where the user chose it.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), page);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, page,
            [] { DocumentationHelper::CallSoftwareHelp(QStringLiteral("zeltoCameraEmulation")); });

    QSettings settings;
    settings.beginGroup(QStringLiteral("Mirrox"));
    // m_count keeps the stored number, while the spin box limits what it shows to 0..256. A stored
    // 300 shows as 256, so apply() sees a difference and writes 256 even if the user changed
    // nothing. Text that is no number reads as 0.
    m_count = settings.value(QStringLiteral("Count"), 0).toInt();
    settings.endGroup();
    m_spinBox->setValue(m_count);
    m_widget = page;
    return page;
}

// An unchanged number returns early, which spares the settings a write and the cameras a new
// enumeration.
void CMirroxOptionsPage::apply()
{
    if (!m_widget || m_spinBox->value() == m_count)
        return;
    m_count = m_spinBox->value();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Mirrox"));
    settings.setValue(QStringLiteral("Count"), m_count);
    settings.endGroup();
    // Set before the signal, so that an enumeration started by it finds the new number. qputenv
    // reaches this process and those it starts later, not the rest of the system, as the note on
    // the page says. At the next applyMirroxCount() the count stored above wins over the variable.
    qputenv("ZELTO_MIRROX", QByteArray::number(m_count, 10));
    emit requestEnumeration();
}

} // namespace Internal
} // namespace Zeltoscope
} // namespace Plugin
