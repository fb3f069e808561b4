// Pictures found in a source file: base64 data embedded in Moodle XML, a data:
// address in an <img> or a cell, or a file an <img> or the spreadsheet's resim
// column names beside the source. PNG is taken as it is; JPEG, GIF, BMP, WebP and
// SVG are converted to PNG. A question whose picture can not be brought is not
// taken: its refusal names the picture (a data address by its kind only, never
// its data), and for a missing file the folder searched.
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

// A picture reference as messages quote it: a data: address as "data:image/png;base64,…".
std::string ShownReference(std::string_view reference);

// Gives `question` the picture `bytes` under `name` (as PNG, converted when it is
// another kind), or its refusal; a conversion is noted at `line`. Messages name
// it `shownAs` (a data: address by its kind), else by `name`.
void AttachPicture(ImportedBank& bank, ImportedQuestion& question, const std::string& name, const std::string& bytes,
                   int line, std::string_view shownAs = {});

// The picture of a data: address ("data:image/jpeg;base64,..." or URL-encoded).
void AttachDataAddress(ImportedBank& bank, ImportedQuestion& question, std::string_view address, int line);

// The picture a source names: a data: address, or a relative path below
// `sourceDir`; refused for a web address, an absolute path, one that climbs out
// of the folder, or a missing file.
void AttachPictureFile(ImportedBank& bank, ImportedQuestion& question, const std::filesystem::path& sourceDir,
                       std::string_view reference, int line);

}  // namespace ov::bank::import
