#!/usr/bin/env bash
# Installs the packages, builds, runs every test, then checks the installed
# program and its Debian package.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages
build_all
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
scripts/check_package.sh
