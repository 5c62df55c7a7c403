/*
 * Answers questions about a GenApi node by text key and returns every answer as text. attach()
 * supplies the node; after that containsProperty() decides from the key and the node's principal
 * interface type, getProperty() asks the node, and setProperty() can override two of the
 * properties. The methods that use the node take the lock of the shared object state, so attach()
 * cannot swap the node while one of them works under it. Calls that fetch or change a property run
 * inside translateGenICamExceptions(), which keeps the handling of GenICam errors in one place.
 */
#include "AdvancedParameterAccess.h"

#include "ExceptionTranslation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Tunables {

using Internal::fromGc;
using Internal::translateGenICamExceptions;

namespace {

// Keys that any attached node answers, whatever its type. Each one needs a matching branch in
// getProperty(): with an entry here and no branch there, containsProperty() would say true, and
// getPropertyOrDefault() would run into the unknown-key exception instead of using its default.
const char* const kCommonKeys[] = {
    "Description",
    "ShortDescription",
    "DisplayName",
    "DocuURL",
    "IsDeprecated",
    "Visibility",
    "Namespace",
    "IsCacheable",
    "IsAccessModeCacheable",
    "CachingMode",
    "PollingTime",
    "DevicePortName",
    "EventID",
    "IsStreamable",
    "AccessMode",
    "IsFeature",
    "Tooltip",
    "PrincipalInterfaceType",
    "LockedWhileStreaming",
};

// Exact, case-sensitive comparison: "Visibility" is found, "visibility" is not.
bool isCommonKey(const QString& key)
{
    for (const char* k : kCommonKeys)
        if (key == QLatin1String(k))
            return true;
    return false;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The four regular texts are the ones setProperty() accepts, so a value that was read can be
// written back. The fallback text is not accepted there.
QString visibilityText(GenApi::EVisibility v)
{
    switch (v) {
    case GenApi::Beginner:
        return QStringLiteral("Beginner");
    case GenApi::Expert:
        return QStringLiteral("Expert");
    case GenApi::Guru:
        return QStringLiteral("Guru");
    case GenApi::Invisible:
        return QStringLiteral("Invisible");
    default:
        return QStringLiteral("_UndefinedVisibility");
    }
}

// True when the node is locked now by the transport layer's lock, which
// the camera holds while it streams (TLParamsLocked, pIsLocked).
bool lockedWhileStreaming(GenApi::INode* node)
{
    GenICam::gcstring lock, attribute;
    // Only a node whose lock is TLParamsLocked counts. A node with no lock, or with a different
    // one, gives false even if it cannot be written at the moment.
    if (!node->GetProperty("pIsLocked", lock, attribute) || lock != "TLParamsLocked")
        return false;
    GenApi::INodeMap* map = node->GetNodeMap();
    // dynamic_cast gives null both for a missing node and for one that is not an integer, so
    // either case ends as "not locked".
    auto* value = map ? dynamic_cast<GenApi::IInteger*>(map->GetNode(lock)) : nullptr;
    return value && GenApi::IsReadable(value) && value->GetValue() != 0;
}

// GenApi returns several values of one property as a single tab-separated text. Empty parts are
// dropped: "A\t\tB" gives two entries, and an empty text gives an empty list.
QStringList splitTabs(const GenICam::gcstring& text)
{
    return fromGc(text).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

} // namespace

// Returns the GenApi enumerator's own spelling, and "undefined" for a type not listed. The node is
// used without a check, so it must not be null.
QString principalInterfaceTypeToQString(GenApi::INode* node)
{
    switch (node->GetPrincipalInterfaceType()) {
    case GenApi::intfIInteger:
        return QStringLiteral("intfIInteger");
    case GenApi::intfIBoolean:
        return QStringLiteral("intfIBoolean");
    case GenApi::intfICommand:
        return QStringLiteral("intfICommand");
    case GenApi::intfIFloat:
        return QStringLiteral("intfIFloat");
    case GenApi::intfIString:
        return QStringLiteral("intfIString");
    case GenApi::intfIRegister:
        return QStringLiteral("intfIRegister");
    case GenApi::intfICategory:
        return QStringLiteral("intfICategory");
    case GenApi::intfIEnumeration:
        return QStringLiteral("intfIEnumeration");
    case GenApi::intfIEnumEntry:
        return QStringLiteral("intfIEnumEntry");
    case GenApi::intfIPort:
        return QStringLiteral("intfIPort");
    default:
        return QStringLiteral("undefined");
    }
}

CAdvancedParameterAccess::CAdvancedParameterAccess(QSharedPointer<CObjectState> objectState)
    : m_objectState(std::move(objectState))
{}

CAdvancedParameterAccess::~CAdvancedParameterAccess() = default;

// The node is borrowed, and null detaches it. The flag is stored separately so that
// raiseExceptionIfNotAvailable() can tell a parameter that lost its node from one that was never
// attached. Both change under one lock, so a method holding the lock sees a matching pair.
void CAdvancedParameterAccess::attach(GenApi::INode* node, bool attached)
{
    CScopedObjectStateLock lock(m_objectState.data());
    m_attached = attached;
    m_node = node;
}

void CAdvancedParameterAccess::raiseExceptionIfDisposed()
{
    if (m_objectState->getState() == EObjectState::Disposed)
        throw Core::Exception::ObjectDisposedException(
            QStringLiteral("The parent object of the parameter has been disposed."));
}

// A closed parent alone is no error here: the flag must be set and the node gone. With Closed,
// attached true and a null node it throws; with attached false it returns, and the caller has to
// deal with the missing node itself.
void CAdvancedParameterAccess::raiseExceptionIfNotAvailable()
{
    const EObjectState state = m_objectState->getState();
    if (state == EObjectState::Closed && m_attached && !m_node)
        throw Core::Exception::ObjectDisposedException(QStringLiteral("The parent object of the parameter is closed."));
    if (state == EObjectState::Disposed)
        throw Core::Exception::ObjectDisposedException(
            QStringLiteral("The parent object of the parameter has been disposed."));
}

// Answers without throwing for a missing node: the result is then false for every key, the common
// ones included.
bool CAdvancedParameterAccess::containsProperty(const QString& key)
{
    CScopedObjectStateLock lock(m_objectState.data());
    if (!m_node)
        return false;
    if (isCommonKey(key))
        return true;
    // The remaining keys depend on the type. "Unit" is true for an integer or float node and false
    // for an enumeration, while "DisplayNotation" is true for a float only.
    const GenApi::EInterfaceType type = m_node->GetPrincipalInterfaceType();
    const bool numeric = type == GenApi::intfIInteger || type == GenApi::intfIFloat;
    if (key == QLatin1String("Representation") || key == QLatin1String("Unit")
        || key == QLatin1String("DisplayPrecision"))
        return numeric;
    if (key == QLatin1String("DisplayNotation"))
        return type == GenApi::intfIFloat;
    return false;
}

QString CAdvancedParameterAccess::getProperty(const QString& key)
{
    if (key.isEmpty() || !m_node)
        throw Core::Exception::ArgumentException(
            QStringLiteral("CAdvancedParameterAccess::getProperty(): Key is empty."));
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotAvailable();
    if (!m_node)
        throw Core::Exception::ArgumentException(
            QStringLiteral("CAdvancedParameterAccess::getProperty(): Key is empty."));
    GenApi::INode* node = m_node;
    return translateGenICamExceptions([&]() -> QString {
        if (key == QLatin1String("Description"))
            return fromGc(node->GetDescription());
        // ShortDescription and Tooltip are two keys for the same node text.
        if (key == QLatin1String("ShortDescription"))
            return fromGc(node->GetToolTip());
        if (key == QLatin1String("DisplayName"))
            return fromGc(node->GetDisplayName());
        if (key == QLatin1String("DocuURL"))
            return fromGc(node->GetDocuURL());
        if (key == QLatin1String("IsDeprecated"))
            return boolText(node->IsDeprecated());
        if (key == QLatin1String("Visibility"))
            return visibilityText(node->GetVisibility());
        if (key == QLatin1String("Namespace")) {
            switch (node->GetNameSpace()) {
            case GenApi::Custom:
                return QStringLiteral("Custom");
            case GenApi::Standard:
                return QStringLiteral("Standard");
            default:
                return QStringLiteral("_UndefinedNameSpace");
            }
        }
        if (key == QLatin1String("IsCacheable"))
            return boolText(node->IsCachable());
        // The node answers with GenApi's own yes/no type, which also has an undefined state, so
        // the texts are "Yes" and "No" here and not the "true" and "false" of boolText().
        if (key == QLatin1String("IsAccessModeCacheable")) {
            switch (node->IsAccessModeCacheable()) {
            case GenApi::Yes:
                return QStringLiteral("Yes");
            case GenApi::No:
                return QStringLiteral("No");
            default:
                return QStringLiteral("_UndefinedYesNo");
            }
        }
        if (key == QLatin1String("CachingMode"))
            return fromGc(GenApi::ECachingModeClass::ToString(node->GetCachingMode()));
        if (key == QLatin1String("PollingTime"))
            return QString::number(node->GetPollingTime());
        if (key == QLatin1String("DevicePortName"))
            return fromGc(node->GetDeviceName());
        if (key == QLatin1String("EventID"))
            return fromGc(node->GetEventID());
        if (key == QLatin1String("IsStreamable"))
            return boolText(node->IsStreamable());
        // Gives GenApi's short names such as "RW" or "RO", the spelling that setProperty() expects
        // for this key.
        if (key == QLatin1String("AccessMode"))
            return fromGc(GenApi::EAccessModeClass::ToString(node->GetAccessMode()));
        if (key == QLatin1String("IsFeature"))
            return boolText(node->IsFeature());
        if (key == QLatin1String("Tooltip"))
            return fromGc(node->GetToolTip());
        if (key == QLatin1String("PrincipalInterfaceType"))
            return principalInterfaceTypeToQString(node);
        if (key == QLatin1String("LockedWhileStreaming"))
            return boolText(lockedWhileStreaming(node));
        auto* integer = dynamic_cast<GenApi::IInteger*>(node);
        auto* floating = dynamic_cast<GenApi::IFloat*>(node);
        const GenApi::EInterfaceType type = node->GetPrincipalInterfaceType();
        // A node can implement more than one interface, so a successful cast is not enough.
        // Clearing the pointer unless it matches the principal type keeps these answers in step
        // with containsProperty().
        if (type != GenApi::intfIInteger)
            integer = nullptr;
        if (type != GenApi::intfIFloat)
            floating = nullptr;
        if (key == QLatin1String("Representation")) {
            if (integer)
                return fromGc(GenApi::ERepresentationClass::ToString(integer->GetRepresentation()));
            if (floating)
                return fromGc(GenApi::ERepresentationClass::ToString(floating->GetRepresentation()));
            // A known key that does not fit the node's type gives an empty string, not an
            // exception. Asking a string node for "Representation" or "Unit" ends this way; only
            // an unknown key throws.
            return QString();
        }
        if (key == QLatin1String("Unit")) {
            if (integer)
                return fromGc(integer->GetUnit());
            if (floating)
                return fromGc(floating->GetUnit());
            return QString();
        }
        if (key == QLatin1String("DisplayNotation"))
            return floating ? fromGc(GenApi::EDisplayNotationClass::ToString(floating->GetDisplayNotation()))
                            : QString();
        if (key == QLatin1String("DisplayPrecision"))
            return floating ? QString::number(floating->GetDisplayPrecision()) : QString();
        // containsProperty() does not report this key, so getPropertyOrDefault() returns the
        // default for it. It has to be asked for directly.
        if (key == QLatin1String("DebugGenApiNodeProperties"))
            return debugNodeProperties();
        throw Core::Exception::OperationNotSupportedException(
            QStringLiteral("The property key %1 is not available.").arg(key));
    });
}

// Dumps the node's raw properties as a JSON array with one object per property. It takes no lock
// and does not check the node, so it relies on getProperty() having done both.
QString CAdvancedParameterAccess::debugNodeProperties() const
{
    GenICam::gcstring_vector names;
    m_node->GetPropertyNames(names);
    QJsonArray array;
    for (const GenICam::gcstring& name : names) {
        GenICam::gcstring value, attribute;
        m_node->GetProperty(name, value, attribute);
        QJsonObject entry;
        const QString n = fromGc(name);
        entry.insert(QStringLiteral("name"), n);
        // GenICam names references to other nodes with a leading lower-case 'p'. So "pIsLocked"
        // gets the lists "values" and "attributes", while "PollingTime", with a capital, gets a
        // single "value" and "attribute".
        if (!n.isEmpty() && n.at(0) == QLatin1Char('p')) {
            entry.insert(QStringLiteral("isPointer"), QStringLiteral("true"));
            entry.insert(QStringLiteral("values"), QJsonArray::fromStringList(splitTabs(value)));
            entry.insert(QStringLiteral("attributes"), QJsonArray::fromStringList(splitTabs(attribute)));
        } else {
            entry.insert(QStringLiteral("isPointer"), QStringLiteral("false"));
            entry.insert(QStringLiteral("value"), fromGc(value));
            entry.insert(QStringLiteral("attribute"), fromGc(attribute));
        }
        array.append(entry);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson());
}

// The default covers a key that containsProperty() denies, which includes a missing node.
// Exceptions thrown by getProperty() still reach the caller.
QString CAdvancedParameterAccess::getPropertyOrDefault(const QString& key, const QString& defaultValue)
{
    return containsProperty(key) ? getProperty(key) : defaultValue;
}

// Drops the node's cached value, so that a later read fetches it afresh. Without a node it does
// nothing.
void CAdvancedParameterAccess::refresh()
{
    CScopedObjectStateLock lock(m_objectState.data());
    if (m_node)
        translateGenICamExceptions([&] { m_node->InvalidateNode(); });
}

// Only "Visibility" and "AccessMode" can be written. Other keys throw, even those getProperty()
// can read.
void CAdvancedParameterAccess::setProperty(const QString& key, const QString& value)
{
    if (key.isEmpty())
        throw Core::Exception::ArgumentException(
            QStringLiteral("CAdvancedParameterAccess::setProperty(): Key is empty"));
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotAvailable();
    const QByteArray utf8 = value.toUtf8();
    if (key == QLatin1String("Visibility")) {
        static const std::pair<const char*, GenApi::EVisibility> table[] = {{"Beginner", GenApi::Beginner},
                                                                            {"Expert", GenApi::Expert},
                                                                            {"Guru", GenApi::Guru},
                                                                            {"Invisible", GenApi::Invisible}};
        for (const auto& [text, visibility] : table) {
            if (utf8 == text) {
                // The value is matched before the node is checked. An unknown text therefore gives
                // an ArgumentException even when no node is attached, and only a valid one gets as
                // far as this error.
                if (!m_node)
                    throw Core::Exception::InvalidOperationException(QStringLiteral("No node is attached."));
                // The init-capture is needed because C++17 does not let a lambda capture a
                // structured binding by name alone.
                translateGenICamExceptions([&, visibility = visibility] { m_node->ImposeVisibility(visibility); });
                return;
            }
        }
        throw Core::Exception::ArgumentException(QStringLiteral("Visibility value %1 not supported.").arg(value));
    }
    if (key == QLatin1String("AccessMode")) {
        static const std::pair<const char*, GenApi::EAccessMode> table[] = {
            {"RW", GenApi::RW}, {"RO", GenApi::RO}, {"WO", GenApi::WO}, {"NA", GenApi::NA}, {"NI", GenApi::NI}};
        for (const auto& [text, mode] : table) {
            if (utf8 == text) {
                if (!m_node)
                    throw Core::Exception::InvalidOperationException(QStringLiteral("No node is attached."));
                // GenApi combines the imposed mode with the node's own, so this can restrict
                // access but not widen it: imposing "RW" on a read-only node leaves it read-only.
                translateGenICamExceptions([&, mode = mode] { m_node->ImposeAccessMode(mode); });
                return;
            }
        }
        throw Core::Exception::ArgumentException(QStringLiteral("Access mode value %1 not supported.").arg(value));
    }
    throw Core::Exception::OperationNotSupportedException(
        QStringLiteral("The property key %1 is not available or not writable.").arg(key));
}

} // namespace Tunables
