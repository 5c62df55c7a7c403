#pragma once

#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeDataModelRegistry.h"

#include <Bureaux/IService.h>
#include <Hubrix/IInfo.h>
#include <Utils/Id.h>

#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

namespace Plugin {
namespace Flowbase {

class ANodeDataModel;
class CNodeBase;
class CNodeScene;

// The one object through which plug-ins work on data-flow graphs: it owns the
// scenes (one per opened camera), knows the active one, makes nodes and
// connections, owns the model registry and applies graph templates.
// Found among the registered services by casting to this interface.
// GUI thread only.
class FLOWBASE_EXPORT INodeService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit INodeService(QObject* parent = nullptr);
    ~INodeService() override;

    // The registry all scenes of the service share; plug-ins register their
    // models here.
    CNodeDataModelRegistry& registry() const { return *m_registry; }

    // Puts the model into a scene as a new node and answers the node's id;
    // an empty id when no node was made (the model then stays with the
    // caller). A unique source model gets a scene of its own, which becomes
    // active; any other model goes into the active scene.
    // Pass a std::unique_ptr<ANodeDataModel> variable: a pointer to a derived
    // class converts into a temporary, which deletes a refused model.
    virtual Core::CId createNode(std::unique_ptr<ANodeDataModel>&& model, Plugin::Hubrix::InfoPtr info) = 0;
    // The node createNode made from this model; null when there is none.
    virtual CNodeBase* findNode(ANodeDataModel& model) = 0;
    // The node with this id in any scene; null when there is none.
    virtual CNodeBase* findNode(Core::CId id) = 0;
    // Remove the node of a model (the pointer only names the model and is not
    // touched) or of an id; with clean, a scene left with nothing but a sink
    // goes too.
    virtual void removeNode(std::unique_ptr<ANodeDataModel>&& model, bool clean) = 0;
    virtual void removeNode(Core::CId id, bool clean) = 0;
    // Remove the scene that holds the node.
    virtual void removeScene(CNodeBase& node) = 0;
    virtual void removeScene(Core::CId id) = 0;
    // Joins output outPort of the out model's node to input inPort of the in
    // model's node; an empty id when either has no node or they lie in
    // different scenes.
    virtual Core::CId createConnection(ANodeDataModel& inModel, int inPort, ANodeDataModel& outModel, int outPort) = 0;
    // Applies all registered graph templates (or one) to the active scene.
    virtual bool autoConnect() = 0;
    virtual bool autoConnect(const QString& graphTemplate) = 0;
    virtual void registerAutoConnectTemplate(const QString& graphTemplate) = 0;
    // A new model of a registered name; null when there is none.
    virtual std::unique_ptr<ANodeDataModel> createNodeDataModel(const QString& name) = 0;
    virtual void registerTypeConverter(const TypeConverterId& id, TypeConverter converter) = 0;
    virtual QPointer<CNodeScene> getActiveScene() = 0;
    virtual void setActiveScene(QPointer<CNodeScene> scene) = 0;

Q_SIGNALS:
    void activeSceneChanged(Flowbase::CNodeScene* scene);
    void sceneAdded(Flowbase::CNodeScene* scene);
    void sceneRemoving(Flowbase::CNodeScene* scene);
    void sceneRemoved();

private:
    std::shared_ptr<CNodeDataModelRegistry> m_registry;

protected:
    // The registry as shared pointer, to hand to scenes.
    const std::shared_ptr<CNodeDataModelRegistry>& sharedRegistry() const { return m_registry; }
};

} // namespace Flowbase
} // namespace Plugin
