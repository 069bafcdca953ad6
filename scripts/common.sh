# What scripts/run, scripts/test and .ci/run share. All that is said here goes to standard error, and standard input
# is left alone.

root=$(CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE...: installs those of the Debian packages that are missing, or names them and fails.
need() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so it is up to you to have the equivalents of: $*" >&2
        return
    fi
    for package; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q)
    "${apt[@]}" update </dev/null >&2 || true # the lists at hand may still do
    if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null >&2; then
        echo "Cannot install them. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# build NAME CMAKE_OPTION...: configures and builds the project in build/NAME.
build() {
    local directory=$root/build/$1
    shift
    cmake -S "$root" -B "$directory" "$@" </dev/null >&2 &&
        cmake --build "$directory" --parallel "$(nproc)" </dev/null >&2
}
