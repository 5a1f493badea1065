// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks behind modulecheck.h, on a file's bytes already read: whether an
// ELF shared object or a PE DLL is whole and built for the given machine.
// They know no operating system, so both are fuzzed on any of them.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

struct ByteSpan
{
    const unsigned char *data;
    std::uint64_t size;
};

// The whole of an open file; false on a read error.
bool readWholeFile(std::FILE *file, std::vector<unsigned char> &bytes);

// An ELF file's class (1: 32-bit, 2: 64-bit), byte order (1: little, 2: big)
// and machine, as its header gives them.
struct ElfKind
{
    unsigned char elfClass;
    unsigned char byteOrder;
    std::uint16_t machine;
};

// The kind an ELF header says it is; all zero if it is too short to say.
ElfKind elfKindOf(ByteSpan header);

// False, with the reason, unless the bytes are an ELF shared object of that
// kind whose headers and loadable segments all lie inside them.
bool elfImageIsWhole(ByteSpan file, const ElfKind &own, std::string *why);

// A PE image's machine and optional header magic (0x10b: 32-bit, 0x20b: 64-bit).
struct PeKind
{
    std::uint16_t machine;
    std::uint16_t optionalMagic;
};

// False, with the reason, unless the bytes are a PE DLL of that kind whose
// headers and sections all lie inside them.
bool peImageIsWhole(ByteSpan file, const PeKind &own, std::string *why);

// Reads an opened file (null: it could not be opened) whole and checks its
// bytes with check; false, with the reason, if it cannot be read.
template <typename Kind>
bool fileIsWhole(
    std::FILE *file, bool (*check)(ByteSpan, const Kind &, std::string *), const Kind &own, std::string *why)
{
    std::vector<unsigned char> bytes;
    if (!file || !readWholeFile(file, bytes)) {
        if (why)
            *why = "cannot be read";
        return false;
    }
    return check({bytes.data(), bytes.size()}, own, why);
}

} // namespace platform
