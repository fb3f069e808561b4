// What the bank's text becomes on screen: the question-text conversion and the
// picture name of a question's image element.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ov::bank {

// The question text for display, from the inner markup of a question's soru:
// every "[" becomes "<", then every "]" becomes ">", then every "<br>" a line
// break ("\n"). So "[br]" breaks the line and "[b]..[/b]" is a bold span.
std::string ConvertQuestionText(std::string_view innerMarkup);

// The picture resource name of an image element: the text without its last four
// characters (".png"), relative to the picture root. nullopt for an empty image
// (no picture), when the text is too short to hold a name, or when the name would leave
// the picture root (absolute, "..", backslash, NUL): a bank from outside must not
// make the app open other files.
std::optional<std::string> PictureName(std::string_view image);
// Why PictureName refuses a non-empty image text ("" when it accepts it).
std::string PictureNameProblem(std::string_view image);
enum class PictureNameFault { None, TooShort, NotRelative, BadPart };
PictureNameFault CheckPictureName(std::string_view image);

}  // namespace ov::bank
