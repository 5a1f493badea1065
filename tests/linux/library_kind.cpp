// SPDX-License-Identifier: GPL-3.0-or-later
#include "library_kind.h"

#include <elf.h>

namespace libraryKind {

QByteArray forAnotherMachine(QByteArray library)
{
    auto *header = reinterpret_cast<Elf64_Ehdr *>(library.data());
    header->e_machine = header->e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
    return library;
}

const char *const notOurFormat = "not an ELF";
const char *const programRefused = "Cannot load"; // by the loader: a program is ET_DYN too

} // namespace libraryKind
