#pragma once
// The simple sound player: a WAVE image from memory, played asynchronously.
#include <QByteArray>

// Starts playing the WAVE bytes and returns at once; a sound already playing is cut off.
// Empty or unreadable bytes only stop the current sound. Without an audio device nothing is heard.
void playWaveFromMemory(const QByteArray& wave);
