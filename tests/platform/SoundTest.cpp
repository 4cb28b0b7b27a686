// The sound player never blocks and never fails loudly, with or without an audio device.
#include "platform/Sound.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstring>

namespace {

QByteArray wave(int seconds, int rate = 22050, int channels = 1, int bits = 16)
{
    const int frame = channels * bits / 8;
    const quint32 dataSize = quint32(seconds * rate * frame);
    QByteArray w;
    auto le32 = [&w](quint32 v) { w.append(char(v)).append(char(v >> 8)).append(char(v >> 16)).append(char(v >> 24)); };
    auto le16 = [&w](quint16 v) { w.append(char(v)).append(char(v >> 8)); };
    w += "RIFF";
    le32(36 + dataSize);
    w += "WAVEfmt ";
    le32(16);
    le16(1);
    le16(quint16(channels));
    le32(quint32(rate));
    le32(quint32(rate * frame));
    le16(quint16(frame));
    le16(quint16(bits));
    w += "data";
    le32(dataSize);
    w += QByteArray(int(dataSize), '\0');
    return w;
}

} // namespace

TEST(Sound, PlayingReturnsAtOnceAndANewSoundReplacesTheOld)
{
    const QByteArray longSound = wave(5);
    QElapsedTimer t;
    t.start();
    playWaveFromMemory(longSound);
    playWaveFromMemory(wave(1, 11025, 2, 8));
    // Far below the five seconds the first sound lasts: the call does not wait for it.
    EXPECT_LT(t.elapsed(), 2500);
    playWaveFromMemory(QByteArray()); // stops whatever plays
}

TEST(Sound, UnreadableWavesAreIgnored)
{
    QByteArray odd = wave(1);
    odd[20] = 3; // floating-point samples: not played
    const QByteArray cases[] = {QByteArray(), QByteArray("RIFF"), QByteArray("RIFF\xff\xff\xff\xffWAVEdata", 16),
                                wave(1).left(30), odd, QByteArray(100, 'x')};
    for (const QByteArray& c : cases)
        playWaveFromMemory(c);
    SUCCEED();
}

TEST(Sound, DamagedWavesAreIgnoredWithoutACrash)
{
    const QByteArray good = wave(1, 8000, 2, 16).left(400);
    std::uint32_t seed = 777;
    for (int i = 0; i < 300; ++i) {
        QByteArray b = good;
        seed = seed * 1664525u + 1013904223u;
        const int at = int(seed % 44u); // the header
        b[at] = char(seed >> 24);
        playWaveFromMemory(b);
    }
    playWaveFromMemory(QByteArray());
    SUCCEED();
}
