#include "UseCaseService.h"

#include "Nodeseeker/Constants.h"

#include <Hubrix/LanguageHelper.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {

CNodetreeUseCaseService::CNodetreeUseCaseService(QObject* parent)
    : INodetreeUseCaseService(parent)
    , m_installedFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zelto/viewer/usecases/"))
    , m_builtInFolder(Constants::NODESEEKER_USE_CASE_RESOURCE_PREFIX)
{}

void CNodetreeUseCaseService::setFolders(const QString& installed, const QString& builtIn)
{
    m_installedFolder = installed;
    m_builtInFolder = builtIn;
}

QVariantMap CNodetreeUseCaseService::getUseCaseMap() const { return m_useCaseMap; }

QVariantMap CNodetreeUseCaseService::getBasicUseCaseMap() const { return m_basicUseCaseMap; }

bool CNodetreeUseCaseService::initialize()
{
    const QStringList names = QDir(m_builtInFolder).entryList({QLatin1String(Constants::JSON_FILE_NAME_FILTER)});
    bool result = true;
    for (const QString& name : names) {
        const QString installed = m_installedFolder + name;
        if (!m_installedFolder.isEmpty() && QFile::exists(installed)) {
            if (readFile(installed))
                continue;
            qWarning().noquote() << "Use-case file" << installed << "is broken; using the built-in one.";
        }
        if (!readFile(m_builtInFolder + name))
            result = false;
    }
    return result;
}

bool CNodetreeUseCaseService::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << path << " not readable";
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull()) {
        qDebug().noquote() << error.errorString();
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue useCases = root.value(Constants::NODESEEKER_USE_CASES_PROPERTY);
    if (!useCases.isArray()) {
        qDebug() << "UseCases has no valid content";
        return true;
    }
    for (const QJsonValue& element : useCases.toArray()) {
        const QJsonObject useCase = element.toObject();
        const QJsonValue names = useCase.value(Constants::NODESEEKER_NAME_PROPERTY);
        if (!names.isArray() || names.toArray().isEmpty()) {
            qDebug() << "Name not existent or Name content is not an array. Skipping use case...";
            continue;
        }
        QMap<QString, QString> texts;
        for (const QJsonValue& entryValue : names.toArray()) {
            const QJsonObject entry = entryValue.toObject();
            if (!entry.contains(Constants::NODESEEKER_TEXT_PROPERTY)
                || !entry.contains(Constants::NODESEEKER_LANGUAGE_CODE_PROPERTY))
                continue;
            const QString text = entry.value(Constants::NODESEEKER_TEXT_PROPERTY).toString();
            const QString code = entry.value(Constants::NODESEEKER_LANGUAGE_CODE_PROPERTY).toString();
            if (code.isEmpty() || texts.contains(code)) {
                qDebug().noquote() << "Language code already known or broken. Dropping " + code + "," + text;
                continue;
            }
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
                const QString text = parameter.toString();
                if (text.isEmpty())
                    qDebug() << "Skipping empty parameter...";
                else
                    parameters.append(text);
            }
        }
        if (name == QLatin1String("Nodeseeker - Basic"))
            m_basicUseCaseMap.insert(name, parameters);
        else
            m_useCaseMap.insert(name, parameters);
    }
    return true;
}

} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
