// Reading the drawn frame, fitting it to the screen's size, PNG encoding and
// the write into the temporary cache folder.
#include "social/screen_capture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace ovelta::social {

std::string CaptureScreenToCache(const std::string& fileName, const std::string& who) {
    auto fail = [&](const std::string& reason) {
        ov::Log::Warning(who + ": screenshot " + fileName + " not taken: " + reason);
        return std::string();
    };
    ov::Renderer* renderer = ov::Engine::Get().renderer();
    if (!renderer) return fail("this host draws no frames (no renderer)");
    // The screen as drawn this frame, without what lies over it (the banner, a
    // sheet, the toast, the focus ring): the picture holds the app's screen only.
    ov::Engine::Get().DrawScreensOnly();
    ov::RgbImage frame = renderer->ReadFrame();
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() < size_t(frame.width) * size_t(frame.height) * 3)
        return fail("the drawn frame could not be read");

    // An image of the screen's size; the frame's pixels from (0, 0) go in at (0, 0).
    ov::RgbImage image;
    image.width = ov::Screen::width();
    image.height = ov::Screen::height();
    image.pixels.assign(size_t(image.width) * size_t(image.height) * 3, 0);
    int rows = std::min(image.height, frame.height), cols = std::min(image.width, frame.width);
    for (int y = 0; y < rows; ++y)
        std::memcpy(&image.pixels[size_t(y) * image.width * 3], &frame.pixels[size_t(y) * frame.width * 3],
                    size_t(cols) * 3);

    std::vector<uint8_t> png;
    if (!ov::Codec() || !ov::Codec()->EncodePng(image, png)) return fail("PNG encoding failed");
    std::string path = (std::filesystem::path(ov::Application::TemporaryCachePath()) / fileName).string();
    if (!ov::Application::WriteFile(path, std::string(png.begin(), png.end())))
        return fail("the file " + path + " could not be written");
    return path;
}

}  // namespace ovelta::social
