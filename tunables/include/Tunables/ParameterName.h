#pragma once

#include "Tunables/TunablesExport.h"

#include <QString>

namespace Tunables {

// A parameter's full name ("@CameraDevice/Gain"), typed by the kind of
// parameter the caller expects. A name may join alternatives with "|"; the
// collection takes the first alternative the device has.
template <typename Tag>
class TParameterName
{
public:
    explicit TParameterName(const QString& text) : m_text(text) {}
    const QString& text() const { return m_text; }
    operator const QString&() const { return m_text; }

    // "A|B": the collection tries A first, then B.
    TParameterName operator||(const TParameterName& other) const
    {
        return TParameterName(QStringLiteral("%1|%2").arg(m_text, other.m_text));
    }

private:
    QString m_text;
};

struct AnyParameterTag
{};
struct IntegerParameterTag
{};
struct FloatParameterTag
{};
struct BooleanParameterTag
{};
struct EnumParameterTag
{};
struct StringParameterTag
{};
struct CommandParameterTag
{};
struct PortParameterTag
{};
struct FileParameterTag
{};

using ParameterName = TParameterName<AnyParameterTag>;
using IntegerParameterName = TParameterName<IntegerParameterTag>;
using FloatParameterName = TParameterName<FloatParameterTag>;
using BooleanParameterName = TParameterName<BooleanParameterTag>;
using EnumParameterName = TParameterName<EnumParameterTag>;
using StringParameterName = TParameterName<StringParameterTag>;
using CommandParameterName = TParameterName<CommandParameterTag>;
using PortParameterName = TParameterName<PortParameterTag>;
// The text of a file name is the symbolic name of a "FileSelector" entry.
using FileParameterName = TParameterName<FileParameterTag>;

} // namespace Tunables
