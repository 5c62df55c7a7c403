/*
 * Declares the text-keyed view of a node's properties. The object starts without a node, works on
 * the one that attach() hands over, and shares its parent's state object for locking and for the
 * closed and disposed checks.
 */
#pragma once

#include "Tunables/ITunables.h"
#include "Tunables/ObjectState.h"

namespace Tunables {

// The descriptive properties of one node, asked of the node on every call.
class TUNABLES_EXPORT CAdvancedParameterAccess : public IAdvancedParameterAccess
{
    Q_OBJECT
public:
    explicit CAdvancedParameterAccess(QSharedPointer<CObjectState> objectState);
    ~CAdvancedParameterAccess() override;

    void attach(GenApi::INode* node, bool attached);

    bool containsProperty(const QString& key) override;
    QString getProperty(const QString& key) override;
    QString getPropertyOrDefault(const QString& key, const QString& defaultValue) override;
    void refresh() override;
    void setProperty(const QString& key, const QString& value) override;

    void raiseExceptionIfDisposed();
    void raiseExceptionIfNotAvailable();

private:
    QString debugNodeProperties() const;

    // Borrowed, not deleted here; null while detached.
    GenApi::INode* m_node = nullptr;
    // Must not be null, because the state checks dereference it.
    QSharedPointer<CObjectState> m_objectState;
    bool m_attached = false;
};

QString principalInterfaceTypeToQString(GenApi::INode* node);

} // namespace Tunables
