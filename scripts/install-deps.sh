#!/bin/sh
# Installs the Debian packages NvDesigner needs to build, run and test.
# Idempotent: does nothing when every package is already there.
set -e

PACKAGES="
build-essential cmake ninja-build pkg-config ccache lld clang libclang-rt-14-dev
qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5-dev qt5-image-formats-plugins
qtdeclarative5-dev qtmultimedia5-dev libqt5multimedia5-plugins gstreamer1.0-plugins-good qtpositioning5-dev
qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-layouts qml-module-qtquick-window2
qml-module-qtgraphicaleffects qml-module-qt-labs-qmlmodels
xvfb libgl1-mesa-dri
qttools5-dev-tools
libquazip1-qt5-dev qt5keychain-dev
libssl-dev openssl libfontconfig-dev zlib1g-dev
libbenchmark-dev libfftw3-dev libxdamage-dev libxtst-dev
tzdata sqlite3 libsqlite3-dev python3 zip unzip fonts-dejavu-core
git
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends $missing
