// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the separate sounds in a WAV recording, one line each: onset and
// length in seconds, and peak as a fraction of full scale. Two sounds are
// separate when at least GAP seconds of silence stand between them.
// Usage: sound_runs FILE.wav [GAP] [THRESHOLD]

#include "wav.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: sound_runs FILE.wav [GAP] [THRESHOLD]\n", stderr);
        return 2;
    }
    const double gap = argc > 2 ? std::atof(argv[2]) : 0.08;
    const double threshold = argc > 3 ? std::atof(argv[3]) : 0.01;
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> b(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto clip = platform::readWav(b.data(), b.size());
    if (!clip) {
        std::fputs("sound_runs: not a PCM WAV file of 8 or 16 bits\n", stderr);
        return 2;
    }
    const unsigned channels = clip->channels, rate = clip->rate, bits = clip->bits;
    const std::size_t frameBytes = channels * bits / 8;
    const std::size_t frames = clip->size / frameBytes;
    const auto gapFrames = static_cast<std::size_t>(gap * rate);

    std::size_t start = 0, last = 0;
    double peak = 0;
    bool inRun = false;
    auto print = [&] {
        std::printf("%.3f %.3f %.3f\n", double(start) / rate, double(last + 1 - start) / rate, peak);
    };
    for (std::size_t f = 0; f < frames; ++f) {
        double level = 0;
        for (unsigned c = 0; c < channels; ++c) {
            const unsigned char *p = clip->samples + f * frameBytes + c * bits / 8;
            const double v = bits == 8 ? (p[0] - 128) / 128.0 : std::int16_t(p[0] | (p[1] << 8)) / 32768.0;
            level = std::fmax(level, std::fabs(v));
        }
        if (level < threshold)
            continue;
        if (inRun && f - last > gapFrames) {
            print();
            inRun = false;
        }
        if (!inRun) {
            start = f;
            peak = 0;
            inRun = true;
        }
        last = f;
        peak = std::fmax(peak, level);
    }
    if (inRun)
        print();
    return 0;
}
