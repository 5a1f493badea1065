// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a module file, through both checks. The ELF check is also held
// to a second reading of the same rules through the system's own <elf.h>
// structures, for either class in this machine's byte order.

#include "platform/imagecheck.h"

#include <elf.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}

template <typename Ehdr, typename Phdr, typename Shdr>
bool referenceElf(const std::uint8_t *data, std::size_t size, std::uint16_t machine)
{
    Ehdr h;
    if (size < sizeof h)
        return false;
    std::memcpy(&h, data, sizeof h);
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0 || h.e_machine != machine || h.e_type != ET_DYN)
        return false;
    if (h.e_phentsize != sizeof(Phdr) || !inside(h.e_phoff, std::uint64_t(h.e_phnum) * h.e_phentsize, size))
        return false;
    for (std::uint64_t i = 0; i < h.e_phnum; ++i) {
        Phdr p;
        std::memcpy(&p, data + h.e_phoff + i * sizeof p, sizeof p);
        if (p.p_type == PT_LOAD && !inside(p.p_offset, p.p_filesz, size))
            return false;
    }
    return h.e_shnum == 0
        || (h.e_shentsize == sizeof(Shdr)
            && inside(h.e_shoff, std::uint64_t(h.e_shnum) * h.e_shentsize, size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const platform::ByteSpan file{data, size};
    constexpr unsigned char kOwnOrder = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? ELFDATA2MSB : ELFDATA2LSB;
    // The machine is taken from the input, so that the checks go past it.
    std::uint16_t machine = 0;
    if (size >= 20)
        std::memcpy(&machine, data + 18, 2);
    for (const unsigned char elfClass : {ELFCLASS32, ELFCLASS64}) {
        const bool whole = platform::elfImageIsWhole(file, {elfClass, kOwnOrder, machine}, nullptr);
        const bool kindMatches = size >= 16 && data[EI_CLASS] == elfClass && data[EI_DATA] == kOwnOrder;
        const bool expected = kindMatches
            && (elfClass == ELFCLASS64
                    ? referenceElf<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr>(data, size, machine)
                    : referenceElf<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr>(data, size, machine));
        if (whole != expected)
            std::abort();
    }
    for (const platform::PeKind kind : {platform::PeKind{0x8664, 0x20b}, platform::PeKind{0x14c, 0x10b}})
        platform::peImageIsWhole(file, kind, nullptr);
    return 0;
}
