#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program: ./run.sh [tivax]
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-tivax}
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "build/bin/$program"
