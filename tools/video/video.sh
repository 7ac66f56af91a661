#!/usr/bin/env bash
# Makes tools/video/example.wmv from a build: the frames come from the real
# main window offscreen (build/tools/videobilder), Debian's ffmpeg encodes
# them as WMV (ASF container). Needs ffmpeg (apt-get install ffmpeg); the
# build itself does not.
#   tools/video/video.sh [BUILD]      (BUILD defaults to build)
set -euo pipefail
quelle="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$quelle/build}" && pwd)"
bilder="$(mktemp -d)"
trap 'rm -rf "$bilder"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tools/videobilder" "$build/bin" "$bilder"
ffmpeg -loglevel error -y -framerate 10 -i "$bilder/bild%05d.png" \
  -c:v wmv2 -b:v 280k -g 100 -pix_fmt yuv420p -f asf "$quelle/tools/video/example.wmv"
ls -l "$quelle/tools/video/example.wmv"
