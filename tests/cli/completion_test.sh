#!/usr/bin/env bash
# dravin-cli's bash completion: what it offers for each command line, the cursor at the end. The
# serial devices come from a fixture folder standing for /dev (no ttyACM there, so an unmatched
# pattern would show), the files from a folder of their own. The table runs with the plain
# shell's file completion, and again with bash-completion's where that is installed.
#   completion_test.sh [completion script]
set -uo pipefail
export LC_ALL=C
script=$(realpath "${1:-$(dirname "$0")/../../packaging/dravin-cli.bash-completion}")
bash_completion=/usr/share/bash-completion/bash_completion

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dev=$work/dev
mkdir -p "$dev/serial/by-id" "$work/files/sets"
touch "$dev/ttyUSB0" "$dev/ttyS0" "$dev/ttyS1" "$dev/tty0" "$dev/null" \
    "$dev/serial/by-id/usb-Maker_Cable_A1-if00-port0" \
    "$work/files/setup.txt" "$work/files/servo.csv" "$work/files/other.txt"
by_id=$dev/serial/by-id/usb-Maker_Cable_A1-if00-port0
devices="$by_id $dev/ttyS0 $dev/ttyS1 $dev/ttyUSB0"
coms="COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8"
schemes="rfc2217:// socket://"
everywhere_long="--help --quiet --timeout --trace --version"
everywhere="$everywhere_long -h -q -v"
untraced="--help --quiet --timeout --version -h -q -v" # scan's: it writes no trace

# Each row: the command line, then what it must offer, in any order.
rows=(
    "dravin-cli " "batch erase help ports program read scan verify"
    "dravin-cli p" "ports program"
    "dravin-cli --" "$everywhere_long"
    "dravin-cli --timeout 500 re" "read"
    "dravin-cli -q --trace log.txt e" "erase"
    "dravin-cli help " "batch erase ports program read scan setting verify"
    "dravin-cli help se" "setting"
    "dravin-cli s" "scan"
    "dravin-cli help read " "$everywhere"
    "dravin-cli ports -" "--bind --unbind $everywhere"
    "dravin-cli scan -" "--json --port --target -p -t $untraced"
    # scan takes any number of ports.
    "dravin-cli scan -p COM1 --json -" "--port --target -p -t $untraced"
    "dravin-cli scan -p COM1 -p " "$coms $devices $schemes"
    "dravin-cli read -" "--json --output --port --target -o -p -t $everywhere"
    "dravin-cli program --" "--no-verify --port --target $everywhere_long"
    "dravin-cli erase --" "--no-verify --port $everywhere_long"
    "dravin-cli verify --" "--port $everywhere_long"
    "dravin-cli batch --" "--count --log --lot --operator --port --settle --station $everywhere_long"
    # An option given is not offered again, in either form; --bind and --unbind go one at a time.
    "dravin-cli read -p COM1 -" "--json --output --target -o -t $everywhere"
    "dravin-cli read --port COM1 --json -q "
    "--output --target --help --timeout --trace --version -o -t -h -v"
    "dravin-cli ports --unbind COM1 --" "$everywhere_long"
    "dravin-cli read --target " "controller servo"
    "dravin-cli program -t c" "controller"
    "dravin-cli read --target=" "controller servo"
    "dravin-cli read --target=s" "servo"
    "dravin-cli read --port " "$coms $devices $schemes"
    "dravin-cli read --port r" "rfc2217://"
    # An address's host and port are free text, and the address is one value.
    "dravin-cli read --port rfc2217://robot:" ""
    "dravin-cli program -p socket://robot:2000 se" "servo.csv sets setup.txt"
    "dravin-cli erase -p COM" "$coms"
    "dravin-cli verify --port=$dev/ttyU" "$dev/ttyUSB0"
    "dravin-cli verify --port $dev/serial/" "$by_id"
    "dravin-cli read --port se" "servo.csv sets setup.txt"
    "dravin-cli ports --bind " "$coms"
    "dravin-cli ports --unbind COM3" "COM3"
    "dravin-cli ports --bind COM2 " "$devices $schemes"
    "dravin-cli ports --bind COM2 $dev/ttyS" "$dev/ttyS0 $dev/ttyS1"
    "dravin-cli ports --bind COM2 o" "other.txt"
    "dravin-cli program -p COM1 se" "servo.csv sets setup.txt"
    "dravin-cli verify -p COM1 " "other.txt servo.csv sets setup.txt"
    "dravin-cli batch -p COM1 setup.txt --log s" "servo.csv sets setup.txt"
    "dravin-cli read -p COM1 --output=o" "other.txt"
    "dravin-cli erase --trace ot" "other.txt"
    "dravin-cli program -p COM1 setup.txt " "--no-verify --target -t $everywhere"
    "dravin-cli program -p COM1 setup.txt o" ""
    "dravin-cli batch -p COM1 setup.txt --count " ""
    "dravin-cli --timeout " ""
    "dravin-cli batch -p COM1 setup.txt --settle 2" ""
    "dravin-cli batch -p COM1 setup.txt --lot " ""
    "dravin-cli read -p COM1 x" ""
)

# What the completion function offers for a command line, split at "=" and ":" as
# COMP_WORDBREAKS splits it.
offered() {
    local line=$1 split
    split=${line//=/ = }
    read -ra COMP_WORDS <<<"${split//:/ : }"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _dravin_cli
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ' -
}

sorted() {
    [[ $1 ]] && tr ' ' '\n' <<<"$1" | sort | paste -sd ' ' -
}

run_table() {
    local failures=0 i got expected
    for ((i = 0; i < ${#rows[@]}; i += 2)); do
        got=$(offered "${rows[i]}")
        expected=$(sorted "${rows[i + 1]}")
        if [[ $got != "$expected" ]]; then
            printf 'FAIL [%s] %s\n  expected: %s\n  offered:  %s\n' "$1" "${rows[i]}" \
                "$expected" "$got" >&2
            ((failures++))
        fi
    done
    echo "$1: $((${#rows[@]} / 2 - failures)) of $((${#rows[@]} / 2)) command lines right"
    ((failures == 0))
}

# One shell for each file completion, so that the second does not inherit the first's functions.
check() {
    (
        cd "$work/files" || exit 1
        if [[ $1 == bash-completion ]]; then
            # shellcheck disable=SC1090
            source "$bash_completion" || exit 1
            declare -F _filedir >/dev/null ||
                { echo "no _filedir in $bash_completion" >&2; exit 1; }
        fi
        # shellcheck disable=SC1090
        source "$script" || exit 1
        [[ $(complete -p dravin-cli) == "complete -F _dravin_cli dravin-cli" ]] ||
            { echo "FAIL: not registered for dravin-cli" >&2; exit 1; }
        # The user's shell may have failglob on: no pattern may fail there.
        shopt -s failglob
        _dravin_cli_dev_dir=$dev
        run_table "$1"
    )
}

status=0
check "plain bash" || status=1
if [ -r "$bash_completion" ]; then
    check bash-completion || status=1
else
    echo "bash-completion: not installed, its file completion not tried"
fi
exit $status
