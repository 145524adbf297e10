// The application icon a desktop shows in its menus and task switcher: the
// game's dog on a sunny badge, at the hicolor theme's sizes and as SVG.
#pragma once

#include "Paint.h"

namespace artgen {

void paintAppIcon(Canvas& c);

// Paints with the same painter into a vector SVG document of w x h units, so
// the scalable icon and the pixel ones can never drift apart.
void writeSvg(Painter paint, int w, int h, const ArtEnv& env, const std::filesystem::path& file);

} // namespace artgen

// Registry lines: one icon per size a desktop asks the hicolor theme for.
#define WOOF_ICON_PATH(SIZE, EXT) "icons/hicolor/" SIZE "/apps/io.github.woofmere.Woofmere." EXT
#define WOOF_ICON(N) {WOOF_ICON_PATH(#N "x" #N, "png"), N, N, paintAppIcon}
