/*
 * Supplies the default behaviour of plug-in root objects and the translator handling of localized
 * ones. The localized class owns at most one translator, and its pointer is set only while that
 * translator is installed.
 */
#include "Ventrix/ALocalizedPlugin.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

namespace Core {
namespace Plugin {

IPlugin::IPlugin(QObject* parent) : QObject(parent) {}
IPlugin::~IPlugin() = default;

bool IPlugin::aboutToUninitialize() { return false; }

void IPlugin::setLanguage(const QString&) {}

QString IPlugin::pluginName() const { return m_pluginName; }

QString IPlugin::errorString() const { return m_errorString; }

void IPlugin::setErrorString(const QString& errorString) { m_errorString = errorString; }

ALocalizedPlugin::ALocalizedPlugin(QObject* parent) : IPlugin(parent) {}

ALocalizedPlugin::~ALocalizedPlugin()
{
    // The translator has no parent, so it is deleted here, after the application, if it still
    // exists, has let go of it.
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

void ALocalizedPlugin::setLanguage(const QString& language)
{
    // The old catalogue goes first, so a refused code or a missing file leaves no translator at
    // all.
    if (m_translator) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    // The code becomes part of a resource path: take plain language codes only.
    static const QRegularExpression plainCode(QStringLiteral("^[A-Za-z_]{1,10}$"));
    // Codes such as "en" or "zh_CN" pass, while "zh-CN" or anything with a slash or dot is
    // refused.
    if (pluginName().isEmpty() || !plainCode.match(language).hasMatch())
        return;
    auto* translator = new QTranslator;
    const QString path = QStringLiteral(":/translation/%1_%2.qm").arg(pluginName(), language);
    if (QFile::exists(path) && translator->load(path) && QCoreApplication::instance()) {
        QCoreApplication::installTranslator(translator);
        m_translator = translator;
    } else {
        delete translator;
    }
}

QTranslator* ALocalizedPlugin::translator() const { return m_translator; }

} // namespace Plugin
} // namespace Core
