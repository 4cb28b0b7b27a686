// The sound player never blocks and never fails loudly, with or without an audio device.
#include "platform/Sound.h"
#include "platform/WaveFile.h"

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
    for (const QByteArray& c : cases) {
        WaveInfo info;
        EXPECT_FALSE(parseWave(c, info)) << c.toHex().left(80).toStdString();
        playWaveFromMemory(c);
    }
    // A wave that is whole is read with its format and every sample.
    WaveInfo info;
    ASSERT_TRUE(parseWave(wave(1, 8000, 2, 16), info));
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.sampleRate, 8000);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.samples.size(), 8000 * 4);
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
        // Whatever the header says, what is read is a format the player takes, in whole
        // frames, from inside the bytes.
        WaveInfo info;
        if (parseWave(b, info)) {
            EXPECT_TRUE(info.channels == 1 || info.channels == 2);
            EXPECT_TRUE(info.bitsPerSample == 8 || info.bitsPerSample == 16);
            EXPECT_GE(info.sampleRate, 1000);
            EXPECT_LE(info.sampleRate, 192000);
            EXPECT_FALSE(info.samples.isEmpty());
            EXPECT_LE(info.samples.size(), b.size() - 44);
            EXPECT_EQ(info.samples.size() % (info.channels * info.bitsPerSample / 8), 0);
        }
        playWaveFromMemory(b);
    }
    playWaveFromMemory(QByteArray());
}
