// The question-text conversion and picture names.
#include "bank/question_text.h"

namespace ov::bank {
namespace {

// Prepares a question's markup for display and decides whether an image text may serve as a
// picture name. ConvertQuestionText is a fixed sequence of ReplaceAll passes, each working on the
// result of the one before. CheckPictureName makes the decision, PictureNameProblem puts it into
// words, and PictureName takes empty words as acceptance before it cuts off the last four
// characters.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // The search resumes after the match in the old text, so inserted text is not scanned again.
    // `from` must not be empty, or `start` would not advance.
    for (std::size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out.append(to);
    }
    out.append(text, start);
    text.swap(out);
}

}  // namespace

std::string ConvertQuestionText(std::string_view innerMarkup) {
    std::string text(innerMarkup);
    ReplaceAll(text, "[", "<");
    ReplaceAll(text, "]", ">");
    ReplaceAll(text, "<br>", "\n");
    return text;
}

namespace {
// Byte length of `text` without its last `count` characters (UTF-8 code points);
// npos when it has no more than `count`.
std::size_t WithoutLastCharacters(std::string_view text, std::size_t count) {
    std::size_t end = text.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (end == 0) return std::string_view::npos;
        // Steps back over continuation bytes to the character's first byte, so a letter of two
        // bytes counts once.
        --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    // Nothing left counts as too short: ".png" alone names no picture.
    return end == 0 ? std::string_view::npos : end;
}
}  // namespace

PictureNameFault CheckPictureName(std::string_view image) {
    if (image.empty()) return PictureNameFault::None;
    const std::size_t length = WithoutLastCharacters(image, 4);
    // Past this check `name` holds at least one byte, which name.front() below needs.
    if (length == std::string_view::npos) return PictureNameFault::TooShort;
    const std::string_view name = image.substr(0, length);
    if (name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return PictureNameFault::NotRelative;
    }
    std::size_t start = 0;
    // `<=` lets a trailing slash yield its empty last part: "a/.png" leaves "a/", whose second
    // part starts at 2, the size, and is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return PictureNameFault::BadPart;
        start = end + 1;
    }
    // The loader refuses ".." anywhere in a name.
    if (name.find("..") != std::string_view::npos) return PictureNameFault::BadPart;
    return PictureNameFault::None;
}

std::string PictureNameProblem(std::string_view image) {
    switch (CheckPictureName(image)) {
        case PictureNameFault::None: return {};
        case PictureNameFault::TooShort: return "too short: the last four characters (the extension) are removed";
        case PictureNameFault::NotRelative: return "not a relative picture path";
        case PictureNameFault::BadPart: return "it has an empty, \".\" or \"..\" part";
    }
    // PictureName reads "" as accepted, so a new fault needs its own case with a non-empty text.
    return {};
}

std::optional<std::string> PictureName(std::string_view image) {
    if (image.empty() || !PictureNameProblem(image).empty()) return std::nullopt;
    return std::string(image.substr(0, WithoutLastCharacters(image, 4)));
}

}  // namespace ov::bank
