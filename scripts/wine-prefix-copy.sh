#!/usr/bin/env bash
# wine-prefix-copy.sh TEMPLATE COPY: a private copy of a Wine prefix made once.
# Each Wine session binds its desktop to the X display of its first program,
# so tests that need their own display need their own prefix as well.
set -euo pipefail
template=$1 copy=$2
# The system's DLLs are only read: links to them save copying 600 MB. Wine
# may rewrite any other file in place, so those are real copies.
cp -al "$template" "$copy"
find "$copy" -type f -not -path "$copy/drive_c/windows/system32/*" \
  -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv "$f.copy" "$f"; done' sh {} +
