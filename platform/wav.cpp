// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav.h"

#include <cstring>

namespace platform {

namespace {
std::uint32_t le32(const unsigned char *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

unsigned le16(const unsigned char *p)
{
    return p[0] | (p[1] << 8);
}
} // namespace

std::optional<WavClip> readWav(const unsigned char *file, std::size_t size)
{
    if (size < 12 || std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavClip clip;
    bool pcm = false;
    for (std::size_t at = 12; size - at >= 8;) {
        const std::size_t length = le32(file + at + 4);
        const unsigned char *body = file + at + 8;
        const std::size_t left = size - at - 8;
        if (std::memcmp(file + at, "fmt ", 4) == 0 && length >= 16 && left >= 16) {
            pcm = le16(body) == 1;
            clip.channels = le16(body + 2);
            clip.rate = le32(body + 4);
            clip.bits = le16(body + 14);
        } else if (std::memcmp(file + at, "data", 4) == 0) {
            if (!pcm || clip.channels == 0 || clip.rate == 0 || (clip.bits != 8 && clip.bits != 16))
                return std::nullopt;
            const std::size_t frame = clip.channels * clip.bits / 8;
            const std::size_t bytes = (length == 0 || length > left) ? left : length;
            clip.samples = body;
            clip.size = bytes - bytes % frame;
            return clip;
        }
        if (length > left)
            return std::nullopt;
        at += 8 + length + (length & 1);
        if (at > size)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace platform
