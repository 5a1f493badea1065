// SPDX-License-Identifier: GPL-3.0-or-later
// The module must be a PE DLL for this program's machine, its headers read
// with no help from the loader, so that a damaged module is refused before
// it is mapped.

#include "imagecheck.h"
#include "modulecheck.h"

#include <QString>

#include <windows.h>

#include <memory>

namespace platform {

namespace {
#if defined(__x86_64__) || defined(_M_X64)
constexpr PeKind kOwn{IMAGE_FILE_MACHINE_AMD64, IMAGE_NT_OPTIONAL_HDR64_MAGIC};
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr PeKind kOwn{IMAGE_FILE_MACHINE_ARM64, IMAGE_NT_OPTIONAL_HDR64_MAGIC};
#else
constexpr PeKind kOwn{IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC};
#endif
} // namespace

bool sharedObjectIsWhole(const QString &path, std::string *why)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(
        _wfopen(path.toStdWString().c_str(), L"rb"), &std::fclose);
    return fileIsWhole(file.get(), &peImageIsWhole, kOwn, why);
}

} // namespace platform
