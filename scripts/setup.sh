#!/usr/bin/env bash
# Installs the Debian packages the build, the data and the tests need, if any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-format clang-tidy
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  libsqlcipher-dev libssl-dev libbz2-dev liblzma-dev nlohmann-json3-dev libopencc-dev libzinnia-dev tegaki-zinnia-simplified-chinese
  libgtest-dev libbenchmark-dev sdcv
  unicode-data rime-data-wubi
  fonts-noto-cjk fonts-arphic-uming fcitx5 fcitx5-chinese-addons fcitx5-frontend-qt6 dbus espeak-ng
  xvfb xauth imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
echo "setup: missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: not root; install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
echo "setup: installing ${missing[*]}"
apt-get install -y -qq --no-install-recommends "${missing[@]}"
