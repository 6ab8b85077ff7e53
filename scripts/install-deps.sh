#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing, and
# the German locale (a decimal comma) that the number-reading tests run
# under, when it is not generated yet.
set -euo pipefail
packages=(cmake ninja-build g++ nlohmann-json3-dev libgtest-dev libbenchmark-dev locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Whether de_DE.UTF-8 is available to setlocale ("locale -a" spells it de_DE.utf8).
have_comma_locale() {
  # grep reads the whole list (no -q): locale never meets a closed pipe.
  locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null
}

need_locale=0
if ! command -v locale >/dev/null 2>&1 || ! have_comma_locale; then need_locale=1; fi
[ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  [ ${#missing[@]} -eq 0 ] || echo "Missing packages: ${missing[*]}" >&2
  [ $need_locale -eq 0 ] || echo "Missing locale: de_DE.UTF-8" >&2
  echo "Install them first (as root): bash scripts/install-deps.sh" >&2
  exit 1
fi
if [ ${#missing[@]} -ne 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
if ! have_comma_locale; then
  # Enabled in /etc/locale.gen too, so that a later locale-gen keeps it.
  if [ -f /etc/locale.gen ]; then
    sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
  fi
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
  have_comma_locale || { echo "de_DE.UTF-8 could not be generated" >&2; exit 1; }
fi
