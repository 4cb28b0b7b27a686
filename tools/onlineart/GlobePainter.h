#pragma once
// The Earth as a shaded, anti-aliased ball with its continents, seen from any longitude:
// the Darad Aru Vad icon and the turning desk globe are drawn from it.
#include <QImage>

namespace Art {

// A globe of the given diameter on a transparent square; centreLongitude is the longitude
// facing the viewer, tilt leans the north pole towards the viewer (degrees).
QImage renderGlobe(int diameter, double centreLongitude, double tilt = 20.0, bool gridLines = true);

} // namespace Art
