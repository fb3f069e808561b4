// A spreadsheet's CSV: UTF-8, a header row naming the columns soru, A, B, C, D, E,
// cevap, unite, konu, resim (in any order, any case; "ünite" also), cells split by
// commas or semicolons (whichever the header uses), a cell in double quotes may
// hold the separator, line breaks and "" for a quote. cevap is a letter A-E or a
// number 1-5; resim names a PNG beside the CSV file.
#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "bank/import/bank_text.h"
#include "bank/import/source_formats.h"
#include "bank/import/source_pictures.h"

namespace ov::bank::import {
namespace {

struct Row {
    int line = 1;
    std::vector<std::string> cells;
};

// The separator the header row uses: the more frequent of ',' and ';' outside quotes.
char Separator(std::string_view text) {
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '\n') break;
        if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
        }
    }
    return semicolons > commas ? ';' : ',';
}

// Rows as spreadsheets write them; `unclosed` is the line of a quote never closed (0: none).
std::vector<Row> Rows(std::string_view text, char separator, int& unclosed) {
    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool quoted = false;
    bool any = false;
    int line = 1;
    int quoteLine = 0;
    row.line = 1;
    const auto endCell = [&] {
        row.cells.push_back(cell);
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        const bool blank = std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& c) { return Trimmed(c).empty(); });
        if (!blank) rows.push_back(row);
        row = {};
        row.line = line + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                if (c != '\r') cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            quoteLine = line;
        } else if (c == separator) {
            endCell();
        } else if (c == '\n') {
            endRow();
            ++line;
        } else if (c != '\r') {
            cell += c;
        }
    }
    unclosed = quoted ? quoteLine : 0;
    if (any && (!cell.empty() || !row.cells.empty())) endRow();
    return rows;
}

std::string ColumnKey(std::string_view header) {
    std::string key = Trimmed(header);
    if (key == "ünite" || key == "Ünite" || key == "ÜNİTE") return "unite";
    if (key.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key == "resım" ? "resim" : key;
}

}  // namespace

ImportedBank ReadSpreadsheetCsv(std::string_view text, const std::filesystem::path& sourceDir, Language language) {
    ImportedBank bank;
    bank.language = language;
    int unclosed = 0;
    const std::vector<Row> rows = Rows(text, Separator(text), unclosed);
    if (rows.empty()) {
        bank.Fail(1, ImportMessage::CsvEmpty);
        return bank;
    }
    std::map<std::string, std::size_t> columns;
    for (std::size_t k = 0; k < rows[0].cells.size(); ++k) {
        const std::string key = ColumnKey(rows[0].cells[k]);
        static const std::array<std::string_view, 10> kKnown{"soru", "A", "B", "C", "D", "E", "cevap", "unite", "konu", "resim"};
        if (std::find(kKnown.begin(), kKnown.end(), key) == kKnown.end()) {
            bank.Change(rows[0].line, ImportMessage::IgnoredColumn, {Trimmed(rows[0].cells[k])});
        } else {
            columns.emplace(key, k);
        }
    }
    for (const char* required : {"soru", "A", "B", "cevap"}) {
        if (!columns.count(required)) {
            bank.Fail(rows[0].line, ImportMessage::CsvColumnMissing, {required});
            return bank;
        }
    }
    if (unclosed > 0) {
        bank.Change(unclosed, ImportMessage::UnclosedQuote);
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const auto cell = [&](const std::string& key) -> std::string {
            const auto it = columns.find(key);
            return it == columns.end() || it->second >= row.cells.size() ? "" : row.cells[it->second];
        };
        const std::string answer = Trimmed(cell("cevap"));
        int number = 0;
        if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '5') number = answer[0] - '0';
        if (answer.size() == 1 && std::toupper(static_cast<unsigned char>(answer[0])) >= 'A' &&
            std::toupper(static_cast<unsigned char>(answer[0])) <= 'E')
            number = std::toupper(static_cast<unsigned char>(answer[0])) - 'A' + 1;
        if (number == 0) {
            bank.Skip(row.line, ImportMessage::BadCevap, {answer});
            continue;
        }
        ImportedQuestion q;
        q.line = row.line;
        q.unit = cell("unite");
        q.topic = cell("konu");
        q.answer = number;
        const std::string source = cell("soru");
        ConvertedText converted = ToQuestionText(source, GuessKind(source), bank.language);
        q.text = converted.text;
        ChangeList changes;
        changes.Merge(converted.changes);
        for (const char* letter : {"A", "B", "C", "D", "E"}) {
            const std::string option = cell(letter);
            ConvertedText o = ToOptionText(option, GuessKind(option), bank.language);
            changes.Merge(o.changes);
            q.options.push_back(o.text);
        }
        if (row.cells.size() > rows[0].cells.size()) changes.Add(bank.Say(ImportMessage::ExtraCells));
        if (!changes.Empty()) bank.Change(row.line, ImportMessage::ChangedRow, {changes.Joined()});
        if (const std::string picture = Trimmed(cell("resim")); !picture.empty()) {
            AttachPictureFile(bank, q, sourceDir, picture, row.line);
        }
        bank.questions.push_back(std::move(q));
    }
    return bank;
}

}  // namespace ov::bank::import
