#!/usr/bin/env bash
# What `dravin-cli help setting` prints stands, line for line, in the README (the block after
# "$ dravin-cli help setting") and in dravin-cli(1) (the nofill block of SETTING VALUES, read
# back from roff: "\-" is a hyphen, "\e" a backslash; any other escape would show as a
# difference).
#   setting_help_test.sh <dravin-cli> <README.md> <dravin-cli.1>
set -uo pipefail
cli=$1
readme=$2
page=$3
failures=0

printed=$("$cli" help setting) || {
    echo "FAIL: dravin-cli help setting exits $?" >&2
    exit 1
}
[ -n "$printed" ] || { echo "FAIL: dravin-cli help setting prints nothing" >&2; exit 1; }

in_readme=$(awk '/^\$ dravin-cli help setting$/ { inside = 1; next }
                 inside && /^```/ { exit }
                 inside { print }' "$readme")
in_page=$(awk '/^\.SH SETTING VALUES/ { section = 1; next }
               section && /^\.SH / { exit }
               section && /^\.nf$/ { inside = 1; next }
               inside && /^\.fi$/ { exit }
               inside { print }' "$page" | sed 's/\\-/-/g; s/\\e/\\/g')

compare() {
    local where=$1 shown=$2
    if [ "$shown" != "$printed" ]; then
        echo "FAIL: $where does not show what dravin-cli help setting prints:" >&2
        diff <(echo "$printed") <(echo "$shown") >&2
        failures=$((failures + 1))
    fi
}
compare "$(basename "$readme")" "$in_readme"
compare "$(basename "$page")" "$in_page"

[ $failures -eq 0 ] && echo "the setting table of the README and the manual is what the command prints"
exit $((failures > 0))
