#!/usr/bin/env bash
# Draws the window icon and the logo of Arbrix (a small tree) into forms/.
# Needs ImageMagick's convert. The PNGs are committed; run again only to change them.
set -euo pipefail
cd "$(dirname "$0")/../forms"

# The logo, 150 x 150: a trunk, three branches and a round crown of leaves.
convert -size 150x150 xc:none \
  -fill '#e9f1e4' -stroke '#2f5d3a' -strokewidth 3 -draw 'circle 75,75 75,4' \
  -stroke none -fill '#7a5230' -draw 'polygon 68,128 82,128 79,80 71,80' \
  -stroke '#7a5230' -strokewidth 5 -draw 'line 75,92 50,66' -draw 'line 75,88 100,62' -draw 'line 75,84 75,50' \
  -stroke none -fill '#3f8a4c' -draw 'circle 75,52 75,26' \
  -fill '#4f9d5b' -draw 'circle 48,66 48,46' -draw 'circle 102,62 102,42' \
  -fill '#66b36f' -draw 'circle 62,42 62,26' -draw 'circle 90,40 90,24' \
  -fill '#2f5d3a' -draw 'rectangle 40,128 110,132' \
  -depth 8 a-logo.png

# The icon, 48 x 48: the same tree without its ring.
convert -size 48x48 xc:none \
  -fill '#7a5230' -draw 'polygon 21,46 27,46 26,26 22,26' \
  -fill '#3f8a4c' -draw 'circle 24,18 24,4' \
  -fill '#4f9d5b' -draw 'circle 13,24 13,15' -draw 'circle 35,23 35,14' \
  -fill '#66b36f' -draw 'circle 19,11 19,4' -draw 'circle 30,11 30,4' \
  -depth 8 a-ico.png
