#!/usr/bin/env bash
# Set up, build (the dat folder included) and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev
# The program and its data only; the tests and benchmarks are built by scripts/test.sh.
cmake --build --preset dev --target qingjian dat
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No desktop here: run on a virtual screen, where scripts/screenshots.sh can look.
  echo "run: no display; starting on Xvfb :99 (DISPLAY=:99 import -window root shot.png to see it)"
  Xvfb :99 -screen 0 1280x900x24 >/dev/null 2>&1 &
  trap 'kill $!' EXIT
  export DISPLAY=:99
  sleep 1
  # Chinese typed on that screen goes through fcitx5's pinyin, unless an input method runs.
  if command -v fcitx5 >/dev/null && command -v dbus-run-session >/dev/null && ! pgrep -x fcitx5 >/dev/null; then
    profile=${XDG_CONFIG_HOME:-$HOME/.config}/fcitx5/profile
    if [ ! -e "$profile" ]; then
      mkdir -p "$(dirname "$profile")"
      printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=us' 'DefaultIM=pinyin' '' \
        '[Groups/0/Items/0]' 'Name=keyboard-us' 'Layout=' '' '[Groups/0/Items/1]' 'Name=pinyin' 'Layout=' '' \
        '[GroupOrder]' '0=Default' >"$profile"
    fi
    echo "run: typing Chinese through fcitx5 (Ctrl+Space switches to pinyin)"
    export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
    dbus-run-session -- bash -c 'fcitx5 >/dev/null 2>&1 & im=$!; sleep 1; "$@"; s=$?; kill $im; exit $s' bash \
      ./build/dev/qingjian "$@"
    exit
  fi
fi
./build/dev/qingjian "$@"
