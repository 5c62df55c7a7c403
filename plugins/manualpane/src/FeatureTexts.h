#pragma once

#include <Tunables/ITunables.h>

#include <QSharedPointer>
#include <QString>

// The feature texts of the installed "genicam_<language>.qm" catalogue: the
// translation of key in context, or fallback when the catalogue has none.
QString TranslateGenicamProperty(const QString& context, const QString& key, const QString& fallback);

// The catalogue context of a parameter's node map ("GenICam" for the camera's
// own features); empty for a node map without one.
QString GetNodemapName(const QSharedPointer<Tunables::IParameter>& parameter);
