#!/bin/bash
# Lists the features of every node map again (features.jsonl) with the
# zs_featurelist tool of a build, then rewrites the nine catalogues:
#
#   plugins/manualpane/featuretexts/update-features.sh [build folder]
#
# The first run covers the emulated cameras (Mirrox, GigE, USB3), the SDK's
# transport layers, streams, event grabbers and the converter; the second the
# two producers on the simulated camera module. A feature without texts is
# named by generate.py: add its display name and core sentence in the nine
# languages to one of the texts_*.py files and run generate.py again.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
lister=$build/bin/zs_featurelist
[ -x "$lister" ] || cmake --build "$build" --target zs_featurelist
out=$(mktemp)
trap 'rm -f "$out"' EXIT
ZELTO_MIRROX=1 ZELTO_GIGE_EMULATION=1 ZELTO_USB_EMULATION=1 "$lister" >>"$out"
ZELTO_MIRROX=0 LD_PRELOAD="$build/lib/libmipisim.so" MIPISIM_DEVICES='video0=Alder5C;video1=Birch13C' \
  GENICAM_GENTL64_PATH="$build/lib/gentl" "$lister" >>"$out"
sort -u "$out" >"$here/features.jsonl"
python3 "$here/generate.py"
