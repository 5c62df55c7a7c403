/*
 * Builds an HTML page about one feature and shows it in a text browser. A change of device,
 * feature or language, or of the shown feature's value, ends in onCurrentChanged, which files the
 * feature under the current device and has buildPage compose the page. Texts come from the
 * installed catalogue, with the camera's own texts as fallback, so a translated page needs its
 * translator installed before it is built. Camera texts are escaped where they enter the page,
 * while GetSampleCodeEx hands over lines that are escaped already. The picked language file is
 * kept in the settings between runs.
 */
#include "DocWindow.h"

#include "FeatureTexts.h"

#include <Diarist/Logging.h>
#include <GenICam/GCException.h>
#include <Sidekick/HelpHelper.h>
#include <Utils/Exceptions.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const char* const kSettingsGroup = "DocWindow";
const char* const kLanguageFileKey = "LanguageFile";
const char* const kDefaultLanguageFile = "genicam_en.qm";
const char* const kTranslationFolder = ":/translation/";
const char* const kIndent = "<td>&nbsp;&nbsp;&nbsp;</td>";

// Replaces %1 to %n in one pass: texts put in are never searched again, so a
// camera text holding "%3" stays as it is.
QString substitute(const QString& pattern, const QStringList& args)
{
    QString out;
    out.reserve(pattern.size() + 256);
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            int j = i + 1;
            int number = 0;
            // The number grows only while it stays within the list: with three arguments, %12 is
            // read as %1 followed by the text 2, while %4 leaves the number at 0 and is copied as
            // it stands.
            while (j < pattern.size() && pattern.at(j).isDigit()
                   && number * 10 + pattern.at(j).digitValue() <= args.size())
                number = number * 10 + pattern.at(j++).digitValue();
            if (number >= 1 && number <= args.size()) {
                out += args.at(number - 1);
                i = j - 1;
                continue;
            }
        }
        out += pattern.at(i);
    }
    return out;
}

// A number as the feature texts write it: whole numbers in full, others in
// six significant digits.
QString limitText(double value)
{
    // Below 1e15 a whole double is exact and fits in qint64, so 1234567.0 keeps all its digits,
    // where the line below would give 1.23457e+06. Infinity and NaN fail isfinite and go to that
    // line too.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 6);
}

// The catalogue states a number feature's range with the places {min}, {max}
// and {inc}: the limits of many features follow others (OffsetX follows
// Width), so they are filled in from the feature as it is now.
QString withCurrentLimits(QString text, const QSharedPointer<Tunables::IParameter>& parameter)
{
    if (!text.contains(QLatin1Char('{')))
        return text;
    QString minimum = QStringLiteral("?"), maximum = minimum, increment = minimum;
    try {
        // The limits are assigned one by one: if reading the maximum throws, the minimum already
        // read is still shown and the other two stay question marks. A float without an increment
        // keeps the question mark for {inc}.
        if (auto integer = parameter.dynamicCast<Tunables::IIntegerParameter>()) {
            minimum = QString::number(integer->getMinimum());
            maximum = QString::number(integer->getMaximum());
            increment = QString::number(integer->getIncrement());
        } else if (auto number = parameter.dynamicCast<Tunables::IFloatParameter>()) {
            minimum = limitText(number->getMinimum());
            maximum = limitText(number->getMaximum());
            if (number->hasIncrement())
                increment = limitText(number->getIncrement());
        }
    } catch (const std::exception&) {
        // GenICam exceptions included: the places keep a question mark.
    } catch (const Core::Exception::BaseException&) {
    }
    // With limits of 16 to 1920 in steps of 16, "{min} to {max}, step {inc}" becomes "16 to 1920,
    // step 16".
    return text.replace(QLatin1String("{min}"), minimum)
        .replace(QLatin1String("{max}"), maximum)
        .replace(QLatin1String("{inc}"), increment);
}

QString typeText(Tunables::EParameterType type)
{
    switch (static_cast<int>(type)) {
    case 1:
        return QStringLiteral("IInteger");
    case 2:
        return QStringLiteral("IBoolean");
    case 3:
        return QStringLiteral("IFloat");
    case 4:
        return QStringLiteral("ICommand");
    case 5:
        return QStringLiteral("IString");
    case 6:
        return QStringLiteral("IEnumeration");
    case 7:
        return QStringLiteral("ICategory");
    case 8:
        return QStringLiteral("IRegister");
    default:
        return QStringLiteral("unknown");
    }
}

// One table row. Label and value go in as HTML, so callers escape them first. All places are
// filled in a single arg call, which keeps a %1 inside a value from being filled as well.
QString row(const QString& label, const QString& value)
{
    return QStringLiteral("<tr>%1<td><i>%2:</i></td>%1<td>%3</td></tr>").arg(QLatin1String(kIndent), label, value);
}

QString esc(const QString& text) { return text.toHtmlEscaped(); }

} // namespace

bool DocWindow::LanguageFile::operator<(const LanguageFile& other) const
{
    return displayName.localeAwareCompare(other.displayName) < 0;
}

DocWindow::DocWindow(const QString&, QWidget* parent, Qt::WindowFlags flags) : ZeltoContextHelp(parent, flags)
{
    // Signals carrying these types can pass through a queued connection only once the types are
    // registered.
    qRegisterMetaType<Plugin::DeviceRoster::BaseInfoPtr>("Plugin::DeviceRoster::BaseInfoPtr");
    qRegisterMetaType<QSharedPointer<Tunables::IParameter>>("QSharedPointer<Tunables::IParameter>");

    m_browser = new QTextBrowser(this);
    m_browser->setReadOnly(true);
    // With link following off, the browser stays on its page and only emits anchorClicked, which
    // onAnchorClicked handles.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);

    auto* languageRow = new QHBoxLayout;
    languageRow->setContentsMargins(2, 2, 2, 2);
    languageRow->setSpacing(6);
    languageRow->addWidget(new QLabel(tr("Language: "), this));
    m_languageBox = new QComboBox(this);
    m_languageBox->setEditable(false);
    languageRow->addWidget(m_languageBox);
    languageRow->addItem(new QSpacerItem(29, 28, QSizePolicy::Fixed, QSizePolicy::Fixed));
    languageRow->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(6);
    layout->addWidget(m_browser);
    layout->addLayout(languageRow);
    setMinimumHeight(150);

    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    const QString stored =
        settings.value(QLatin1String(kLanguageFileKey), QLatin1String(kDefaultLanguageFile)).toString();
    settings.endGroup();
    // The stored catalogue is installed before the box is filled, since tr() below takes the
    // language names from the translators installed at that moment.
    loadTranslation(stored);

    const QStringList files =
        QDir(QLatin1String(kTranslationFolder))
            .entryList(QStringList{QStringLiteral("genicam_*.qm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QString englishFile;
    for (const QString& file : files) {
        LanguageFile entry;
        entry.fileName = file;
        // genicam_zh_CN.qm gives genicam_zh_CN and then zh_CN: the cuts are at the last dot and
        // the first underscore, so a country part stays in the code.
        entry.code = file.left(file.lastIndexOf(QLatin1Char('.')));
        entry.code = entry.code.mid(entry.code.indexOf(QLatin1Char('_')) + 1);
        entry.language = QLocale(entry.code).language();
        // The source text is known only at run time, so Qt's lupdate cannot find it here; the
        // QT_TR_NOOP lines at the end of the constructor list the names for it.
        entry.displayName = tr(QLocale::languageToString(entry.language).toLatin1().constData());
        if (entry.language == QLocale::English)
            englishFile = file;
        m_languageFiles.append(entry);
    }
    std::sort(m_languageFiles.begin(), m_languageFiles.end());

    bool matched = false;
    for (const LanguageFile& entry : qAsConst(m_languageFiles)) {
        m_languageBox->addItem(entry.displayName, entry.fileName);
        if (entry.fileName == stored) {
            m_languageBox->setCurrentIndex(m_languageBox->count() - 1);
            matched = true;
        }
    }
    // Sorting has moved the entries, so the English one is looked up by its file name. If there is
    // none, the box keeps its first item.
    if (!matched && !englishFile.isEmpty())
        m_languageBox->setCurrentIndex(m_languageBox->findData(englishFile));

    // Connected only after the box is filled: the first addItem and setCurrentIndex change the
    // index too and would otherwise load catalogues during construction.
    connect(m_languageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DocWindow::onLanguageChanged);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &DocWindow::onAnchorClicked);

    // The language names, for the catalogue of this pane.
    (void)QT_TR_NOOP("German");
    (void)QT_TR_NOOP("English");
    (void)QT_TR_NOOP("Spanish");
    (void)QT_TR_NOOP("French");
    (void)QT_TR_NOOP("Italian");
    (void)QT_TR_NOOP("Japanese");
    (void)QT_TR_NOOP("Korean");
    (void)QT_TR_NOOP("Russian");
    (void)QT_TR_NOOP("Chinese");
}

// The box still exists here, as child widgets are deleted later, by the QWidget destructor. The
// translator has no parent, so this class owns it and takes it out of the application before
// deleting it.
DocWindow::~DocWindow()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(QLatin1String(kLanguageFileKey), m_languageBox->currentData().toString());
    settings.endGroup();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

// Replaces the installed catalogue. The file is loaded into a new translator first, so a name that
// cannot be loaded leaves the present catalogue installed and m_translator unchanged.
void DocWindow::loadTranslation(const QString& file)
{
    auto* translator = new QTranslator;
    if (!translator->load(QLatin1String(kTranslationFolder) + file)) {
        delete translator;
        return;
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = translator;
    QCoreApplication::installTranslator(m_translator);
}

// Goes through the box, whose index change runs onLanguageChanged and so loads the file and
// redraws the page. An unknown code, or the language already selected, changes nothing.
void DocWindow::setLanguage(const QString& code)
{
    for (const LanguageFile& entry : qAsConst(m_languageFiles)) {
        if (entry.code != code)
            continue;
        for (int i = 0; i < m_languageBox->count(); ++i)
            if (m_languageBox->itemData(i).toString() == entry.fileName)
                m_languageBox->setCurrentIndex(i);
    }
}

// The page holds finished text, so a new catalogue shows only once the page is built again. Before
// a feature has been shown there is nothing to redraw.
void DocWindow::onLanguageChanged(int index)
{
    loadTranslation(m_languageBox->itemData(index).toString());
    if (m_currentParameter)
        onCurrentChanged(m_currentParameter);
}

// Model name and current device are set before onCurrentChanged runs, because it files the feature
// under m_currentDevice and buildPage uses the name for the help link. A device without an entry
// in the map gives a null parameter, which empties the page.
void DocWindow::onDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr camera)
{
    if (auto info = camera.dynamicCast<Plugin::DeviceRoster::ICameraInfo>())
        m_modelName = info->getModelName();
    else
        m_modelName.clear();
    m_currentDevice = camera;
    onCurrentChanged(m_parameterPerDevice[m_currentDevice]);
}

// For the current device, onCurrentChanged with a null parameter empties the page but also writes
// a null entry into the map, so the removal has to come last. Closing another device leaves the
// page alone.
void DocWindow::onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr info)
{
    if (info == m_currentDevice) {
        onCurrentChanged(QSharedPointer<Tunables::IParameter>());
        // The closed device's parameter is not shown again (a language change
        // would otherwise redraw it from a closed camera).
        disconnect(m_dataChangedConnection);
        m_currentParameter.reset();
    }
    m_parameterPerDevice.remove(info);
}

void DocWindow::onNewText(QString str)
{
    m_browser->clear();
    m_browser->setHtml(str);
}

void DocWindow::onAnchorClicked(QUrl link) { DocumentationHelper::OpenUrl(link.toString(), true); }

void DocWindow::onCurrentChanged(QSharedPointer<Tunables::IParameter> ptrCurrentNode)
{
    // Filed before the check, so that a feature that is unavailable now is tried again when the
    // user comes back to this device.
    m_parameterPerDevice[m_currentDevice] = ptrCurrentNode;
    // The shown feature keeps its connection when it becomes unavailable, so its next change
    // signal runs this method again and can bring the page back.
    if (!ptrCurrentNode || ptrCurrentNode->isEmpty() || !ptrCurrentNode->isAvailable()) {
        m_browser->clear();
        return;
    }
    // Redraws for a new value or language pass the same parameter and skip this block, so they do
    // not add a second connection.
    if (m_currentParameter != ptrCurrentNode) {
        disconnect(m_dataChangedConnection);
        m_currentParameter = ptrCurrentNode;
        m_dataChangedConnection = connect(ptrCurrentNode.data(), &Tunables::IParameter::parameterDataChangedDecoupled,
                                          this, &DocWindow::onShownParameterDataChanged);
    }
    try {
        // The whole page is built before the browser is touched: if buildPage throws, the former
        // page stays and the error goes to the log.
        const QString page = buildPage(ptrCurrentNode);
        m_browser->setHtml(page);
    } catch (const Core::Exception::ArgumentException& e) {
        Core::Logging::logDebug(e.getMessage());
    } catch (const Core::Exception::InvalidOperationException& e) {
        Core::Logging::logDebug(e.getMessage());
    } catch (...) {
        Core::Logging::logDebug(QStringLiteral("Unknown exception occured in doc window."));
    }
}

void DocWindow::onShownParameterDataChanged()
{
    // Only while the page shows it: another device's page may be up.
    if (m_currentParameter && m_parameterPerDevice.value(m_currentDevice) == m_currentParameter)
        onCurrentChanged(m_currentParameter);
}

// Collects the texts first, then writes heading, link, rows and sample code and, for an
// enumeration, a block for each value. It reads m_currentDevice and m_modelName, so both must be
// set before the call.
QString DocWindow::buildPage(const QSharedPointer<Tunables::IParameter>& parameter) const
{
    const QSharedPointer<Tunables::IAdvancedParameterAccess> access = parameter->getAdvancedParameterAccess();
    const QString displayName = access->getProperty(QStringLiteral("DisplayName"));
    const QString tooltip = access->getProperty(QStringLiteral("Tooltip"));
    const QString description = access->getProperty(QStringLiteral("Description"));
    const QString name = parameter->getName();
    const QString context = GetNodemapName(parameter);

    // For Width the keys are Width_Tooltip and Width_Description, in the context of the
    // parameter's node map. Limits go into the description after translation, because the places
    // stand in the translated text.
    const QString shownTooltip = TranslateGenicamProperty(context, name + QStringLiteral("_Tooltip"), tooltip);
    QString shownDescription = withCurrentLimits(
        TranslateGenicamProperty(context, name + QStringLiteral("_Description"), description), parameter);
    // Without a description the tooltip stands in for it, and the page then shows it twice, in
    // bold and below.
    if (shownDescription.isEmpty())
        shownDescription = shownTooltip;

    // The page's own labels are looked up in the GenICam context, whatever node map the feature
    // belongs to; the English words serve when the catalogue lacks a label.
    const auto label = [](const char* key, const char* fallback) {
        return TranslateGenicamProperty(QStringLiteral("GenICam"), QLatin1String(key), QLatin1String(fallback));
    };
    const QString nodeNameLabel = label("ZeltoNodeName", "Node Name");
    const QString interfaceLabel = label("ZeltoInterfaceType", "Interface Type");
    const QString enumTypeLabel = label("ZeltoCppEnumType", "C++ Enum Type");
    const QString sampleLabel = label("ZeltoCppSampleCode", "C++ sample code");
    const QString valuesLabel = label("ZeltoPossibleValues", "Possible Values");
    const QString symbolicLabel = label("ZeltoSymbolicName", "Symbolic Name");
    const QString enumValueLabel = label("ZeltoCppEnumValue", "C++ Enum Value");
    const QString helpLabel = label("ZeltoGetHelp", "Get Help");

    const QString url = DocumentationHelper::GetHelpUrl(m_modelName, name, QString());
    // Both places are filled in one call, so percent escapes in the address, such as %20, are not
    // taken for places.
    const QString link =
        url.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%2</a><br/>\n").arg(esc(url), esc(helpLabel));
    // Sample code is offered for cameras only; with another device, or none, the string is empty
    // and its table rows are left out.
    const QString sampleCode =
        m_currentDevice.dynamicCast<Plugin::DeviceRoster::ICameraInfo>() ? GetSampleCode(parameter) : QString();
    QString sampleRows;
    // The code goes in without esc(): its lines are escaped already, and a second pass would show
    // their line breaks as text.
    if (!sampleCode.isEmpty())
        sampleRows = QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                                    "<tr>%1<td valign='top'><i>%2:</i></td>%1<td><code>%3</code></td></tr>")
                         .arg(QLatin1String(kIndent), esc(sampleLabel), sampleCode);

    const QString head = QStringLiteral("<h3>%1</h3><b>%2</b><br/>%3<br/><br/><table><tbody>");
    QString page = QStringLiteral("<!DOCTYPE html>\n<html>\n<body>\n");
    const auto enumeration = parameter.dynamicCast<Tunables::IEnumParameter>();
    if (enumeration) {
        page += substitute(head, {esc(displayName), esc(shownTooltip), esc(shownDescription)});
        page += link;
        page += row(esc(nodeNameLabel), esc(name));
        page += row(esc(interfaceLabel), QStringLiteral("IEnumeration"));
        page += row(esc(enumTypeLabel), esc(name + QStringLiteral("Enums")));
        page += sampleRows;
        page += QStringLiteral("</tbody></table>");
        const QVector<QString> values = enumeration->isEmpty() ? QVector<QString>() : enumeration->getAllValues();
        if (!values.isEmpty()) {
            page += QStringLiteral("<h3>%1</h3>").arg(esc(valuesLabel));
            for (const QString& value : values) {
                const auto entry = enumeration->getAdvancedValueProperties(value);
                // For PixelFormat and the value Mono8, codeName is PixelFormat_Mono8 and nodeName
                // is EnumEntry_PixelFormat_Mono8, so the tooltip's key is
                // EnumEntry_PixelFormat_Mono8_Tooltip.
                const QString codeName = name + QLatin1Char('_') + value;
                const QString nodeName = QStringLiteral("EnumEntry_") + codeName;
                // If the value has no properties, its symbolic name becomes the heading and only
                // the catalogue can supply the other texts.
                const QString entryDisplayName = entry ? entry->getProperty(QStringLiteral("DisplayName")) : value;
                const QString entryTooltip =
                    TranslateGenicamProperty(context, nodeName + QStringLiteral("_Tooltip"),
                                             entry ? entry->getProperty(QStringLiteral("Tooltip")) : QString());
                const QString entryDescription =
                    TranslateGenicamProperty(context, nodeName + QStringLiteral("_Description"),
                                             entry ? entry->getProperty(QStringLiteral("Description")) : QString());
                page += substitute(QStringLiteral("<b>%1</b><br/>%2<br/>%3<br/><table><tbody>"),
                                   {esc(entryDisplayName), esc(entryTooltip), esc(entryDescription)});
                page += row(esc(symbolicLabel), esc(value));
                page += row(esc(nodeNameLabel), esc(nodeName));
                page += row(esc(interfaceLabel), QStringLiteral("IEnumEntry"));
                page += row(esc(enumValueLabel), esc(codeName));
                page += QStringLiteral("</tbody></table><br/><br/>");
            }
        }
    } else {
        page += substitute(head, {esc(displayName), esc(shownTooltip), esc(shownDescription)});
        page += link;
        page += row(esc(nodeNameLabel), esc(name));
        page += row(esc(interfaceLabel), typeText(parameter->getParameterType()));
        page += sampleRows;
        page += QStringLiteral("</tbody></table><br>");
    }
    page += QStringLiteral("</body></html>");
    return page;
}

// A parameter that can be written and read gives flags 3, a read-only one gives 2.
QString DocWindow::GetSampleCode(const QSharedPointer<Tunables::IParameter>& parameter)
{
    if (!parameter || !parameter->isAvailable())
        return QString();
    unsigned int flags = 0;
    if (parameter->isWriteable())
        flags |= 1;
    if (parameter->isReadable())
        flags |= 2;
    return GetSampleCodeEx(parameter, flags);
}

// Returns an empty string when no code can be given. For an integer Width of 640 on the camera and
// flags 3, the lines are camera.Width.SetValue(640); and int64_t i = camera.Width.GetValue();
QString DocWindow::GetSampleCodeEx(const QSharedPointer<Tunables::IParameter>& parameter, unsigned int flags)
{
    // An error while reading a value also drops the lines gathered so far, so half an example is
    // never shown.
    try {
        if (!parameter)
            return QString();
        const auto access = parameter->getAdvancedParameterAccess();
        if (!access || access->getPropertyOrDefault(QStringLiteral("IsFeature"), QString()) != QLatin1String("true"))
            return QString();
        // Checked whatever the flags ask for: the write lines show the current value, so it has to
        // be readable.
        if (!parameter->isAvailable() || !parameter->isReadable())
            return QString();
        // The first part of the full name tells the node map, which decides through which object
        // the code reaches the parameter.
        const QString path = parameter->getFullName().split(QLatin1Char('/')).value(0);
        QString prefix = QStringLiteral("<unknown_object>.");
        if (path.contains(QLatin1String("@CameraDevice")))
            prefix = QStringLiteral("camera.");
        else if (path.contains(QLatin1String("@DeviceTransportLayer")))
            prefix = QStringLiteral("camera.GetTLParams().");
        else if (path.contains(QLatin1String("@StreamGrabber0")))
            prefix = QStringLiteral("camera.GetStreamGrabberParams().");
        else if (path.contains(QLatin1String("@Converter")))
            prefix = QStringLiteral("camera.converter.");
        const QString object = prefix + parameter->getName();
        const QString n = parameter->getName();
        const bool write = flags & 1;
        const bool read = flags & 2;
        // Every line is escaped as a whole: values and names come from the
        // camera, and the page shows the code as text.
        QString code;
        const auto line = [&code](const QString& text) { code += text.toHtmlEscaped() + QStringLiteral("<br/>"); };
        if (auto text = parameter.dynamicCast<Tunables::IStringParameter>()) {
            if (write)
                line(object + QStringLiteral(".SetValue(\"") + text->getValue() + QStringLiteral("\");"));
            if (read)
                line(QStringLiteral("GenICam::gcstring s = ") + object + QStringLiteral(".GetValue();"));
        } else if (parameter.dynamicCast<Tunables::ICommandParameter>()) {
            if (read)
                line(object + QStringLiteral(".Execute();"));
        } else if (auto boolean = parameter.dynamicCast<Tunables::IBooleanParameter>()) {
            if (write)
                line(object + QStringLiteral(".SetValue(")
                     + (boolean->getValue(false, false) ? QStringLiteral("true") : QStringLiteral("false"))
                     + QStringLiteral(");"));
            if (read)
                line(QStringLiteral("bool b = ") + object + QStringLiteral(".GetValue();"));
        } else if (auto integer = parameter.dynamicCast<Tunables::IIntegerParameter>()) {
            if (write)
                line(object + QStringLiteral(".SetValue(") + integer->toString() + QStringLiteral(");"));
            if (read)
                line(QStringLiteral("int64_t i = ") + object + QStringLiteral(".GetValue();"));
        } else if (auto number = parameter.dynamicCast<Tunables::IFloatParameter>()) {
            if (write)
                line(object + QStringLiteral(".SetValue(") + number->toString() + QStringLiteral(");"));
            if (read)
                line(QStringLiteral("double d = ") + object + QStringLiteral(".GetValue();"));
        } else if (auto enumeration = parameter.dynamicCast<Tunables::IEnumParameter>()) {
            // For PixelFormat at Mono8 the argument is PixelFormat_Mono8, the same name buildPage
            // lists as the C++ enum value.
            if (write)
                line(object + QStringLiteral(".SetValue(") + n + QLatin1Char('_') + enumeration->getValue()
                     + QStringLiteral(");"));
            if (read)
                line(n + QStringLiteral("Enums e = ") + object + QStringLiteral(".GetValue();"));
        }
        return code;
    } catch (const std::exception&) {
        // GenICam exceptions included.
        return QString();
    } catch (const Core::Exception::BaseException&) {
        return QString();
    }
}
