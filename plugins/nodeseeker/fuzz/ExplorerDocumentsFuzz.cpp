// Fuzz target: the explorer's documents from outside. The first byte picks
// the reader, the rest is the document:
//   even: a use-case file installed beside the viewer (JSON), read before
//         the built-in one of the same name;
//   odd:  the settings file holding the user tabs' feature lists, read by a
//         user tab and by the basic tab.
// Invariants (abort() when broken): the use cases are always readable (a
// broken installed file leaves the built-in ones), every use case has a name
// and only non-empty feature names; a tab reads at most
// CNodetreeWidget::MaxStoredFeatureNames names, none empty or padded.
#include "src/NodeseekerWidget.h"
#include "src/UseCaseService.h"

#include <Widgetry/NodetreeServiceClasses.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using Plugin::Nodeseeker::CNodetreeWidget;
using Plugin::Nodeseeker::Internal::CNodetreeUseCaseService;

// Kept to the end of the process (never destroyed: the replay driver's exit
// runs no Qt code).
QApplication* g_app = nullptr;
QTemporaryDir* g_folder = nullptr;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "explorer document invariant broken: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void write(const QString& path, const uint8_t* data, size_t size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    check(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "the document can be written");
    out.write(reinterpret_cast<const char*>(data), qint64(size));
}

void useCaseFile(const uint8_t* data, size_t size)
{
    const QString installed = g_folder->path() + QStringLiteral("/installed/");
    write(installed + QStringLiteral("usecases.json"), data, size);
    CNodetreeUseCaseService service;
    service.setLanguage(QStringLiteral("en"));
    // The built-in files, as the plug-in ships them.
    service.setFolders(installed, QStringLiteral(":/nodeseeker/usecases/"));
    check(service.initialize(), "the use cases stay readable");
    check(!service.getUseCaseMap().isEmpty() || !service.getBasicUseCaseMap().isEmpty(), "some use case is read");
    for (const QVariantMap& map : {service.getUseCaseMap(), service.getBasicUseCaseMap()})
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            check(!it.key().isEmpty(), "a use case has a name");
            for (const QString& name : it.value().toStringList())
                check(!name.isEmpty(), "a use case names no empty feature");
        }
}

void tabSettings(const uint8_t* data, size_t size)
{
    // A settings file of this input's own: the settings keep files they read
    // in a cache that a rewrite within the same moment may not leave.
    static unsigned run = 0;
    QCoreApplication::setApplicationName(QStringLiteral("Run%1").arg(++run));
    const QString file = QSettings().fileName();
    write(file, data, size);
    auto control = QSharedPointer<Plugin::Nodetree::Internal::CNodetreeControlService>::create();
    auto useCases = QSharedPointer<CNodetreeUseCaseService>::create();
    for (const char* id : {"Nodeseeker.Widget.User1", "Nodeseeker.Widget.Basic"}) {
        CNodetreeWidget tab(nullptr, control, nullptr, useCases, nullptr, Core::CId(id), nullptr);
        const QStringList read = tab.userTabFeatures();
        check(read.size() <= CNodetreeWidget::MaxStoredFeatureNames, "a tab reads at most the bound");
        for (const QString& name : read)
            check(!name.isEmpty() && name == name.trimmed(), "a tab's feature name is neither empty nor padded");
    }
    QFile::remove(file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int count = 1;
    static char name[] = "explorer_documents_fuzz";
    static char* args[] = {name, nullptr};
    (void)argc;
    (void)argv;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QApplication(count, args);
    g_folder = new QTemporaryDir();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_folder->path());
    QCoreApplication::setOrganizationName(QStringLiteral("ExplorerDocumentsFuzz"));
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] % 2 == 0)
        useCaseFile(data + 1, size - 1);
    else
        tabSettings(data + 1, size - 1);
    return 0;
}
