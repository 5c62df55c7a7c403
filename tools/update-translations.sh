#!/bin/bash
# Brings the Chinese, Japanese and Korean catalogues (translations/*_zh.ts,
# *_ja.ts, *_ko.ts) of every plug-in and library in step with the texts of
# the sources: tr(), QCoreApplication::translate(), QT_TRANSLATE_NOOP and
# qsTr() in QML, read with lupdate (tools/translations/catalogues.py says how
# the helpers some files define are followed).
#
#   tools/update-translations.sh          update the catalogues in the tree
#   tools/update-translations.sh --check  change nothing; list every text that
#                                         still needs a translation and every
#                                         text no longer used; exit 1 if any
#
# After an update, new texts carry <translation type="unfinished">: write the
# translation (Qt Linguist, or the .ts file in an editor: fill in the text and
# remove type="unfinished"), then run --check (also part of ctest:
# "translations_complete"). Texts that left the sources are dropped; texts
# that reach tr() only through a table go into translations/extra-texts.h.
# The source texts are English; the English catalogues (*_en.ts) hold only
# the texts with a count (tr(text, comment, n) with "%n"), each with its
# singular and plural form, and are kept in step the same way.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${1:-}" in
--check) exec python3 "$root/tools/translations/catalogues.py" check "$root" ;;
"") exec python3 "$root/tools/translations/catalogues.py" update "$root" ;;
*)
  echo "usage: $0 [--check]" >&2
  exit 2
  ;;
esac
