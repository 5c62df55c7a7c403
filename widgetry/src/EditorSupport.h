// Failure logging shared by the cell editors.
#pragma once

#include <GenICam/GCException.h>
#include <Tunables/ITunables.h>
#include <Utils/Exceptions.h>

#include <QDebug>
#include <QString>
#include <QWidget>

#include <stdexcept>

namespace Widgetry {
namespace Internal {

// An editor is enabled exactly while its feature is writeable.
inline void followWriteable(QWidget* editor, bool writeable)
{
    if (editor->isEnabled() != writeable)
        editor->setEnabled(writeable);
}

inline void logEditorFailure(const QString& firstLine, const char* operation, const std::exception* e)
{
    qWarning("%s", firstLine.toUtf8().constData());
    if (e)
        qWarning() << operation << ":"
                   << "Exception occurred:\n"
                   << e->what() << "\n";
    else
        qWarning("%s: Unspecified exception occurred.", operation);
}

// Runs f; no exception leaves it. Answers whether f finished.
template <typename F>
bool guarded(const QString& firstLine, const char* operation, F&& f)
{
    try {
        f();
        return true;
    } catch (const GenICam::GenericException& e) {
        logEditorFailure(firstLine, operation, &e);
    } catch (const std::exception& e) {
        logEditorFailure(firstLine, operation, &e);
    } catch (const Core::Exception::BaseException& e) {
        const std::runtime_error text(e.message().toStdString());
        logEditorFailure(firstLine, operation, &text);
    } catch (...) {
        logEditorFailure(firstLine, operation, nullptr);
    }
    return false;
}

// The parameter's name for a log line; never throws.
inline QString nameOf(const QSharedPointer<Tunables::IParameter>& parameter)
{
    try {
        return parameter ? parameter->getName() : QString();
    } catch (...) {
        return QString();
    }
}

inline bool isType(const QSharedPointer<const Tunables::ParameterData>& data, Tunables::EParameterType type)
{
    return data && data->parameterType == type;
}

} // namespace Internal
} // namespace Widgetry
