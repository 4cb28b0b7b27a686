/*
 * Reads a RIFF WAVE image. After the 12-byte header it walks the chunks, takes channels, rate and
 * sample width from "fmt ", and returns the samples of the first "data" chunk that follows it.
 * Only uncompressed PCM is accepted, mono or stereo, 8 or 16 bits, from 1000 to 192000 Hz.
 */
#include "platform/WaveFile.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16) | (std::uint32_t(u[3]) << 24);
}
std::uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(u[0] | (u[1] << 8));
}

} // namespace

bool parseWave(const QByteArray& wave, WaveInfo& out)
{
    const char* d = wave.constData();
    const qsizetype n = wave.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= n) {
        const std::uint32_t size = le32(d + pos + 4);
        const qsizetype body = pos + 8;
        const qsizetype avail = n - body;
        if (std::memcmp(d + pos, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16)
                return false;
            const int tag = le16(d + body);
            out.channels = le16(d + body + 2);
            out.sampleRate = int(le32(d + body + 4));
            out.bitsPerSample = le16(d + body + 14);
            if (tag != 1 || (out.channels != 1 && out.channels != 2) ||
                (out.bitsPerSample != 8 && out.bitsPerSample != 16) || out.sampleRate < 1000 ||
                out.sampleRate > 192000)
                return false;
            haveFormat = true;
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            if (!haveFormat)
                return false;
            // A data chunk that claims more than the file holds is cut to what is there, then to
            // whole frames: 16-bit stereo has 4-byte frames, so 10 bytes keep 8.
            const qsizetype len = qsizetype(size) > avail ? avail : qsizetype(size);
            const int frame = out.channels * out.bitsPerSample / 8;
            out.samples = wave.mid(body, len - len % frame);
            return !out.samples.isEmpty();
        }
        if (qsizetype(size) > avail)
            return false;
        // Chunks are padded to an even length: a chunk of size 3 at pos 12 moves pos to 12 + 8 + 3
        // + 1 = 24.
        pos = body + qsizetype(size) + (size & 1);
    }
    return false;
}
