#!/usr/bin/env bash
# Installs the game's desktop entry for this user: it appears in the desktop's
# menu and opens ragdollduel:// links (marketing deep links) with the game:
# ragdollduel://VALUE starts ./run --deep-link ragdollduel://VALUE.
#   tools/install_desktop.sh            # install
#   tools/install_desktop.sh --remove   # take it out again
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
entry=$apps/ragdoll-duel.desktop
if [[ ${1:-} == --remove ]]; then
  rm -f "$entry"
else
  mkdir -p "$apps"
  # The path is quoted as a desktop entry's Exec wants (spaces, quotes, backslashes).
  run=$(printf '%s' "$root/run" | sed -e 's/\\/\\\\\\\\/g' -e 's/"/\\"/g' -e 's/`/\\`/g' -e 's/\$/\\$/g')
  sed "s|@RUN@|\"${run//|/\\|}\"|" "$root/tools/ragdoll-duel.desktop.in" > "$entry.tmp"
  mv "$entry.tmp" "$entry"
  if command -v xdg-mime >/dev/null; then xdg-mime default ragdoll-duel.desktop x-scheme-handler/ragdollduel || true; fi
fi
if command -v update-desktop-database >/dev/null; then update-desktop-database "$apps" || true; fi
echo "${1:-installed}: $entry"
