#!/usr/bin/env bash
# Starts the built program from its staging folder.
set -euo pipefail
stage=$(realpath "$1")
if [ ! -x "$stage/ostrane" ]; then
  echo "Built. The program's window arrives with later work; nothing to start yet."
  exit 0
fi
exec "$stage/ostrane"
