# Shared by ./play, ./check and tools/arm64/check: installs the Debian packages of a list that are missing,
# packages.txt unless another list is named. Sourced, not run.

marvolk_packages() {
    grep -v -e '^#' -e '^$' "${1:-$MARVOLK_ROOT/packages.txt}"
}

marvolk_missing_packages() {
    local package
    for package in $(marvolk_packages "$@"); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || echo "$package"
    done
}

marvolk_install_packages() {
    local missing
    missing=$(marvolk_missing_packages "$@" | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "marvolk: these packages are missing and there is no apt-get to install them: $missing" >&2
        return 1
    fi
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "marvolk: installing $missing" >&2
    "${sudo[@]}" apt-get update -qq >&2 || true
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing >&2
}

# marvolk_build DIR TYPE [CMAKE OPTIONS...] then the targets after "--".
marvolk_configure() {
    local dir=$1 type=$2
    shift 2
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$MARVOLK_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    fi
}
