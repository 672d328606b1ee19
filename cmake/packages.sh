# Sourced by ./play and ./check: installs the Debian packages of packages.txt that are missing, then
# offers glimora_configure PRESET and glimora_build PRESET [TARGET...].
glimora_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

glimora_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$glimora_root/packages.txt" | grep -v '^\s*$')
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

glimora_configure() {  # PRESET: configures its build folder once
    if [ ! -f "$glimora_root/build/$1/build.ninja" ]; then
        cmake --preset "$1" -S "$glimora_root" >/dev/null
    fi
}

glimora_build() {
    local preset="$1"
    shift
    export CCACHE_BASEDIR="$glimora_root"
    export CCACHE_NOHASHDIR=1
    glimora_configure "$preset"
    local jobs="${GLIMORA_JOBS:-$(nproc)}"
    if [ $# -gt 0 ]; then
        cmake --build "$glimora_root/build/$preset" -j "$jobs" --target "$@"
    else
        cmake --build "$glimora_root/build/$preset" -j "$jobs"
    fi
}
