// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the core's UTF-8 texts cross into Qt.

#include <QString>

#include <string_view>

namespace toolkit {

inline QString qs(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace toolkit
