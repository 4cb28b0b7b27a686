// The game's five sounds, synthesized: WBegin (a new game dealt), WBlock (a colour locked),
// WClick (a button or icon clicked), WMove (a figure moved) and WWin (the game won).
// 16-bit mono PCM at 22050 Hz, short, soft at the ends and well below full scale.
#pragma once

#include <cstdint>
#include <vector>

class ArtSink;

namespace Sounds {

constexpr int SampleRate = 22050;

// A sound as floating-point samples in -1..1, before it is scaled to its peak and stored.
using Signal = std::vector<double>;

Signal click();
Signal move();
Signal block();
Signal begin();
Signal win();

// Scales a signal to the given peak (0..1 of full scale) and converts it to 16-bit samples.
std::vector<int16_t> toPcm(const Signal &signal, double peak);

// Writes the five WAVE files.
void paint(ArtSink &sink);

} // namespace Sounds
