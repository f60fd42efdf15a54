#!/usr/bin/env bash
# The layer table of docs/architecture.md says which layers each folder uses. This compares every
# row with the headers the folder's sources really include, both ways: a use the page leaves out,
# or one it claims that the code no longer makes, fails the test and names the row. Layers run one
# way, in the order of `layers` below: a folder that includes a layer at or above its own fails
# too, even when the page claims the use.
set -uo pipefail
root=${1:?usage: layers_test.sh <source folder>}
cd "$root" || exit 1
layers=(core storage base ports lines comm link toolkit controls diagrams app)

# The layers whose headers the sources of one folder include (the folder's own excepted).
used_by() {
    local folder=$1 header layer
    grep -ho '^#include "[A-Za-z0-9_]*\.h"' "$folder"/*.cpp "$folder"/*.h 2>/dev/null |
        sed 's/^#include "//; s/"$//' | sort -u |
        while read -r header; do
            for layer in "${layers[@]}"; do
                [ "$layer/" != "$folder/" ] && [ -f "$layer/$header" ] && echo "$layer"
            done
        done | sort -u
}

# A layer's place in the order; the tools stand above every layer.
rank() {
    local i
    for i in "${!layers[@]}"; do
        [ "${layers[$i]}" = "$1" ] && echo "$i" && return
    done
    echo "${#layers[@]}"
}

status=0
rows=0
while IFS= read -r row; do
    folder=$(sed -n 's/^| `\([a-z/-]*\)\/`.*/\1/p' <<<"$row")
    uses=${row%|}
    uses=${uses##*|}
    [[ $uses == *"everything above"* ]] && continue
    rows=$((rows + 1))
    claimed=$(grep -oE '\b(core|storage|base|ports|lines|comm|link|toolkit|controls|diagrams)\b' \
        <<<"$uses" | sort -u)
    actual=$(used_by "$folder")
    for used in $actual; do
        if [ "$(rank "$used")" -ge "$(rank "$folder")" ]; then
            echo "$folder/ includes $used/, which is not below it"
            status=1
        fi
    done
    if [ "$claimed" != "$actual" ]; then
        echo "docs/architecture.md, row $folder/: the page says it uses [$(echo $claimed)]," \
            "its sources include [$(echo $actual)]"
        status=1
    fi
done < <(grep '^| `[a-z/-]*/`' docs/architecture.md)

if [ "$rows" -lt 5 ]; then
    echo "docs/architecture.md: the layer table was not found (only $rows rows read)"
    status=1
fi
exit $status
