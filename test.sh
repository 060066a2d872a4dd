#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: once plainly and once
# with AddressSanitizer and UndefinedBehaviorSanitizer; then the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
jobs=$(nproc)

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs"

bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DLAB_SANITIZE=ON
ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -x scripts/fuzz.sh ]; then bash scripts/fuzz.sh; fi
echo "All tests passed."
