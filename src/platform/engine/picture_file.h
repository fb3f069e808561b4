// The picture resources' file rule, shared by the loader and the bank check: a
// picture name is a path below a picture root without extension, its file is
// <root>/<name>.png, the file's real path must stay inside that root and the
// root's own real path inside the folder that holds it (the bank folder for a
// bank's pictures/): no link anywhere on the way leads out. The file must be a PNG whose header the reader accepts within the
// size limit. The header and the chunk frame are read, and the image data's
// compressed stream is counted (never inflated into memory) against the bytes
// the header's size allows: a small file that claims a huge image costs nothing
// here, and one whose few pixels hide gigabytes of data is refused in the time it
// takes to read it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// Widest and tallest picture shown: four times the reference width of a screen,
// 64 MiB of pixels at most once decoded.
inline constexpr int kMaxPictureSide = 4096;
// A picture file larger than this is not read (the largest shipped one is a few KiB).
inline constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t{16} << 20;   // "16 MiB" below

// Names climb nowhere: not empty, no "..", not absolute, no backslash or colon.
bool IsSafePictureName(std::string_view name);

struct PictureFile {
    enum class Status { Found, Missing, Outside };
    Status status = Status::Missing;
    std::filesystem::path file;   // <root>/<name>.png as looked up (Found, Outside)
    std::string realPath;         // where it really leads (Outside)
};

// The first root holding <name>.png; Outside when that file's real path leaves
// the root or the root's leaves the folder holding it.
PictureFile FindPictureFile(const std::vector<std::filesystem::path>& roots, std::string_view name);

// Where `path` really leads (links followed, a dangling one to where it points)
// when that is not inside `folder`'s real path; "" when it stays inside.
std::string LeadsOutside(const std::filesystem::path& path, const std::filesystem::path& folder);

// Why a file is not a PNG the reader takes.
enum class PngProblem {
    None, CannotRead, FileTooLarge, NoSignature, NoHeader, HeaderChecksum, BadSize, BadFormat,
    EndsEarly, ChunkLength, ChunkChecksum, NoImageData, ImageDataBroken, ImageDataShort, ImageDataTooLong
};
std::string_view DescribePngProblem(PngProblem problem);   // in plain English

struct PngCheck {
    enum class Fault { None, NotPng, Broken, TooLarge };
    Fault fault = Fault::None;
    PngProblem problem = PngProblem::None;
    int width = 0;
    int height = 0;
    std::string detail;   // why (NotPng, Broken), in plain English
};

// The PNG signature, the header chunk (sizes, bit depth, colour type, checksum),
// the chunk frame up to IEND with at least one image data chunk, and the image
// data: a zlib stream that inflates to exactly PngImageDataBytes of the header.
PngCheck CheckPngFile(const std::filesystem::path& file);

// The bytes a PNG's image data inflates to: every row of every pass (seven with
// Adam7 interlacing, one without) as a filter byte and its pixels' bytes.
std::uint64_t PngImageDataBytes(std::uint32_t width, std::uint32_t height, int depth, int colourType, bool interlaced);

}  // namespace ov
