/*
 * Declares the service that creates, finds, connects and removes nodes over several scenes. Nodes
 * are reached by id through a map or by their model, scenes through a plain list, and at most one
 * scene at a time is held as the active one. Graph templates are handed in as strings and kept in
 * a list beside them. The class shares these four members between its methods, so a removal has to
 * keep the map, the list and the active scene in step.
 */
#pragma once

#include "Flowbase/INodeService.h"
#include "Flowbase/NodeScene.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

namespace Plugin {
namespace Flowbase {

// The node service of the data-flow plug-in. Other plug-ins see only
// INodeService.
class FLOWBASE_EXPORT CNodeService : public INodeService
{
    Q_OBJECT
public:
    explicit CNodeService(QObject* parent = nullptr);
    ~CNodeService() override;

    // The rvalue reference moves nothing by itself: the model changes hands only where the
    // implementation moves out of it.
    Core::CId createNode(std::unique_ptr<ANodeDataModel>&& model, Plugin::Hubrix::InfoPtr info) override;
    CNodeBase* findNode(ANodeDataModel& model) override;
    CNodeBase* findNode(Core::CId id) override;
    void removeNode(std::unique_ptr<ANodeDataModel>&& model, bool clean) override;
    void removeNode(Core::CId id, bool clean) override;
    void removeScene(CNodeBase& node) override;
    void removeScene(Core::CId id) override;
    Core::CId createConnection(ANodeDataModel& inModel, int inPort, ANodeDataModel& outModel, int outPort) override;
    bool autoConnect() override;
    bool autoConnect(const QString& graphTemplate) override;
    void registerAutoConnectTemplate(const QString& graphTemplate) override;
    std::unique_ptr<ANodeDataModel> createNodeDataModel(const QString& name) override;
    void registerTypeConverter(const TypeConverterId& id, TypeConverter converter) override;
    QPointer<CNodeScene> getActiveScene() override;
    void setActiveScene(QPointer<CNodeScene> scene) override;

    CNodeScene* createScene(Plugin::Hubrix::InfoPtr info);
    CNodeScene* findScene(CNodeBase& node) const;
    CNodeScene* findScene(ANodeDataModel& model);
    bool isNodeContainedInAnyScene(ANodeDataModel& model);
    void removeScene(CNodeScene* scene);
    void removeNode(CNodeBase& node, bool clean);
    void cleanScene(CNodeScene* scene);
    void cleanScenes();
    // The restore document of the templates against the active scene.
    QJsonObject generateRestoreJson(const QStringList& graphTemplates) const;

    // This is the live list, so a loop that may add or remove scenes should run over a copy.
    const QList<CNodeScene*>& scenes() const { return m_scenes; }

private:
    bool loadIntoActiveScene(const QStringList& graphTemplates);
    void activate(CNodeScene* scene);

    QPointer<CNodeScene> m_activeScene;
    // Unlike the guarded pointers beside it, an entry here does not turn null when its scene is
    // destroyed.
    QList<CNodeScene*> m_scenes;
    // Guarded, so that a node destroyed since reads as absent.
    QMap<Core::CId, QPointer<CNodeBase>> m_modelNodes;
    QStringList m_templates;
};

} // namespace Flowbase
} // namespace Plugin
