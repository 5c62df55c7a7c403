/*
 * Converts the GenApi enumerations to their text names and, for access mode, visibility, caching
 * mode, representation and display notation, back again. Those five keep one name table each:
 * ToString indexes it with the enumerator's value after a range check, and FromString searches it
 * through lookup and casts the position found. The order of a table must therefore follow the
 * numeric order of its enumeration. Values outside the named range get a fallback text that the
 * tables do not contain, so FromString does not accept it.
 */
#include <GenApi/Types.h>

namespace GenApi {
namespace {

// N is deduced from the table, so the search covers exactly the names it has. A match must be the
// whole name; with no match value keeps what it held, so a caller may preset a default.
template <class E, size_t N>
bool lookup(const char* const (&names)[N], const gcstring& text, E& value)
{
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            value = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// The position is the enumerator's value: "RO" is found at 3 and becomes
// static_cast<EAccessMode>(3). Inserting or reordering a name changes both directions.
const char* const accessNames[] = {"NI", "NA", "WO", "RO", "RW"};
const char* const visibilityNames[] = {"Beginner", "Expert", "Guru", "Invisible"};
const char* const cachingNames[] = {"NoCache", "WriteThrough", "WriteAround"};
const char* const representationNames[] = {"Linear",    "Logarithmic", "Boolean",   "PureNumber",
                                           "HexNumber", "IPV4Address", "MACAddress"};
const char* const notationNames[] = {"Automatic", "Fixed", "Scientific"};

} // namespace

gcstring EAccessModeClass::ToString(EAccessMode value)
{
    if (value >= NI && value <= RW)
        return accessNames[value];
    // The cycle marker lies outside NI to RW, so it is named here and has no table entry; every
    // other stray value counts as undefined.
    return value == _CycleDetectAccesMode ? "_CycleDetectAccesMode" : "_UndefinedAccesMode";
}
bool EAccessModeClass::FromString(const gcstring& text, EAccessMode& value) { return lookup(accessNames, text, value); }

gcstring EVisibilityClass::ToString(EVisibility value)
{
    if (value >= Beginner && value <= Invisible)
        return visibilityNames[value];
    return "_UndefinedVisibility";
}
bool EVisibilityClass::FromString(const gcstring& text, EVisibility& value)
{
    return lookup(visibilityNames, text, value);
}

gcstring ECachingModeClass::ToString(ECachingMode value)
{
    if (value >= NoCache && value <= WriteAround)
        return cachingNames[value];
    return "_UndefinedCachingMode";
}
bool ECachingModeClass::FromString(const gcstring& text, ECachingMode& value)
{
    return lookup(cachingNames, text, value);
}

gcstring ERepresentationClass::ToString(ERepresentation value)
{
    if (value >= Linear && value <= MACAddress)
        return representationNames[value];
    return "_UndefinedRepresentation";
}
bool ERepresentationClass::FromString(const gcstring& text, ERepresentation& value)
{
    return lookup(representationNames, text, value);
}

gcstring EDisplayNotationClass::ToString(EDisplayNotation value)
{
    if (value >= fnAutomatic && value <= fnScientific)
        return notationNames[value];
    return "_UndefinedEDisplayNotation";
}
bool EDisplayNotationClass::FromString(const gcstring& text, EDisplayNotation& value)
{
    return lookup(notationNames, text, value);
}

gcstring ENameSpaceClass::ToString(ENameSpace value)
{
    return value == Custom ? "Custom" : value == Standard ? "Standard" : "_UndefinedNameSpace";
}

gcstring EYesNoClass::ToString(EYesNo value) { return value == Yes ? "Yes" : value == No ? "No" : "_UndefinedYesNo"; }

gcstring EInterfaceTypeClass::ToString(EInterfaceType value)
{
    // Needed in one direction only, so the table stays local to the function.
    static const char* const names[] = {"intfIValue",    "intfIBase",        "intfIInteger",   "intfIBoolean",
                                        "intfICommand",  "intfIFloat",       "intfIString",    "intfIRegister",
                                        "intfICategory", "intfIEnumeration", "intfIEnumEntry", "intfIPort"};
    if (value >= intfIValue && value <= intfIPort)
        return names[value];
    return "undefined";
}

} // namespace GenApi
