// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the PCM samples out of a RIFF WAVE file held in memory. No Qt: the
// sound module and the test tools use it too.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

struct WavClip
{
    unsigned channels = 0;
    unsigned rate = 0;
    unsigned bits = 0; // 8 (unsigned) or 16 (signed, little-endian)
    const unsigned char *samples = nullptr;
    std::size_t size = 0; // bytes of samples, whole frames only
};

// Nothing for anything but PCM with 8 or 16 bits. A data chunk that claims
// more than the file holds (a recorder stopped by a signal leaves it so) is
// taken as far as it goes.
std::optional<WavClip> readWav(const unsigned char *file, std::size_t size);

} // namespace platform
