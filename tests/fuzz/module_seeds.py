#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the module check's seed files into a folder: the smallest whole
32-bit and 64-bit ELF shared objects and PE DLL that the checks accept.
They are written at build time, field by field, so that the source package
carries their source rather than binaries.

Usage: module_seeds.py FOLDER
"""
import pathlib
import struct
import sys

ET_DYN, EM_386, EM_X86_64, PT_LOAD, PF_R_X = 3, 3, 62, 1, 5


def elf(bits):
    """The smallest whole ELF shared object of that class: its header and one
    loadable segment, the whole file."""
    wide = bits == 64
    ehsize, phentsize, shentsize = (64, 56, 64) if wide else (52, 32, 40)
    size = ehsize + phentsize
    word = "Q" if wide else "I"
    header = b"\x7fELF" + bytes([2 if wide else 1, 1, 1]) + bytes(9)
    header += struct.pack(f"<HHI{word}{word}{word}IHHHHHH", ET_DYN, EM_X86_64 if wide else EM_386, 1, 0,
                          ehsize, 0, 0, ehsize, phentsize, 1, shentsize, 0, 0)
    # The two classes order a segment's fields differently.
    if wide:
        segment = struct.pack("<IIQQQQQQ", PT_LOAD, PF_R_X, 0, 0, 0, size, size, 0x1000)
    else:
        segment = struct.pack("<IIIIIIII", PT_LOAD, 0, 0, 0, size, size, PF_R_X, 0x1000)
    return header + segment


def pe64():
    pe_offset = 0x40
    image = bytearray(0x180)
    image[0:2] = b"MZ"
    struct.pack_into("<I", image, 0x3C, pe_offset)
    image[pe_offset:pe_offset + 4] = b"PE\0\0"
    # COFF header: x86-64, one section, an optional header of 240 bytes,
    # an executable DLL for a large address space.
    optional_size = 0xF0
    struct.pack_into("<HHIIIHH", image, pe_offset + 4, 0x8664, 1, 0, 0, 0, optional_size, 0x2022)
    optional = pe_offset + 24
    struct.pack_into("<H", image, optional, 0x20B)  # PE32+
    struct.pack_into("<I", image, optional + 60, 0x170)  # SizeOfHeaders
    # .text: 16 bytes at 0x1000, its raw data right after the headers.
    section = optional + optional_size
    struct.pack_into("<8sIIIIIIHHI", image, section, b".text", 0x10, 0x1000, 0x10, 0x170,
                     0, 0, 0, 0, 0x60000020)
    return bytes(image)


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in (("elf32", elf(32)), ("elf64", elf(64)), ("pe64", pe64())):
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
