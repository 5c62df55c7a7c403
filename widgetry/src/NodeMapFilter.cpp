/*
 * Applies an XML filter to a set of parameters: each element directly under the document's root
 * names a feature and may overwrite its Visibility and AccessMode properties. applyFilter drives
 * the work. It loads the first candidate file that opens, by way of createDocument and
 * candidatePaths, then hands the elements to processElement one after another. A property that
 * cannot be written ends in log lines and a false return, not in an exception.
 */
#include "Widgetry/NodeMapFilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <Utils/Exceptions.h>

#include <stdexcept>

namespace {
void logFilterFailure(const QString& firstLine, const std::exception* e)
{
    // The text goes in as an argument of "%s", so a percent sign in a node name or message is not
    // taken as a format directive.
    qWarning("%s", firstLine.toUtf8().constData());
    if (e)
        qWarning("%s: %s", "processElement", e->what());
    else
        qWarning("%s: Unspecified exception occurred.", "processElement");
}

bool impose(const QSharedPointer<Tunables::IParameter>& parameter, const QString& key, const QString& value,
            const char* firstLine)
{
    try {
        auto access = parameter->getAdvancedParameterAccess();
        if (!access)
            throw std::runtime_error("the parameter has no advanced access");
        access->setProperty(key, value);
        return true;
    } catch (const std::exception& e) {
        logFilterFailure(QString::fromLatin1(firstLine).arg(parameter->getName()), &e);
    } catch (const Core::Exception::BaseException& e) {
        // This exception type carries its message as a QString; wrapping it in a runtime_error
        // lets the one logger handle both kinds.
        const std::runtime_error text(e.message().toStdString());
        logFilterFailure(QString::fromLatin1(firstLine).arg(parameter->getName()), &text);
    } catch (...) {
        logFilterFailure(QString::fromLatin1(firstLine).arg(parameter->getName()), nullptr);
    }
    return false;
}
} // namespace

QStringList NodeMapFilter::candidatePaths(const QString& tlType, const QString& nodeMap)
{
    QString n = nodeMap;
    while (n.startsWith(QLatin1Char('@')))
        n.remove(0, 1);
    // The trailing number goes so that numbered node maps share one file: for type T,
    // "@StreamGrabber0" gives T_StreamGrabber_Filter.xml, StreamGrabber_Filter.xml and
    // Default_Filter.xml. With two folders each that is six paths, most specific first; an empty
    // node map gives four.
    n.remove(QRegularExpression(QStringLiteral("[0-9]+$")));
    if (!n.isEmpty())
        n += QLatin1Char('_');
    QStringList names{tlType + QLatin1Char('_') + n + QStringLiteral("Filter.xml")};
    if (!n.isEmpty())
        names.append(n + QStringLiteral("Filter.xml"));
    names.append(QStringLiteral("Default_Filter.xml"));
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zelto/viewer/"),
                              QStringLiteral(":/widgetry/Resources/")};
    QStringList paths;
    for (const QString& name : names)
        for (const QString& folder : folders)
            paths.append(folder + name);
    return paths;
}

bool NodeMapFilter::createDocument(QDomDocument& document, QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device,
                                   const QString& nodeMap)
{
    if (!device)
        return false;
    for (const QString& path : candidatePaths(device->getTLType(), nodeMap)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString message;
        int line = 0, column = 0;
        const bool ok = document.setContent(&file, &message, &line, &column);
        file.close();
        // The first file that opens decides: if it does not parse, the more general candidates are
        // not tried.
        if (!ok) {
            qDebug("%s: failed to parse file %s: %s (%d, %d)", "createDocument", path.toUtf8().constData(),
                   message.toUtf8().constData(), line, column);
            return false;
        }
        return true;
    }
    qDebug("Failed to open any of the filter files.");
    return false;
}

bool NodeMapFilter::processElement(QDomElement& feature, QSharedPointer<Tunables::ITunables> collection,
                                   const QString& nodeMap)
{
    const QDomNodeList names = feature.elementsByTagName(QStringLiteral("Name"));
    if (names.isEmpty()) {
        qDebug("%s: failed to get the name of a filter item", "processElement");
        return false;
    }
    const QString name = names.at(0).toElement().text();
    if (name.isEmpty()) {
        qDebug("%s: empty name found", "processElement");
        return false;
    }
    QSharedPointer<Tunables::IParameter> parameter;
    try {
        // A name starting with '@' is taken as already complete; otherwise "Width" in node map
        // "@CameraDevice" is looked up as "@CameraDevice/Width".
        const bool qualify = !nodeMap.isEmpty() && !name.startsWith(QLatin1Char('@'));
        parameter = collection->get(qualify ? nodeMap + QLatin1Char('/') + name : name);
    } catch (...) {
        return false;
    }
    if (!parameter || (parameter->isEmpty() && !parameter->isAvailable()))
        return false;
    const QDomNodeList visibility = feature.elementsByTagName(QStringLiteral("Visibility"));
    if (!visibility.isEmpty()
        && !impose(parameter, QStringLiteral("Visibility"), visibility.at(0).toElement().text(),
                   "Failed to impose the visibility of node %1"))
        return false;
    // Reached only when the visibility was absent or written. Both elements are optional, and the
    // first one found at any depth counts.
    const QDomNodeList access = feature.elementsByTagName(QStringLiteral("AccessMode"));
    if (!access.isEmpty()
        && !impose(parameter, QStringLiteral("AccessMode"), access.at(0).toElement().text(),
                   "Failed to impose the access mode of node %1"))
        return false;
    return true;
}

bool NodeMapFilter::applyFilter(QSharedPointer<Tunables::ITunables> collection,
                                QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device, const QString& nodeMap)
{
    if (!collection)
        return false;
    QDomDocument document;
    if (!createDocument(document, device, nodeMap))
        return false;
    // A false from processElement is not looked at, so one feature that is missing or refuses a
    // property does not stop those after it.
    for (QDomElement feature = document.documentElement().firstChildElement(); !feature.isNull();
         feature = feature.nextSiblingElement())
        processElement(feature, collection, nodeMap);
    return true;
}
