// Choosing a source format, and the category paths Moodle XML and GIFT share.
#include "bank/import/source_formats.h"

#include <algorithm>
#include <cctype>

#include "bank/utf8_text.h"

namespace ov::bank::import {

std::optional<SourceFormat> FormatNamed(std::string_view name) {
    if (name == "moodle") return SourceFormat::MoodleXml;
    if (name == "gift") return SourceFormat::Gift;
    if (name == "aiken") return SourceFormat::Aiken;
    if (name == "csv") return SourceFormat::Csv;
    return std::nullopt;
}

std::string_view FormatName(SourceFormat format) {
    switch (format) {
        case SourceFormat::MoodleXml: return "moodle";
        case SourceFormat::Gift: return "gift";
        case SourceFormat::Aiken: return "aiken";
        case SourceFormat::Csv: return "csv";
    }
    return "";
}

SourceFormat GuessFormat(const std::filesystem::path& file, std::string_view text) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".xml") return SourceFormat::MoodleXml;
    if (ext == ".gift") return SourceFormat::Gift;
    if (ext == ".csv") return SourceFormat::Csv;
    // A text file: GIFT when it holds a category line; Aiken when a line starts with
    // ANSWER: (an Aiken text may hold braces, "{1, 2}"); else GIFT when it has an answer block.
    if (text.find("$CATEGORY:") != std::string_view::npos) return SourceFormat::Gift;
    if (text.rfind("ANSWER:", 0) == 0 || text.find("\nANSWER:") != std::string_view::npos) return SourceFormat::Aiken;
    return text.find('{') != std::string_view::npos ? SourceFormat::Gift : SourceFormat::Aiken;
}

namespace {

// The line of the first byte that is not UTF-8 (0 when all is), so a file saved
// as "ANSI" (Windows-1254) is named at once, not carried into the bank.
int FirstLineNotUtf8(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return line;
        line += text[i] == '\n';
        i += length;
    }
    return 0;
}

}  // namespace

ImportedBank ReadSource(SourceFormat format, std::string_view text, const std::filesystem::path& sourceDir,
                        Language language) {
    // A byte-order mark at the start is no part of the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (const int line = FirstLineNotUtf8(text); line > 0) {
        ImportedBank bank;
        bank.language = language;
        bank.Fail(line, ImportMessage::NotUtf8);
        return bank;
    }
    switch (format) {
        case SourceFormat::MoodleXml: return ReadMoodleXml(text, language);
        case SourceFormat::Gift: return ReadGift(text, sourceDir, language);
        case SourceFormat::Aiken: return ReadAiken(text, language);
        case SourceFormat::Csv: return ReadSpreadsheetCsv(text, sourceDir, language);
    }
    return {};
}

Category SplitCategory(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '/' && i + 1 < path.size() && path[i + 1] == '/') {
            part += '/';
            ++i;
        } else if (path[i] == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += path[i];
        }
    }
    parts.push_back(part);
    std::vector<std::string> names;
    for (std::string& p : parts) {
        const std::size_t first = p.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) continue;
        p = p.substr(first, p.find_last_not_of(" \t\r\n") - first + 1);
        // The context ($course$, $system$, ...) and Moodle's "top" are no names.
        if (names.empty() && ((p.size() > 1 && p.front() == '$' && p.back() == '$') || p == "top")) continue;
        names.push_back(p);
    }
    Category category;
    if (!names.empty()) category.unit = names[0];
    for (std::size_t k = 1; k < names.size(); ++k) category.topic += (k > 1 ? " / " : "") + names[k];
    return category;
}

}  // namespace ov::bank::import
