// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulecheck.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {

namespace {
bool fail(std::string *why, const char *text)
{
    if (why)
        *why = text;
    return false;
}

// This program's own kind: class, byte order and machine of its headers.
const ElfW(Ehdr) & ownHeader()
{
    static const ElfW(Ehdr) header = [] {
        ElfW(Ehdr) h{};
        std::ifstream self("/proc/self/exe", std::ios::binary);
        self.read(reinterpret_cast<char *>(&h), sizeof h);
        return h;
    }();
    return header;
}

bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}
} // namespace

bool sharedObjectIsWhole(const std::string &path, std::string *why)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return fail(why, "cannot be read");
    const auto size = static_cast<std::uint64_t>(in.tellg());
    ElfW(Ehdr) h{};
    in.seekg(0);
    if (size < sizeof h || !in.read(reinterpret_cast<char *>(&h), sizeof h))
        return fail(why, "too short to be a shared object");
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0)
        return fail(why, "not an ELF file");
    const ElfW(Ehdr) &own = ownHeader();
    if (h.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || h.e_ident[EI_DATA] != own.e_ident[EI_DATA]
        || h.e_machine != own.e_machine)
        return fail(why, "built for another kind of machine");
    if (h.e_type != ET_DYN)
        return fail(why, "not a shared object");
    if (h.e_phentsize != sizeof(ElfW(Phdr))
        || !inside(h.e_phoff, std::uint64_t(h.e_phnum) * h.e_phentsize, size))
        return fail(why, "program headers cut off");
    // (a name of its own: clang-format lays the macro out differently by version)
    using ProgramHeader = ElfW(Phdr);
    std::vector<ProgramHeader> segments(h.e_phnum);
    in.seekg(static_cast<std::streamoff>(h.e_phoff));
    if (!in.read(reinterpret_cast<char *>(segments.data()),
            static_cast<std::streamsize>(segments.size() * sizeof(ProgramHeader))))
        return fail(why, "program headers cut off");
    for (const ProgramHeader &p : segments)
        if (p.p_type == PT_LOAD && !inside(p.p_offset, p.p_filesz, size))
            return fail(why, "truncated: a loadable segment lies past its end");
    if (h.e_shnum != 0
        && (h.e_shentsize != sizeof(ElfW(Shdr))
            || !inside(h.e_shoff, std::uint64_t(h.e_shnum) * h.e_shentsize, size)))
        return fail(why, "section headers cut off");
    return true;
}

} // namespace platform
