#!/usr/bin/env bash
# Builds the game, its help, its tools and its manual pages (installing what is missing), which is
# all that `cmake --install build` needs, then starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target orvandel-poker orvandel_help_file orvandel-return \
    orvandel-strategy orvandel-deckplay orvandel_dist_docs
exec ./build/ui/orvandel-poker
