// Pictures of other kinds (JPEG, GIF, BMP, WebP, SVG) as the PNG the app shows,
// converted by SDL2_image within the app's picture limits: a raster picture's
// size is read from its header before anything is decoded, an SVG is drawn at
// its own size or scaled down to fit.
#pragma once
#include <string>
#include <string_view>

namespace ov::bank::import {

struct PngConversion {
    std::string png;     // the PNG bytes ("" when it could not be converted)
    std::string error;   // why not, in plain English
    int width = 0;       // the picture's size in pixels, as far as known
    int height = 0;
    bool tooLarge = false;   // larger than kMaxPictureSide on a side
};

// `kind` as PictureKind names it: "JPEG", "GIF", "BMP", "WebP" or "SVG".
PngConversion ConvertToPng(std::string_view bytes, std::string_view kind);

}  // namespace ov::bank::import
