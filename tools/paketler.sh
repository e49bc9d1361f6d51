#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ make cmake ninja-build ccache pkg-config \
  qt6-base-dev libqt6sql6-sqlite qt6-translations-l10n libsqlite3-dev libsqlitecpp-dev \
  libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev nlohmann-json3-dev libsodium-dev \
  libxlsxwriter-dev libxml2-dev \
  libarchive-dev python3-aiosmtpd openssl \
  xvfb xauth fonts-dejavu-core poppler-utils python3 locales strace >/dev/null
# Foreign machine locales, so the Turkish formats are tested under them too.
for l in de_DE tr_TR; do
  locale -a 2>/dev/null | grep -qi "^$l.utf-\?8$" || $SUDO localedef -i $l -f UTF-8 $l.UTF-8 || true
done
