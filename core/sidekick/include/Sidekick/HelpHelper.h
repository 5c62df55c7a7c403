#pragma once

#include "Sidekick/SidekickGlobal.h"

#include <QString>

// The help files an installation puts next to the program.
class SIDEKICK_EXPORT CHelpHelper
{
public:
    enum HelpType
    {
        ProductDocumentation = 0,
        CppApiDocumentation = 1,
        CApiDocumentation = 2,
        KlixDocumentation = 4,
        SamplesManual = 6,
        ReleaseNotes = 7,
        DataPrivacy = 8
    };

    // Looks for the files once per process.
    static void init();
    static bool isHelpAvailable(HelpType type);
    static QString getHelpPath(HelpType type);
    static bool showHelp(HelpType type);
    // Opens the file with the desktop's handler for its type; never runs it.
    static bool LaunchExternalHelp(const QString& path);

private:
    static QString m_pathnames[9];
    static bool m_isInitialised;
};

// Addresses of topics in the product documentation, opened in the browser
// through a local redirect page.
class SIDEKICK_EXPORT DocumentationHelper
{
public:
    enum class HelpSource
    {
        Zeltoscope = 0,
        Netsetter = 1,
        Portsetter = 2,
        Unknown = 3
    };

    static QString GetHelpUrl(const QString& cameraText, const QString& cameraTopic, const QString& softwareTopic);
    static bool OpenUrl(const QString& url, bool interactive);
    static bool CallHelp(const QString& cameraText, const QString& cameraTopic);
    static bool CallSoftwareHelp(const QString& softwareTopic);
    static bool CallProductHelp(HelpSource source);

    // The product overview address of a tool.
    static QString GetProductHelpUrl(HelpSource source);
    // The redirect page for a target; "" for a target that is not an http,
    // https or file address. The target is escaped wherever it is embedded.
    static QString RedirectPage(const QString& target);

    static bool m_useOnlineDocumentation;
    static bool m_showOnlineOfflineDialog;
    static QString m_onlineBaseUrl;
    static QString m_offlineBaseUrl;
};
