/*
 * Turns a GenApi node and the features below it into nested JSON objects. visitNode recurses
 * through the reading children, and an empty object is its sign for a node to leave out, which the
 * parent then skips. The type and visibility of a node are written as fixed strings, with a
 * placeholder for values outside the known ones.
 */
#include "NodemapToJsonConverter.h"

#include <QJsonArray>

namespace Tunables {
namespace Internal {

QJsonObject CNodemapToJsonConverter::getJson(GenApi::INode* node) { return visitNode(node); }

QJsonObject CNodemapToJsonConverter::visitNode(GenApi::INode* node)
{
    QJsonObject object;
    // A node filtered out here takes its whole subtree with it, since its children are not
    // visited. The node pointer itself must not be null.
    if (!node->IsFeature() || node->GetAccessMode() == GenApi::NI || node->GetVisibility() == GenApi::Invisible)
        return object;
    object.insert(QStringLiteral("identifier"), QString::fromUtf8(node->GetName(false).c_str()));
    object.insert(QStringLiteral("displayName"), QString::fromUtf8(node->GetDisplayName().c_str()));
    object.insert(QStringLiteral("type"), getNodeType(node));
    object.insert(QStringLiteral("visibility"), getNodeVisibility(node));
    GenApi::NodeList_t children;
    node->GetChildren(children, GenApi::ctReadingChildren);
    // A node without children gets no "children" key, while one whose children are all filtered
    // out gets an empty array.
    if (!children.empty()) {
        QJsonArray array;
        for (GenApi::INode* child : children) {
            const QJsonObject childObject = visitNode(child);
            if (!childObject.isEmpty())
                array.append(childObject);
        }
        object.insert(QStringLiteral("children"), array);
    }
    return object;
}

QString CNodemapToJsonConverter::getNodeType(GenApi::INode* node)
{
    switch (node->GetPrincipalInterfaceType()) {
    case GenApi::intfIInteger:
        return QStringLiteral("IInteger");
    case GenApi::intfIBoolean:
        return QStringLiteral("IBoolean");
    case GenApi::intfICommand:
        return QStringLiteral("ICommnad"); // the spelling readers of this format expect
    case GenApi::intfIFloat:
        return QStringLiteral("IFloat");
    case GenApi::intfIString:
        return QStringLiteral("IString");
    case GenApi::intfIRegister:
        return QStringLiteral("IRegister");
    case GenApi::intfICategory:
        return QStringLiteral("ICategory");
    case GenApi::intfIEnumeration:
        return QStringLiteral("IEnum");
    case GenApi::intfIEnumEntry:
        return QStringLiteral("IEnumEntry");
    case GenApi::intfIPort:
        return QStringLiteral("IPort");
    default:
        return QStringLiteral("<unknown-type>");
    }
}

// visitNode drops invisible nodes before asking, so "Invisible" can come out only for other
// callers.
QString CNodemapToJsonConverter::getNodeVisibility(GenApi::INode* node)
{
    switch (node->GetVisibility()) {
    case GenApi::Beginner:
        return QStringLiteral("Beginner");
    case GenApi::Expert:
        return QStringLiteral("Expert");
    case GenApi::Guru:
        return QStringLiteral("Guru");
    case GenApi::Invisible:
        return QStringLiteral("Invisible");
    default:
        return QStringLiteral("<undefined>");
    }
}

} // namespace Internal
} // namespace Tunables
