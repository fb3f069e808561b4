// Pictures of a source file into the bank's pictures/ folder.
#include "bank/import/source_pictures.h"

#include <cctype>

#include "bank/import/picture_convert.h"
#include "platform/engine/bounded_file.h"
#include "platform/engine/picture_file.h"

namespace ov::bank::import {

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
        else if (c >= '0' && c <= '9') value = c - '0' + 52;
        else if (c == '+') value = 62;
        else if (c == '/') value = 63;
        else if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        else return std::nullopt;
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

std::string PictureKind(std::string_view bytes) {
    const auto starts = [bytes](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    if (starts("\x89PNG\r\n\x1a\n")) return "PNG";
    if (starts("\xFF\xD8\xFF")) return "JPEG";
    if (starts("GIF8")) return "GIF";
    if (starts("BM")) return "BMP";
    if (starts("RIFF") && bytes.substr(8, 4) == "WEBP") return "WebP";
    if (bytes.find("<svg") != std::string_view::npos && bytes.find("<svg") < 512) return "SVG";
    return "";
}

std::string ShownReference(std::string_view reference) {
    if (reference.rfind("data:", 0) != 0) return std::string(reference);
    const std::size_t comma = reference.find(',');
    return std::string(reference.substr(0, std::min<std::size_t>(comma == std::string_view::npos ? 40 : comma + 1, 40))) +
           "…";
}

void AttachPicture(ImportedBank& bank, ImportedQuestion& question, const std::string& name, const std::string& bytes,
                   int line, std::string_view shownAs) {
    const std::string shown = shownAs.empty() ? ShownReference(name) : std::string(shownAs);
    const std::string kind = PictureKind(bytes);
    if (kind.empty()) {
        question.refusal = bank.Say(ImportMessage::PictureUnknown, {shown});
        return;
    }
    std::string png = bytes;
    if (kind != "PNG") {
        const PngConversion converted = ConvertToPng(bytes, kind);
        if (converted.tooLarge) {
            question.refusal = bank.Say(ImportMessage::PictureTooManyPixels,
                                        {shown, std::to_string(converted.width),
                                         std::to_string(converted.height), std::to_string(kMaxPictureSide)});
            return;
        }
        if (converted.png.empty()) {
            question.refusal = bank.Say(ImportMessage::PictureNotConverted, {shown, kind, converted.error});
            return;
        }
        png = converted.png;
        bank.Change(line, ImportMessage::PictureConverted, {shown, kind});
    }
    question.picture = name;
    bank.pictureNames.insert(name);
    bank.pictures.push_back({name, std::move(png)});
}

void AttachDataAddress(ImportedBank& bank, ImportedQuestion& question, std::string_view address, int line) {
    const std::size_t comma = address.find(',');
    const std::string_view header = address.substr(0, comma);
    std::optional<std::string> bytes;
    if (comma != std::string_view::npos && header.size() >= 7 && header.substr(header.size() - 7) == ";base64") {
        bytes = DecodeBase64(address.substr(comma + 1));
    } else if (comma != std::string_view::npos) {
        bytes = std::string();
        for (std::size_t i = comma + 1; i < address.size(); ++i) {
            if (address[i] == '%' && i + 2 < address.size() && std::isxdigit(static_cast<unsigned char>(address[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(address[i + 2]))) {
                *bytes += static_cast<char>(std::stoi(std::string(address.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                *bytes += address[i];
            }
        }
    }
    if (!bytes) {
        question.refusal = bank.Say(ImportMessage::PictureDataBroken, {ShownReference(address)});
        return;
    }
    // Named by its place among the source's pictures; the writer makes the final name.
    const std::string name = "resim_" + std::to_string(bank.pictures.size() + 1) + ".png";
    AttachPicture(bank, question, name, *bytes, line, ShownReference(address));
}

void AttachPictureFile(ImportedBank& bank, ImportedQuestion& question, const std::filesystem::path& sourceDir,
                       std::string_view reference, int line) {
    const std::string ref(reference);
    const auto refuse = [&](ImportMessage message, std::initializer_list<std::string_view> args) {
        question.refusal = bank.Say(message, args);
    };
    if (ref.rfind("data:", 0) == 0) return AttachDataAddress(bank, question, ref, line);
    if (ref.find("://") != std::string::npos) return refuse(ImportMessage::PictureWebAddress, {ref});
    const std::filesystem::path relative = std::filesystem::path(ref).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        return refuse(ImportMessage::PictureNotInside, {ref});
    }
    const std::string name = relative.generic_string();
    if (bank.pictureNames.count(name)) {   // read once however many questions name it
        question.picture = name;
        return;
    }
    // Read as the check reads a picture: a regular file, within the picture limit.
    const BoundedRead read = ReadFileWithin(sourceDir / relative, kMaxPictureFileBytes);
    switch (read.status) {
        case BoundedRead::Status::Read: return AttachPicture(bank, question, name, read.bytes, line);
        case BoundedRead::Status::NotAFile: return refuse(ImportMessage::PictureNotAFile, {ref});
        case BoundedRead::Status::TooLarge:
            return refuse(ImportMessage::PictureFileTooLarge, {ref, std::to_string(kMaxPictureFileBytes >> 20)});
        case BoundedRead::Status::Missing:
        case BoundedRead::Status::Unreadable: {
            // The folder searched by its full name: "" is the current folder, the source's own.
            std::error_code ec;
            const std::filesystem::path searched =
                sourceDir.empty() ? std::filesystem::current_path(ec) : std::filesystem::absolute(sourceDir, ec);
            return refuse(ImportMessage::PictureNotFound, {ref, (ec ? sourceDir : searched).lexically_normal().string()});
        }
    }
}

}  // namespace ov::bank::import
