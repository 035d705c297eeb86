# Shared set-up of ./play and ./test: the Debian packages the project needs, then a CMake build.
# Sourced, not run.

# Packages needed to build and run the game, and those needed only for the tests.
MAROVANE_PACKAGES=(cmake ninja-build pkg-config g++ libsdl2-dev libsdl2-mixer-dev zlib1g-dev
    libjpeg62-turbo-dev)
# The data generator draws with Cairo and renders glyphs from Debian fonts through FreeType
# (DejaVu, and Loma for Thai); the game itself links none of them.
MAROVANE_PACKAGES+=(libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-tlwg-loma-ttf)
MAROVANE_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev)

# ensure_packages <name>...: installs what is missing. As root it installs with apt-get, quietly
# (one line says what; apt's own output is shown only when it fails), without recommended
# packages, and without upgrading anything a missing package does not need; as any other user it
# prints the one command to run and stops.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        local log
        log="$(mktemp)"
        if ! { DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
               DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
                   --no-upgrade -o Dpkg::Use-Pty=0 "${missing[@]}"; } >"$log" 2>&1; then
            tail -n 40 "$log" >&2
            rm -f "$log"
            echo "apt-get could not install: ${missing[*]}" >&2
            exit 1
        fi
        rm -f "$log"
    else
        echo "These packages are missing. Install them with:"
        echo "  sudo apt-get install --no-install-recommends ${missing[*]}"
        exit 1
    fi
}

# configure_and_build <build dir> <cmake options>... -- <targets>...
configure_and_build() {
    local dir="$1"
    shift
    local opts=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        opts+=("$1")
        shift
    done
    [ "${1:-}" = "--" ] && shift
    cmake -S "$MAROVANE_ROOT" -B "$dir" -G Ninja "${opts[@]}" >/dev/null || exit 1
    local targets=()
    local t
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}" || exit 1
}
