#pragma once
// The WAVE images the sound player takes: RIFF/WAVE with PCM samples, 8 or 16 bits, mono or
// stereo, 1000 to 192000 samples a second.
#include <QByteArray>

struct WaveInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;  // whole frames only
};

// Reads a WAVE image into out; false for anything else (any bytes give a result, never a crash).
bool parseWave(const QByteArray& wave, WaveInfo& out);
