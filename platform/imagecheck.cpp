// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagecheck.h"

namespace platform {

namespace {
// Decides from the bytes alone whether a shared library file is complete and built for the same
// kind of machine as the caller's ELF or PE description. Both checks work from the outside in:
// magic, machine, library flag, header tables, then the file range of each segment or section.
// Each range is tested with inside() before anything in it is read, and the first failure ends the
// check through fail().
bool fail(std::string *why, const char *text)
{
    // The reason is optional, and a successful check leaves it untouched.
    if (why)
        *why = text;
    return false;
}

bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    // Subtracting after the first test cannot wrap, whereas offset + length could. With size 100,
    // offset 90 and length 20, 20 <= 10 fails.
    return offset <= size && length <= size - offset;
}

// An unsigned field of 1 to 8 bytes at p, in the given byte order.
std::uint64_t field(const unsigned char *p, int bytes, bool bigEndian)
{
    std::uint64_t value = 0;
    // Takes the most significant byte first in either order: little-endian 34 12 is read from its
    // end and gives 0x1234.
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[bigEndian ? i : bytes - 1 - i];
    return value;
}

std::uint64_t le(const unsigned char *p, int bytes)
{
    return field(p, bytes, false);
}

constexpr std::uint16_t kElfSharedObject = 3; // ET_DYN
constexpr std::uint32_t kElfLoadable = 1; // PT_LOAD
constexpr std::uint16_t kPeDll = 0x2000; // IMAGE_FILE_DLL
} // namespace

bool readWholeFile(std::FILE *file, std::vector<unsigned char> &bytes)
{
    unsigned char chunk[65536];
    // fread returns 0 both at the end and on an error, so ferror below tells them apart. Bytes are
    // appended to what the vector already holds, and a failed read leaves the part it got.
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    return !std::ferror(file);
}

ElfKind elfKindOf(ByteSpan header)
{
    // The machine number fills bytes 18 and 19, so 20 bytes are the least that can be read; a
    // shorter header gives an empty kind.
    if (header.size < 20)
        return {};
    const unsigned char *b = header.data;
    return {b[4], b[5], std::uint16_t(field(b + 18, 2, b[5] == 2))};
}

bool elfImageIsWhole(ByteSpan file, const ElfKind &own, std::string *why)
{
    const unsigned char *b = file.data;
    const std::uint64_t size = file.size;
    if (size < 16)
        return fail(why, "too short to be a shared object");
    if (b[0] != 0x7f || b[1] != 'E' || b[2] != 'L' || b[3] != 'F')
        return fail(why, "not an ELF file");
    const bool wide = b[4] == 2;
    // The header's size, and its program and section header entries' sizes.
    const std::uint64_t headerSize = wide ? 64 : 52;
    const std::uint64_t segmentSize = wide ? 56 : 32;
    const std::uint64_t sectionSize = wide ? 64 : 40;
    if (size < headerSize)
        return fail(why, "too short to be a shared object");
    const bool big = b[5] == 2;
    const auto at = [&](std::uint64_t offset, int bytes) { return field(b + offset, bytes, big); };
    // Class and byte order are compared as well as the machine, since one machine number can serve
    // several of them.
    if (b[4] != own.elfClass || b[5] != own.byteOrder || at(18, 2) != own.machine)
        return fail(why, "built for another kind of machine");
    if (at(16, 2) != kElfSharedObject)
        return fail(why, "not a shared object");
    const int word = wide ? 8 : 4;
    const std::uint64_t segments = wide ? at(32, 8) : at(28, 4);
    const std::uint64_t sections = wide ? at(40, 8) : at(32, 4);
    const std::uint64_t segmentEntry = at(wide ? 54 : 42, 2);
    const std::uint64_t segmentCount = at(wide ? 56 : 44, 2);
    const std::uint64_t sectionEntry = at(wide ? 58 : 46, 2);
    const std::uint64_t sectionCount = at(wide ? 60 : 48, 2);
    // The entry size must match exactly because the loop steps by segmentSize. Both factors are
    // 16-bit fields, so the product cannot overflow: 10 entries of 56 bytes at offset 64 need 624
    // bytes.
    if (segmentEntry != segmentSize || !inside(segments, segmentCount * segmentEntry, size))
        return fail(why, "program headers cut off");
    for (std::uint64_t i = 0; i < segmentCount; ++i) {
        const std::uint64_t p = segments + i * segmentSize;
        // Type first; then offset and size in the file, placed by the class.
        const std::uint64_t offset = at(p + (wide ? 8 : 4), word);
        // This is the size in the file, not in memory: a segment's zero-filled tail takes no file
        // space and must not count as missing.
        const std::uint64_t length = at(p + (wide ? 32 : 16), word);
        if (at(p, 4) == kElfLoadable && !inside(offset, length, size))
            return fail(why, "truncated: a loadable segment lies past its end");
    }
    // A file may have no section headers at all, as loading does not need them; when present, they
    // must fit too.
    if (sectionCount != 0
        && (sectionEntry != sectionSize || !inside(sections, sectionCount * sectionEntry, size)))
        return fail(why, "section headers cut off");
    return true;
}

bool peImageIsWhole(ByteSpan file, const PeKind &own, std::string *why)
{
    const unsigned char *b = file.data;
    const std::uint64_t size = file.size;
    // 64 bytes reach just past the four-byte header offset at 0x3c.
    if (size < 64)
        return fail(why, "too short to be a shared object");
    if (b[0] != 'M' || b[1] != 'Z')
        return fail(why, "not a PE file");
    const std::uint64_t pe = le(b + 0x3c, 4);
    // Signature, file header, and the optional header's magic.
    if (!inside(pe, 4 + 20 + 2, size))
        return fail(why, "headers cut off");
    if (b[pe] != 'P' || b[pe + 1] != 'E' || b[pe + 2] != 0 || b[pe + 3] != 0)
        return fail(why, "not a PE file");
    const unsigned char *coff = b + pe + 4;
    const std::uint64_t optional = pe + 4 + 20;
    if (le(coff, 2) != own.machine || le(b + optional, 2) != own.optionalMagic)
        return fail(why, "built for another kind of machine");
    if (!(le(coff + 18, 2) & kPeDll))
        return fail(why, "not a shared object");
    const std::uint64_t sections = le(coff + 2, 2);
    // The table's place depends on this size: with pe at 128 and 240 bytes here, optional is 152
    // and the table starts at 392. At least 64 bytes are required, so that the field at 60 lies
    // inside.
    const std::uint64_t optionalSize = le(coff + 16, 2);
    const std::uint64_t table = optional + optionalSize;
    // SizeOfHeaders is at the same place in both optional headers.
    if (optionalSize < 64 || !inside(optional, optionalSize, size) || !inside(table, sections * 40, size)
        || !inside(0, le(b + optional + 60, 4), size))
        return fail(why, "headers cut off");
    for (std::uint64_t i = 0; i < sections; ++i) {
        const unsigned char *section = b + table + i * 40;
        // Raw offset and raw size: 512 bytes at 1024 need a file of 1536. A section with neither
        // passes, as it has no data in the file.
        if (!inside(le(section + 20, 4), le(section + 16, 4), size))
            return fail(why, "truncated: a section lies past its end");
    }
    return true;
}

} // namespace platform
