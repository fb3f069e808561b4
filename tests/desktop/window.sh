# Shared by the desktop tests (sourced inside xvfb-run): wait_for_window PID
# prints the id of the app's window once it is mapped, or fails after 10 s and
# stops the app.
wait_for_window() {
  local pid=$1 wid="" i
  for i in $(seq 1 100); do
    wid=$(xdotool search --name "Ovelta" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  echo "no window appeared" >&2
  kill "$pid"
  return 1
}
