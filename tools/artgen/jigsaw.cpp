// Cuts each stage's jigsaw picture into pieces with real tabs and blanks.
//
// The picture is drawn once per run and all its pieces are cut from it at
// the first request (the registry writes files one at a time). Two
// neighbours share one sampled edge, so their antialiased borders add up to
// exactly the picture; the cut is checked before any piece is handed out: the
// pieces put back at their solved places must cover every pixel once, with
// the picture's own colours, and nothing may spill past the picture's edge.
#include "characters.h"
#include "ink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

using ink::Pt;

namespace {

struct Surface {
    cairo_surface_t* s = nullptr;
    explicit Surface(cairo_surface_t* p) : s(p) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface()
    {
        if (s)
            cairo_surface_destroy(s);
    }
};

// One edge of the grid, sampled from its start to its end. `bump` is +1
// when the tab sticks out towards increasing x or y, -1 the other way, and
// 0 on the picture's border.
std::vector<Pt> edgeCurve(Pt a, Pt b, int bump, double protrusion, std::uint32_t seed)
{
    std::vector<Pt> out;
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const Pt u = (b - a) * (1 / len);
    // the side the tab points to: perpendicular to the edge
    const Pt v = std::abs(u.x) > 0.5 ? Pt{0, 1} : Pt{1, 0};
    auto at = [&](double s, double t) { return a + u * s + v * (t * bump); };
    if (bump == 0) {
        out.push_back(a);
        out.push_back(b);
        return out;
    }
    ink::Scatter rnd(seed);
    const double p = protrusion * rnd.range(0.9, 1.0);
    const double c = len / 2 + len * rnd.range(-0.07, 0.07);
    // a knob wider than it is tall, on a narrower neck, so it locks
    const double rx = 0.8 * p, ry = 0.45 * p, nw = 0.42 * p, f = 0.1 * p;
    const double hy = p - ry; // knob centre, out from the edge
    const double tj = hy - ry * std::sqrt(1 - (nw / rx) * (nw / rx)); // where the neck meets the knob
    out.push_back(at(0, 0));
    // soft flares into the neck; they end exactly at the knob, so the edge
    // never crosses itself (a loop would belong to both neighbours)
    const int nf = 8;
    for (int i = 0; i <= nf; ++i) {
        const double ang = M_PI / 2 * i / nf;
        out.push_back(at(c - nw - f + f * std::sin(ang), tj * (1 - std::cos(ang))));
    }
    const double a0 = std::atan2((tj - hy) / ry, -nw / rx), a1 = std::atan2((tj - hy) / ry, nw / rx);
    const int nh = 48;
    const double sweep = (a0 - a1) + 2 * M_PI; // the long way round, through the tip
    for (int i = 1; i < nh; ++i) {
        const double ang = a0 - sweep * i / nh;
        out.push_back(at(c + rx * std::cos(ang), hy + ry * std::sin(ang)));
    }
    for (int i = 0; i <= nf; ++i) {
        const double ang = M_PI / 2 * (nf - i) / nf;
        out.push_back(at(c + nw + f - f * std::sin(ang), tj * (1 - std::cos(ang))));
    }
    out.push_back(at(len, 0));
    return out;
}

struct Jigsaw {
    int rows = 0, cols = 0, cw = 0, ch = 0, m = 0, pw = 0, ph = 0;
    std::vector<std::vector<Pt>> outlines;  // per piece, closed, picture coordinates
    std::vector<std::unique_ptr<Surface>> pieces;
};

std::vector<Pt> piecePolygon(int dogId, int r, int c, const Jigsaw& j)
{
    // Tabs of interior edges point one way or the other, deterministically.
    auto hBump = [&](int row, int col) { // edge on top of cell (row, col)
        if (row == 0 || row == j.rows)
            return 0;
        ink::Scatter s(dogId * 7919u + row * 131u + col * 17u + 1u);
        return s.next() < 0.5 ? 1 : -1;
    };
    auto vBump = [&](int row, int col) { // edge left of cell (row, col)
        if (col == 0 || col == j.cols)
            return 0;
        ink::Scatter s(dogId * 104729u + row * 37u + col * 257u + 2u);
        return s.next() < 0.5 ? 1 : -1;
    };
    const double p = j.m - 2.5;
    auto hEdge = [&](int row, int col) {
        return edgeCurve({double(col * j.cw), double(row * j.ch)}, {double((col + 1) * j.cw), double(row * j.ch)}, hBump(row, col), p,
                         dogId * 31u + row * 1009u + col * 7u + 5u);
    };
    auto vEdge = [&](int row, int col) {
        return edgeCurve({double(col * j.cw), double(row * j.ch)}, {double(col * j.cw), double((row + 1) * j.ch)}, vBump(row, col), p,
                         dogId * 53u + row * 3u + col * 2003u + 9u);
    };
    std::vector<Pt> poly;
    auto append = [&](const std::vector<Pt>& e, bool reverse) {
        if (reverse)
            poly.insert(poly.end(), e.rbegin(), e.rend());
        else
            poly.insert(poly.end(), e.begin(), e.end());
    };
    append(hEdge(r, c), false);     // top, left to right
    append(vEdge(r, c + 1), false); // right, top to bottom
    append(hEdge(r + 1, c), true);  // bottom, right to left
    append(vEdge(r, c), true);      // left, bottom to top
    return poly;
}

void polygonPath(cairo_t* cr, const std::vector<Pt>& poly)
{
    cairo_new_path(cr);
    cairo_move_to(cr, poly[0].x, poly[0].y);
    for (const Pt& q : poly)
        cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
}

// Puts the pieces back at their solved places and compares with the
// picture: every pixel covered once, in the picture's colours.
void checkCut(int dogId, const Jigsaw& j, cairo_surface_t* picture, const std::vector<std::unique_ptr<Surface>>& raw)
{
    const int N = kJigsawSize;
    Surface sum(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, N, N));
    cairo_t* cr = cairo_create(sum.s);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int k = 0; k < int(raw.size()); ++k) {
        const int r = k / j.cols, c = k % j.cols;
        cairo_set_source_surface(cr, raw[k]->s, c * j.cw - j.m, r * j.ch - j.m);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sum.s);
    cairo_surface_flush(picture);
    const auto* a = cairo_image_surface_get_data(sum.s);
    const auto* b = cairo_image_surface_get_data(picture);
    const int sa = cairo_image_surface_get_stride(sum.s), sb = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const auto* pa = a + y * sa + x * 4;
            const auto* pb = b + y * sb + x * 4;
            const int alpha = pa[3];
            std::string what;
            if (alpha < 245)
                what = "a gap";
            else if (std::abs(pa[0] - pb[0]) > 4 || std::abs(pa[1] - pb[1]) > 4 || std::abs(pa[2] - pb[2]) > 4)
                what = "pieces that do not match the picture (" + std::to_string(pa[0]) + "," + std::to_string(pa[1]) + "," +
                       std::to_string(pa[2]) + "," + std::to_string(pa[3]) + " for " + std::to_string(pb[0]) + "," +
                       std::to_string(pb[1]) + "," + std::to_string(pb[2]) + ")";
            if (!what.empty())
                throw std::runtime_error("jigsaw " + std::to_string(dogId) + ": " + what + " at (" + std::to_string(x) + ", " +
                                         std::to_string(y) + ")");
        }
    }
    // ADD saturates at 255, so overlaps are found piece by piece: two pieces
    // may share a pixel only where their coverages add up to one (a few
    // levels over, from rounding each piece's antialiasing on its own).
    std::vector<int> cover(size_t(N) * N, 0);
    for (int k = 0; k < int(raw.size()); ++k) {
        const int ox = (k % j.cols) * j.cw - j.m, oy = (k / j.cols) * j.ch - j.m;
        cairo_surface_flush(raw[k]->s);
        const auto* d = cairo_image_surface_get_data(raw[k]->s);
        const int st = cairo_image_surface_get_stride(raw[k]->s);
        for (int y = 0; y < j.ph; ++y)
            for (int x = 0; x < j.pw; ++x) {
                const int al = d[y * st + x * 4 + 3];
                if (!al)
                    continue;
                const int X = ox + x, Y = oy + y;
                if (X < 0 || Y < 0 || X >= N || Y >= N)
                    throw std::runtime_error("jigsaw " + std::to_string(dogId) + ": piece " + std::to_string(k + 1) +
                                             " spills past the picture's edge");
                cover[size_t(Y) * N + X] += al;
            }
    }
    for (int i = 0; i < N * N; ++i)
        if (cover[i] > 270)
            throw std::runtime_error("jigsaw " + std::to_string(dogId) + ": pieces overlap (" + std::to_string(cover[i]) + ") at (" + std::to_string(i % N) + ", " +
                                     std::to_string(i / N) + ")");
}

std::unique_ptr<Jigsaw> cutJigsaw(int dogId)
{
    auto j = std::make_unique<Jigsaw>();
    j->rows = dogEntry(dogId).rows;
    j->cols = dogEntry(dogId).cols;
    j->cw = jigsawCellW(dogId);
    j->ch = jigsawCellH(dogId);
    j->m = jigsawMargin(dogId);
    j->pw = jigsawPieceW(dogId);
    j->ph = jigsawPieceH(dogId);

    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kJigsawSize, kJigsawSize));
    {
        cairo_t* cr = cairo_create(picture.s);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
        paintJigsawPicture(cr, dogId);
        cairo_destroy(cr);
    }

    std::vector<std::unique_ptr<Surface>> raw;
    for (int r = 0; r < j->rows; ++r) {
        for (int c = 0; c < j->cols; ++c) {
            auto poly = piecePolygon(dogId, r, c, *j);
            auto piece = std::make_unique<Surface>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, j->pw, j->ph));
            cairo_t* cr = cairo_create(piece->s);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
            cairo_translate(cr, j->m - c * j->cw, j->m - r * j->ch);
            polygonPath(cr, poly);
            cairo_clip(cr);
            cairo_set_source_surface(cr, picture.s, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            raw.push_back(std::move(piece));
            j->outlines.push_back(std::move(poly));
        }
    }
    checkCut(dogId, *j, picture.s, raw);

    // A pressed-card edge: light along the upper left of each piece, shade
    // along the lower right and a fine line round it, so loose pieces read
    // as pieces. ATOP keeps every piece's alpha exactly as it was cut.
    for (int k = 0; k < int(raw.size()); ++k) {
        const int r = k / j->cols, c = k % j->cols;
        cairo_t* cr = cairo_create(raw[k]->s);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_translate(cr, j->m - c * j->cw, j->m - r * j->ch);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const auto& poly = j->outlines[k];
        cairo_save(cr);
        cairo_translate(cr, 1.3, 1.3);
        polygonPath(cr, poly);
        cairo_set_line_width(cr, 2.2);
        setColor(cr, pal::white, 0.35);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, -1.3, -1.3);
        polygonPath(cr, poly);
        cairo_set_line_width(cr, 2.2);
        setColor(cr, pal::cocoa, 0.28);
        cairo_stroke(cr);
        cairo_restore(cr);
        polygonPath(cr, poly);
        cairo_set_line_width(cr, 1.4);
        setColor(cr, pal::cocoa, 0.35);
        cairo_stroke(cr);
        cairo_destroy(cr);
    }
    j->pieces = std::move(raw);
    return j;
}

const Jigsaw& jigsawFor(int dogId)
{
    static std::unique_ptr<Jigsaw> cache[kDogCount + 1];
    static std::once_flag once[kDogCount + 1];
    std::call_once(once[dogId], [dogId] { cache[dogId] = cutJigsaw(dogId); });
    return *cache[dogId];
}

} // namespace

void drawJigsawPiece(Canvas& c, int dogId, int piece)
{
    const Jigsaw& j = jigsawFor(dogId);
    if (piece < 1 || piece > int(j.pieces.size()))
        throw std::runtime_error("jigsaw " + std::to_string(dogId) + " has no piece " + std::to_string(piece));
    cairo_set_operator(c.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(c.cr, j.pieces[piece - 1]->s, 0, 0);
    cairo_paint(c.cr);
}

} // namespace artgen
