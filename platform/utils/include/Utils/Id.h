#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QString>

#include <functional>

namespace Core {

// Identifier of contexts, features, factories, panels and actions: a dotted
// text such as "Zeltoscope.Menu.Tools". Ids compare and hash by value; an id
// built by default is empty.
class CId
{
public:
    CId() = default;
    CId(const char* name); // NOLINT: ids are written as literals everywhere
    explicit CId(const QByteArray& name);
    explicit CId(const QString& name);
    // Joins the parts with dots: CId("Plugin", "Nodetree", "Factory") is "Plugin.Nodetree.Factory".
    CId(const QString& first, const QString& second, const QString& third = QString());

    // A new, process-wide unique id (a UUID text without braces).
    static CId createId();

    bool isValid() const { return !m_name.isEmpty(); }
    bool isEmpty() const { return m_name.isEmpty(); }
    QString toString() const { return QString::fromUtf8(m_name); }
    QByteArray name() const { return m_name; }

    // "A.B" with suffix "C" gives "A.B.C"; with a number, "A.B.3".
    CId withSuffix(const QString& suffix) const;
    CId withSuffix(const char* suffix) const { return withSuffix(QString::fromUtf8(suffix)); }
    CId withSuffix(int number) const { return withSuffix(QString::number(number)); }
    CId withPrefix(const QString& prefix) const;

    bool operator==(const CId& other) const { return m_name == other.m_name; }
    bool operator!=(const CId& other) const { return m_name != other.m_name; }
    bool operator<(const CId& other) const { return m_name < other.m_name; }

private:
    QByteArray m_name;
};

inline uint qHash(const CId& id, uint seed = 0) { return ::qHash(id.name(), seed); }

} // namespace Core

namespace std {
template <>
struct hash<Core::CId>
{
    size_t operator()(const Core::CId& id) const noexcept { return qHash(id.name()); }
};
} // namespace std

Q_DECLARE_METATYPE(Core::CId)
