#!/usr/bin/env bash
# Installs everything the project needs to build and test on Debian 12.
# Idempotent and non-interactive: when every package is present it only checks.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libicu-dev libexpat1-dev libdeflate-dev zlib1g-dev libzip-dev
  # FreeType measures the edition's fonts; the tests write WOFF2 fonts with
  # Brotli.
  libfreetype-dev libbrotli-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-utils nodejs pandoc epubcheck
  espeak-ng-data
  # The application's platform layer: Qt 6 with its offscreen platform plugin
  # (tests run without a display), WebEngine, WebChannel, Multimedia and the
  # GStreamer plugins that decode the sample's Ogg Vorbis audio.
  qt6-base-dev qt6-qpa-plugins qt6-webengine-dev qt6-webchannel-dev qt6-multimedia-dev
  # Qt's SVG image plugin draws the application's own icons (app/icons).
  libqt6svg6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # The program asks an X server where the keys go before it takes the
  # keyboard (libxcb), as the keyboard tests do. The screen tests run on a
  # virtual X display of their own (scripts/test-display.sh), with a cookie
  # only the test holds.
  libxcb1-dev xvfb xauth
  # The list tests read figures from the screen with an OCR, under a font
  # that fontTools writes.
  tesseract-ocr tesseract-ocr-eng python3-fonttools
  # scripts/make-sample-audio.sh: speech, the joining of its clips and their
  # MP3 form.
  espeak-ng sox libsox-fmt-base libsox-fmt-mp3 python3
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
# Wait for another installer holding the package lock instead of failing.
apt_options=(-q -o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" update
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"
