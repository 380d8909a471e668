#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web zip as a teacher gets it: packed, unpacked elsewhere and served as it is, it shows
# the whole window with every text and colour in place, holds the licences, read-me and nginx
# configuration, and nginx with that configuration sends it right.
# Usage: package.sh BUILD_DIR ENGINE
set -euo pipefail
build=$1
engine=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The cases run here stand for this one: their outcomes are not recorded as their own.
results=${LUMIKRA_WEB_RESULTS:-}
unset LUMIKRA_WEB_RESULTS
outcome() {
    echo "package in $engine: $1"
    if [ -n "$results" ]; then
        mkdir -p "$results"
        echo "$1" >"$results/package.$engine"
    fi
}
fail() {
    outcome "failed: $1"
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack failed"
}
zip=$(ls "$work"/packages/lumikra-*-web.zip)
unzip -q "$zip" -d "$work/unpacked"
site=$(ls -d "$work"/unpacked/lumikra-*-web)
for file in index.html lumikra-sans.woff2 sw.js favicon.png manifest.webmanifest icon-192.png \
            icon-512.png apple-touch-icon.png LICENSE.txt LICENSE-fonts.txt README.txt \
            nginx-lumikra.conf; do
    [ -f "$site/$file" ] || fail "$(basename "$zip") has no $file"
done
grep -q "SIL Open Font License" "$site/LICENSE-fonts.txt" ||
    fail "LICENSE-fonts.txt is not the fonts' licence"
# Each language of the list in a folder of its own, with what its page needs to run, install and
# work offline by itself, and the Arabic face where its page writes in the Arabic script, which
# Lumikra Sans lacks; no folder of a language the list no longer names.
tags=()
while read -r tag; do
    case $tag in '' | '#'*) continue ;; esac
    tags+=("$tag")
    for file in index.html manifest.webmanifest sw.js lumikra-sans.woff2 LICENSE-fonts.txt; do
        [ -f "$site/$tag/$file" ] || fail "$(basename "$zip") has no $tag/$file"
    done
    grep -q "<html lang=\"$tag\"" "$site/$tag/index.html" || fail "$tag/index.html is not in $tag"
    if LC_ALL=C.UTF-8 grep -qP '[\x{0600}-\x{06FF}]' "$site/$tag/index.html"; then
        [ -f "$site/$tag/lumikra-arabic.woff2" ] ||
            fail "$(basename "$zip") has no $tag/lumikra-arabic.woff2"
        grep -q "^Upstream-Name: Noto" "$site/$tag/LICENSE-fonts.txt" ||
            fail "$tag/LICENSE-fonts.txt lacks the Arabic face's licence"
    elif [ -f "$site/$tag/lumikra-arabic.woff2" ]; then
        fail "$tag/ carries the Arabic face, which its page does not show"
    fi
done <"$here/../../translations/languages.txt"
for folder in "$site"/*/; do
    tag=$(basename "$folder")
    [[ " ${tags[*]} " == *" $tag "* ]] ||
        fail "$(basename "$zip") has a folder $tag/ of no language"
done
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes"
# Unpacked, every stored copy is still its file's and no older than it, and nginx with the
# zip's own configuration sends the folder right.
/usr/bin/python3 "$here/../pagefiles.py" precompressed "$site" || fail "the unpacked copies are wrong"
node "$here/headers.mjs" "$site" || fail "nginx sends the unpacked zip wrong"
for case in page pixels; do
    node "$here/webtest.mjs" "$site" "$case" "$engine" || fail "the unpacked zip failed $case"
done
outcome passed
