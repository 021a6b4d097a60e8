#!/usr/bin/env bash
# Makes sure the tools the build needs are installed: installs the missing
# ones with apt-get when run as root, otherwise says what to install.
# Usage: scripts/ensure-tools.sh COMMAND=PACKAGE... (a COMMAND of the form
# dpkg:NAME checks that the Debian package NAME is installed instead).
set -euo pipefail

missing=()
for pair in "$@"; do
  check=${pair%%=*}
  case "$check" in
    dpkg:*) dpkg -s "${check#dpkg:}" >/dev/null 2>&1 || missing+=("${pair#*=}") ;;
    *) command -v "$check" >/dev/null 2>&1 || missing+=("${pair#*=}") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "missing tools; install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
