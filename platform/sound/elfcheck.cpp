// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux side of modulecheck.h: the module must be an ELF shared object
// of this program's own class, byte order and machine.

#include "imagecheck.h"
#include "modulecheck.h"

#include <memory>

namespace platform {

namespace {
// This program's own kind, read from the start of its own header.
ElfKind ownKind()
{
    unsigned char h[20] = {};
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(
        std::fopen("/proc/self/exe", "rb"), &std::fclose);
    if (!file || std::fread(h, 1, sizeof h, file.get()) != sizeof h)
        return {};
    const bool big = h[5] == 2;
    return {h[4], h[5], std::uint16_t(big ? h[18] << 8 | h[19] : h[19] << 8 | h[18])};
}
} // namespace

bool sharedObjectIsWhole(const std::string &path, std::string *why)
{
    static const ElfKind own = ownKind();
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    return fileIsWhole(file.get(), &elfImageIsWhole, own, why);
}

} // namespace platform
