#pragma once

// The interface identifier that every viewer plug-in declares and that the
// launcher hands to the plug-in manager. The manager loads only plug-ins that
// declare exactly this identifier:
//
//     Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Greeter.json")
//
// It is a macro because moc needs a string literal there.
#define ZELTOSCOPE_PLUGIN_IID "com.vardek.zeltoscope.IPlugin/6.2"
