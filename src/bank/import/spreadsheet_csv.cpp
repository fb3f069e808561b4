// A spreadsheet's CSV: UTF-8, a header row naming the columns soru, A, B, C, D, E,
// cevap, unite, konu, resim (in any order, any case) or their common other names
// (question; option_a, seçenek_a; answer, doğru; ünite, unit; topic; picture,
// image), cells split by tabs, commas or semicolons (whichever the header uses
// most), a cell in double quotes may hold the separator, line breaks and "" for a
// quote. cevap is a letter A-E, a number 1-5 or the correct option's own text; a
// value that names one option by its number and another by its text is refused.
// resim names a PNG beside the CSV file.
#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "bank/import/bank_text.h"
#include "bank/import/source_formats.h"
#include "bank/import/source_pictures.h"

namespace ov::bank::import {
namespace {

// Splits the CSV text into rows in one pass, then turns each row after the header into a question.
// Separator must look at the header before Rows can split anything, and ColumnKey reduces header
// cells to the keys by which later cells are looked up. Problems with the header end the import
// with a failure; a bad answer costs only its own row. `line` is the source line a row starts on,
// which is the line its notes carry.
struct Row {
    int line = 1;
    std::vector<std::string> cells;
};

// The separator the header row uses: the most frequent of tab, ';' and ',' outside quotes.
char Separator(std::string_view text) {
    constexpr char kSeparators[] = {'\t', ';', ','};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '\n') break;
        for (int k = 0; k < 3; ++k) counts[k] += !quoted && c == kSeparators[k];
    }
    int best = 2;
    for (int k = 1; k >= 0; --k) {
        if (counts[k] > counts[best]) best = k;
    }
    return kSeparators[best];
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
        // A row of separators alone, such as ";;;", counts as blank too; later rows keep their
        // true line numbers.
        const bool blank = std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& c) { return Trimmed(c).empty(); });
        if (!blank) rows.push_back(row);
        row = {};
        // The caller raises `line` only after endRow, so the next row starts at line + 1 here.
        row.line = line + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            // The pair must be tested before the single quote, or its first half would close the
            // cell. The cell "a ""b""" is read as a "b" up to its last quote, which closes it.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // A line break inside quotes stays in the cell but still counts, so the rows below
                // report the right source line.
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
    // Still quoted at the end means the rest of the text went into one cell; the line where that
    // quote opened is the useful one to report.
    unclosed = quoted ? quoteLine : 0;
    // Ends a last row that has no line break after it. After a final line break both are empty, so
    // no extra row appears.
    if (any && (!cell.empty() || !row.cells.empty())) endRow();
    return rows;
}

// A header cell in lower case (ASCII and the Turkish capitals), spaces and '-' as '_'.
std::string Folded(std::string_view header) {
    static const std::pair<std::string_view, std::string_view> kCapitals[] = {
        {"Ç", "ç"}, {"Ğ", "ğ"}, {"İ", "i"}, {"Ö", "ö"}, {"Ş", "ş"}, {"Ü", "ü"}};
    std::string key = Trimmed(header);
    std::string out;
    for (std::size_t i = 0; i < key.size();) {
        bool mapped = false;
        for (const auto& [upper, lower] : kCapitals) {
            if (key.compare(i, upper.size(), upper) == 0) {
                out += lower;
                i += upper.size();
                mapped = true;
                break;
            }
        }
        if (mapped) continue;
        const char c = key[i++];
        out += c == ' ' || c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The column a header names: soru, A..E, cevap, unite, konu, resim; "" when none.
std::string ColumnKey(std::string_view header) {
    const std::string key = Folded(header);
    static const std::map<std::string, std::string, std::less<>> kNames = {
        {"soru", "soru"},   {"question", "soru"}, {"cevap", "cevap"}, {"answer", "cevap"}, {"doğru", "cevap"},
        {"dogru", "cevap"}, {"unite", "unite"},   {"ünite", "unite"}, {"unit", "unite"},   {"konu", "konu"},
        {"topic", "konu"},  {"resim", "resim"},   {"resım", "resim"}, {"picture", "resim"}, {"image", "resim"}};
    if (const auto it = kNames.find(key); it != kNames.end()) return it->second;
    for (const std::string_view prefix : {"", "option_", "seçenek_", "secenek_"}) {
        if (key.size() == prefix.size() + 1 && key.compare(0, prefix.size(), prefix) == 0 && key.back() >= 'a' &&
            key.back() <= 'e')
            return std::string(1, static_cast<char>(key.back() - 'a' + 'A'));
    }
    return "";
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
        if (key.empty() || columns.count(key)) {
            bank.Change(rows[0].line, ImportMessage::IgnoredColumn, {Trimmed(rows[0].cells[k])});
        } else {
            columns.emplace(key, k);
        }
    }
    static const std::pair<const char*, const char*> kRequired[] = {
        {"soru", "question"}, {"A", "option_a, seçenek_a"}, {"B", "option_b, seçenek_b"}, {"cevap", "answer, doğru"}};
    for (const auto& [required, others] : kRequired) {
        if (!columns.count(required)) {
            bank.Fail(rows[0].line, ImportMessage::CsvColumnMissing, {required, others});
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
        // The option the value names by letter or number, and the one whose text it is.
        int byName = 0;
        if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '5') byName = answer[0] - '0';
        const int letter = answer.size() == 1 ? std::toupper(static_cast<unsigned char>(answer[0])) : 0;
        if (letter >= 'A' && letter <= 'E') byName = letter - 'A' + 1;
        int byText = 0;
        for (int k = 1; k <= 5 && byText == 0 && !answer.empty(); ++k) {
            if (Trimmed(cell(std::string(1, static_cast<char>('A' + k - 1)))) == answer) byText = k;
        }
        if (byName != 0 && byText != 0 && byName != byText) {
            bank.Skip(row.line, ImportMessage::AmbiguousCevap,
                      {answer, std::string(1, static_cast<char>('A' + byName - 1)),
                       std::string(1, static_cast<char>('A' + byText - 1))});
            continue;
        }
        const int number = byName != 0 ? byName : byText;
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
