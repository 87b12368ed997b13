#!/usr/bin/env bash
# Installs what is missing from packages.txt. Usage: install_packages.sh play|check
set -euo pipefail
cd "$(dirname "$0")/.."

last_line='$'
[[ $1 == play ]] && last_line='/^# Only \.\/check/'
mapfile -t wanted < <(sed -n "1,${last_line}{/^[^#]/p}" packages.txt)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt. If the build fails, install its equivalents of: ${wanted[*]}" >&2
    exit 0
fi

mapfile -t missing < <(
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
        sed -n 's/^installed //p' | sort -u | comm -13 - <(printf '%s\n' "${wanted[@]}" | sort -u)
)
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"
