/*
 * Turns JSON use-case files into two maps from a displayed name to a list of parameter names, one
 * for the basic use case and one for the rest. The names of the built-in files drive the loading:
 * for each, an installed file of the same name is tried first and the built-in one is the
 * fallback. Reading a file checks its shape step by step, picks one translation per use case and
 * adds to the maps. Folders and language therefore have to be set before initialize() runs, and
 * the getters return empty maps until then.
 */
#include "UseCaseService.h"

#include "Nodeseeker/Constants.h"

#include <Hubrix/LanguageHelper.h>
#include <Utils/RegularFile.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {

namespace {
// Far more than the shipped files with all their translations.
constexpr qint64 kMaxUseCaseFileSize = 4 * 1024 * 1024;
} // namespace

CNodetreeUseCaseService::CNodetreeUseCaseService(QObject* parent)
    : INodetreeUseCaseService(parent)
    , m_installedFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zelto/viewer/usecases/"))
    , m_builtInFolder(Constants::NODESEEKER_USE_CASE_RESOURCE_PREFIX)
{}

// Both folders need a trailing slash because file names are appended as plain text. An empty
// installed folder turns that lookup off.
void CNodetreeUseCaseService::setFolders(const QString& installed, const QString& builtIn)
{
    m_installedFolder = installed;
    m_builtInFolder = builtIn;
}

QVariantMap CNodetreeUseCaseService::getUseCaseMap() const { return m_useCaseMap; }

QVariantMap CNodetreeUseCaseService::getBasicUseCaseMap() const { return m_basicUseCaseMap; }

// Only names found in the built-in folder are considered, so an installed file with a new name is
// not read. A failed built-in file makes the result false, but the remaining files are still
// loaded. The maps are added to, not cleared first.
bool CNodetreeUseCaseService::initialize()
{
    const QStringList names = QDir(m_builtInFolder).entryList({QLatin1String(Constants::JSON_FILE_NAME_FILTER)});
    bool result = true;
    for (const QString& name : names) {
        const QString installed = m_installedFolder + name;
        // Without the check for an empty folder, the bare file name would be looked up in the
        // working directory.
        if (!m_installedFolder.isEmpty() && QFileInfo(installed).exists()) {
            QString why;
            // Success skips the built-in file entirely; the two are not merged.
            if (readFile(installed, &why))
                continue;
            qWarning().noquote() << "Use-case file" << installed << "is skipped (" + why + "); using the built-in one.";
        }
        if (!readFile(m_builtInFolder + name))
            result = false;
    }
    return result;
}

// A file that holds no use case of the known shape adds nothing and counts
// as broken: the built-in use cases stay.
bool CNodetreeUseCaseService::readFile(const QString& path, QString* why)
{
    QString error;
    QByteArray content;
    if (!Utils::readRegularFile(path, kMaxUseCaseFileSize, content, &error)) {
        if (why)
            *why = error;
        qDebug().noquote() << error;
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    // A syntax error gives a null document, while "[]" parses but holds no object. The two cases
    // report different reasons.
    if (document.isNull() || !document.isObject()) {
        if (why)
            *why = document.isNull() ? parseError.errorString() : QStringLiteral("no JSON object");
        qDebug().noquote() << path << (why ? *why : QString());
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue useCases = root.value(Constants::NODESEEKER_USE_CASES_PROPERTY);
    if (!useCases.isArray()) {
        if (why)
            *why = QStringLiteral("no UseCases list");
        qDebug() << "UseCases has no valid content";
        return false;
    }
    int read = 0;
    for (const QJsonValue& element : useCases.toArray()) {
        // toObject() turns a number or a string into an empty object, which the name check below
        // then skips.
        const QJsonObject useCase = element.toObject();
        const QJsonValue names = useCase.value(Constants::NODESEEKER_NAME_PROPERTY);
        if (!names.isArray() || names.toArray().isEmpty()) {
            qDebug() << "Name not existent or Name content is not an array. Skipping use case...";
            continue;
        }
        // Sorted by language code, so first() further down is the lowest code: with "en" and "ja",
        // a German user gets the English name.
        QMap<QString, QString> texts;
        for (const QJsonValue& entryValue : names.toArray()) {
            const QJsonObject entry = entryValue.toObject();
            if (!entry.contains(Constants::NODESEEKER_TEXT_PROPERTY)
                || !entry.contains(Constants::NODESEEKER_LANGUAGE_CODE_PROPERTY))
                continue;
            const QString text = entry.value(Constants::NODESEEKER_TEXT_PROPERTY).toString();
            const QString code = entry.value(Constants::NODESEEKER_LANGUAGE_CODE_PROPERTY).toString();
            // A name without text would be an empty row of the use-case list.
            if (code.isEmpty() || text.isEmpty() || texts.contains(code)) {
                qDebug().noquote() << "Language code already known or broken. Dropping " + code + "," + text;
                continue;
            }
            // The first text for a code wins: "Mine" and then "Twice", both under "en", leave
            // "Mine".
            texts.insert(code, text);
        }
        if (texts.isEmpty()) {
            qDebug() << "No valid Name existent. Skipping use case...";
            continue;
        }
        const QString language = m_language.isEmpty() ? Plugin::Hubrix::LanguageHelper::loadLanguageId() : m_language;
        QString name;
        if (texts.contains(language)) {
            name = texts.value(language);
        } else {
            name = texts.first();
            qDebug().noquote() << "Couldn't find correct translation for usecase: " + name;
        }
        QStringList parameters;
        const QJsonValue list = useCase.value(Constants::NODESEEKER_PARAMETERS_PROPERTY);
        if (list.isArray()) {
            for (const QJsonValue& parameter : list.toArray()) {
                // toString() gives an empty text for anything that is not a string, so a 7 in the
                // list is dropped just like "".
                const QString text = parameter.toString();
                if (text.isEmpty())
                    qDebug() << "Skipping empty parameter...";
                else
                    parameters.append(text);
            }
        }
        // Compares the translation picked above, so the basic use case needs exactly this text in
        // the chosen language to reach its own map.
        if (name == QLatin1String("Nodeseeker - Basic"))
            m_basicUseCaseMap.insert(name, parameters);
        else
            m_useCaseMap.insert(name, parameters);
        // A use case with no parameters counts too. Only a file that yields none at all is
        // reported as failed.
        ++read;
    }
    if (!read && why)
        *why = QStringLiteral("no use case in it");
    return read > 0;
}

} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
