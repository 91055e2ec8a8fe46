#!/usr/bin/env python3
"""Cuts a rectangle out of an XWD screen dump (as Xvfb -fbdir writes it) and
stores it as PNG; prints the share of pixels of a given colour in a second
rectangle.

  xwd_to_png.py DUMP OUT.png X Y W H [CX CY CW CH R G B]
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    colormap_entries = header[19]
    if bits_per_pixel != 32 or depth < 24:
        raise SystemExit(f"unsupported dump: {bits_per_pixel} bits per pixel, depth {depth}")
    offset = header_size + colormap_entries * 12
    pixels = data[offset:offset + bytes_per_line * height]
    if len(pixels) < bytes_per_line * height:
        raise SystemExit("short dump")
    return width, height, bytes_per_line, byte_order, pixels


def rgb_row(dump, x0, y, w):
    """The row's pixels as R G B bytes, by slices rather than pixel by pixel."""
    _, _, bpl, order, px = dump
    raw = px[y * bpl + 4 * x0: y * bpl + 4 * (x0 + w)]
    out = bytearray(3 * w)
    # A 32-bit word 0x00RRGGBB: least significant byte first for order 0.
    r, g, b = (2, 1, 0) if order == 0 else (1, 2, 3)
    out[0::3] = raw[r::4]
    out[1::3] = raw[g::4]
    out[2::3] = raw[b::4]
    return bytes(out)


def write_png(path, dump, x0, y0, w, h):
    rows = bytearray()
    for y in range(y0, y0 + h):
        rows.append(0)
        rows.extend(rgb_row(dump, x0, y, w))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


def main():
    a = sys.argv[1:]
    dump = read_xwd(a[0])
    x, y, w, h = map(int, a[2:6])
    if x < 0 or y < 0 or x + w > dump[0] or y + h > dump[1]:
        raise SystemExit("rectangle outside the screen")
    write_png(a[1], dump, x, y, w, h)
    if len(a) >= 13:
        cx, cy, cw, ch, r, g, b = map(int, a[6:13])
        if cx < 0 or cy < 0 or cx + cw > dump[0] or cy + ch > dump[1]:
            raise SystemExit("counted rectangle outside the screen")
        want = bytes((r, g, b))
        hits = 0
        for yy in range(cy, cy + ch):
            row = rgb_row(dump, cx, yy, cw)
            hits += sum(1 for i in range(0, 3 * cw, 3) if row[i:i + 3] == want)
        print(f"{hits} {cw * ch}")


if __name__ == "__main__":
    main()
