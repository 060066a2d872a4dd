#!/usr/bin/env bash
# Installs what is missing, builds one program and starts it: ./run.sh [tivax|dorvik]
# Only the program and its content files are built, not the tests, into the same
# build folder that test.sh uses.
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-tivax}
bash scripts/setup.sh programs
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target "$program"
exec "build/bin/$program"
