#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the game need.
# Packages already present are skipped, so a second run costs only a few dpkg queries.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    qt6-base-private-dev libgl-dev libqt6sql6-sqlite file
    fonts-comic-neue
    libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    desktop-file-utils appstream lintian
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg -s "$p" >/dev/null 2>&1 || ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

# Installing takes root: this script as root, or sudo for a user that may use it. Without either,
# say what to install and how, rather than end on sudo's own error.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        refusal="sudo is not installed"
    elif sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; then
        as_root=(sudo)
    elif [ -t 0 ]; then
        refusal="sudo does not let $(id -un) install them"
    else
        refusal="sudo would need a password, with no terminal to type it in"
    fi
    if [ ${#as_root[@]} -eq 0 ]; then
        cat >&2 <<MESSAGE
The game needs these Debian packages, which are missing: ${missing[*]}
Only root can install them, and $refusal.
Run this as root (for example after 'su -'), then run the script again:

    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}
MESSAGE
        exit 1
    fi
fi

echo "Installing: ${missing[*]}"
# sudo clears the environment, so DEBIAN_FRONTEND goes through env: no package stops to ask.
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
