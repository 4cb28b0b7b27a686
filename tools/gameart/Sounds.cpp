#include "Sounds.h"

#include "ArtSink.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Sounds {

namespace {

constexpr double Pi = 3.14159265358979;

int samplesFor(double seconds)
{
    return int(seconds * SampleRate);
}

// Adds a struck tone at `start` seconds: partials given as (frequency ratio, level, decay
// time), an attack of `attack` seconds, and exponential decay.
struct Partial
{
    double ratio, level, decay;
};

void strike(Signal &out, double start, double frequency, double level, double attack,
            std::initializer_list<Partial> partials, double length)
{
    const int first = samplesFor(start);
    const int count = samplesFor(length);
    if (int(out.size()) < first + count)
        out.resize(size_t(first + count), 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        double v = 0;
        for (const Partial &p : partials) {
            // Partials above the Nyquist limit would fold back as harsh false tones.
            if (frequency * p.ratio >= 0.45 * SampleRate)
                continue;
            v += p.level * std::exp(-t / p.decay) * std::sin(2 * Pi * frequency * p.ratio * t);
        }
        // Every tone dies away smoothly by its end, so nothing clicks.
        const double tail = std::min(1.0, (length - t) / 0.02);
        out[size_t(first + i)] += level * rise * tail * v;
    }
}

// A marimba-like note: warm fundamental, a bright fourth partial that fades first.
void marimba(Signal &out, double start, double frequency, double level, double length = 0.45)
{
    strike(out, start, frequency, level, 0.003, {{1.0, 1.0, 0.16}, {3.93, 0.25, 0.03}, {2.0, 0.12, 0.08}}, length);
}

// A bell: inharmonic partials with long decays.
void bell(Signal &out, double start, double frequency, double level, double length = 0.7)
{
    strike(out, start, frequency, level, 0.002,
           {{1.0, 1.0, 0.3}, {2.0, 0.45, 0.2}, {2.76, 0.3, 0.12}, {5.4, 0.12, 0.05}}, length);
}

// Fades the first and last few milliseconds and removes any offset.
void finish(Signal &signal)
{
    double mean = 0;
    for (double v : signal)
        mean += v;
    mean /= std::max<size_t>(1, signal.size());
    const int ramp = samplesFor(0.004);
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] -= mean;
        const double fromEnd = double(signal.size() - 1 - i);
        const double gain = std::min({1.0, double(i) / ramp, fromEnd / ramp});
        signal[i] *= gain;
    }
}

} // namespace

Signal click()
{
    // A short wooden tick: a high blip over a soft low knock.
    Signal s;
    strike(s, 0, 1760, 0.5, 0.0008, {{1.0, 1.0, 0.006}, {2.3, 0.3, 0.003}}, 0.05);
    strike(s, 0, 620, 0.8, 0.001, {{1.0, 1.0, 0.014}, {2.0, 0.2, 0.006}}, 0.06);
    finish(s);
    return s;
}

Signal move()
{
    // The figure slides: a gentle falling glide ending in a light tock.
    Signal s(size_t(samplesFor(0.16)), 0.0);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double frequency = 700 - 260 * std::min(1.0, t / 0.1);
        phase += 2 * Pi * frequency / SampleRate;
        const double envelope = std::sin(Pi * std::min(1.0, t / 0.12)) * (t < 0.12 ? 1.0 : 0.0);
        s[i] = 0.35 * envelope * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    }
    marimba(s, 0.085, 440, 0.6, 0.075);
    finish(s);
    return s;
}

Signal block()
{
    // Two bells a fifth apart: the colour settles into place.
    Signal s;
    bell(s, 0.0, 987.77, 0.55);  // B5
    bell(s, 0.07, 1318.51, 0.5); // E6
    finish(s);
    return s;
}

Signal begin()
{
    // A quick rising arpeggio on the marimba: C5 E5 G5 C6.
    Signal s;
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i)
        marimba(s, 0.075 * i, notes[i], i == 3 ? 0.75 : 0.6, i == 3 ? 0.55 : 0.35);
    finish(s);
    return s;
}

Signal win()
{
    // A small fanfare: G4 C5 E5 G5 rising, then a ringing C major chord with bells on top.
    Signal s;
    const double run[] = {392.0, 523.25, 659.26, 783.99};
    for (int i = 0; i < 4; ++i)
        strike(s, 0.11 * i, run[i], 0.45, 0.012, {{1, 1, 0.2}, {2, 0.5, 0.15}, {3, 0.3, 0.1}, {4, 0.15, 0.08}}, 0.3);
    const double chord[] = {523.25, 659.26, 783.99, 1046.5};
    for (double f : chord)
        strike(s, 0.44, f, 0.3, 0.02, {{1, 1, 0.7}, {2, 0.45, 0.45}, {3, 0.25, 0.3}, {4, 0.1, 0.2}}, 1.6);
    bell(s, 0.44, 2093.0, 0.2, 1.2);
    bell(s, 0.62, 2637.0, 0.15, 1.0);
    finish(s);
    return s;
}

std::vector<int16_t> toPcm(const Signal &signal, double peak)
{
    double largest = 0;
    for (double v : signal)
        largest = std::max(largest, std::abs(v));
    const double gain = largest > 0 ? peak * 32767.0 / largest : 0.0;
    std::vector<int16_t> pcm;
    pcm.reserve(signal.size());
    for (double v : signal)
        pcm.push_back(int16_t(std::lround(std::clamp(v * gain, -32767.0, 32767.0))));
    return pcm;
}

void paint(ArtSink &sink)
{
    sink.wave(QStringLiteral("WClick"), toPcm(click(), 0.5), SampleRate);
    sink.wave(QStringLiteral("WMove"), toPcm(move(), 0.55), SampleRate);
    sink.wave(QStringLiteral("WBlock"), toPcm(block(), 0.7), SampleRate);
    sink.wave(QStringLiteral("WBegin"), toPcm(begin(), 0.7), SampleRate);
    sink.wave(QStringLiteral("WWin"), toPcm(win(), 0.75), SampleRate);
}

} // namespace Sounds
