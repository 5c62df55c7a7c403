// Texts that the camera passes to the translation through a helper argument,
// listed for lupdate (never compiled).
QT_TRANSLATE_NOOP("Plugin::DeviceRoster::Internal::CCamera", "Invalid compression descriptor size found.")
QT_TRANSLATE_NOOP("Plugin::DeviceRoster::Internal::CCamera", "Invalid compression descriptor hash size found.")
