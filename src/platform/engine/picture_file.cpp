// Picture lookup below the roots and the PNG frame check.
#include "platform/engine/picture_file.h"

#include <array>
#include <fstream>

#include "platform/engine/inflated_size.h"

namespace fs = std::filesystem;

namespace ov {
namespace {

uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t Crc32(uint32_t crc, const unsigned char* data, std::size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Bit depths PNG allows for each colour type.
bool ValidDepth(int colourType, int depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2: case 4: case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Samples per pixel of each colour type.
int Channels(int colourType) {
    switch (colourType) {
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 1;
    }
}

bool Inside(const fs::path& real, const fs::path& root) {
    auto r = root.begin();
    auto p = real.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == real.end() || *p != *r) return false;
    }
    return p != real.end();
}

}  // namespace

std::string_view DescribePngProblem(PngProblem problem) {
    switch (problem) {
        case PngProblem::None: return "";
        case PngProblem::CannotRead: return "the file cannot be read";
        case PngProblem::FileTooLarge: return "the file is over 16 MiB";
        case PngProblem::NoSignature: return "it does not start with the PNG signature";
        case PngProblem::NoHeader: return "no PNG header chunk";
        case PngProblem::HeaderChecksum: return "the header's checksum is wrong";
        case PngProblem::BadSize: return "the header gives no valid size";
        case PngProblem::BadFormat: return "the header gives an unknown pixel format";
        case PngProblem::EndsEarly: return "the file ends before its end chunk";
        case PngProblem::ChunkLength: return "a chunk claims an impossible length";
        case PngProblem::ChunkChecksum: return "a chunk's checksum is wrong";
        case PngProblem::NoImageData: return "no image data";
        case PngProblem::ImageDataBroken: return "its image data is not a valid compressed stream";
        case PngProblem::ImageDataShort: return "its image data ends before every row of the picture";
        case PngProblem::ImageDataTooLong: return "its image data inflates to more than the picture's size holds";
    }
    return "";
}

bool IsSafePictureName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name[0] != '/' &&
           name.find_first_of("\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string LeadsOutside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec) return path.string();
    std::error_code folderEc;
    const fs::path realFolder = fs::canonical(folder, folderEc);
    if (folderEc || !Inside(real, realFolder)) return real.string();
    return "";
}

PictureFile FindPictureFile(const std::vector<fs::path>& roots, std::string_view name) {
    PictureFile found;
    if (!IsSafePictureName(name)) return found;
    for (const fs::path& root : roots) {
        fs::path file = root / (std::string(name) + ".png");
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        found.file = file;
        // The file stays inside its root, and the root inside the folder holding it.
        fs::path folder = root.lexically_normal();
        if (!folder.has_filename()) folder = folder.parent_path();
        const fs::path holder = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
        std::string outside = LeadsOutside(file, root);
        if (outside.empty() && !LeadsOutside(folder, holder).empty()) outside = fs::canonical(file, ec).string();
        found.status = outside.empty() ? PictureFile::Status::Found : PictureFile::Status::Outside;
        found.realPath = outside;
        return found;
    }
    return found;
}

std::uint64_t PngImageDataBytes(std::uint32_t width, std::uint32_t height, int depth, int colourType, bool interlaced) {
    const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(Channels(colourType)) * static_cast<std::uint64_t>(depth);
    const auto passBytes = [&](std::uint64_t columns, std::uint64_t rows) -> std::uint64_t {
        if (columns == 0 || rows == 0) return 0;
        return rows * (1 + (columns * bitsPerPixel + 7) / 8);
    };
    if (!interlaced) return passBytes(width, height);
    // Adam7: each pass's first column and row, and its steps.
    static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const auto along = [](std::uint64_t size, int start, int step) -> std::uint64_t {
        return size > static_cast<std::uint64_t>(start) ? (size - start + step - 1) / step : 0;
    };
    std::uint64_t bytes = 0;
    for (const auto& pass : kPasses) bytes += passBytes(along(width, pass[0], pass[2]), along(height, pass[1], pass[3]));
    return bytes;
}

PngCheck CheckPngFile(const fs::path& file) {
    PngCheck result;
    const auto fail = [&](PngCheck::Fault fault, PngProblem problem) {
        result.fault = fault;
        result.problem = problem;
        result.detail = std::string(DescribePngProblem(problem));
        return result;
    };
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(file, ec);
    if (ec) return fail(PngCheck::Fault::Broken, PngProblem::CannotRead);
    if (bytes > kMaxPictureFileBytes) {
        return fail(PngCheck::Fault::Broken, PngProblem::FileTooLarge);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(PngCheck::Fault::Broken, PngProblem::CannotRead);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[33];
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    if (got < 8 || !std::equal(kSignature, kSignature + 8, head)) {
        return fail(PngCheck::Fault::NotPng, PngProblem::NoSignature);
    }
    if (got < sizeof head || BigEndian(head + 8) != 13 || std::string_view(reinterpret_cast<char*>(head + 12), 4) != "IHDR") {
        return fail(PngCheck::Fault::Broken, PngProblem::NoHeader);
    }
    if (Crc32(0, head + 12, 17) != BigEndian(head + 29)) return fail(PngCheck::Fault::Broken, PngProblem::HeaderChecksum);
    const uint32_t width = BigEndian(head + 16);
    const uint32_t height = BigEndian(head + 20);
    const int depth = head[24];
    const int colourType = head[25];
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return fail(PngCheck::Fault::Broken, PngProblem::BadSize);
    }
    if (!ValidDepth(colourType, depth) || head[26] != 0 || head[27] != 0 || head[28] > 1) {
        return fail(PngCheck::Fault::Broken, PngProblem::BadFormat);
    }
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    if (width > static_cast<uint32_t>(kMaxPictureSide) || height > static_cast<uint32_t>(kMaxPictureSide)) {
        result.fault = PngCheck::Fault::TooLarge;
        return result;
    }
    // The chunk frame: length, type, data, checksum, up to IEND.
    bool imageData = false;
    std::vector<unsigned char> chunk;
    std::vector<std::uint8_t> stream;   // the image data chunks' contents, in order (within the file's limit)
    for (;;) {
        unsigned char frame[8];
        if (!in.read(reinterpret_cast<char*>(frame), 8)) return fail(PngCheck::Fault::Broken, PngProblem::EndsEarly);
        const uint32_t length = BigEndian(frame);
        if (length > 0x7FFFFFFFu) return fail(PngCheck::Fault::Broken, PngProblem::ChunkLength);
        const std::string_view type(reinterpret_cast<char*>(frame + 4), 4);
        chunk.assign(frame + 4, frame + 8);
        constexpr std::size_t kStep = 1 << 16;
        for (uint32_t left = length; left > 0;) {
            const std::size_t take = std::min<std::size_t>(left, kStep);
            const std::size_t at = chunk.size();
            chunk.resize(at + take);
            if (!in.read(reinterpret_cast<char*>(chunk.data() + at), static_cast<std::streamsize>(take))) {
                return fail(PngCheck::Fault::Broken, PngProblem::EndsEarly);
            }
            left -= static_cast<uint32_t>(take);
        }
        unsigned char crc[4];
        if (!in.read(reinterpret_cast<char*>(crc), 4)) return fail(PngCheck::Fault::Broken, PngProblem::EndsEarly);
        if (Crc32(0, chunk.data(), chunk.size()) != BigEndian(crc)) {
            return fail(PngCheck::Fault::Broken, PngProblem::ChunkChecksum);
        }
        if (type == "IDAT") {
            imageData = true;
            stream.insert(stream.end(), chunk.begin() + 4, chunk.end());
        }
        if (type == "IEND") break;
    }
    if (!imageData) return fail(PngCheck::Fault::Broken, PngProblem::NoImageData);
    const std::uint64_t expected = PngImageDataBytes(width, height, depth, colourType, head[28] == 1);
    const InflatedSize inflated = CountInflatedBytes(stream.data(), stream.size(), expected);
    switch (inflated.status) {
        case InflatedSize::Status::Complete:
            if (inflated.bytes < expected) return fail(PngCheck::Fault::Broken, PngProblem::ImageDataShort);
            break;
        case InflatedSize::Status::TooLong: return fail(PngCheck::Fault::Broken, PngProblem::ImageDataTooLong);
        case InflatedSize::Status::Broken: return fail(PngCheck::Fault::Broken, PngProblem::ImageDataBroken);
        case InflatedSize::Status::CutShort:
            // A stream cut after its last row still gives every pixel.
            if (inflated.bytes < expected) return fail(PngCheck::Fault::Broken, PngProblem::ImageDataShort);
            break;
    }
    return result;
}

}  // namespace ov
