#!/usr/bin/env bash
# Runs the splash check on a virtual X screen, without a window manager and
# under openbox: splash_screen.sh <check binary> [folder for the screenshots]
# Skipped (exit 77), with a message, where xvfb-run, xauth, openbox or the
# xcb platform plugin is missing.
set -uo pipefail
check=$(realpath "$1")
shots=${2:-}
for tool in xvfb-run xauth openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
screen=(-s '-screen 0 1280x1024x24')

echo "Without a window manager:"
xvfb-run -a "${screen[@]}" "$check" ${shots:+"$shots/splash-bare.png"}
bare=$?
[ $bare -eq 77 ] && exit 77

echo "Under openbox:"
# openbox runs the check once it manages the screen, and leaves when it is done.
cat >"$work/under-wm" <<INNER
#!/usr/bin/env bash
"$check" ${shots:+"$shots/splash-openbox.png"} >"$work/out" 2>&1
echo \$? >"$work/rc"
openbox --exit
INNER
chmod +x "$work/under-wm"
timeout 60 xvfb-run -a "${screen[@]}" openbox --startup "$work/under-wm" >/dev/null 2>"$work/openbox.log"
cat "$work/out" 2>/dev/null
managed=$(cat "$work/rc" 2>/dev/null || echo 1)
[ "$managed" -eq 77 ] && exit 77
if [ ! -s "$work/rc" ]; then
  echo "FAILED: the check did not run under openbox"
  cat "$work/openbox.log"
fi
[ $bare -eq 0 ] && [ "$managed" -eq 0 ]
