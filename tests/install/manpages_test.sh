#!/usr/bin/env bash
# The manual pages render without a warning, and each names every option its program's own
# help names (the help of every dravin-cli command, the simulator's commands too).
#   manpages_test.sh <source folder> <build folder>
set -uo pipefail
src=$1
build=$2
man=$src/packaging/man
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
command -v groff >/dev/null || { echo "skipped: groff is missing"; exit 77; }

for page in "$man"/*.1 "$man"/*/*.1; do
    warnings=$(groff -man -ww -z -K utf-8 -Tutf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "${page#"$man"/} renders with warnings: $warnings"
done

# A page in another language is the English page translated: the same pages, and each names
# every option the English one names (the options and commands stay as typed).
languages=(de es fr it ja pl ru zh_CN zh_TW)
for language in "${languages[@]}"; do
    for page in "$man"/*.1; do
        name=$(basename "$page")
        translated=$man/$language/$name
        [ -f "$translated" ] || { fail "$language/$name is missing"; continue; }
        missing=$(comm -23 <(sed 's/\\-/-/g' "$page" | grep -o -- '--[a-z][a-z-]*' | sort -u) \
            <(sed 's/\\-/-/g' "$translated" | grep -o -- '--[a-z][a-z-]*' | sort -u))
        [ -z "$missing" ] || fail "$language/$name does not name" $missing
    done
done

# The options a help text names, as "--name" (short ones come with their long ones).
options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
# The page's text with roff's escaped hyphens as plain ones.
text_of() { sed 's/\\-/-/g' "$man/$1"; }

check() {
    local page=$1 help=$2 option text
    text=$(text_of "$page")
    for option in $(options_of <<<"$help"); do
        grep -q -- "$option" <<<"$text" || fail "$page does not name $option"
    done
}

cli=$build/app/dravin-cli
check dravin-cli.1 "$("$cli" --help)"
for command in ports read program erase verify batch; do
    check dravin-cli.1 "$("$cli" help "$command")"
    grep -q "^\.B $command\$" <<<"$(text_of dravin-cli.1)" || fail "dravin-cli.1 has no $command"
done
grep -q "^\.B help\$" <<<"$(text_of dravin-cli.1)" || fail "dravin-cli.1 has no help"
grep -q "^\.B help setting\$" <<<"$(text_of dravin-cli.1)" || fail "dravin-cli.1 has no help setting"
check dravin.1 "$(QT_QPA_PLATFORM=offscreen "$build/app/dravin" --help)"
sim_help=$("$build/tools/servo-sim/servo-sim" --help)
check dravin-servo-sim.1 "$sim_help"
sim_page=$(text_of dravin-servo-sim.1)
for command in $(sed -n 's/^  \([a-z][a-z]*\) .*/\1/p' <<<"$sim_help"); do
    grep -q "^\.B[IR]\? $command" <<<"$sim_page" ||
        fail "dravin-servo-sim.1 does not name the command $command"
done

# Each fault the simulator's help lists is in the page, one that takes a number with [N] and what
# it means; on and off say which fault they set, as the help does.
sim_faults=$(sed -n '/^  fault NAME/,/^  off /p' <<<"$sim_help" | sed '$d' | tr '\n' ' ' |
    sed 's/^[^:]*://; s/\[N[^]]*\]/[N]/g; s/([^)]*)//g' | tr ',' '\n' | sed 's/^ *//; s/ *$//')
[ -n "$sim_faults" ] || fail "no fault names in the simulator's help"
while read -r name takes; do
    if [ -n "$takes" ]; then
        grep -q "^\.BR $name \" \[\" \\\\fIN\\\\fR \]\$" <<<"$sim_page" ||
            fail "dravin-servo-sim.1 does not give the fault $name its [N]"
    else
        grep -q "^\.BR\? $name\$" <<<"$sim_page" || fail "dravin-servo-sim.1 does not name the fault $name"
    fi
done <<<"$sim_faults"
# The page's entry for a command: from its .B line to the next .TP.
entry_of() { awk -v c="$1" '$0 ~ "^\\.BR? "c"( |$)" {on = 1; next} /^\.TP/ {on = 0} on' <<<"$sim_page"; }
for command in on off; do
    set_fault=$(sed -n "s/^  $command .*(\(fault [a-z-]*\)).*/\1/p" <<<"$sim_help")
    [ -n "$set_fault" ] || fail "the simulator's help does not say which fault $command sets"
    tr '\n' ' ' <<<"$(entry_of "$command")" | sed 's/\.BR\? //g; s/"//g' | grep -q "$set_fault" ||
        fail "dravin-servo-sim.1 does not say that $command sets $set_fault"
done

[ $failures -eq 0 ] && echo "manual pages: every option named, no warning"
exit $((failures > 0))
