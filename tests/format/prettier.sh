#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: tests/format/prettier.sh SOURCE_DIR
# The JavaScript of the page and of its tests is laid out as prettier lays it out by
# .prettierrc.json; the test fails on any file that prettier would change. prettier is the one
# tests/web/package-lock.json pins (make test installs it); from the top of the tree,
# `tests/web/node_modules/.bin/prettier --write .` makes the change.
set -euo pipefail
source=$(cd "${1:?usage: $0 SOURCE_DIR}" && pwd)
prettier=$source/tests/web/node_modules/.bin/prettier
[ -x "$prettier" ] ||
    { echo "no $prettier; make test installs it (or: cd tests/web && npm ci)" >&2; exit 1; }
cd "$source"
rc=0

# Every .js and .mjs file: .prettierignore leaves prettier those alone.
"$prettier" --check . || rc=1

# The service worker's template holds configure_file placeholders, one of them where no
# JavaScript may stand (the list of files). Each is read as a name of the same length, so that
# prettier breaks the lines where it would break them in the template itself.
template=resources/web/sw.js.in
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed 's/@\([A-Z_][A-Z0-9_]*\)@/_\1_/g' "$template" >"$work/as-names.js"
"$prettier" --stdin-filepath "${template%.in}" <"$work/as-names.js" >"$work/formatted.js"
if ! diff -u --label "$template" --label "$template as prettier lays it out" \
    "$work/as-names.js" "$work/formatted.js"; then
    echo "[warn] $template: make the change shown, with the placeholders' @ back in place"
    rc=1
fi
exit $rc
