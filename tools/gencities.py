#!/usr/bin/env python3
"""Writes the city table of the installation from tzdata's zone1970.tab.

Each time zone of the table contributes its principal city: the last part of the zone
name (underscores read as spaces), the zone's coordinates in decimal degrees (north and
east positive) and the zone name itself. One city a line:
    name, latitude, longitude, time zone
sorted by name.

usage: gencities.py ZONE1970_TAB OUTPUT
"""

import re
import sys

COORDINATES = re.compile(r"^([+-])(\d{2})(\d{2})(\d{2})?([+-])(\d{3})(\d{2})(\d{2})?$")


def degrees(sign, deg, minutes, seconds):
    value = int(deg) + int(minutes) / 60.0 + (int(seconds) if seconds else 0) / 3600.0
    return -value if sign == "-" else value


def parse(lines):
    cities = []
    for line in lines:
        if not line.strip() or line.startswith("#"):
            continue
        columns = line.rstrip("\n").split("\t")
        if len(columns) < 3:
            continue
        match = COORDINATES.match(columns[1])
        if not match:
            raise ValueError("unreadable coordinates: %r" % columns[1])
        zone = columns[2]
        latitude = degrees(*match.group(1, 2, 3, 4))
        longitude = degrees(*match.group(5, 6, 7, 8))
        name = zone.rsplit("/", 1)[-1].replace("_", " ")
        if "," in name:
            raise ValueError("city name with a comma: %r" % name)
        cities.append((name, latitude, longitude, zone))
    cities.sort(key=lambda city: (city[0].casefold(), city[3]))
    return cities


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as source:
        cities = parse(source)
    if not cities:
        sys.stderr.write("no time zone found in %s\n" % argv[1])
        return 1
    with open(argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write("# City, latitude, longitude, time zone. Generated from tzdata's zone1970.tab.\n")
        for name, latitude, longitude, zone in cities:
            out.write("%s, %.4f, %.4f, %s\n" % (name, latitude, longitude, zone))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
