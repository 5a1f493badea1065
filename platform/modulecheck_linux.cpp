// SPDX-License-Identifier: GPL-3.0-or-later
// The module must be an ELF shared object of this program's own class, byte
// order and machine.

#include "imagecheck.h"
#include "modulecheck.h"

#include <QFile>
#include <QString>

#include <memory>

namespace platform {

namespace {
using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

File open(const char *path)
{
    return File(std::fopen(path, "rb"), &std::fclose);
}

ElfKind ownKind()
{
    unsigned char header[20] = {};
    const File self = open("/proc/self/exe");
    if (!self || std::fread(header, 1, sizeof header, self.get()) != sizeof header)
        return {};
    return elfKindOf({header, sizeof header});
}
} // namespace

bool sharedObjectIsWhole(const QString &path, std::string *why)
{
    static const ElfKind own = ownKind();
    const File file = open(QFile::encodeName(path).constData());
    return fileIsWhole(file.get(), &elfImageIsWhole, own, why);
}

} // namespace platform
