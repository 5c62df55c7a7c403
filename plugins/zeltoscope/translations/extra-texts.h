// Texts that the language option page translates from a table, listed for
// lupdate (never compiled).
QT_TRANSLATE_NOOP("CLanguageOptionPage", "Chinese")
QT_TRANSLATE_NOOP("CLanguageOptionPage", "English")
QT_TRANSLATE_NOOP("CLanguageOptionPage", "Japanese")
QT_TRANSLATE_NOOP("CLanguageOptionPage", "Korean")
