/*
 * Maps feature names to parameter objects for one GenApi node map, and loads, saves and searches
 * that map. Look-ups consult the kept parameters first and the node map second, choosing the
 * parameter class from the interface type of the node. Attach has to bind a map before most calls
 * have an effect; without one, look-ups give unbound parameters, and queries come back empty.
 * Feature streams are loaded and saved with the callbacks of the kept parameters switched off.
 */
#include "NodemapWrapper.h"

#include <Utils/RegularFile.h>

#include <QFileInfo>
#include <QLocale>

namespace Tunables {
namespace Internal {

CNodemapWrapper::CNodemapWrapper(const QString& name, QSharedPointer<CModeratedCallbackDecouplerThread> decoupler,
                                 QSharedPointer<CObjectState> objectState)
    : m_objectState(std::move(objectState)), m_name(name), m_decoupler(std::move(decoupler))
{}

CNodemapWrapper::~CNodemapWrapper() = default;

namespace {

// Bounds of a feature file: its values, a few times what a save of the
// camera writes (a file edited by hand may repeat some), at least a few
// dozen; its bytes, as many as such values take, at least a few megabytes.
constexpr qint64 kFeatureStreamValueFactor = 4;
constexpr qint64 kMinFeatureStreamValues = 64;
constexpr qint64 kFeatureStreamLineBytes = 256;
constexpr qint64 kMinFeatureFileBytes = qint64(4) << 20;

// The typed attach of a kept parameter, whatever its class.
bool attachParameter(IParameter* parameter, GenApi::INodeMap* map)
{
    // The cast yields null for a null parameter or a class without the binding base, and both then
    // count as not attached.
    auto* binding = dynamic_cast<CParameterBinding*>(parameter);
    return binding && binding->attach(map);
}

void setCallbacks(IParameter* parameter, bool enabled)
{
    if (auto* binding = dynamic_cast<CParameterBinding*>(parameter))
        binding->setCallbacksEnabled(enabled);
}

QString describe(const Core::Exception::BaseException& e)
{
    return QString::fromLatin1(e.typeName()) + ": " + e.message();
}

} // namespace

bool CNodemapWrapper::Attach(GenApi::INodeMap* map)
{
    // These lists belong to the map bound so far, so they go before anything can fail.
    m_childParameters.clear();
    // The loops run over a shared copy, so an insertion into m_parameters during an attach would
    // not disturb their iterators.
    const auto parameters = m_parameters;
    QString failure;
    // An exception is what counts as failure here; a false result from attachParameter does not
    // stop the pass. m_nodeMap changes after the last parameter, so it still holds the former map
    // while the parameters are being bound.
    try {
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            attachParameter(it.value().data(), map);
        m_nodeMap = map;
        return true;
    } catch (const Core::Exception::BaseException& e) {
        failure = describe(e);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    // A failed re-attach leaves this node map detached rather than half bound.
    qCritical("Attaching node map failed! %s: %s", qPrintable(m_name), qPrintable(failure));
    // Detaches all kept parameters, including those the failed pass had not reached, which may
    // still be bound to the former map. The inner try lets the loop go on when one of them throws.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        try {
            attachParameter(it.value().data(), nullptr);
        } catch (...) {
        }
    }
    m_nodeMap = nullptr;
    return false;
}

// Reaches the parameters in m_parameters. Ones that could not be bound, and those from
// createFileParameter, are not kept there and stay as they are.
void CNodemapWrapper::setCallbacksEnabled(bool enabled)
{
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
        setCallbacks(it.value().data(), enabled);
}

QSharedPointer<IParameter> CNodemapWrapper::lookUpWithUnknownTypeInTunables(const QString& name, bool alias,
                                                                            GenApi::INode* named)
{
    // A parameter and its alias are kept side by side: for the name "Gain" the keys are "Gain" and
    // "Gain/Alias".
    const QString key = alias ? name + QStringLiteral("/Alias") : name;
    auto it = m_parameters.constFind(key);
    if (it != m_parameters.constEnd())
        return it.value();
    // Without a bound map, a node passed in by the caller is ignored.
    if (!m_nodeMap)
        named = nullptr;
    else if (!named)
        named = m_nodeMap->GetNode(toGc(name));
    // An unknown name still gives an object, created as a plain parameter without the alias mark
    // even if an alias was asked for.
    if (!named)
        return createAndAddToListIfNoDummy<CPlainParameter>(name, false);
    GenApi::INode* node = named;
    // The alias node decides the parameter class, but the named node is what gets passed on for
    // binding. A node without an alias gives a null pointer, so callers that ask for an alias must
    // test the result.
    if (alias) {
        node = node->GetAlias();
        if (!node)
            return {};
    }
    switch (node->GetPrincipalInterfaceType()) {
    case GenApi::intfIInteger:
        return createAndAddToListIfNoDummy<CIntegerParameter>(name, alias, named);
    case GenApi::intfIFloat:
        return createAndAddToListIfNoDummy<CFloatParameter>(name, alias, named);
    case GenApi::intfIEnumeration:
        return createAndAddToListIfNoDummy<CEnumParameter>(name, alias, named);
    case GenApi::intfIBoolean:
        return createAndAddToListIfNoDummy<CBooleanParameter>(name, alias, named);
    case GenApi::intfICommand:
        return createAndAddToListIfNoDummy<CCommandParameter>(name, alias, named);
    case GenApi::intfIString:
        return createAndAddToListIfNoDummy<CStringParameter>(name, alias, named);
    case GenApi::intfIPort:
        return createAndAddToListIfNoDummy<CPortParameter>(name, alias, named);
    // Categories, registers and enumeration entries, among others, end up here as plain
    // parameters.
    default:
        return createAndAddToListIfNoDummy<CPlainParameter>(name, alias, named);
    }
}

// Answers without creating a parameter: a kept one is enough, otherwise the node map is asked.
bool CNodemapWrapper::containsWithUnknownTypeInTunables(const QString& name, bool alias) const
{
    if (m_parameters.contains(alias ? name + QStringLiteral("/Alias") : name))
        return true;
    if (!m_nodeMap)
        return false;
    GenApi::INode* node = m_nodeMap->GetNode(toGc(name));
    if (!alias)
        return node != nullptr;
    return node && node->GetAlias();
}

QSharedPointer<IAdvancedParameterAccess> CNodemapWrapper::getAdvancedParameterAccess(const QString& enumName,
                                                                                     const QString& entryName)
{
    // The entry "Mono8" of "PixelFormat" becomes "EnumEntry_PixelFormat_Mono8". The look-up below
    // gives an object on every path when alias is false, so its result can be used without a null
    // test.
    const QString nodeName = QStringLiteral("EnumEntry_") + enumName + QLatin1Char('_') + entryName;
    return lookUpWithUnknownTypeInTunables(nodeName, false)->getAdvancedParameterAccess();
}

// Runs body with callbacks off and turns them on at each exit, whatever their state was before. A
// GenICam exception becomes errorMessage and false; any other one passes through to the caller. On
// success errorMessage is left alone.
template <typename Body>
bool CNodemapWrapper::loadWithCallbacksOff(Body&& body, QString& errorMessage)
{
    setCallbacksEnabled(false);
    try {
        body();
    } catch (const GenICam::GenericException& e) {
        errorMessage = QString::fromUtf8(e.GetDescription());
        setCallbacksEnabled(true);
        return false;
    } catch (...) {
        setCallbacksEnabled(true);
        throw;
    }
    setCallbacksEnabled(true);
    return true;
}

bool CNodemapWrapper::loadFeatureStreamFromString(const QString& text, QString& errorMessage)
{
    return loadWithCallbacksOff(
        [&] {
            // Thrown inside the body so that a missing map takes the same route to errorMessage as
            // a failed load.
            if (!m_nodeMap)
                throw GenICam::LogicalErrorException("No node map is attached.");
            GenApi::LoadFeatureStream(*m_nodeMap, toGc(text));
        },
        errorMessage);
}

bool CNodemapWrapper::loadFeatureStream(const QString& fileName, QString& errorMessage, QStringList* written,
                                        EFeatureStreamFault* fault, const FeatureStreamProgress& progress)
{
    // loadWithCallbacksOff reduces an exception to its text, so the reason is kept in these two
    // variables: why is set before the throws in the body, streamFault is filled in through the
    // options.
    EFeatureStreamFault why = EFeatureStreamFault::None;
    GenApi::FeatureStreamFault streamFault = GenApi::FeatureStreamFault::None;
    const bool ok = loadWithCallbacksOff(
        [&] {
            if (!m_nodeMap) {
                why = EFeatureStreamFault::Refused;
                throw GenICam::LogicalErrorException("No node map is attached.");
            }
            // A file is bounded by what the camera can hold: a few times the
            // values a save of it writes, and the bytes such values take (a
            // few megabytes for every camera). A larger one is refused before
            // it is read: a repeated or foreign file would otherwise hold the
            // camera, the memory and the message log for minutes.
            const qint64 maxValues = qMax<qint64>(
                kMinFeatureStreamValues, kFeatureStreamValueFactor * qint64(GenApi::FeatureStreamCapacity(*m_nodeMap)));
            // A capacity of 1000 gives 4000 values and 1,024,000 bytes, which the lower bound
            // lifts to 4 MiB. A capacity of 10,000 gives 40,000 values and 10,240,000 bytes, which
            // stands unless kMaxFeatureFileSize is smaller.
            const qint64 maxBytes =
                qBound(kMinFeatureFileBytes, maxValues * kFeatureStreamLineBytes, Utils::kMaxFeatureFileSize);
            const QFileInfo info(fileName);
            // Refusing by size here allows a message with both numbers. A missing file or one that
            // is not regular passes this test and is left to readRegularFile.
            if (info.isFile() && info.size() > maxBytes) {
                why = EFeatureStreamFault::TooLarge;
                // A fixed locale keeps the digit grouping the same on every system, as in
                // "4,194,304".
                const QLocale english(QLocale::English, QLocale::UnitedStates);
                throw GenICam::FileIOException(
                    QStringLiteral("The file %1 holds %2 bytes; a feature file of this camera holds at most %3 "
                                   "bytes (%4 values).")
                        .arg(fileName, english.toString(info.size()), english.toString(maxBytes),
                             english.toString(maxValues))
                        .toUtf8()
                        .constData());
            }
            // The user picks the file: only a regular file is read (a FIFO
            // would block, a device would be read without end).
            QByteArray text;
            QString reason;
            // The limit is passed again because the file may have grown since its size was taken.
            if (!Utils::readRegularFile(fileName, maxBytes, text, &reason)) {
                why = EFeatureStreamFault::Unreadable;
                throw GenICam::FileIOException(reason.toUtf8().constData());
            }
            GenApi::FeatureStreamOptions options;
            options.maxValues = size_t(maxValues);
            options.fault = &streamFault;
            if (progress)
                options.progress = [&](size_t done, size_t total) { progress(qint64(done), qint64(total)); };
            // The length is passed explicitly, so a zero byte in the file does not cut the text
            // short.
            const GenApi::FeatureStreamValues values = GenApi::LoadFeatureStream(
                *m_nodeMap, GenICam::gcstring(text.constData(), static_cast<size_t>(text.size())), options);
            // Reached after a successful load, so a failed one adds nothing. Lines such as "Gain =
            // 5" are appended to whatever the caller's list already holds.
            if (written) {
                written->reserve(int(values.size()));
                for (const GenApi::FeatureStreamValue& v : values)
                    *written << fromGc(v.name) + QStringLiteral(" = ") + fromGc(v.value);
            }
        },
        errorMessage);
    // No reason set in the body means the failure came from the GenApi load, so its own fault is
    // translated; one without a counterpart counts as Refused.
    if (!ok && why == EFeatureStreamFault::None) {
        switch (streamFault) {
        case GenApi::FeatureStreamFault::TooManyValues:
            why = EFeatureStreamFault::TooLarge;
            break;
        case GenApi::FeatureStreamFault::NotAStream:
            why = EFeatureStreamFault::NotAFeatureStream;
            break;
        default:
            why = EFeatureStreamFault::Refused;
        }
    }
    // Also written on success, with None. An exception that loadWithCallbacksOff passes on skips
    // this, and the caller's variable keeps its value.
    if (fault)
        *fault = why;
    return ok;
}

// Without a map the result is a null QString and the callbacks are not touched. A GenICam failure
// is logged and not reported: result keeps its initial value and *values is not written.
QString CNodemapWrapper::saveFeatureStreamToString(int* values)
{
    if (!m_nodeMap)
        return QString();
    setCallbacksEnabled(false);
    QString result(QLatin1String(""));
    try {
        size_t count = 0;
        result = fromGc(GenApi::SaveFeatureStream(*m_nodeMap, &count));
        if (values)
            *values = static_cast<int>(count);
    } catch (const GenICam::GenericException& e) {
        qDebug("%s", e.what());
    } catch (...) {
        setCallbacksEnabled(true);
        throw;
    }
    setCallbacksEnabled(true);
    return result;
}

// The node name comes last, after the slash; depthSearch relies on this to get the name back.
QString CNodemapWrapper::buildPath(GenApi::INode* node) const
{
    return m_name + QLatin1Char('/') + fromGc(node->GetName(false));
}

QStringList CNodemapWrapper::getParameterRelationFromTunables(const QString& name, EParameterRelation relation,
                                                              bool flag)
{
    QStringList result;
    if (!m_nodeMap)
        return result;
    GenApi::INode* node = m_nodeMap->GetNode(toGc(name));
    if (!node)
        return result;
    return translateGenICamExceptions([&] {
        GenApi::FeatureList_t features;
        bool featuresOnly = false;
        switch (relation) {
        case EParameterRelation::Children: {
            auto* category = dynamic_cast<GenApi::ICategory*>(node);
            if (!category)
                return result;
            category->GetFeatures(features);
            // The flag works in opposite ways: for Children, true lets in nodes that are not
            // features, while for the selector relations below, true leaves them out.
            featuresOnly = !flag;
            break;
        }
        case EParameterRelation::SelectedFeatures:
        case EParameterRelation::SelectingFeatures: {
            auto* selector = dynamic_cast<GenApi::ISelector*>(node);
            if (!selector)
                return result;
            if (relation == EParameterRelation::SelectedFeatures)
                selector->GetSelectedFeatures(features);
            else
                selector->GetSelectingFeatures(features);
            featuresOnly = flag;
            break;
        }
        case EParameterRelation::CategoryPath: {
            bool found = false;
            // The search marks the start of a path from Root with '@', so splitting there gives
            // one entry per marked path.
            const QString paths = depthSearch(name, found, QStringLiteral("Root"));
            if (found)
                result = paths.split(QLatin1Char('@'), Qt::SkipEmptyParts);
            return result;
        }
        default:
            return result;
        }
        for (GenApi::IValue* value : features) {
            GenApi::INode* related = value ? value->GetNode() : nullptr;
            if (!related || (featuresOnly && !related->IsFeature()))
                continue;
            result << buildPath(related);
        }
        return result;
    });
}

QList<QSharedPointer<IParameter>> CNodemapWrapper::getChildParametersFromTunables(const QString& name)
{
    const auto known = m_childParameters.constFind(name);
    if (known != m_childParameters.constEnd())
        return known.value();
    QList<QSharedPointer<IParameter>> result;
    GenApi::INode* node = m_nodeMap ? m_nodeMap->GetNode(toGc(name)) : nullptr;
    // An unknown name is not remembered, unlike a node that is not a category, whose empty list is
    // stored below.
    if (!node)
        return result;
    translateGenICamExceptions([&] {
        auto* category = dynamic_cast<GenApi::ICategory*>(node);
        if (!category)
            return;
        GenApi::FeatureList_t features;
        category->GetFeatures(features);
        // Passing the node along spares a second look-up by name. The order of the category is
        // kept, and null entries are skipped.
        for (GenApi::IValue* value : features)
            if (GenApi::INode* related = value ? value->GetNode() : nullptr)
                result << lookUpWithUnknownTypeInTunables(fromGc(related->GetName(false)), false, related);
    });
    // Not reached when the translation above throws, so a partly filled list is not remembered.
    // The entry lasts until the next Attach.
    m_childParameters.insert(name, result);
    return result;
}

// Walks down from category and returns the categories that lead to target, without target itself.
// For "Gain" in "AnalogControl" under "Root", the inner call returns "AnalogControl" and the outer
// one "@Root/AnalogControl". The recursion keeps no record of visited categories, so it relies on
// the category tree having no loops.
QString CNodemapWrapper::depthSearch(const QString& target, bool& found, const QString& category)
{
    QString result;
    found = false;
    // The flag true keeps children that are not features, so the search can pass through such
    // categories too. A child that is no category yields an empty list, which ends that branch.
    const QStringList children = getParameterRelationFromTunables(category, EParameterRelation::Children, true);
    for (const QString& child : children) {
        const QString childName = child.section(QLatin1Char('/'), -1);
        if (childName == target) {
            result += category;
            found = true;
            continue;
        }
        bool childFound = false;
        const QString sub = depthSearch(target, childFound, childName);
        if (!childFound)
            continue;
        found = true;
        if (!result.isEmpty() && category != QLatin1String("Root"))
            result += QLatin1Char('/');
        result += category == QLatin1String("Root") ? QStringLiteral("@") + category : category;
        result += QLatin1Char('/');
        result += sub;
    }
    return result;
}

QStringList CNodemapWrapper::getParameterPaths() const
{
    QStringList paths;
    if (!m_nodeMap)
        return paths;
    GenApi::NodeList_t nodes;
    m_nodeMap->GetNodes(nodes);
    for (GenApi::INode* node : nodes) {
        if (!node->IsFeature())
            continue;
        // Lists the same interface types for which lookUpWithUnknownTypeInTunables has a class of
        // its own, so categories, registers and enumeration entries get no path.
        switch (node->GetPrincipalInterfaceType()) {
        case GenApi::intfIInteger:
        case GenApi::intfIBoolean:
        case GenApi::intfICommand:
        case GenApi::intfIFloat:
        case GenApi::intfIString:
        case GenApi::intfIEnumeration:
        case GenApi::intfIPort:
            paths << buildPath(node);
            break;
        default:
            break;
        }
    }
    return paths;
}

void CNodemapWrapper::invalidate()
{
    if (m_nodeMap)
        translateGenICamExceptions([&] { m_nodeMap->InvalidateNodes(); });
}

// GenApi counts elapsedTime, in milliseconds, against the polling times of the nodes. Without a
// map the call does nothing.
void CNodemapWrapper::poll(long elapsedTime)
{
    if (m_nodeMap)
        translateGenICamExceptions([&] { m_nodeMap->Poll(elapsedTime); });
}

// Makes a new object on each call and does not keep it, so a later Attach of this wrapper does not
// re-bind it. If attaching fails, a fresh unbound object is returned instead of the one that was
// tried, so the result is not null.
QSharedPointer<IFileParameter> CNodemapWrapper::createFileParameter(const QString& fileName)
{
    QSharedPointer<CFileParameter> parameter(new CFileParameter(fileName, m_name, m_objectState, m_decoupler, nullptr));
    if (parameter->attach(m_nodeMap))
        return parameter;
    return QSharedPointer<IFileParameter>(new CFileParameter(fileName, m_name, m_objectState, m_decoupler, nullptr));
}

// Tests for null, not for empty: a default-constructed QString throws, an empty but non-null one
// passes.
void CNodemapWrapper::raiseExceptionIfArgumentNull(const QString& value, const QString& message)
{
    if (value.isNull())
        throw Core::Exception::ArgumentNullException(message);
}

} // namespace Internal
} // namespace Tunables
