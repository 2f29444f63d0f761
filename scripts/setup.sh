#!/usr/bin/env bash
# Installs the Debian packages the project needs; does nothing when they are all present.
set -euo pipefail

# qt6-speech-dev's CMake files need qt6-declarative-dev (QmlIntegration), which Debian 12 does not pull in.
packages=(
  build-essential cmake
  qt6-base-dev qt6-multimedia-dev libqt6svg6 libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher-espeak-ng
  libbenchmark-dev
  xvfb xauth ccache clang-format python3
  poppler-utils # pdftotext: the tests read printed pages back
  fonts-dejavu-core
  qt6-translations-l10n desktop-file-utils appstream
  dpkg-dev file lld
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
