/*
 * Builds ids as dotted UTF-8 text and derives longer ones from them. Deriving returns a new id and
 * leaves the original as it was.
 */
#include "Utils/Id.h"

#include <QUuid>

namespace Core {

CId::CId(const char* name) : m_name(name) {}
CId::CId(const QByteArray& name) : m_name(name) {}
CId::CId(const QString& name) : m_name(name.toUtf8()) {}

CId::CId(const QString& first, const QString& second, const QString& third)
{
    QStringList parts;
    // Empty parts are dropped, so "A", "" and "C" give "A.C" without a doubled dot.
    for (const QString& p : {first, second, third})
        if (!p.isEmpty())
            parts << p;
    m_name = parts.join(QLatin1Char('.')).toUtf8();
}

CId CId::createId() { return CId(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)); }

CId CId::withSuffix(const QString& suffix) const
{
    if (m_name.isEmpty())
        return CId(suffix);
    // A suffix that brings its own dot gets no second one.
    if (suffix.startsWith(QLatin1Char('.')))
        return CId(m_name + suffix.toUtf8());
    return CId(m_name + '.' + suffix.toUtf8());
}

CId CId::withPrefix(const QString& prefix) const
{
    if (prefix.isEmpty())
        return *this;
    return CId(prefix.toUtf8() + '.' + m_name);
}

} // namespace Core
