#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: translations.sh SOURCE_DIR
# The page's translations are complete and in step with the sources: lupdate, run by
# scripts/update-translations over a copy of translations/, changes nothing (a German text the
# sources have and a .ts lacks would come in unfinished, one a .ts has and the sources lost would
# go); no .ts holds a translation left unfinished, vanished or obsolete; and every language of
# languages.txt has its .ts, and every .ts is listed.
set -euo pipefail
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

cp -r "$top/translations" "$scratch/translations"
"$top/scripts/update-translations" "$scratch/translations"
if ! diff -ru "$top/translations" "$scratch/translations" >"$scratch/changes"; then
    fail "lupdate finds the translations out of step with the sources" \
        "(scripts/update-translations, then translate what is new in Qt Linguist):"
    cat "$scratch/changes"
fi

for ts in "$top"/translations/lumikra_*.ts; do
    if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        fail "$(basename "$ts") holds the translations above, which the page would not show"
    fi
done

listed=$(grep -Ev '^\s*(#|$)' "$top/translations/languages.txt" | sort)
present=$(cd "$top/translations" && ls lumikra_*.ts | sed 's/^lumikra_\(.*\)\.ts$/\1/' | sort)
for tag in $(comm -23 <(echo "$listed") <(echo "$present")); do
    fail "languages.txt lists $tag, but there is no translations/lumikra_$tag.ts"
done
for tag in $(comm -13 <(echo "$listed") <(echo "$present")); do
    fail "translations/lumikra_$tag.ts is not in languages.txt, so no page is built from it"
done

if [ "$failed" = 0 ]; then
    echo "ok: $(echo "$listed" | wc -w) languages, each .ts complete and in step with the sources"
fi
exit "$failed"
