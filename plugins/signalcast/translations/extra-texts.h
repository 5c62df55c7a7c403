// Texts that the action-command pane translates from tables, listed for
// lupdate (never compiled).
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Nanosecond(s)")
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Microsecond(s)")
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Millisecond(s)")
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Second(s)")
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Minute(s)")
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Device Key")
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Group Key")
QT_TRANSLATE_NOOP("Plugin::Signalcast::ActionCommandWidget", "Group Mask")
