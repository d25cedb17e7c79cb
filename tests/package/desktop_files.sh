#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The desktop entry, the AppStream metainfo and the .vx3 file type pass their validators;
# every icon size the theme needs is there.
# Usage: desktop_files.sh RESOURCES_DIR
set -euo pipefail
res=$1
desktop-file-validate "$res/desktop/voltrix.desktop"
appstreamcli validate --no-net "$res/desktop/invalid.voltrix.Voltrix.metainfo.xml"

mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$res/desktop/voltrix-mime.xml" "$mime/packages/voltrix.xml"
# It notes that a temporary folder is not in the search path; anything else is a fault.
out=$(update-mime-database "$mime" 2>&1)
if grep -Eqi 'error|warning|invalid|unknown' <<<"$out"; then echo "$out"; exit 1; fi
grep -q 'application/x-voltrix-cube:\*\.vx3' "$mime/globs" || { echo "no *.vx3 glob"; exit 1; }

size_count=0
for size in 16 22 24 32 48 64 128 256; do
    png=$res/icons/hicolor/${size}x${size}/apps/voltrix.png
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || { echo "bad $png"; exit 1; }
    size_count=$((size_count + 1))
done
xmllint --noout "$res/icons/hicolor/scalable/apps/voltrix.svg"
echo "desktop files: entry, metainfo, file type and $size_count icon sizes valid"
