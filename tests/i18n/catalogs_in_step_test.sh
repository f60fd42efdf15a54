#!/usr/bin/env bash
# The catalogs in the tree are what the extractor makes of the code: run on copies of them, it
# changes nothing. A text added, changed or removed in the code without scripts/update-translations
# fails here, with the difference.
#   catalogs_in_step_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source_dir/scripts/update-translations" "$work" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; exit 1; }
status=0
for catalog in "$source_dir"/translations/dravin_*.ts; do
    if ! diff -u "$catalog" "$work/$(basename "$catalog")"; then
        echo "$(basename "$catalog") is not in step with the code: run scripts/update-translations"
        status=1
    fi
done
[ $status -eq 0 ] && echo "1 passed, 0 failed"
exit $status
