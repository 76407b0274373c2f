#!/usr/bin/env bash
# Lists the C++ files that do not follow .clang-format and fails when there is one. The style is
# clang-format 14's, as Debian 12 ships it; another version may format a few constructs differently.
#   bash scripts/check_format.sh [CLANG_FORMAT]        # check
#   bash scripts/check_format.sh --fix [CLANG_FORMAT]  # format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
fix=false
[ "${1:-}" = --fix ] && { fix=true; shift; }
clang_format=${1:-$(command -v clang-format-14 || command -v clang-format)}
[ -n "$clang_format" ] || { echo "clang-format is missing: bash scripts/setup.sh installs it" >&2; exit 1; }

mapfile -d '' files < <(find . -path './build*' -prune -o -path './.git' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if $fix; then
    exec "$clang_format" -i "${files[@]}"
fi
# One warning per place that would change, each starting with its file's name.
report=$("$clang_format" --dry-run "${files[@]}" 2>&1)
unformatted=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error):' <<<"$report" | cut -d: -f1 | sort -u || true)
[ -z "$unformatted" ] && exit 0
echo "Not formatted as .clang-format says (bash scripts/check_format.sh --fix formats them):"
sed 's#^\./#  #' <<<"$unformatted"
exit 1
