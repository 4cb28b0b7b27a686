#pragma once
// The reader of WAVE images: RIFF/WAVE with PCM samples of 8 or 16 bits, mono or stereo, as
// the sound player takes them. Total: any bytes give a result or false.
#include <QByteArray>

struct WaveInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples; // whole frames only
};

// Reads a RIFF/WAVE image: PCM, 8 or 16 bits, mono or stereo, 1000 to 192000 samples a second.
// False for anything else.
bool parseWave(const QByteArray& wave, WaveInfo& out);
