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


def pixel(dump, x, y):
    _, _, bpl, order, px = dump
    v = px[y * bpl + 4 * x: y * bpl + 4 * x + 4]
    word = struct.unpack("<I" if order == 0 else ">I", v)[0]
    return (word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF


def write_png(path, dump, x0, y0, w, h):
    rows = bytearray()
    for y in range(y0, y0 + h):
        rows.append(0)
        for x in range(x0, x0 + w):
            rows.extend(pixel(dump, x, y))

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
        hits = sum(1 for yy in range(cy, cy + ch) for xx in range(cx, cx + cw)
                   if pixel(dump, xx, yy) == (r, g, b))
        print(f"{hits} {cw * ch}")


if __name__ == "__main__":
    main()
