// The screenshot the share buttons send: the drawn frame read into a 24-bit
// RGB image of the screen's current pixel size and written as PNG into the
// temporary cache folder, replacing an older file of the same name. Call it
// after the frame was drawn (a routine resumed by WaitForEndOfFrame).
#pragma once
#include <string>

namespace ovelta::social {

// The written file's path, or "" when no picture could be taken or written
// (logged as a warning that names `who`); an older file is then not the answer.
std::string CaptureScreenToCache(const std::string& fileName, const std::string& who);

}  // namespace ovelta::social
