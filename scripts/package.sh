#!/usr/bin/env bash
# package.sh STAGE ZIP: packs the Windows staging folder into ZIP, under a
# folder of the zip's own name.
set -euo pipefail
stage=$(realpath -m "$1")
zip=$(realpath -m "$2")
for needed in "$stage/ostrane.exe" "$stage/data/app.so"; do
  if [ ! -f "$needed" ]; then
    echo "The program is not built: $needed is missing." >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# zip stores the files that the link leads to.
ln -s "$stage" "$work/$(basename "$zip" .zip)"
rm -f "$zip"
(cd "$work" && zip -qr9X "$zip" "$(basename "$zip" .zip)")
echo "Packed: $zip ($(du -h "$zip" | cut -f1))"
