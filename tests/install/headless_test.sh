#!/usr/bin/env bash
# The first command on a machine without a display: scripts/run installs the virtual X server
# its advice names (xvfb-run, from the packages of install-deps --run) and gives that advice
# before it spends minutes building. Run on copies of the two scripts, with the installer's
# package query, the installer and the build replaced by stand-ins that record their calls.
#   headless_test.sh <source folder>
set -uo pipefail
src=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$src/scripts/run" "$src/scripts/install-deps" "$work/tree/scripts/"
calls=$work/calls

# Every package counts as installed; the names asked for are recorded.
cat >"$work/bin/dpkg-query" <<STANDIN
#!/bin/sh
for package; do :; done
echo "\$package" >>"$work/asked"
printf 'install ok installed'
STANDIN
chmod +x "$work/bin/dpkg-query"
PATH="$work/bin:$PATH" bash "$work/tree/scripts/install-deps" --run ||
    fail "install-deps --run with every package present ended with $?"
# The packages that make xvfb-run work: the one that holds it, and xauth, which it runs.
for p in xvfb xauth; do
    grep -qx "$p" "$work/asked" || fail "install-deps --run does not install $p"
done
if holder=$(dpkg -S /usr/bin/xvfb-run 2>/dev/null); then
    grep -qx "${holder%%:*}" "$work/asked" ||
        fail "install-deps --run does not install ${holder%%:*}, which holds xvfb-run here"
fi

# scripts/run with stand-ins for the installer and the build.
for s in install-deps build; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$s" "$calls" >"$work/tree/scripts/$s"
    chmod +x "$work/tree/scripts/$s"
done
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$work/tree/scripts/run" --demo 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || fail "without a display scripts/run ended with $status, not 2"
grep -qF "xvfb-run -a bash scripts/run --demo" <<<"$err" || fail "the advice is not given: $err"
[ "$(cat "$calls" 2>/dev/null)" = "install-deps --run" ] ||
    fail "before the advice it ran: $(tr '\n' ';' <"$calls" 2>/dev/null) (only install-deps --run, no build)"

[ $failures -eq 0 ] && echo "headless: xvfb-run installed and advised before the build"
exit $((failures > 0))
