#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: tests/format/eslint.sh SOURCE_DIR
# The JavaScript of the page and of its tests passes ESLint's recommended rules, with the
# globals of where each file runs (eslint.config.mjs); the test fails on any error or warning.
# ESLint is the one tests/web/package-lock.json pins (make test installs it); from the top of
# the tree, `tests/web/node_modules/.bin/eslint .` shows the same.
set -euo pipefail
source=$(cd "${1:?usage: $0 SOURCE_DIR}" && pwd)
eslint=$source/tests/web/node_modules/.bin/eslint
[ -x "$eslint" ] ||
    { echo "no $eslint; make test installs it (or: cd tests/web && npm ci)" >&2; exit 1; }
cd "$source"
rc=0

# Every .js and .mjs file but those eslint.config.mjs leaves out (build trees, node_modules).
"$eslint" --max-warnings 0 . || rc=1

# The service worker's template holds configure_file placeholders, one of them where no
# JavaScript may stand (the list of files). Each is read as a name of its own, as prettier.sh
# reads them, declared as a global; the template is linted as the service worker that CMake
# makes of it, line for line.
template=resources/web/sw.js.in
names=$({ grep -o '@[A-Z_][A-Z0-9_]*@' "$template" || true; } | sed 's/@\(.*\)@/_\1_/' |
    sort -u | paste -sd, -)
if ! sed 's/@\([A-Z_][A-Z0-9_]*\)@/_\1_/g' "$template" |
    "$eslint" --max-warnings 0 ${names:+--global "$names"} --stdin --stdin-filename "${template%.in}"
then
    echo "[warn] $template: the problems above are in the template, with its placeholders" \
        "read as names"
    rc=1
fi
exit $rc
