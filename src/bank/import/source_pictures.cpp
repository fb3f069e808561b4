// Pictures of a source file into the bank's pictures/ folder.
#include "bank/import/source_pictures.h"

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

void AttachPicture(ImportedBank& bank, ImportedQuestion& question, const std::string& name, const std::string& bytes,
                   int line) {
    const std::string kind = PictureKind(bytes);
    if (kind.empty()) return bank.Change(line, ImportMessage::PictureUnknown, {name});
    if (kind != "PNG") return bank.Change(line, ImportMessage::PictureNotPng, {name, kind});
    question.picture = name;
    bank.pictureNames.insert(name);
    bank.pictures.push_back({name, bytes});
}

void AttachPictureFile(ImportedBank& bank, ImportedQuestion& question, const std::filesystem::path& sourceDir,
                       std::string_view reference, int line) {
    const std::string ref(reference);
    if (ref.find("://") != std::string::npos || ref.rfind("data:", 0) == 0) {
        return bank.Change(line, ImportMessage::PictureWebAddress, {ref});
    }
    const std::filesystem::path relative = std::filesystem::path(ref).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        return bank.Change(line, ImportMessage::PictureNotInside, {ref});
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
        case BoundedRead::Status::NotAFile: return bank.Change(line, ImportMessage::PictureNotAFile, {ref});
        case BoundedRead::Status::TooLarge:
            return bank.Change(line, ImportMessage::PictureFileTooLarge, {ref, std::to_string(kMaxPictureFileBytes >> 20)});
        case BoundedRead::Status::Missing:
        case BoundedRead::Status::Unreadable:
        {
            // The folder searched by its full name: "" is the current folder, the source's own.
            std::error_code ec;
            const std::filesystem::path searched =
                sourceDir.empty() ? std::filesystem::current_path(ec) : std::filesystem::absolute(sourceDir, ec);
            return bank.Change(line, ImportMessage::PictureNotFound,
                               {ref, (ec ? sourceDir : searched).lexically_normal().string()});
        }
    }
}

}  // namespace ov::bank::import
