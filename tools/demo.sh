#!/usr/bin/env bash
# From a fresh Debian 12 machine: install, build, create the demo data and print the demo
# institution's monthly payroll to demo-bordro.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/paketler.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
KOK="${QXBORDRO_KOK:-$PWD/demo-kok}"
if [ ! -d "$KOK/KorvatYAZILIM" ]; then
  ./build/apps/qxbordro-cli demo-kur --kok "$KOK"
fi
./build/apps/qxbordro-cli parametreler --kok "$KOK" | head -20
if ./build/apps/qxbordro-cli --help | grep -q maas-bordrosu; then
  ./build/apps/qxbordro-cli donem --kok "$KOK" --kurum DEMO --ay 12 --yil 2026
  ./build/apps/qxbordro-cli maas-bordrosu --kok "$KOK" --kurum DEMO --ay 12 --yil 2026 --pdf demo-bordro.pdf
  echo "Bordro: $PWD/demo-bordro.pdf"
fi
