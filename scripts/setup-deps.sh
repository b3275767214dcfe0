#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine.  Runs as
# root, or as a user through sudo; a user without sudo is told what to
# install.
set -euo pipefail

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
        SUDO=(sudo)
    else
        SUDO=(missing)
    fi
fi

install_packages() {
    [ $# -gt 0 ] || return 0
    if [ "${SUDO[*]}" = missing ]; then
        echo "setup-deps.sh: neither root nor sudo; as root, run: apt-get install $*" >&2
        exit 1
    fi
    "${SUDO[@]}" apt-get update
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
command -v clang++ >/dev/null || need+=(clang)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
[ -f /usr/share/wordnet/index.noun ] || need+=(wordnet-base)  # the default dictionaries' source
command -v python3 >/dev/null || need+=(python3)  # the label tools, checked by CTest
command -v clang-tidy >/dev/null || need+=(clang-tidy)  # scripts/tidy-changed.sh
command -v clang-format >/dev/null || need+=(clang-format)  # scripts/check-format.sh
install_packages "${need[@]}"

# The fuzz build links clang's libFuzzer runtime, which comes in a package
# of its own, named by clang's version (libclang-rt-14-dev on Debian 12).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    version=$(clang++ -dumpversion | cut -d. -f1)
    install_packages "libclang-rt-$version-dev"
fi
