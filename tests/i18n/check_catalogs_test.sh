#!/usr/bin/env bash
# The catalog check on small catalogs, one fault each: it names what a translator left or broke,
# and lets a language still in translation be.
#   check_catalogs_test.sh CHECKER
set -uo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# case NAME PENDING EXPECTED_STATUS EXPECTED_WORDS SOURCE TRANSLATION [TYPE]
case_() {
    local name=$1 pending=$2 want=$3 words=$4 source=$5 translation=$6 type=${7:-}
    local folder=$work/$name
    mkdir -p "$folder"
    printf '%s\n' $pending >"$folder/in-translation"
    cat >"$folder/dravin_de.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cli</name>
    <message>
        <source>$source</source>
        <translation${type:+ type=\"$type\"}>$translation</translation>
    </message>
</context>
</TS>
TS
    local out status
    out=$(python3 "$checker" "$folder" 2>&1)
    status=$?
    if [ "$status" -eq "$want" ] && grep -qF -- "$words" <<<"$out"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED $name: status $status (wanted $want), output:"
        echo "$out"
    fi
}

#     name                  pending want words                          source                        translation              type
case_ translated            ""      0    "catalogs sound"               "no command given"            "kein Befehl"
case_ unfinished-finished   ""      1    "'no command given': unfinished" "no command given"          ""                       unfinished
case_ unfinished-pending    "de"    0    "de: still in translation, 1"  "no command given"            ""                       unfinished
case_ vanished-finished     ""      1    "vanished from the code"       "no command given"            "kein Befehl"            vanished
case_ vanished-pending      "de"    0    "catalogs sound"               "no command given"            "kein Befehl"            vanished
case_ printf-dropped        "de"    1    "other placeholders"           "cannot remove %s: %s"        "kann nicht entfernen: %s"
case_ printf-reordered      ""      1    "other placeholders"           "%zu of %ld values"           "%ld von %zu Werten"
case_ qt-reordered          ""      0    "catalogs sound"               "COM%1 of %2"                 "%2: COM%1"
case_ qt-dropped            ""      1    "other placeholders"           "COM%1 Completion"            "Fertig"
case_ printf-n-added        ""      1    "other placeholders"           "the port %s"                 "der Port %s%n"
case_ stale-pending-list    "de fr" 1    "names fr, which has no catalog" "no command given"          "kein Befehl"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
