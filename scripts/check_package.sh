#!/usr/bin/env bash
# Checks the installed program as a user gets it: installs the build into a
# scratch root (DESTDIR), runs the installed host headless on a fresh demo
# database in a scratch home, then builds the Debian package, checks that it
# holds exactly that tree and that lintian finds no error in it.
# Run after the build (test.sh does); BUILD_DIR defaults to ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
PACKAGES=(dpkg-dev file lintian)
ensure_packages

build=$(realpath "${BUILD_DIR:-build}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root

echo "== install into a scratch root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

host=$root/usr/bin/zelta_host
if readelf -d "$host" | grep -F "$build" >/dev/null; then
  echo "the installed host still points into the build folder:" >&2
  readelf -d "$host" | grep -i path >&2
  exit 1
fi

echo "== installed host, headless, on a fresh demo database"
mkdir -p "$scratch/home"
env -i PATH=/usr/bin:/bin HOME="$scratch/home" LANG=C.UTF-8 \
  "$host" --screenshot "$scratch/shots" >"$scratch/host.log" 2>&1 || {
  cat "$scratch/host.log" >&2
  echo "the installed host failed" >&2
  exit 1
}
demo=$scratch/home/.local/share/zelta_host/demo
if [ -z "$(ls -A "$demo" 2>/dev/null)" ]; then
  echo "the installed host did not create the demo database in $demo" >&2
  exit 1
fi
shots=$(find "$scratch/shots" -name '*.png' | wc -l)
if [ "$shots" -eq 0 ]; then
  echo "the installed host wrote no screenshot" >&2
  exit 1
fi
echo "$shots screenshots"

echo "== Debian package"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(find "$build/package" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "cpack wrote no package" >&2; exit 1; }
echo "$deb"

# The package holds the installed tree, file for file.
(cd "$root" && find . ! -type d | sort) >"$scratch/installed.txt"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$scratch/packaged.txt"
if ! diff -u "$scratch/installed.txt" "$scratch/packaged.txt"; then
  echo "the package and 'cmake --install' disagree" >&2
  exit 1
fi
dpkg-deb --field "$deb" Depends

echo "== lintian"
lintian --fail-on error --info "$deb"
