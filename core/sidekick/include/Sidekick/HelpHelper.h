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

// Help pages an installation ships for software topics, shown without a
// network or a browser. The plug-in that carries them registers itself in
// DocumentationHelper::m_offlineHelp while it is loaded.
class SIDEKICK_EXPORT IOfflineHelp
{
public:
    virtual ~IOfflineHelp();
    virtual bool hasTopic(const QString& softwareTopic) const = 0;
    // Shows the topic's page; false when there is none.
    virtual bool openTopic(const QString& softwareTopic) = 0;
};

// Addresses of topics in the product documentation, opened in the browser
// through a local redirect page. Software topics that the offline help has
// are shown from there unless the user chose the online documentation;
// the online choice is offered only when an online address is configured.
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
    // Whether an online documentation address is configured.
    static bool hasOnlineDocumentation();

    static bool m_useOnlineDocumentation;
    static bool m_showOnlineOfflineDialog;
    static QString m_onlineBaseUrl;
    static QString m_offlineBaseUrl;
    static IOfflineHelp* m_offlineHelp; // not owned

private:
    // The question whether to open the online documentation instead of the
    // offline one; true when the user chose the online one now.
    static bool offerOnlineDocumentation(bool interactive);
};
