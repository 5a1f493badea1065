// SPDX-License-Identifier: GPL-3.0-or-later
// The DLL side of modulecheck.h: a PE image's headers, read with no help
// from the loader, so that a damaged module is refused before it is mapped.

#include "modulecheck.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace platform {

namespace {
bool fail(std::string *why, const char *text)
{
    if (why)
        *why = text;
    return false;
}

bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}

std::uint32_t le(const unsigned char *p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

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
constexpr std::uint32_t kMachine = IMAGE_FILE_MACHINE_AMD64;
constexpr std::uint32_t kOptionalMagic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr std::uint32_t kMachine = IMAGE_FILE_MACHINE_ARM64;
constexpr std::uint32_t kOptionalMagic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
#else
constexpr std::uint32_t kMachine = IMAGE_FILE_MACHINE_I386;
constexpr std::uint32_t kOptionalMagic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
#endif
} // namespace

bool sharedObjectIsWhole(const std::string &path, std::string *why)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(openUtf8(path), &std::fclose);
    if (!file)
        return fail(why, "cannot be read");
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    if (std::ferror(file.get()))
        return fail(why, "cannot be read");
    const std::uint64_t size = bytes.size();
    const unsigned char *b = bytes.data();
    if (size < 64)
        return fail(why, "too short to be a shared object");
    if (b[0] != 'M' || b[1] != 'Z')
        return fail(why, "not a PE file");
    const std::uint32_t pe = le(b + 0x3c, 4);
    // Signature, file header, and the optional header's magic.
    if (!inside(pe, 4 + 20 + 2, size))
        return fail(why, "headers cut off");
    if (b[pe] != 'P' || b[pe + 1] != 'E' || b[pe + 2] != 0 || b[pe + 3] != 0)
        return fail(why, "not a PE file");
    const unsigned char *coff = b + pe + 4;
    const std::uint32_t optional = pe + 4 + 20;
    if (le(coff, 2) != kMachine || le(b + optional, 2) != kOptionalMagic)
        return fail(why, "built for another kind of machine");
    if (!(le(coff + 18, 2) & IMAGE_FILE_DLL))
        return fail(why, "not a shared object");
    const std::uint32_t sections = le(coff + 2, 2);
    const std::uint32_t optionalSize = le(coff + 16, 2);
    const std::uint64_t table = std::uint64_t(optional) + optionalSize;
    // SizeOfHeaders is at the same place in both optional headers.
    if (optionalSize < 64 || !inside(optional, optionalSize, size) || !inside(table, sections * 40ULL, size)
        || !inside(0, le(b + optional + 60, 4), size))
        return fail(why, "headers cut off");
    for (std::uint32_t i = 0; i < sections; ++i) {
        const unsigned char *section = b + table + i * 40ULL;
        if (!inside(le(section + 20, 4), le(section + 16, 4), size))
            return fail(why, "truncated: a section lies past its end");
    }
    return true;
}

} // namespace platform
