/*
 * Draws the Earth pixel by pixel on a square four times the requested size. Each pixel inside the
 * disc becomes a point on a unit sphere, which is tilted and turned into latitude and longitude.
 * That position is looked up in a land mask rasterised once from rough outlines, coloured as
 * ocean, land or ice, brightened on 30-degree grid lines, then lit from a fixed direction.
 * Smoothly scaling the square down gives the ball anti-aliased edges, while pixels outside the
 * disc stay transparent.
 */
#include "GlobePainter.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <vector>

namespace Art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Rough outlines of the land masses, longitude and latitude in degrees.
const std::vector<std::vector<QPointF>>& continents()
{
    // Each point is (longitude, latitude), so x is longitude and y is latitude; landMap turns them
    // into pixels. The Antarctic polygon spans the whole width from -180 to 180.
    static const std::vector<std::vector<QPointF>> lands = {
        // North America
        {{-168, 66}, {-162, 70}, {-140, 70}, {-125, 72}, {-95, 72}, {-80, 68}, {-62, 60}, {-56, 52}, {-66, 45},
         {-70, 42}, {-76, 35}, {-81, 31}, {-80, 25}, {-83, 29}, {-90, 29}, {-97, 27}, {-97, 22}, {-90, 21},
         {-87, 15}, {-83, 9}, {-79, 8}, {-86, 12}, {-92, 15}, {-105, 20}, {-112, 29}, {-117, 33}, {-124, 40},
         {-124, 48}, {-135, 58}, {-150, 60}, {-165, 60}},
        // Greenland
        {{-52, 60}, {-43, 60}, {-20, 70}, {-20, 80}, {-40, 83}, {-60, 82}, {-72, 78}, {-55, 70}},
        // South America
        {{-80, 10}, {-72, 12}, {-62, 11}, {-50, 0}, {-35, -6}, {-39, -15}, {-48, -26}, {-58, -36}, {-65, -42},
         {-68, -52}, {-73, -53}, {-74, -45}, {-72, -30}, {-70, -18}, {-76, -14}, {-81, -5}, {-80, 1}},
        // Europe and Asia
        {{-10, 36}, {-9, 43}, {-2, 44}, {-5, 48}, {0, 50}, {8, 54}, {10, 58}, {5, 62}, {15, 69}, {28, 71},
         {40, 67}, {60, 70}, {70, 73}, {80, 73}, {100, 78}, {112, 74}, {140, 72}, {160, 70}, {180, 69},
         {180, 65}, {170, 60}, {160, 58}, {155, 50}, {140, 48}, {142, 40}, {130, 35}, {122, 40}, {122, 30},
         {110, 20}, {106, 10}, {100, 14}, {99, 8}, {104, 1}, {98, 8}, {94, 16}, {90, 22}, {80, 15}, {77, 8},
         {72, 20}, {66, 25}, {57, 25}, {52, 17}, {43, 13}, {35, 28}, {33, 31}, {36, 36}, {27, 37}, {23, 36},
         {20, 40}, {15, 40}, {12, 44}, {7, 44}, {3, 43}, {-1, 37}, {-6, 36}},
        // Africa
        {{-17, 21}, {-10, 30}, {-6, 36}, {10, 37}, {20, 32}, {32, 31}, {35, 28}, {43, 12}, {51, 12}, {40, -5},
         {40, -15}, {35, -25}, {27, -34}, {19, -35}, {12, -18}, {13, -5}, {9, 4}, {-8, 4}, {-17, 14}},
        // Australia
        {{114, -22}, {122, -18}, {130, -12}, {137, -12}, {142, -11}, {146, -19}, {153, -26}, {150, -37},
         {140, -38}, {132, -32}, {115, -34}},
        // Great Britain, Madagascar, Borneo, Sumatra, New Guinea, Japan
        {{-5, 50}, {1, 51}, {0, 53}, {-3, 56}, {-5, 58}, {-6, 55}},
        {{44, -25}, {47, -25}, {50, -15}, {49, -12}},
        {{109, 1}, {117, 7}, {119, 1}, {116, -4}, {110, -3}},
        {{95, 5}, {106, -6}, {102, -5}},
        {{131, -1}, {141, -3}, {150, -10}, {141, -9}},
        {{130, 31}, {141, 36}, {142, 44}, {140, 41}, {135, 34}},
        // Antarctica
        {{-180, -70}, {180, -70}, {180, -90}, {-180, -90}},
    };
    return lands;
}

// The land as a map of 4 pixels per degree: longitude -180..180, latitude 90..-90.
const QImage& landMap()
{
    static const QImage map = [] {
        // At 4 pixels per degree, 360 x 180 degrees gives 1440 x 720. Longitude -180 maps to x 0
        // and latitude 90 maps to y 0, so north is up.
        QImage m(1440, 720, QImage::Format_Grayscale8);
        m.fill(0);
        QPainter p(&m);
        // Anti-aliasing leaves grey coastline pixels, and shade uses that grey as a partial land
        // share. The coasts therefore blend instead of stepping.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const auto& land : continents()) {
            QPolygonF poly;
            for (const QPointF& ll : land)
                poly << QPointF((ll.x() + 180) * 4, (90 - ll.y()) * 4);
            p.drawPolygon(poly);
        }
        return m;
    }();
    return map;
}

double landAt(double lon, double lat)
{
    const QImage& map = landMap();
    // Wraps any longitude from -540 upward into -180..180, so the map seam needs no special case.
    // For example, 200 becomes fmod(740, 360) - 180 = -160. The lowest value the animation
    // produces is about -345 - 180.
    lon = std::fmod(lon + 540.0, 360.0) - 180.0;
    // The clamps keep the edge values in range: longitude 180 would give x 1440 and latitude -90
    // would give y 720.
    const int x = std::clamp(int((lon + 180) * 4), 0, map.width() - 1);
    const int y = std::clamp(int((90 - lat) * 4), 0, map.height() - 1);
    return map.constScanLine(y)[x] / 255.0;
}

QRgb shade(double u, double v, double centreLon, double tilt, bool grid)
{
    // The view-space depth of the visible hemisphere; max guards against tiny negatives at the
    // rim.
    const double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
    const double t = tilt * kPi / 180;
    // Lean the north pole towards the viewer: rotate about the horizontal axis.
    const double y = v * std::cos(t) + z * std::sin(t);
    // Rotating about the horizontal axis gives y as the sine of latitude and zz as the depth after
    // tilting. At the disc centre with no tilt, y = 0 and zz = 1, so latitude is 0 and longitude
    // is exactly centreLon.
    const double zz = -v * std::sin(t) + z * std::cos(t);
    const double lat = std::asin(std::clamp(y, -1.0, 1.0)) * 180 / kPi;
    const double lon = std::atan2(u, zz) * 180 / kPi + centreLon;
    const double land = landAt(lon, lat);
    // Near the poles, land blends toward snow instead of green, so Antarctica and far-north
    // Greenland come out white.
    const bool ice = lat < -68 || lat > 80;
    QColor ocean(30, 110, 220), ground(70, 170, 60), snow(240, 246, 255);
    QColor c = ocean;
    const QColor top = ice ? snow : ground;
    // A linear mix from ocean toward the land colour by the mask share (0 = all sea, 1 = all
    // land).
    c.setRgbF(c.redF() + (top.redF() - c.redF()) * land, c.greenF() + (top.greenF() - c.greenF()) * land,
              c.blueF() + (top.blueF() - c.blueF()) * land);
    if (grid) {
        const double dLat = std::abs(std::remainder(lat, 30.0));
        // Scaling by cos(latitude) measures the meridian distance along the surface. This keeps
        // the grid lines from widening near the poles.
        const double dLon = std::abs(std::remainder(lon, 30.0)) * std::cos(lat * kPi / 180);
        if (dLat < 0.9 || dLon < 0.9)
            c = c.lighter(125);
    }
    // Light from the upper left, with a little ambient light.
    const double lx = -0.45, ly = 0.55, lz = 0.70;
    // Lighting uses the untilted view vector (u, v, z). The highlight therefore stays at the upper
    // left while the globe turns beneath it.
    const double lambert = std::max(0.0, u * lx + v * ly + z * lz);
    // The factor runs from 0.35 (ambient only) to about 1.15 facing the light, so lit sides can
    // brighten past the base colour. The clamp in ch caps each channel at 255.
    const double light = 0.35 + 0.8 * lambert;
    // The 30th power keeps the white glint small. It is added equally to every channel.
    const double specular = std::pow(std::max(0.0, lambert), 30) * 0.55;
    const auto ch = [&](double x) { return std::clamp(int(x * light * 255 + specular * 255), 0, 255); };
    return qRgb(ch(c.redF()), ch(c.greenF()), ch(c.blueF()));
}

} // namespace

QImage renderGlobe(int diameter, double centreLongitude, double tilt, bool gridLines)
{
    // Supersampling factor: a 168-pixel globe is computed on a 672 x 672 square with r = 336.
    const int factor = 4;
    const int big = diameter * factor;
    QImage img(big, big, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const double r = big / 2.0;
    for (int py = 0; py < big; ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < big; ++px) {
            // Sampling at pixel centres (+0.5) keeps the disc symmetric. v is negated so that it
            // grows upward, matching the light direction.
            const double u = (px + 0.5 - r) / r;
            const double v = (r - py - 0.5) / r;
            if (u * u + v * v <= 1.0)
                line[px] = shade(u, v, centreLongitude, tilt, gridLines);
        }
    }
    return img.scaled(diameter, diameter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace Art
