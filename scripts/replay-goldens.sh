#!/usr/bin/env bash
# Records the golden replays (tests/tools/replay/goldens.txt) anew over this build's generated
# data set: run it after a deliberate change of play, of its data or of the toolchain, and look
# at what changed in the recordings before committing them.
#
#   scripts/replay-goldens.sh [name...]     all of them, or the named ones
set -euo pipefail
MAROVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$MAROVANE_ROOT/scripts/setup.sh"
build="$MAROVANE_ROOT/build-test"
here="$MAROVANE_ROOT/tests/tools/replay"
data="$build/test-data/GameFolder"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- replay datagen
"$build/tools/datagen/datagen" --out "$data" --if-stale
grep '^[a-z]' "$here/goldens.txt" | while read -r name options; do
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
    # shellcheck disable=SC2086
    "$build/tools/replay/replay" "$data" "$here/$name.script" $options \
        --work "$build/test-run/replay-$name" --write "$here/$name.golden"
    echo "recorded $name.golden"
done
