// Pictures found in a source file: base64 data embedded in Moodle XML, or a file
// an <img> or the spreadsheet's resim column names beside the source. Only PNG
// reaches the bank (the app loads PNG pictures); any other kind is named in a
// note so the teacher can convert it, and the question is kept without it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "bank/import/imported_bank.h"

namespace ov::bank::import {

std::optional<std::string> DecodeBase64(std::string_view text);

// "PNG", "JPEG", "GIF", "SVG", "WebP", "BMP" or "" from the first bytes.
std::string PictureKind(std::string_view bytes);

// Gives `question` the picture `bytes` under `name` when it is a PNG; otherwise a
// note at `line` says why the question goes without it.
void AttachPicture(ImportedBank& bank, ImportedQuestion& question, const std::string& name, const std::string& bytes,
                   int line);

// Reads the picture a source names by a relative path below `sourceDir`; a note
// and no picture for a web address, an absolute path, one that climbs out of the
// folder, or a missing file.
void AttachPictureFile(ImportedBank& bank, ImportedQuestion& question, const std::filesystem::path& sourceDir,
                       std::string_view reference, int line);

}  // namespace ov::bank::import
