// SPDX-License-Identifier: GPL-3.0-or-later
#include "guard.h"

#include "dialogs.h"

#include <QString>

#include <exception>

namespace toolkit {

void guard(const QWidget *over, const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const std::exception &e) {
        showErrorBox(over, QString::fromUtf8(e.what()));
    } catch (...) {
        // Nothing of ours throws anything else; should a library, say so.
        showErrorBox(over, QStringLiteral("Unknown error"));
    }
}

} // namespace toolkit
