#!/usr/bin/env python3
"""Draws the country flags of the country lists, 14 x 12 pixels each, into
resources/flags/: NAME00.png .. for the six continents in list order (Euro, Asia,
NAme, SAme, Ocea, Afri); picture 00 of every continent is the "Unknown" entry.

Run by hand (or `cmake --build <dir> --target flags`) after changing a flag;
the build itself only embeds the committed pictures.

    python3 tools/flags/make_flags.py [output folder]
"""
import os
import sys

from flagpaint import Flag, HEIGHT, WIDTH, png_bytes
from countryflags import CONTINENTS


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "flags")
    os.makedirs(out, exist_ok=True)
    total = 0
    for prefix, entries in CONTINENTS:
        for index, (name, paint) in enumerate(entries):
            flag = Flag()
            paint(flag)
            rows = flag.pixels_rgba()
            assert len(rows) == HEIGHT and len(rows[0]) == WIDTH, name
            with open(os.path.join(out, "%s%02d.png" % (prefix, index)), "wb") as f:
                f.write(png_bytes(rows))
            total += 1
    print("%d flags written to %s" % (total, os.path.normpath(out)))


if __name__ == "__main__":
    main()
