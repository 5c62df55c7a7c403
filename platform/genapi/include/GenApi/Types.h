// Enumerations and list types of the node-map engine.
#pragma once

#include <GenICam/GCString.h>

#include <cstdint>
#include <vector>

namespace GenApi {

using GenICam::gcstring;
using GenICam::gcstring_vector;

enum EAccessMode
{
    NI = 0,
    NA = 1,
    WO = 2,
    RO = 3,
    RW = 4,
    _UndefinedAccesMode = 5,
    _CycleDetectAccesMode = 6
};
enum EVisibility
{
    Beginner = 0,
    Expert = 1,
    Guru = 2,
    Invisible = 3,
    _UndefinedVisibility = 99
};
enum ECachingMode
{
    NoCache = 0,
    WriteThrough = 1,
    WriteAround = 2,
    _UndefinedCachingMode = 3
};
enum ERepresentation
{
    Linear = 0,
    Logarithmic = 1,
    Boolean = 2,
    PureNumber = 3,
    HexNumber = 4,
    IPV4Address = 5,
    MACAddress = 6,
    _UndefinedRepresentation = 7
};
enum EEndianess
{
    BigEndian = 0,
    LittleEndian = 1,
    _UndefinedEndian = 2
};
enum ENameSpace
{
    Custom = 0,
    Standard = 1,
    _UndefinedNameSpace = 2
};
enum EYesNo
{
    No = 0,
    Yes = 1,
    _UndefinedYesNo = 2
};
enum ESign
{
    Signed = 0,
    Unsigned = 1,
    _UndefinedSign = 2
};
enum ESlope
{
    Increasing = 0,
    Decreasing = 1,
    Varying = 2,
    Automatic = 3,
    _UndefinedESlope = 4
};
enum EDisplayNotation
{
    fnAutomatic = 0,
    fnFixed = 1,
    fnScientific = 2,
    _UndefinedEDisplayNotation = 3
};
enum EIncMode
{
    noIncrement = 0,
    fixedIncrement = 1,
    listIncrement = 2
};
enum EInterfaceType
{
    intfIValue = 0,
    intfIBase = 1,
    intfIInteger = 2,
    intfIBoolean = 3,
    intfICommand = 4,
    intfIFloat = 5,
    intfIString = 6,
    intfIRegister = 7,
    intfICategory = 8,
    intfIEnumeration = 9,
    intfIEnumEntry = 10,
    intfIPort = 11
};
// Which neighbours of a node GetChildren/GetParents report.
enum ELinkType
{
    ctParentNodes = 0,          // nodes that read this one
    ctReadingChildren = 1,      // nodes this one reads
    ctWritingChildren = 2,      // nodes a write of this one writes
    ctInvalidatingChildren = 3, // nodes whose change invalidates this one
    ctDependingNodes = 4,       // every node whose value follows this one (transitively)
    ctTerminalNodes = 5,        // the registers/values a write finally lands in
    ctValueChangingChildren = 6
};
// When a node callback runs relative to the node map's lock.
enum ECallbackType
{
    cb_PostInsideLock = 1,
    cb_PostOutsideLock = 2
};

class INode;
class IValue;
using NodeList_t = std::vector<INode*>;
using FeatureList_t = std::vector<IValue*>;
using StringList_t = gcstring_vector;
using int64_autovector_t = std::vector<int64_t>;
using double_autovector_t = std::vector<double>;
using CallbackHandleType = intptr_t;

// Text forms of the enumerations, as the XML and the property queries spell them.
struct EAccessModeClass
{
    static gcstring ToString(EAccessMode value);
    static bool FromString(const gcstring& text, EAccessMode& value);
};
struct EVisibilityClass
{
    static gcstring ToString(EVisibility value);
    static bool FromString(const gcstring& text, EVisibility& value);
};
struct ECachingModeClass
{
    static gcstring ToString(ECachingMode value);
    static bool FromString(const gcstring& text, ECachingMode& value);
};
struct ERepresentationClass
{
    static gcstring ToString(ERepresentation value);
    static bool FromString(const gcstring& text, ERepresentation& value);
};
struct EDisplayNotationClass
{
    static gcstring ToString(EDisplayNotation value);
    static bool FromString(const gcstring& text, EDisplayNotation& value);
};
struct ENameSpaceClass
{
    static gcstring ToString(ENameSpace value);
};
struct EYesNoClass
{
    static gcstring ToString(EYesNo value);
};
struct EInterfaceTypeClass
{
    static gcstring ToString(EInterfaceType value);
};

} // namespace GenApi
