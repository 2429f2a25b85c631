#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a log's vehicle, totals, most recent trip and three lists as the file format lays them
out, on its own (no code of the program), and prints them one value a line. Usage:
read_log_lists.py LOG. Bytes after the expense list are not read; their count is printed last."""
import struct
import sys

FIELDS = {
    "CTrip": ["u16", "str", "str", "i32", "i32", "i32"],
    "CMaintenance": ["str", "str", "i32"],
    "CExpense": ["str", "str", "str", "f32"],
}


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0
        self.table = [None]  # index 0 is the null object

    def take(self, n):
        if self.at + n > len(self.data):
            raise EOFError("end of data at %d" % self.at)
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk

    def u16(self):
        return struct.unpack("<H", self.take(2))[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def f32(self):
        return repr(struct.unpack("<f", self.take(4))[0])

    def str(self):
        n = self.take(1)[0]
        if n == 0xFF:
            n = self.u16()
        return self.take(n).decode("cp1252", errors="replace")

    def values(self, kinds):
        return [getattr(self, kind)() for kind in kinds]

    def entry(self):
        tag = self.u16()
        if tag == 0xFFFF:
            schema = self.u16()
            name = self.take(self.u16()).decode("ascii")
            self.table.append(("class", name, schema))
        elif tag & 0x8000:
            kind = self.table[tag & 0x7FFF]
            if kind is None or kind[0] != "class":
                raise ValueError("tag %#x names no class" % tag)
            name = kind[1]
        else:
            raise ValueError("tag %#x is no new record" % tag)
        self.table.append(("object", name))
        return name, self.values(FIELDS[name])

    def list(self):
        return [self.entry() for _ in range(self.u16())]


def main():
    with open(sys.argv[1], "rb") as f:
        r = Reader(f.read())
    print("vehicle", r.values(["str"] * 3))
    print("totals", r.values(["i32"] * 4 + ["str", "str", "f32"]))
    print("last trip", r.values(FIELDS["CTrip"]))
    for title in ("trips", "maintenance", "expenses"):
        for name, values in r.list():
            print(title, name, values)
    print("bytes after the lists", len(r.data) - r.at)


if __name__ == "__main__":
    main()
