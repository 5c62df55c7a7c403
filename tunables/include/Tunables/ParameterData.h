/*
 * Carries one parameter's state from the collection to its readers as plain values, so a reader
 * needs no node access. Common flags and the text sit in the base class, and six kinds add typed
 * fields. Constness comes from ParameterDataPtr, which points to const: fill a snapshot first,
 * then hand it out through that pointer.
 */
#pragma once

#include "Tunables/TunablesExport.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace Tunables {

// Category, Register and Port have no snapshot class of their own here, so they can only travel as
// the base class.
enum class EParameterType : int
{
    None = 0,
    Integer = 1,
    Boolean = 2,
    Float = 3,
    Command = 4,
    String = 5,
    Enumeration = 6,
    Category = 7,
    Register = 8,
    Port = 9,
};

// Immutable copy of a parameter's state. Receivers find the typed snapshot
// with dynamic_cast; a snapshot that has been handed out never changes.
class TUNABLES_EXPORT ParameterData
{
public:
    explicit ParameterData(EParameterType type = EParameterType::None) : parameterType(type) {}
    // Being virtual, it makes the class polymorphic, which dynamic_cast requires.
    virtual ~ParameterData();

    EParameterType parameterType = EParameterType::None;
    // The bound GenApi levels run from 0 to 3, so 99 fails a test such as visibility <= 2.
    int visibility = 99; // GenApi::EVisibility; 99 while no node is bound
    bool readable = false;
    bool writeable = false;
    bool implemented = false;
    bool empty = true;
    QString valueText;
};

class TUNABLES_EXPORT IntegerParameterData : public ParameterData
{
public:
    IntegerParameterData() : ParameterData(EParameterType::Integer) {}
    qint64 value = 0;
    qint64 minimum = 0;
    qint64 maximum = 0;
    // Stays 0 until filled in; check it before dividing by it.
    qint64 increment = 0;
    QString representation;
};

class TUNABLES_EXPORT FloatParameterData : public ParameterData
{
public:
    FloatParameterData() : ParameterData(EParameterType::Float) {}
    double value = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    bool hasIncrement = false;
    double increment = 0.0;
    qint64 displayPrecision = 0;
    QString representation;
};

class TUNABLES_EXPORT EnumParameterData : public ParameterData
{
public:
    EnumParameterData() : ParameterData(EParameterType::Enumeration) {}
    QString valueDisplayName;
    QVector<QString> settableValues;
    QVector<QString> settableValueDisplayNames;
};

class TUNABLES_EXPORT BooleanParameterData : public ParameterData
{
public:
    BooleanParameterData() : ParameterData(EParameterType::Boolean) {}
    bool value = false;
};

class TUNABLES_EXPORT CommandParameterData : public ParameterData
{
public:
    CommandParameterData() : ParameterData(EParameterType::Command) {}
    bool done = false;
};

class TUNABLES_EXPORT StringParameterData : public ParameterData
{
public:
    // Adds no field: the string itself has only valueText to travel in.
    StringParameterData() : ParameterData(EParameterType::String) {}
};

using ParameterDataPtr = QSharedPointer<const ParameterData>;

} // namespace Tunables
