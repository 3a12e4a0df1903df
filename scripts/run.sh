#!/usr/bin/env bash
# Builds the game, its help and the pay-table tool orvandel-return (installing what is missing),
# then starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target orvandel-poker orvandel_help_file orvandel-return \
    orvandel-strategy orvandel-deckplay
exec ./build/ui/orvandel-poker
