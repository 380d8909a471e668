#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/install-deps on made-up systems: the package database is a stub that answers
# "installed" or "not installed" for everything, and apt-get is either a stub that records
# its calls or missing altogether.
source "$(dirname "$0")/lib.sh"
script=$(cd "$here/../.." && pwd)/scripts/install-deps

# system NAME INSTALLED(yes|no) APT(yes|no): a bin directory with only what the script needs
system() {
    local bin=$work/$1
    mkdir -p "$bin"
    ln -s "$(command -v bash)" "$bin/bash"
    ln -s "$(command -v grep)" "$bin/grep"
    ln -s "$(command -v id)" "$bin/id"
    if [ "$2" = yes ]; then
        printf '#!/bin/sh\necho "install ok installed"\n' >"$bin/dpkg-query"
    else
        printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
    fi
    if [ "$3" = yes ]; then
        printf '#!/bin/sh\necho "$*" >>"%s/apt-calls"\n' "$bin" >"$bin/apt-get"
        ln -s /bin/true "$bin/sudo"
    fi
    chmod +x "$bin"/*
    echo "$bin"
}

# Everything present: quiet, exit 0, apt-get never called.
bin=$(system complete yes yes)
out=$(PATH=$bin "$script" 2>&1) || fail "with everything installed it failed: $out"
[ -z "$out" ] || fail "with everything installed it said: $out"
[ ! -e "$bin/apt-calls" ] || fail "with everything installed it ran apt-get $(cat "$bin/apt-calls")"

# Packages missing, no apt-get: exit non-zero and name every package of the sets asked for.
# The run set alone brings nothing that only the tests use.
bin=$(system bare no no)
rc=0
out=$(PATH=$bin "$script" run 2>&1) || rc=$?
[ "$rc" -ne 0 ] || fail "without apt-get it exited 0"
for p in g++ cmake qt6-base-dev fonts-liberation2; do
    grep -qw -- "$p" <<<"$out" || fail "without apt-get the run set lacks $p: $out"
done
for p in xvfb openbox weston lintian valgrind libbenchmark-dev orca speech-dispatcher locales; do
    grep -qw -- "$p" <<<"$out" && fail "the run set asks for the test tool $p"
done
rc=0
out=$(PATH=$bin "$script" run test 2>&1) || rc=$?
for p in qt6-base-dev xvfb openbox weston qt6-wayland lintian valgrind orca speech-dispatcher \
    locales; do
    grep -qw -- "$p" <<<"$out" || fail "run and test sets together lack $p: $out"
done
rc=0
out=$(PATH=$bin "$script" no-such-set 2>&1) || rc=$?
[ "$rc" -ne 0 ] || fail "an unknown set was accepted"

# A package that another installed one provides is there (a node from elsewhere brings npm),
# and asking apt for it would replace that one; a provider that was removed provides nothing.
bin=$(system provided no no)
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/sh
case "$*" in
*'${Provides}'*) printf 'install ok installed|nodejs-dev, npm (= 10.9.2)\ndeinstall ok config-files|xsel\n' ;;
*) exit 1 ;;
esac
STUB
rc=0
out=$(PATH=$bin "$script" web 2>&1) || rc=$?
[ "$rc" -ne 0 ] || fail "with the web set missing and no apt-get it exited 0"
grep -qw -- nodejs <<<"$out" || fail "nodejs, provided by nothing, was not asked for: $out"
grep -qw -- xsel <<<"$out" || fail "xsel, provided only by a removed package, was not asked for: $out"
grep -qw -- npm <<<"$out" && fail "npm, which an installed package provides, was asked for: $out"

# Packages missing, apt-get there: it installs exactly the missing ones after an update.
if [ "$(id -u)" -eq 0 ]; then
    bin=$(system debian no yes)
    PATH=$bin "$script" >/dev/null 2>&1 || fail "with apt-get it failed"
    calls=$(cat "$bin/apt-calls" 2>/dev/null || true)
    grep -q '^update' <<<"$calls" || fail "no apt-get update before installing: $calls"
    grep -q '^install .*qt6-base-dev' <<<"$calls" || fail "apt-get install not asked for Qt: $calls"
fi

finish "install-deps on made-up systems"
