#!/usr/bin/env bash
# Installs everything the project needs to build and test on Debian 12.
# Idempotent and non-interactive: when every package is present it only checks.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libicu-dev libexpat1-dev zlib1g-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-utils nodejs pandoc epubcheck
  espeak-ng-data
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
