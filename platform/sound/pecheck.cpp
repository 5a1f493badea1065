// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of modulecheck.h: the module must be a PE DLL for this
// program's machine, its headers read with no help from the loader, so that
// a damaged module is refused before it is mapped.

#include "imagecheck.h"
#include "modulecheck.h"

#include <windows.h>

#include <memory>

namespace platform {

namespace {
std::FILE *openUtf8(const std::string &path)
{
    const int length
        = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), nullptr, 0);
    if (length <= 0)
        return nullptr;
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), wide.data(), length);
    return _wfopen(wide.c_str(), L"rb");
}

#if defined(__x86_64__) || defined(_M_X64)
constexpr PeKind kOwn{IMAGE_FILE_MACHINE_AMD64, IMAGE_NT_OPTIONAL_HDR64_MAGIC};
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr PeKind kOwn{IMAGE_FILE_MACHINE_ARM64, IMAGE_NT_OPTIONAL_HDR64_MAGIC};
#else
constexpr PeKind kOwn{IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC};
#endif
} // namespace

bool sharedObjectIsWhole(const std::string &path, std::string *why)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(openUtf8(path), &std::fclose);
    return fileIsWhole(file.get(), &peImageIsWhole, kOwn, why);
}

} // namespace platform
