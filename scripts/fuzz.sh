#!/usr/bin/env bash
# fuzz.sh FUZZER SOURCE_FOLDER RUN_FOLDER SECONDS: runs one libFuzzer target
# from its seeds and the corpus it grew before (0 seconds: until stopped).
# SOURCE_FOLDER/dictionary, if there is one, gives tokens worth trying. New
# inputs go to RUN_FOLDER/corpus, failing ones to RUN_FOLDER/failures.
set -euo pipefail
fuzzer=$1 source=$2 run=$3 seconds=$4
mkdir -p "$run/corpus" "$run/failures"
options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$run/failures/")
if [ -f "$source/dictionary" ]; then options+=(-dict="$source/dictionary"); fi
exec "$fuzzer" "${options[@]}" "$run/corpus" "$source/seeds"
