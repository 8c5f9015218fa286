#!/usr/bin/env bash
# fuzz/save_reader.sh [SECONDS]: builds the save reader's libFuzzer target with clang under ASan and
# UBSan into build-fuzz/ and runs it for SECONDS (600 by default), starting from the fixture saves.
# A single allocation above 64 MB, or a run of one input above 10 s, counts as a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
out=$root/build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -ffp-contract=off -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL -DGLM_FORCE_CTOR_INIT \
    -I"$root/src" -I"$root/tests" -include "$root/src/engine/core/precompiled.h" \
    "$root/fuzz/save_reader_fuzz.cpp" "$root/tests/persistence/save_fixture.cpp" \
    "$root"/src/persistence/saves/{byte_reader,byte_writer,save_codec,save_record_codec,potato_record_codec,save_v43_body,save_limits,save_game_io}.cpp \
    "$root/src/carving/carve_snapshot.cpp" "$root/src/carving/sdf_field.cpp" "$root/src/engine/core/log.cpp" \
    -lz -lfmt -o "$out/save_reader_fuzz"
MARVOLK_FUZZ_SEEDS="$out/corpus" "$out/save_reader_fuzz" "$out/corpus" \
    -max_total_time="$seconds" -malloc_limit_mb=64 -timeout=10 -max_len=65536 -print_final_stats=1
