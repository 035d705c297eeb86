#!/usr/bin/env bash
# Checks that every C and C++ file this branch changes is formatted by clang-format (.clang-format):
# the files that differ from the base (by default the merge base with main; on main itself, the
# previous commit), uncommitted changes and new files included. Prints the files that are not and
# fails; outside a git checkout there is nothing to compare and it passes.
#
#   scripts/check-format.sh [base]        base: a commit, or MAROVANE_FORMAT_BASE
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "format: not a git checkout, nothing to check"; exit 0; }

base="${1:-${MAROVANE_FORMAT_BASE:-}}"
if [ -z "$base" ] && git rev-parse --verify -q main >/dev/null; then
    base="$(git merge-base HEAD main)"
    if [ "$base" = "$(git rev-parse HEAD)" ]; then
        base="$(git rev-parse --verify -q HEAD~1 || true)"
    fi
fi

patterns=('*.c' '*.h' '*.cpp' '*.hpp')
mapfile -t files < <({
    if [ -n "$base" ]; then git diff --name-only --diff-filter=ACMR "$base" -- "${patterns[@]}"; fi
    git diff --name-only --diff-filter=ACMR HEAD -- "${patterns[@]}"
    git ls-files --others --exclude-standard -- "${patterns[@]}"
} | sort -u)

bad=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "Not formatted with clang-format (run: clang-format -i <file>):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "format: ${#files[@]} changed C and C++ files, all formatted"
