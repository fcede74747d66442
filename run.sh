#!/usr/bin/env bash
# Installs the packages, builds, creates the demo database when missing and
# starts the host program on it. Extra arguments go to the host program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages
build_all
if [ ! -x build/bin/zelta_host ]; then
  echo "The host program is not built yet (build/bin/zelta_host is missing)." >&2
  exit 1
fi
exec build/bin/zelta_host "$@"
