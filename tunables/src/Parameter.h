/*
 * Implements the common behaviour of a parameter bound to one GenApi node, as a template over the
 * interface it presents. Attaching looks the node up by name, stores it and registers a node
 * callback; until then the parameter is empty. When the node fires, the callback emits
 * parameterChanged at once and, if someone follows the data, queues a change check with the
 * decoupler, whose run refreshes the snapshot and emits a copy. Methods call one another while
 * holding the object-state lock, so that lock has to be recursive. Where both are needed, it is
 * taken before the node map lock.
 */
#pragma once

#include "AdvancedParameterAccess.h"
#include "DecouplerThread.h"
#include "ExceptionTranslation.h"

#include "Tunables/ITunables.h"
#include "Tunables/ObjectState.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaType>

#include <atomic>
#include <functional>
#include <memory>

namespace Tunables {
namespace Internal {

// Registers the shared-pointer types that parameter signals carry across
// threads, once per process (later calls return at once).
TUNABLES_EXPORT void registerParameterMetaTypes();

// Maps a node's principal interface to the parameter type.
TUNABLES_EXPORT EParameterType parameterTypeOf(GenApi::INode* node);

// What the node-map wrapper needs of every parameter it keeps, whatever
// its class: re-binding to a map and switching its node callbacks.
class CParameterBinding
{
public:
    virtual ~CParameterBinding() = default;
    // Null unbinds and returns false. The typed classes also return false when the node exists but
    // is of another kind.
    virtual bool attach(GenApi::INodeMap* map) = 0;
    virtual void setCallbacksEnabled(bool enabled) = 0;
};

// The parameter over one GenApi node: names, state guards, access flags,
// text value, snapshots and change notification. I is the interface the
// class presents (IParameter or one of the typed interfaces).
template <typename I>
class CParameter
    : public I
    , public CParameterBinding
{
public:
    // Leaves the parameter empty: no node is looked up before attach(). The full name joins both
    // parts with a slash, so "@Cam" and "Gain" give "@Cam/Gain". The advanced access is built from
    // the member m_objectState, since the argument has been moved from by then; this relies on
    // m_objectState being declared before m_advancedAccess.
    CParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
               QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
        : I(parent)
        , m_objectState(std::move(objectState))
        , m_name(name)
        , m_nodeMapName(nodeMapName)
        , m_fullName(nodeMapName + QLatin1Char('/') + name)
        , m_advancedAccess(new CAdvancedParameterAccess(m_objectState))
        , m_decoupler(std::move(decoupler))
    {
        // The check captures a bare this, which is why the destructor has to take it out of the
        // decoupler. The same shared pointer is used to queue and to remove it, so it must not be
        // replaced during the parameter's life.
        m_changeCheck = std::make_shared<std::function<bool()>>([this] { return checkParameterDataChanged(); });
        registerParameterMetaTypes();
    }

    ~CParameter() override
    {
        // The callback goes first: while it is registered, a node change could queue the check
        // again after its removal from the decoupler.
        unregisterGenICamCallback();
        if (m_decoupler)
            m_decoupler->removeParameterFromDecoupledParameterDataChangedSignalling(m_changeCheck);
    }

    // --- IParameter ---------------------------------------------------------

    QString toString() override
    {
        // The placeholders are tested in a fixed order, so a disposed parent wins over a missing
        // node, and a missing node over an unreadable one. These cases give text instead of
        // throwing.
        if (m_objectState->getState() == EObjectState::Disposed)
            return QStringLiteral("<disposed>");
        if (isEmpty())
            return QStringLiteral("<not found>");
        if (!isReadable())
            return QStringLiteral("<error>");
        CScopedObjectStateLock lock(m_objectState.data());
        return translateGenICamExceptions([&]() -> QString {
            auto* value = dynamic_cast<GenApi::IValue*>(m_node.load());
            if (!value)
                return QStringLiteral("<no value>");
            // Neither verifies the value nor bypasses the node's cache.
            return fromGc(value->ToString(false, false));
        });
    }

    void parseAndSetValue(const QString& value) override
    {
        CScopedObjectStateLock lock(m_objectState.data());
        raiseExceptionIfDisposed();
        raiseExceptionIfNotWritable();
        translateGenICamExceptions([&] {
            const GenICam::gcstring text = toGc(value);
            // The announcement goes out before the write, so listeners hear of the value even if
            // FromString() then rejects it.
            if (m_valueSetNotifier)
                m_valueSetNotifier(QString::fromLatin1(text.c_str()));
            if (m_node) {
                auto* valueNode = dynamic_cast<GenApi::IValue*>(m_node.load());
                if (!valueNode)
                    throw GenICam::LogicalErrorException("NULL pointer dereferenced");
                valueNode->FromString(text, true);
            }
        });
    }

    // Reports whether a node is bound, not whether it can be used: a bound node that is neither
    // readable nor available is still not empty.
    bool isEmpty() override { return !m_attached; }

    bool isReadable() override
    {
        CScopedObjectStateLock lock(m_objectState.data());
        // Tested under the lock, which attach() also takes, so the node cannot be unbound between
        // this test and its use.
        if (!m_node)
            return false;
        return translateGenICamExceptions([&] { return isReadableMode(m_node.load()->GetAccessMode()); });
    }

    bool isWriteable() override { return accessQuery(isWritableMode); }
    bool isImplemented() override { return accessQuery(isImplementedMode); }
    bool isAvailable() override { return accessQuery(isAvailableMode); }

    GenApi::EVisibility getVisibility() override
    {
        // A quick answer without waiting for the lock. The node may be unbound while this thread
        // waits, hence the second test inside the lambda.
        if (!m_node)
            return GenApi::_UndefinedVisibility;
        CScopedObjectStateLock lock(m_objectState.data());
        return translateGenICamExceptions(
            [&] { return m_node ? m_node.load()->GetVisibility() : GenApi::_UndefinedVisibility; });
    }

    EParameterType getParameterType() override
    {
        if (!m_node)
            return EParameterType::None;
        CScopedObjectStateLock lock(m_objectState.data());
        return translateGenICamExceptions([&] { return parameterTypeOf(m_node.load()); });
    }

    void readState(ParameterData& state) override
    {
        // Fills in the state fields but leaves valueText alone; updateCachedParameterData()
        // handles the text.
        CScopedObjectStateLock lock(m_objectState.data());
        state.empty = isEmpty();
        GenApi::INode* node = m_node.load();
        if (!node) {
            state.parameterType = EParameterType::None;
            state.visibility = GenApi::_UndefinedVisibility;
            state.readable = state.writeable = state.implemented = false;
            return;
        }
        translateGenICamExceptions([&] {
            // The mode is read once and serves all three flags, so they describe the same moment.
            const GenApi::EAccessMode mode = node->GetAccessMode();
            state.parameterType = parameterTypeOf(node);
            state.visibility = static_cast<int>(node->GetVisibility());
            state.readable = isReadableMode(mode);
            state.writeable = isWritableMode(mode);
            state.implemented = isImplementedMode(mode);
        });
    }

    QString getFullName() const override { return m_fullName; }
    QString getName() const override { return m_name; }

    QSharedPointer<IAdvancedParameterAccess> getAdvancedParameterAccess() override { return m_advancedAccess; }

    QSharedPointer<const ParameterData> getParameterData() override
    {
        CScopedObjectStateLock lock(m_objectState.data());
        // This refresh uses up the difference that the next change check would have found. Setting
        // the flag makes that check still report it: if the text goes from "1" to "2" and is read
        // here first, the check finds "2" equal to "2" but emits nonetheless.
        if (updateCachedParameterData())
            m_changePending = true;
        return getCachedParameterData();
    }

    // Calls must be paired with unwatch(), as the tests look for a count above zero. Relaxed order
    // is enough because the counter protects no other data.
    void watch() override { m_watchers.fetch_add(1, std::memory_order_relaxed); }
    void unwatch() override { m_watchers.fetch_sub(1, std::memory_order_relaxed); }

    void scheduleParameterDataChangedCheck(bool force) override
    {
        // Makes the next check count as a change even if no field differs. Without force, the
        // check emits only on a real difference or one already pending.
        if (force)
            m_changePending = true;
        if (m_decoupler)
            m_decoupler->pushParameterForDecoupledParameterDataChangedSignalling(m_changeCheck);
    }

    // --- the template's own operations --------------------------------------

    // Binds the node of this parameter's name in map, or unbinds with null.
    bool attach(GenApi::INodeMap* map) override
    {
        // False has two meanings here: map was null and the node was unbound, or map has no node
        // of this name.
        CScopedObjectStateLock lock(m_objectState.data());
        return translateGenICamExceptions([&] { return AttachImpl(map) != nullptr; });
    }

    // attach(map) where the caller has already found the node of this
    // parameter's name in map (named), so that it is not looked up again.
    bool attachNamed(GenApi::INodeMap* map, GenApi::INode* named)
    {
        CScopedObjectStateLock lock(m_objectState.data());
        // Handed over through a member because attach() is virtual and the typed classes reach
        // findNode() by their own path. It is cleared on both ways out; left set, a later attach()
        // to another map would bind this node of the old one.
        m_namedNode = named;
        try {
            const bool bound = attach(map);
            m_namedNode = nullptr;
            return bound;
        } catch (...) {
            m_namedNode = nullptr;
            throw;
        }
    }

    virtual void raiseExceptionIfDisposed()
    {
        if (m_objectState->getState() == EObjectState::Disposed)
            throw Core::Exception::ObjectDisposedException(
                QStringLiteral("The parent object of the parameter %1 has been disposed.").arg(getFullName()));
    }

    virtual void raiseExceptionIfDeviceNotOpen()
    {
        // Tests for Closed alone; a disposed parent is left to raiseExceptionIfDisposed(), which
        // callers run first.
        if (m_objectState->getState() == EObjectState::Closed)
            throw Core::Exception::InvalidOperationException(QStringLiteral("Device is closed."));
    }

    virtual void raiseExceptionIfNotReadable()
    {
        // Separate from the mode test so that the message tells a missing node from one that is
        // bound but not readable at present.
        if (isEmpty())
            throw Core::Exception::InvalidOperationException(QCoreApplication::translate("QObject", "Node is empty."));
        if (!m_node || !isReadableMode(m_node.load()->GetAccessMode()))
            throw Core::Exception::InvalidOperationException(
                QCoreApplication::translate("QObject", "Node not readable."));
    }

    virtual void raiseExceptionIfNotWritable()
    {
        if (isEmpty())
            throw Core::Exception::InvalidOperationException(QCoreApplication::translate("QObject", "Node is empty."));
        if (!m_node || !isWritableMode(m_node.load()->GetAccessMode()))
            throw Core::Exception::InvalidOperationException(
                QCoreApplication::translate("QObject", "Node not writable."));
    }

    // Refreshes the snapshot; true when something changed.
    virtual bool updateCachedParameterData()
    {
        CScopedObjectStateLock lock(m_objectState.data());
        // Held over both steps, so that the flags and the text belong to the same state of the
        // node map. The node may be null here, when the parameter is not attached.
        CNodeMapLockGuard mapLock(m_node.load());
        // Has to be saved before the next call, which sets m_snapshotValid. On the first refresh
        // it makes the text be stored whatever it is.
        const bool wasValid = m_snapshotValid;
        bool changed = updateCachedParameterDataWithoutToString();
        // When the node is not readable the snapshot keeps its last text, and only the flags tell
        // that it is out of reach.
        if (m_snapshot->readable) {
            const QString text = this->toString();
            if (!wasValid || text != m_snapshot->valueText) {
                m_snapshot->valueText = text;
                changed = true;
            }
        }
        return changed;
    }

    virtual QSharedPointer<const ParameterData> getCachedParameterData()
    {
        // Needs a snapshot, so a refresh must have run before. The result is a copy that later
        // refreshes do not alter.
        CScopedObjectStateLock lock(m_objectState.data());
        return QSharedPointer<const ParameterData>(new ParameterData(*m_snapshot));
    }

    // Runs body under the object-state lock after the disposed and readable
    // (or writable) guards, with GenICam exceptions translated.
    template <typename Body>
    auto guardedRead(Body&& body) -> decltype(body())
    {
        // The lock covers the guards and body together, so the binding that was tested is the one
        // body uses. The disposed guard comes first to give the more exact error.
        CScopedObjectStateLock lock(m_objectState.data());
        raiseExceptionIfDisposed();
        raiseExceptionIfNotReadable();
        return translateGenICamExceptions(std::forward<Body>(body));
    }

    template <typename Body>
    auto guardedWrite(Body&& body) -> decltype(body())
    {
        CScopedObjectStateLock lock(m_objectState.data());
        raiseExceptionIfDisposed();
        raiseExceptionIfNotWritable();
        return translateGenICamExceptions(std::forward<Body>(body));
    }

    // Runs body under the object-state lock when the parameter is attached and
    // gate() allows it; false, with nothing done, otherwise.
    template <typename Gate, typename Body>
    bool tryGuarded(Gate&& gate, Body&& body)
    {
        // One lock spans gate() and body(), so no attach or detach from another thread can come
        // between them.
        CScopedObjectStateLock lock(m_objectState.data());
        if (isEmpty() || !gate())
            return false;
        body();
        return true;
    }

    // --- used by the wrapper and the collection ------------------------------

    void setAlias(bool alias) { m_alias = alias; }
    // The flag is read by findNode(), so a change takes effect with the next attach and does not
    // move an existing binding.
    bool isAlias() const { return m_alias; }
    void setCallbacksEnabled(bool enabled) override { m_callbacksEnabled = enabled; }
    bool callbacksEnabled() const { return m_callbacksEnabled; }
    GenApi::INode* node() const { return m_node.load(); }

    // The change check that the decoupler runs.
    bool checkParameterDataChanged()
    {
        // Either guard throws out of the check before the node is touched, so nothing is emitted
        // for a disposed or closed parent.
        raiseExceptionIfDisposed();
        raiseExceptionIfDeviceNotOpen();
        const bool changed = updateCachedParameterData();
        if (changed) {
            // A copy, since receivers may keep it while the next check rewrites m_snapshot.
            const QSharedPointer<const ParameterData> snapshot = getCachedParameterData();
            emit this->parameterDataChangedDecoupled(snapshot);
            if (m_watchers.load(std::memory_order_relaxed) > 0 && m_decoupler)
                emit m_decoupler->watchedParameterDataChanged(QPointer<IParameter>(this), snapshot);
        }
        return changed;
    }

    void onGenApiCallback(GenApi::INode* node)
    {
        // Drops a late call from a node that has since been replaced, and any call while callbacks
        // are switched off.
        if (node != m_node || !m_callbacksEnabled)
            return;
        emit this->parameterChanged();
        // Reading the value costs a node access, so the check is queued only if a watcher or a
        // connected slot wants the data. The read itself is left to the decoupler, as this
        // callback runs inside the node map lock.
        if ((m_watchers.load(std::memory_order_relaxed) > 0
             || this->receivers(SIGNAL(parameterDataChangedDecoupled(QSharedPointer<const ParameterData>))) > 0)
            && m_decoupler)
            m_decoupler->pushParameterForDecoupledParameterDataChangedSignalling(m_changeCheck);
    }

    void postSetValue(const QString& text) { emit this->parameterValueAboutToBeSet(text); }

protected:
    // Looks up this parameter's node (or its alias) in map; null when absent.
    GenApi::INode* findNode(GenApi::INodeMap* map) const
    {
        // Even a node passed in by attachNamed() goes through the alias step below. A node without
        // an alias gives null, the same as a name that is absent.
        GenApi::INode* node = m_namedNode ? m_namedNode : map->GetNode(toGc(m_name));
        if (node && m_alias)
            node = node->GetAlias();
        return node;
    }

    // Binds node: moves the callback over, rebinds the notifier and the
    // advanced access.
    void bindNode(GenApi::INode* node)
    {
        // Must come before m_node changes, as the old handle belongs to the old node.
        unregisterGenICamCallback();
        m_valueSetNotifier = [this](const QString& text) { postSetValue(text); };
        // Set before Register(), because onGenApiCallback() ignores calls for a node other than
        // m_node.
        m_node = node;
        m_attached = true;
        m_callbackHandle = GenApi::Register(node, *this, &CParameter::onGenApiCallback, GenApi::cb_PostInsideLock);
        m_callbackRegistered = true;
        m_advancedAccess->attach(node, true);
    }

    void unbindNode()
    {
        // Must run while m_node is still set: unregisterGenICamCallback() does nothing for a null
        // node, and the handle would stay registered.
        unregisterGenICamCallback();
        m_attached = false;
        m_valueSetNotifier = [this](const QString& text) { postSetValue(text); };
        m_node = nullptr;
        m_advancedAccess->attach(nullptr, false);
    }

    // The typed classes' attach: binds the node whatever its kind and keeps
    // a typed pointer only for a node of kind T.
    template <typename T>
    bool typedAttach(GenApi::INodeMap* map, T*& typed)
    {
        return translateGenICamExceptions([&] {
            T* cast = nullptr;
            if (map) {
                if (GenApi::INode* node = findNode(map)) {
                    // A node of another kind gives null here but is still bound. A string
                    // parameter attached to an integer node is therefore not empty and has an
                    // access mode and text, while typed is null and the result is false.
                    cast = dynamic_cast<T*>(node);
                    if (!cast)
                        qDebug("TypeMismatch on Attach");
                    bindNode(node);
                }
            } else {
                unbindNode();
            }
            typed = cast;
            return cast != nullptr;
        });
    }

    GenApi::INode* AttachImpl(GenApi::INodeMap* map)
    {
        if (!map) {
            unbindNode();
            return nullptr;
        }
        GenApi::INode* node = findNode(map);
        if (!node)
            return nullptr;
        bindNode(node);
        return node;
    }

    void unregisterGenICamCallback()
    {
        // The flag, not the handle's value, says whether there is something to deregister, so
        // repeated calls do no harm.
        if (m_node && m_callbackRegistered) {
            GenApi::Deregister(m_callbackHandle);
            m_callbackHandle = 0;
            m_callbackRegistered = false;
        }
    }

    // Refreshes the state fields; the snapshot is created on first use.
    bool updateCachedParameterDataWithoutToString()
    {
        ensureSnapshot<ParameterData>();
        ParameterData now;
        readState(now);
        ParameterData& s = *m_snapshot;
        // Returns false only when a valid snapshot exists, no change is pending and the five state
        // fields agree. The text is not compared here; updateCachedParameterData() does that
        // afterwards.
        if (m_snapshotValid && !m_changePending && s.visibility == now.visibility && s.readable == now.readable
            && s.writeable == now.writeable && s.implemented == now.implemented && s.empty == now.empty)
            return false;
        s.visibility = now.visibility;
        s.readable = now.readable;
        s.writeable = now.writeable;
        s.implemented = now.implemented;
        s.empty = now.empty;
        m_snapshotValid = true;
        m_changePending = false;
        return true;
    }

    // Creates the snapshot of the parameter's own snapshot class once.
    template <typename Data>
    Data& ensureSnapshot()
    {
        // The first call fixes the class of the snapshot. A typed class must therefore call this
        // with its own Data before the base refresh does so with ParameterData, or the cast below
        // would be to a class the object does not have.
        if (!m_snapshot) {
            m_snapshot = QSharedPointer<ParameterData>(new Data);
            m_snapshot->parameterType = getParameterType();
        }
        return static_cast<Data&>(*m_snapshot);
    }

    template <typename Data>
    QSharedPointer<const ParameterData> copySnapshot()
    {
        // Copies as Data, so that fields added by a typed snapshot are kept; a copy as
        // ParameterData would cut them off. The snapshot must already exist and be of that class.
        CScopedObjectStateLock lock(m_objectState.data());
        return QSharedPointer<const ParameterData>(new Data(static_cast<const Data&>(*m_snapshot)));
    }

    QSharedPointer<CObjectState> m_objectState;
    QSharedPointer<ParameterData> m_snapshot;
    bool m_snapshotValid = false;
    // Makes the next refresh report a change. Atomic because scheduleParameterDataChangedCheck()
    // sets it without the lock.
    std::atomic<bool> m_changePending{false};
    QString m_name;
    QString m_nodeMapName;
    // Asked for whenever a tree row is made or found: composed once.
    QString m_fullName;
    // What isEmpty() reports. Changed together with m_node by bindNode() and unbindNode().
    std::atomic<bool> m_attached{false};
    // Not owned. Atomic because some getters test it before they take the lock.
    std::atomic<GenApi::INode*> m_node{nullptr};
    std::function<void(const QString&)> m_valueSetNotifier;
    GenApi::CallbackHandleType m_callbackHandle = 0;
    bool m_callbackRegistered = false;
    QSharedPointer<CAdvancedParameterAccess> m_advancedAccess;
    std::atomic<bool> m_alias{false};
    // The node of m_name in the map being attached, while attachNamed runs.
    GenApi::INode* m_namedNode = nullptr;
    std::atomic<bool> m_callbacksEnabled{true};
    QSharedPointer<CModeratedCallbackDecouplerThread> m_decoupler;
    // Both the work to run and the key by which the decoupler is asked to remove it.
    std::shared_ptr<std::function<bool()>> m_changeCheck;
    // Watchers that follow the snapshots through the collection (watch()).
    std::atomic<int> m_watchers{0};

private:
    bool accessQuery(bool (*test)(GenApi::EAccessMode))
    {
        // As in getVisibility(), a first test without the lock and a second under it, since the
        // node may be unbound in between.
        if (!m_node)
            return false;
        CScopedObjectStateLock lock(m_objectState.data());
        return translateGenICamExceptions([&] { return m_node && test(m_node.load()->GetAccessMode()); });
    }
};

} // namespace Internal
} // namespace Tunables
