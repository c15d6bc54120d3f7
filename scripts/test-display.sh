#!/usr/bin/env bash
# Runs a screen test program on a virtual X display of its own (1600 x 1200,
# room for the tallest window a test opens), so that what
# only pixels show (a widget drawn blank, text the colour of its background)
# is tested as a reader would see it:
#
#   test-display.sh PROGRAM [ARGS...]
#
# Each run has its own Xvfb, as the keyboard focus belongs to a whole display
# and test programs run side by side. Only the program, holding the cookie,
# may connect; the server ends with the program. A test listing
# (--gtest_list_tests) runs offscreen, without a display.
set -euo pipefail

if (($# == 0)); then
  echo "usage: $0 PROGRAM [ARGS...]" >&2
  exit 2
fi

for argument in "$@"; do
  if [[ "$argument" == --gtest_list_tests ]]; then
    QT_QPA_PLATFORM=offscreen exec "$@"
  fi
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/vellumry-display.XXXXXX")
server=
cleanup() {
  if [[ -n "$server" ]]; then
    # A server still starting up may miss the first signal: ask again, and
    # end it for good rather than leave the run waiting on it.
    for _ in $(seq 100); do
      kill "$server" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every cookie of its file, whatever display it names.
xauth -q -f "$dir/server-auth" add :0 . "$cookie" 2>/dev/null
# The file is there before the server starts, as the server's shell may open
# it later than this one first reads it.
: >"$dir/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -auth "$dir/server-auth" \
  3>"$dir/display" >"$dir/xvfb.log" 2>&1 </dev/null &
server=$!
# The server writes its display number, in one piece, once it accepts
# clients.
number=
for _ in $(seq 400); do
  number=$(tr -dc '0-9' <"$dir/display")
  if [[ -n "$number" ]]; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.02
done
if [[ -z "$number" ]]; then
  echo "Xvfb gave no display number" >&2
  exit 1
fi
xauth -q -f "$dir/Xauthority" add ":$number" . "$cookie" 2>/dev/null

# The virtual display has no GPU: the engine's GL over it now and then fails
# to make its command buffer, and a view then sends no frames (nor scroll
# positions). The engine's software compositing draws every frame.
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:+$QTWEBENGINE_CHROMIUM_FLAGS }--disable-gpu"

status=0
DISPLAY=":$number" XAUTHORITY="$dir/Xauthority" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
