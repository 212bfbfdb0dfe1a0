#!/bin/sh
# Runs a test program as the ordinary user nobody when run as root, from a copy in a folder
# that user can reach (the build folder may lie where it cannot); as itself otherwise.
set -eu
program=$1
shift
if [ "$(id -u)" != 0 ]; then exec "$program" "$@"; fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
cp "$program" "$dir/"
cd "$dir"
setpriv --reuid=65534 --regid=65534 --clear-groups "$dir/$(basename "$program")" "$@"
