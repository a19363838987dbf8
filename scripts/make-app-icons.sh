#!/usr/bin/env bash
# Renders the application icon (resources/linux/icons/org.tallowby.Invenario.svg) at the sizes
# the desktop's icon theme takes. A developer runs it when the icon changes (it needs
# librsvg2-bin); the build installs the PNG files made here.
set -euo pipefail
cd "$(dirname "$0")/../resources/linux/icons"
command -v rsvg-convert >/dev/null || { echo "Install librsvg2-bin first" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" org.tallowby.Invenario.svg -o "org.tallowby.Invenario-$size.png"
done
