# Shared by run.sh and test.sh: install what the build needs, then build.
# Idempotent: packages already installed are not fetched again, and the build
# directory is reused (ccache keeps recompiles cheap).

PACKAGES=(
  cmake g++ ccache ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools libqt6sql6-sqlite
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libpq-dev postgresql-15 postgresql-15-orafce postgresql-15-cron
  fonts-dejavu-core poppler-utils xauth xvfb
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
    echo "(or run this script as root, or install sudo), then run it again." >&2
    exit 1
  fi
}

ensure_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build_all() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  export CCACHE_BASEDIR="$PWD"
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build build -j "$jobs"
}
