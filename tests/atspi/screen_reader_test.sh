#!/usr/bin/env bash
# The real program as a screen reader meets it: a private X server, a private D-Bus session
# and accessibility bus, and Qt's AT-SPI bridge switched on. The checks themselves run in
# another process (screen_reader_check.py) with Debian's python3, which has pyatspi.
# Usage: screen_reader_test.sh <path-to-aircoil>
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${AIRCOIL_ATSPI_INNER:-}" ]; then
  export AIRCOIL_ATSPI_INNER=1
  exec timeout -k 5 55 xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    dbus-run-session -- "$0" "$program"
fi

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
# An empty settings folder: a language saved on this machine must not change the window.
export XDG_CONFIG_HOME=$runtime/config
/usr/libexec/at-spi-bus-launcher & launcher=$!
trap 'kill $launcher 2>/dev/null || true; wait $launcher 2>/dev/null || true; rm -rf "$runtime"' EXIT
# The program announces itself on the accessibility bus only once the launcher is there.
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
/usr/bin/python3 "$here/screen_reader_check.py" "$program"
