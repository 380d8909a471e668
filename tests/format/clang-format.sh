#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: tests/format/clang-format.sh SOURCE_DIR
# The C++ under src/, tests/ and bench/ is laid out as clang-format lays it out by
# .clang-format: every place it would change is shown, and the test fails. `clang-format -i
# FILE...` makes the change.
set -euo pipefail
cd "${1:?usage: $0 SOURCE_DIR}"
command -v clang-format >/dev/null ||
    { echo "no clang-format; make test installs it (scripts/deps/test.txt)" >&2; exit 1; }

mapfile -d '' files < <(find src tests bench -name node_modules -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
# A moved folder must not leave the test passing over nothing.
[ ${#files[@]} -gt 0 ] || { echo "no C++ files under $PWD/{src,tests,bench}" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} C++ files as clang-format lays them out ($(clang-format --version))"
