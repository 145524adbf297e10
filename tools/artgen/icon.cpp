#include "icon.h"

#include "characters.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Scout the beagle: the long dark ears and the white blaze still read as a
// dog at 16 pixels, where finer breeds turn into a brown blob.
constexpr int kIconDog = 12;

void badgePath(cairo_t* cr, double s)
{
    const double m = s * 0.04;
    roundedRect(cr, m, m, s - 2 * m, s - 2 * m, s * 0.22);
}

} // namespace

void paintAppIcon(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double s = c.width;

    cairo_new_path(cr);
    badgePath(cr, s);
    cairo_pattern_t* sun = cairo_pattern_create_radial(s * 0.5, s * 0.38, s * 0.05, s * 0.5, s * 0.5, s * 0.75);
    addStop(sun, 0, lighter(pal::gold, 0.45));
    addStop(sun, 0.55, pal::gold);
    addStop(sun, 1, pal::sunset);
    cairo_set_source(cr, sun);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sun);

    cairo_save(cr);
    cairo_clip(cr);
    // Rays are lost below 32 pixels and only add noise there.
    if (s >= 32) {
        cairo_save(cr);
        cairo_translate(cr, s * 0.5, s * 0.42);
        for (int i = 0; i < 12; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, s, i * M_PI / 6, i * M_PI / 6 + M_PI / 12);
            cairo_close_path(cr);
            setColor(cr, pal::white, 0.18);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Small icons get a bigger head: the outline of the badge already costs
    // them a pixel on every side.
    const HeadSpot h = dogHead(kIconDog);
    const double k = s * (s < 32 ? 0.30 : 0.22) / h.radius;
    cairo_translate(cr, s * 0.44, s * 0.47);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -h.x, -h.y);
    paintDog(cr, kIconDog, false);
    cairo_restore(cr);

    cairo_new_path(cr);
    badgePath(cr, s);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, std::max(1.0, s / 40));
    cairo_stroke(cr);
}

void writeSvg(Painter paint, int w, int h, const ArtEnv& env, const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), w, h);
    // Icon themes read the size in pixels; cairo's default unit is the point.
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    Canvas canvas{cr, w, h, env};
    paint(canvas);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
}

} // namespace artgen
