/*
 * Holds the rows of a feature tree. NodetreeItem keeps the parent and child links and answers the
 * model with plain values; NodetreeINodeItem answers from a camera parameter, and
 * NodetreeFavoritesItem is a row that accepts drops. A parameter row reads only a short state when
 * it is made; names, texts, editor type, snapshot and children are loaded at the first question
 * that needs them. Edits go through setData to the parameter, and changes come back through
 * onParameterDataChanged, which stores the new snapshot and tells the extension and listeners.
 */
#include "Widgetry/NodetreeItem.h"
#include "Widgetry/ComboSlider.h"
#include "Widgetry/ErrorHandling.h"
#include "Widgetry/NodetreeHighlighter.h"

#include <GenICam/GCException.h>

#include <QApplication>
#include <QBrush>
#include <QFontMetricsF>
#include <QHash>
#include <QPalette>
#include <QSize>

#include <stdexcept>

namespace {

// The two warning lines of a caught failure.
void logFailure(const char* firstLine, const char* operation, const std::exception* exception)
{
    qWarning("%s", firstLine);
    Widgetry::logExceptionText(operation, exception);
}

template <typename F>
bool guarded(const char* firstLine, const char* operation, F&& f)
{
    // Runs f and turns an exception into false, so that reads made while painting do not throw
    // into Qt. What f had assigned before the exception stays assigned, so callers look at the
    // result. The timeout handlers must come before the general ones, which would otherwise catch
    // and log GenICam's timeouts too.
    try {
        f();
        return true;
    } catch (const GenICam::TimeoutException&) {
        // The camera does not answer: that is reported once, for the camera
        // (a failed open, or its loss), not again by every feature read.
    } catch (const Core::Exception::TimeoutException&) {
        // Likewise, as the parameter layer passes it on.
    } catch (const GenICam::GenericException& e) {
        logFailure(firstLine, operation, &e);
    } catch (const std::exception& e) {
        logFailure(firstLine, operation, &e);
    } catch (const Core::Exception::BaseException& e) {
        qWarning("%s", firstLine);
        Widgetry::logExceptionText(operation, e);
    } catch (...) {
        logFailure(firstLine, operation, nullptr);
    }
    return false;
}

bool isSliderRepresentation(const QString& representation)
{
    return representation == QLatin1String("Linear") || representation == QLatin1String("Logarithmic");
}

} // namespace

QString GetNodemapName(QString fullName)
{
    // The search starts at 1 because the first character, the '@', is skipped. In
    // "@StreamGrabber0/MaxNumBuffer" the slash is at 15, so mid(1, 14) yields "StreamGrabber0" and
    // the answer is "StreamGrabber". Without a slash the length -1 takes the rest.
    const int slash = fullName.indexOf(QLatin1Char('/'), 1);
    const QString first = fullName.mid(1, slash < 0 ? -1 : slash - 1);
    static const QHash<QString, QString> words = {
        {QStringLiteral("CameraInstance"), QStringLiteral("CameraInstance")},
        {QStringLiteral("DeviceTransportLayer"), QStringLiteral("TransportLayer")},
        {QStringLiteral("StreamGrabber0"), QStringLiteral("StreamGrabber")},
        {QStringLiteral("Tabulon"), QStringLiteral("Tabulon")},
        {QStringLiteral("ImageFormatConverter"), QStringLiteral("ImageFormatConverter")},
        {QStringLiteral("Netgazer"), QStringLiteral("Netgazer")},
        {QStringLiteral("ChunkData"), QStringLiteral("ChunkData")},
        {QStringLiteral("CameraDevice"), QStringLiteral("CameraDevice")},
        {QStringLiteral("EventGrabber"), QStringLiteral("EventGrabber")},
        {QStringLiteral("GenTl"), QStringLiteral("Interface")},
    };
    return words.value(first, QStringLiteral("Invalid"));
}

// ------------------------------------------------------------ NodetreeItem

NodetreeItem::NodetreeItem(const QString& shownName, INodetreeModelExtension* modelExtension, const QString& path,
                           NodetreeItem* parent)
    : QObject(nullptr), displayedName(shownName), fullName(path), parentItem(parent), extension(modelExtension)
{}

NodetreeItem::~NodetreeItem()
{
    // A row owns its children and both text strings, so deleting one deletes the whole branch
    // below it.
    clearChildren();
    delete description;
    delete toolTip;
}

void NodetreeItem::clearChildren()
{
    const QList<NodetreeItem*> old = children;
    // The list is emptied before the items are deleted, so code that runs from their destructors
    // cannot reach a deleted sibling through it.
    children.clear();
    qDeleteAll(old);
}

int NodetreeItem::childCount() { return children.size(); }

bool NodetreeItem::hasChildren() { return !children.isEmpty(); }

NodetreeItem* NodetreeItem::child(int index) const
{
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

// An item belongs to the list of its parent item, which deletes it; it has
// no QObject parent (thousands of rows would each register with one).
void NodetreeItem::appendChild(NodetreeItem* item)
{
    // The item is not taken out of a former parent's list: without removeChild first, two lists
    // would own and delete it.
    item->parentItem = this;
    children.append(item);
}

void NodetreeItem::insertChild(NodetreeItem* item, int index)
{
    item->parentItem = this;
    // An index out of range is clamped: with three children, -1 inserts at 0 and 9 at 3.
    children.insert(qBound(0, index, children.size()), item);
}

NodetreeItem* NodetreeItem::removeChild(int index)
{
    if (index < 0 || index >= children.size())
        return nullptr;
    // The item is handed over, not deleted: the caller owns it from here. Its parentItem still
    // points at this row until it is added elsewhere.
    return children.takeAt(index);
}

int NodetreeItem::row() const
{
    if (!parentItem)
        return 0;
    // A linear search, so its cost grows with the number of siblings. An item that names a parent
    // but is not in that parent's list gets -1.
    return parentItem->children.indexOf(const_cast<NodetreeItem*>(this));
}

NodetreeItem* NodetreeItem::parent() { return parentItem; }
const NodetreeItem* NodetreeItem::parent() const { return parentItem; }
INodetreeModelExtension* NodetreeItem::getExtension() { return extension; }
const INodetreeModelExtension* NodetreeItem::getExtension() const { return extension; }
int NodetreeItem::editorType() const { return editorTypeValue; }

bool NodetreeItem::findShallow(const NodetreeItem* item) const
{
    if (item == this)
        return true;
    // Goes through the list itself instead of childCount(), so a category whose children have not
    // been loaded stays unloaded, and a row that would appear below it is not found.
    for (const NodetreeItem* c : children)
        if (c->findShallow(item))
            return true;
    return false;
}

NodetreeItem* NodetreeItem::findByFullNameShallow(const QString& name)
{
    if (fullName == name)
        return this;
    // Depth first, the row itself before its children, so among equal names the first in tree
    // order wins.
    for (NodetreeItem* c : qAsConst(children))
        if (NodetreeItem* found = c->findByFullNameShallow(name))
            return found;
    return nullptr;
}

NodetreeItem* NodetreeItem::findByRoleShallow(int role, const QVariant& value)
{
    // On parameter rows data() may load names or texts for this role, so a search over a large
    // tree can read many nodes.
    if (data(0, role) == value)
        return this;
    for (NodetreeItem* c : qAsConst(children))
        if (NodetreeItem* found = c->findByRoleShallow(role, value))
            return found;
    return nullptr;
}

bool NodetreeItem::HasDescription() const { return description && !description->isEmpty(); }

void NodetreeItem::SetDescription(const QString& text)
{
    // The string is allocated on first use, so a row without a description costs one null pointer;
    // the destructor frees it.
    if (!description)
        description = new QString;
    *description = text;
}

QString NodetreeItem::GetDescription() const { return description ? *description : QString(); }

void NodetreeItem::SetToolTip(const QString& text)
{
    if (!toolTip)
        toolTip = new QString;
    *toolTip = text;
}

QString NodetreeItem::GetToolTip() const { return toolTip ? *toolTip : QString(); }

// GenApi orders the levels Beginner, Expert, Guru, Invisible: an Expert row is shown at Guru and
// hidden at Beginner.
bool NodetreeItem::ShowMe(GenApi::EVisibility level) { return visibility <= static_cast<int>(level); }

GenApi::EAccessMode NodetreeItem::getAccessMode() { return GenApi::NA; }

NodetreeItem::FilterFacts NodetreeItem::filterFacts() { return {fullName, false, visibility, ShowMe(GenApi::Guru)}; }

GenApi::EVisibility NodetreeItem::getVisibility() { return static_cast<GenApi::EVisibility>(visibility); }

void NodetreeItem::setVisibility(GenApi::EVisibility level) { visibility = level; }

void NodetreeItem::setData(int, const QVariant&, int) {}

bool NodetreeItem::usePersistentEditor() const
{
    const auto type = static_cast<EEditorType>(editorType());
    // flags() uses this answer to keep column 1 editable whatever the access mode, which lets a
    // read-only enumeration or float hold its widget. Integers and strings are editable there only
    // when they can be written.
    return type != EEditorType::Integer && type != EEditorType::String && type != EEditorType::None;
}

int NodetreeItem::flags(int column)
{
    // A row with this name can be neither selected nor edited, and counts as disabled.
    if (fullName == QLatin1String("Dummy"))
        return 0;
    if (column == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (column == 1) {
        const GenApi::EAccessMode mode = getAccessMode();
        if (usePersistentEditor() || mode == GenApi::WO || mode == GenApi::RW)
            return Qt::ItemIsEditable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled;
}

QVariant NodetreeItem::foregroundBrush()
{
    // Built once, on the first call, so the application and its palette must exist by then.
    static const QBrush brush = QPalette().brush(QPalette::Disabled, QPalette::Text);
    return brush;
}

QVariant NodetreeItem::GetForegroundRole() { return foregroundBrush(); }

QVariant NodetreeItem::data(int column, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return column == 0 ? QVariant(displayedName) : QVariant();
    case Qt::EditRole:
        return QVariant();
    case Qt::SizeHintRole:
        // A font 16 high gives a row 26 high; the width of 0 asks for nothing.
        if (column == 0)
            return QSize(0, static_cast<int>(QFontMetricsF(QApplication::font()).height() + 10));
        return QVariant();
    case Qt::ForegroundRole:
        return column <= 1 ? GetForegroundRole() : QVariant();
    case Qt::ToolTipRole:
        return GetToolTip();
    case NameRole:
    case FullNameRole:
        return fullName;
    case IsCategoryRole:
        return false;
    case VisibilityRole:
        return visibility;
    case ItemKeyRole:
        // The fixed seed 0 makes the key depend on the name alone and not on Qt's per-process hash
        // seed. Two names may still share a key.
        return static_cast<uint>(qHash(fullName, 0));
    case FullRowRole:
        return isFullRowItem;
    case SpecialNodeRole:
        return isSpecialNode;
    case ShownAtGuruRole:
        return ShowMe(GenApi::Guru);
    default:
        return QVariant();
    }
}

// ------------------------------------------------------------ NodetreeINodeItem

NodetreeINodeItem::NodetreeINodeItem(const QSharedPointer<Tunables::ITunables>& collection,
                                     const QSharedPointer<Tunables::IParameter>& param, const QString& shownName,
                                     INodetreeModelExtension* modelExtension, const QString& path, NodetreeItem* parent,
                                     bool utf8)
    : NodetreeItem(shownName, modelExtension, path, parent), tunables(collection), parameter(param), useUtf8(utf8)
{
    // Unlike the constructor below, this one neither registers with the extension nor connects to
    // the parameter, so later changes do not reach the row by themselves.
    cacheParameter();
}

NodetreeINodeItem::NodetreeINodeItem(const QSharedPointer<Tunables::ITunables>& collection,
                                     const QSharedPointer<Tunables::IParameter>& param,
                                     INodetreeModelExtension* modelExtension, const QString& path, NodetreeItem* parent,
                                     bool utf8)
    : NodetreeItem(QString(), modelExtension, path, parent), tunables(collection), parameter(param), useUtf8(utf8)
{
    // Read by loadNames: the displayed name starts empty and is filled with the parameter's own
    // once a name is asked for.
    adoptsDisplayName = true;
    cacheParameter();
    if (parameter && !parameter->isEmpty()) {
        // Either the extension accepts the row or the row connects to the parameter itself, not
        // both; rowOfExtension records which, for the destructor.
        rowOfExtension = extension && extension->addParameterRow(this);
        if (!rowOfExtension)
            connect(parameter.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                    &NodetreeINodeItem::onParameterDataChanged);
    }
    // For a null parameter loadNames() returns at once because the names count as loaded, so the
    // "Unknown" set by cacheParameter is copied here.
    if (!parameter)
        displayedName = displayName;
}

NodetreeINodeItem::~NodetreeINodeItem()
{
    // The extension must outlive the rows it has accepted, since they sign off here.
    if (rowOfExtension)
        extension->removeParameterRow(this);
}

void NodetreeINodeItem::cacheParameter()
{
    childrenLoaded = true;
    if (!parameter) {
        // Without a parameter the editor type, names and snapshot are marked as loaded and given
        // fixed values, so their loaders do not follow the null pointer.
        editorTypeValue = static_cast<int>(EEditorType::Invalid);
        editorTypeKnown = true;
        namesLoaded = true;
        parameterData.reset(new Tunables::ParameterData);
        name = displayName = QStringLiteral("Unknown");
        return;
    }
    // The short name is stored with the parameter: no node is read for it.
    name = parameter->getName();
    readState();
    // readState() must have run: the type it stores decides whether children are still to be
    // loaded, which is so for categories only.
    childrenLoaded = !isCategory();
}

void NodetreeINodeItem::loadNames() const
{
    if (namesLoaded)
        return;
    // Set before the read, so a failing node is tried and logged once instead of at every paint.
    namesLoaded = true;
    guarded("Exception fired when caching parameter properties", "initInternal",
            [&] { readNames(*parameter, displayName, unit); });
    if (adoptsDisplayName)
        const_cast<NodetreeINodeItem*>(this)->displayedName = displayName;
}

void NodetreeINodeItem::readNames(Tunables::IParameter& parameter, QString& displayName, QString& unit)
{
    if (auto access = parameter.getAdvancedParameterAccess()) {
        unit = access->getPropertyOrDefault(QStringLiteral("Unit"), QString());
        displayName = access->getPropertyOrDefault(QStringLiteral("DisplayName"), QStringLiteral("<unknown>"));
    }
}

QString NodetreeINodeItem::composeShownName(const QString& displayName, const QString& unit)
{
    // "Exposure Time" with "us" gives "Exposure Time [us]". The two-argument arg() fills both
    // places in one pass, so a "%2" inside the display name is not replaced.
    return unit.isEmpty() ? displayName : QStringLiteral("%1 [%2]").arg(displayName, unit);
}

QString NodetreeINodeItem::shownName(Tunables::IParameter& parameter)
{
    // Gives the text of column 0 without needing a row. Nothing is guarded here, so an exception
    // from the parameter reaches the caller.
    QString displayName, unit;
    readNames(parameter, displayName, unit);
    return composeShownName(displayName, unit);
}

QString NodetreeINodeItem::getDisplayedName() const
{
    loadNames();
    return displayedName;
}

int NodetreeINodeItem::editorType() const
{
    if (!editorTypeKnown) {
        // The flag goes first, and a type that could not be read stays Invalid and is not asked
        // for again.
        editorTypeKnown = true;
        const_cast<NodetreeINodeItem*>(this)->editorTypeValue = editorType(parameter);
    }
    return editorTypeValue;
}

void NodetreeINodeItem::readState()
{
    Tunables::ParameterData state;
    const bool ok = guarded("Exception fired when caching parameter data", "initInternal", [&] {
        if (!parameter->isEmpty())
            parameter->readState(state);
    });
    // An empty parameter or a failed read leaves the default state, not a half-filled one.
    takeState(ok ? state : Tunables::ParameterData());
}

void NodetreeINodeItem::takeState(const Tunables::ParameterData& data)
{
    parameterType = data.parameterType;
    parameterVisibility = data.visibility;
    readable = data.readable;
    writeable = data.writeable;
    implemented = data.implemented;
}

void NodetreeINodeItem::loadParameterData() const
{
    if (parameterData)
        return;
    QSharedPointer<const Tunables::ParameterData> snapshot;
    guarded("Exception fired when caching parameter data", "initInternal",
            [&] { snapshot = parameter->getParameterData(); });
    // A snapshot that cannot be read is not asked for again at every paint:
    // the row shows the state read so far until the parameter reports a change.
    if (!snapshot) {
        auto* blank = new Tunables::ParameterData(parameterType);
        blank->visibility = parameterVisibility;
        blank->readable = readable;
        blank->writeable = writeable;
        blank->implemented = implemented;
        blank->empty = false;
        snapshot.reset(blank);
    }
    parameterData = snapshot;
    // The freshest state comes with the snapshot.
    const_cast<NodetreeINodeItem*>(this)->takeState(*snapshot);
}

QSharedPointer<const Tunables::ParameterData> NodetreeINodeItem::getParameterData() const
{
    loadParameterData();
    return parameterData;
}

void NodetreeINodeItem::loadTexts()
{
    if (textsLoaded)
        return;
    // Also set before reading; if one text fails, those read before it are kept and the rest stay
    // as they were.
    textsLoaded = true;
    if (!parameter)
        return;
    guarded("Exception fired when caching parameter properties", "initInternal", [&] {
        if (auto access = parameter->getAdvancedParameterAccess()) {
            descriptionText = access->getPropertyOrDefault(QStringLiteral("Description"), QString());
            toolTipText = access->getPropertyOrDefault(QStringLiteral("Tooltip"), QString());
            docuUrl = access->getPropertyOrDefault(QStringLiteral("DocuURL"), QString());
        }
    });
}

bool NodetreeINodeItem::isCategory() const { return parameterType == Tunables::EParameterType::Category; }

int NodetreeINodeItem::editorType(QSharedPointer<Tunables::IParameter> parameter)
{
    if (!parameter)
        return static_cast<int>(EEditorType::Invalid);
    int result = static_cast<int>(EEditorType::Invalid);
    const auto fail = [&](const std::exception* e) {
        qWarning("Error getting editor type for node: '%s'", parameter->getName().toUtf8().constData());
        Widgetry::logExceptionText("editorType", e);
    };
    try {
        if (parameter->isEmpty())
            return result;
        // Asked only for integers and floats, so the other types cost no read of this property.
        const auto representation = [&] {
            auto access = parameter->getAdvancedParameterAccess();
            return access ? access->getProperty(QStringLiteral("Representation")) : QString();
        };
        switch (parameter->getParameterType()) {
        case Tunables::EParameterType::Category:
            result = static_cast<int>(EEditorType::None);
            break;
        case Tunables::EParameterType::Integer:
            result = static_cast<int>(isSliderRepresentation(representation()) ? EEditorType::IntegerSlider
                                                                               : EEditorType::Integer);
            break;
        case Tunables::EParameterType::Float:
            result = static_cast<int>(isSliderRepresentation(representation()) ? EEditorType::FloatSlider
                                                                               : EEditorType::Float);
            break;
        case Tunables::EParameterType::Enumeration:
            result = static_cast<int>(EEditorType::Enumeration);
            break;
        case Tunables::EParameterType::Command:
            result = static_cast<int>(EEditorType::Command);
            break;
        case Tunables::EParameterType::Boolean:
            result = static_cast<int>(EEditorType::Boolean);
            break;
        case Tunables::EParameterType::String:
            result = static_cast<int>(EEditorType::String);
            break;
        default:
            result = static_cast<int>(EEditorType::None);
        }
    } catch (const GenICam::GenericException& e) {
        fail(&e);
        return static_cast<int>(EEditorType::Invalid);
    } catch (const std::exception& e) {
        fail(&e);
        return static_cast<int>(EEditorType::Invalid);
    } catch (const Core::Exception::BaseException& e) {
        const std::runtime_error text(e.message().toStdString());
        fail(&text);
        return static_cast<int>(EEditorType::Invalid);
    } catch (...) {
        fail(nullptr);
        return static_cast<int>(EEditorType::Invalid);
    }
    return result;
}

bool NodetreeINodeItem::isEditable() const
{
    const auto type = static_cast<EEditorType>(editorType());
    return type != EEditorType::None && type != EEditorType::Invalid && writeable;
}

GenApi::EVisibility NodetreeINodeItem::getVisibility() { return static_cast<GenApi::EVisibility>(parameterVisibility); }

GenApi::EAccessMode NodetreeINodeItem::getAccessMode()
{
    // Checked first, so the read and write flags of a feature that is not implemented do not
    // count.
    if (!implemented)
        return GenApi::NI;
    if (readable && writeable)
        return GenApi::RW;
    if (readable)
        return GenApi::RO;
    if (writeable)
        return GenApi::WO;
    return GenApi::NA;
}

// Answers from the type alone, so the view can offer to expand a category without its children
// being loaded; an empty category answers true too.
bool NodetreeINodeItem::hasChildren() { return isCategory(); }

int NodetreeINodeItem::childCount()
{
    if (!childrenLoaded && parameter) {
        // Set before addChildren, which works on this same row: if it asks for childCount() on the
        // way, it gets the present count and does not start again.
        childrenLoaded = true;
        if (extension)
            extension->addChildren(this);
    }
    return children.size();
}

const QList<QSharedPointer<Tunables::IParameter>>& NodetreeINodeItem::childParameters()
{
    if (!featureParametersRead && tunables && parameter) {
        featureParameters = tunables->getChildParameters(parameter->getFullName());
        // Set after the call, so if getChildParameters throws, the next call tries again.
        featureParametersRead = true;
    }
    return featureParameters;
}

QList<QSharedPointer<Tunables::IParameter>> NodetreeINodeItem::takeChildParameters()
{
    childParameters();
    // The list is moved out to the caller, so the flag is cleared: a later childParameters() reads
    // it anew instead of returning the emptied list.
    featureParametersRead = false;
    return std::move(featureParameters);
}

bool NodetreeINodeItem::ShowMe(GenApi::EVisibility level)
{
    // The Invisible level shows everything, even features that are not implemented; at lower
    // levels those stay hidden whatever their visibility.
    if (level == GenApi::Invisible)
        return true;
    if (!implemented)
        return false;
    return parameterVisibility <= static_cast<int>(level);
}

NodetreeItem::FilterFacts NodetreeINodeItem::filterFacts()
{
    if (!parameter)
        return {};
    return {name, isCategory(), static_cast<int>(getVisibility()), ShowMe(GenApi::Guru)};
}

int NodetreeINodeItem::flags(int column)
{
    int f = NodetreeItem::flags(column);
    // Only a category has rows below it; the view lays out, and expands all
    // of, the rows that say so without asking each one for children.
    if (parameter && !isCategory())
        f |= Qt::ItemNeverHasChildren;
    if (column == 0) {
        if (writeable || isCategory())
            f |= Qt::ItemIsEnabled;
        // The base flags let column 0 be dragged; a readable category loses that here.
        if (readable) {
            if (isCategory())
                f &= ~Qt::ItemIsDragEnabled;
            else
                f |= Qt::ItemIsDragEnabled;
        }
    } else if (column == 1) {
        if (writeable)
            f |= Qt::ItemIsEditable | Qt::ItemIsEnabled;
    }
    return f;
}

QVariant NodetreeINodeItem::GetForegroundRole()
{
    // The disabled text color marks rows the user cannot change; a category is exempt although it
    // has no editor.
    if (!isEditable() && !isCategory())
        return foregroundBrush();
    return QVariant();
}

QVariant NodetreeINodeItem::composeToolTip()
{
    QVariant result;
    const bool ok = guarded("Failed to get node's tooltip", "data", [&] {
        loadTexts();
        loadNames();
        const QString key = QStringLiteral("%1_Tooltip").arg(name);
        const QByteArray keyBytes = key.toLatin1();
        // The translation context is the node map's word for the full name.
        const QByteArray context = GetNodemapName(fullName).toLatin1();
        // translate() returns the key itself when it finds no translation. For
        // "@CameraDevice/Gain" it looks up "Gain_Tooltip" in the context "CameraDevice", and
        // getting "Gain_Tooltip" back means that the camera's own text is used.
        QString text = QCoreApplication::translate(context.constData(), keyBytes.constData(), nullptr, -1);
        // Camera texts are plain text: they are escaped before they go into
        // the rich-text tool tip. Translations are ours and stay as they are.
        text = text.toLatin1() == keyBytes ? toolTipText.toHtmlEscaped() : text;
        QString head;
        if (name.contains(QLatin1String("Root"), Qt::CaseInsensitive) || isCategory())
            head = QStringLiteral("<nobr><b>%1</b></nobr>").arg(displayedName.toHtmlEscaped());
        else
            head =
                QStringLiteral("<nobr><b>%1 (%2)</b></nobr>").arg(displayedName.toHtmlEscaped(), name.toHtmlEscaped());
        // The heading is HTML already, so it goes through highlightText, which leaves tags alone
        // and marks only the text between them.
        if (highlighter && !isCategory())
            head = highlighter->highlightText(head);
        if (!text.isEmpty())
            head += QStringLiteral("<br><nobr>%1</nobr>").arg(text);
        // A value locked because the camera streams says so, and what frees
        // it (read now: the lock comes and goes with the stream).
        if (!isCategory()) {
            auto access = parameter->getAdvancedParameterAccess();
            if (access
                && access->getPropertyOrDefault(QStringLiteral("LockedWhileStreaming"), QString())
                    == QLatin1String("true"))
                head += QStringLiteral("<br><nobr><i>%1</i></nobr>").arg(lockedWhileStreamingText().toHtmlEscaped());
        }
        // Assigned last, so a failure on the way gives no tool tip rather than part of one.
        result = head;
    });
    return ok ? result : QVariant();
}

QString NodetreeINodeItem::lockedWhileStreamingText()
{
    return tr("Locked while the camera streams; stop grabbing to change it.");
}

QVariant NodetreeINodeItem::data(int column, int role)
{
    if (!parameter)
        return QVariant();
    QVariant result;
    // Each return inside leaves only the lambda. An exception, whatever the role, turns into the
    // text "<error!>" below.
    const bool ok = guarded("Exception fired when trying to access a node", "data", [&] {
        const bool category = isCategory();
        if (column == 0) {
            switch (role) {
            case Qt::DisplayRole:
                loadNames();
                result = composeShownName(displayedName, unit);
                return;
            case Qt::ToolTipRole:
                result = composeToolTip();
                return;
            case Qt::ForegroundRole:
                result = GetForegroundRole();
                return;
            case NameRole:
                result = name;
                return;
            case ToolTipTextRole:
                loadTexts();
                result = toolTipText;
                return;
            case DescriptionRole:
                loadTexts();
                result = descriptionText;
                return;
            case DocuUrlRole:
                loadTexts();
                result = docuUrl;
                return;
            case IsCategoryRole:
            case FullRowRole:
                result = category;
                return;
            case VisibilityRole:
                result = static_cast<int>(getVisibility());
                return;
            default:
                break;
            }
        } else if (column == 1) {
            // Categories have no value to show, and a boolean is shown by its check box, so
            // neither needs a snapshot loaded for text.
            const bool noText = category || parameterType == Tunables::EParameterType::Boolean;
            switch (role) {
            case Qt::DisplayRole:
                // Loading comes before the tests since it refreshes implemented, readable and
                // writeable. The order of the tests matters: a feature that is not implemented
                // says so even if its other flags are set, and "<not readable>" remains for
                // write-only ones.
                if (!noText)
                    loadParameterData();
                if (noText)
                    result = QString();
                else if (!implemented)
                    result = tr("<not implemented>");
                else if (readable)
                    result = parameterData->valueText;
                else if (!writeable)
                    result = tr("<not available>");
                else
                    result = tr("<not readable>");
                return;
            case Qt::EditRole:
                if (!noText)
                    loadParameterData();
                result = !noText && readable ? QVariant(parameterData->valueText) : QVariant();
                return;
            case Qt::ForegroundRole:
                result = GetForegroundRole();
                return;
            default:
                break;
            }
        }
        result = NodetreeItem::data(column, role);
    });
    return ok ? result : QVariant(QStringLiteral("<error!>"));
}

void NodetreeINodeItem::setData(int column, const QVariant& value, int role)
{
    // Cleared on each call, even one that writes nothing, so a refusal speaks of the latest call
    // only.
    lastRefusalText.clear();
    if (column != 1 || role != Qt::EditRole || !parameter || parameter->isEmpty() || !parameter->isWriteable())
        return;
    if (static_cast<EEditorType>(editorType()) == EEditorType::Command) {
        if (auto command = qobject_cast<Tunables::ICommandParameter*>(parameter.data())) {
            // The value is ignored: any edit of a command cell runs the command.
            command->execute(true);
            command->scheduleParameterDataChangedCheck(true);
        }
        return;
    }
    // The parameter layer encodes the text for the device itself (as UTF-8):
    // handing it UTF-8 bytes packed into Latin-1 characters would encode them
    // twice, so the text goes as it is, up to a first NUL.
    QString text = value.toString();
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    if (refusesInteger(text))
        return;
    parameter->parseAndSetValue(text);
}

// An integer typed as a number that the feature's current limits do not
// allow is not written: the user is told why, in the message log as refused
// floats are, and the cell shows the camera's value again.
bool NodetreeINodeItem::refusesInteger(const QString& text)
{
    // A parameter of another type is not judged here and goes on to parseAndSetValue.
    auto* integer = qobject_cast<Tunables::IIntegerParameter*>(parameter.data());
    if (!integer)
        return false;
    auto data = getParameterData().dynamicCast<const Tunables::IntegerParameterData>();
    const QString representation = data ? data->representation : QString();
    // Addresses and switches are written in their own notations.
    if (representation == QLatin1String("IPV4Address") || representation == QLatin1String("MACAddress")
        || representation == QLatin1String("Boolean"))
        return false;
    // The limits are asked of the parameter now instead of being taken from the snapshot, which
    // may be older. An empty answer lets the write go on.
    const QString refusal =
        Widgetry::integerRefusal(text, integer->getMinimum(), integer->getMaximum(), integer->getIncrement());
    if (refusal.isEmpty())
        return false;
    // The line goes into the message log with the feature's name as its
    // source; the editor's delegate shows it at the cell (lastRefusal).
    lastRefusalText = refusal;
    Widgetry::showRefusal(nullptr, refusal, parameter->getName());
    // Nothing was written, so the check is requested by hand to have the row brought back to the
    // camera's value.
    parameter->scheduleParameterDataChangedCheck(true);
    return true;
}

void NodetreeINodeItem::onParameterDataChanged(QSharedPointer<const Tunables::ParameterData> snapshot)
{
    // While the extension has callbacks switched off, a change is dropped, not queued.
    if (!extension || !extension->getGenICamCallbackEnable() || !snapshot)
        return;
    bool corrected = false;
    // A device may report a value outside its own range, for example 120 with limits 4 to 100. The
    // row then writes 100 and does not show 120. If 120 comes again, correctionPending blocks a
    // second write and that snapshot is shown; this clears the flag, so the one after it may be
    // corrected again.
    if (snapshot->writeable && !correctionPending) {
        guarded(qPrintable(QStringLiteral("Failed to adjust a node: %1").arg(name)), "onParameterDataChanged", [&] {
            if (snapshot->parameterType == Tunables::EParameterType::Integer) {
                auto data = snapshot.dynamicCast<const Tunables::IntegerParameterData>();
                auto integer = qobject_cast<Tunables::IIntegerParameter*>(parameter.data());
                // A range whose minimum exceeds its maximum offers no valid target and is left
                // alone.
                if (data && integer && data->minimum <= data->maximum) {
                    if (data->value < data->minimum) {
                        // Set before the write: if setValue throws, this still counts as a
                        // correction and is not repeated with the next snapshot.
                        corrected = true;
                        integer->setValue(data->minimum, true);
                    } else if (data->value > data->maximum) {
                        corrected = true;
                        integer->setValue(data->maximum, true);
                    }
                }
            } else if (snapshot->parameterType == Tunables::EParameterType::Float) {
                auto data = snapshot.dynamicCast<const Tunables::FloatParameterData>();
                auto floating = qobject_cast<Tunables::IFloatParameter*>(parameter.data());
                if (data && floating && data->minimum <= data->maximum) {
                    if (data->value < data->minimum) {
                        corrected = true;
                        floating->setValue(data->minimum);
                    } else if (data->value > data->maximum) {
                        corrected = true;
                        floating->setValue(data->maximum);
                    }
                }
            }
        });
    }
    // One correction per burst: when the device keeps reporting an
    // out-of-range value, the next snapshot is shown instead of written again.
    correctionPending = corrected;
    if (corrected)
        return;
    // Snapshot and flags are replaced together before anyone is told, because a listener may ask
    // the row for its data from within the call.
    parameterData = snapshot;
    takeState(*snapshot);
    const int at = row();
    if (notifiesExtension && extension)
        extension->onNodeUpdated(at, this);
    emit nodeUpdated(at, this);
}

// ------------------------------------------------------------ NodetreeFavoritesItem

NodetreeFavoritesItem::NodetreeFavoritesItem(const QString& shownName, INodetreeModelExtension* modelExtension,
                                             NodetreeItem* parent)
    : NodetreeItem(shownName, modelExtension, QStringLiteral("FavoritesTopLevel"), parent)
{}

int NodetreeFavoritesItem::flags(int column)
{
    const int f = NodetreeItem::flags(column);
    // Drops are accepted in column 0 only; the other columns are just enabled.
    return column == 0 ? f | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled : f | Qt::ItemIsEnabled;
}

NodetreeItem::FilterFacts NodetreeFavoritesItem::filterFacts()
{
    FilterFacts facts = NodetreeItem::filterFacts();
    // Counts as a category for filtering although it has no parameter. data() gives the same
    // answer for column 0, which also sends the row to the delegate's plain painting.
    facts.category = true;
    return facts;
}

QVariant NodetreeFavoritesItem::data(int column, int role)
{
    if (column == 0 && role == IsCategoryRole)
        return true;
    return NodetreeItem::data(column, role);
}
