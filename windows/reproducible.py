#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows packages and the web folder's zip, the same bytes from the
same content.

zip OUT DIR EPOCH FILE...  packs DIR's FILEs in that order, each dated EPOCH,
                           with no extra fields (no access times, no owners).
msi MSI EPOCH              gives the MSI's summary EPOCH for its times and a
                           package code made from the package's own bytes,
                           in place of wixl's clock and random code.
"""
import hashlib
import os
import struct
import sys
import time
import uuid
import zipfile

# The MSI's upgrade code: the namespace of every code made here.
NAMESPACE = uuid.UUID("592a0953-d1d4-43cf-afbc-839090f2b5ea")
SUMMARY = "\x05SummaryInformation"
PACKAGE_CODE, CREATED, SAVED = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64


def make_zip(out, top, epoch, files):
    date = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in files:
            info = zipfile.ZipInfo(name, date)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o100644 << 16
            with open(os.path.join(top, name), "rb") as f:
                archive.writestr(info, f.read())


def properties(stream):
    """Where each property's value starts: {id: (type, offset)}."""
    (section,) = struct.unpack_from("<I", stream, 28 + 16)
    _, count = struct.unpack_from("<II", stream, section)
    found = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        (kind,) = struct.unpack_from("<I", stream, section + offset)
        found[pid] = (kind, section + offset + 4)
    return found


def set_summary(path, code, filetime):
    import olefile  # only the MSI needs it

    ole = olefile.OleFileIO(path, write_mode=True)
    try:
        stream = bytearray(ole.openstream(SUMMARY).read())
        found = properties(stream)
        for pid in (CREATED, SAVED):
            kind, at = found[pid]
            assert kind == VT_FILETIME, f"property {pid} is of type {kind}"
            struct.pack_into("<Q", stream, at, filetime)
        kind, at = found[PACKAGE_CODE]
        (length,) = struct.unpack_from("<I", stream, at)
        assert kind == VT_LPSTR and length == len(code) + 1, f"package code of type {kind}, {length} bytes"
        stream[at + 4 : at + 4 + len(code)] = code.encode("ascii")
        ole.write_stream(SUMMARY, bytes(stream))
    finally:
        ole.close()


def fix_msi(path, epoch):
    filetime = (epoch + 11644473600) * 10**7
    set_summary(path, "{%s}" % uuid.UUID(int=0), filetime)
    with open(path, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    set_summary(path, "{%s}" % str(uuid.uuid5(NAMESPACE, digest)).upper(), filetime)


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "zip":
        make_zip(sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5:])
    elif len(sys.argv) == 4 and sys.argv[1] == "msi":
        fix_msi(sys.argv[2], int(sys.argv[3]))
    else:
        sys.exit(__doc__)
