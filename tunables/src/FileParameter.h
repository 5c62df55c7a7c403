#pragma once

#include "Parameter.h"

#include <memory>

namespace Tunables {

namespace Internal {
class CFileStreamHelper;
}

// One file of a camera's file store, reached through the camera's standard
// file-access features. It never binds a node of its own: what it knows of
// the file it asks the node map and the file streams.
class TUNABLES_EXPORT CFileParameter : public Internal::CParameter<IFileParameter>
{
public:
    CFileParameter(const QString& fileName, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                   QSharedPointer<Internal::CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);
    ~CFileParameter() override;

    QString toString() override;
    void parseAndSetValue(const QString& text) override;
    bool isEmpty() override;
    bool isReadable() override;
    bool isWriteable() override;
    bool isImplemented() override;
    bool isAvailable() override;

    long read(void* buffer, long length) override;
    bool write(void* buffer, long length) override;
    bool close() override;

    bool attach(GenApi::INodeMap* map) override;

private:
    Internal::CFileStreamHelper& holder();
    bool openForReading();
    bool openForWriting();

    QString m_fileName;
    QString m_nodeMapNameCopy;
    std::unique_ptr<Internal::CFileStreamHelper> m_holder;
    GenApi::INodeMap* m_map = nullptr;
};

} // namespace Tunables
