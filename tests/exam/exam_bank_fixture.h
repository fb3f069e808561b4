// A small question bank written to a temporary folder for the exam's scene
// tests. Unit 3 holds the topics the tests name, in a known file order, with
// questions of other topics between them; the all-questions file has `hepsi`
// questions. Every question's text names its file index ("Soru 6"), and option
// X of it reads "<index>X" ("6C"), so a test can tell where an option landed.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace exam_test {

struct FixtureQuestion {
    int unite = 3, konu = 1;
    std::string cevap = "1";
    std::string image;   // "" or "q/sekil.png"
    std::vector<std::string> options = {};   // A..E texts; empty: "<index>A" .. "<index>E"
};

// Unit 3, in file order. Topic 2: indices 1, 3, 6 (3 has an empty cevap, 1 has
// cevap "3" and a picture). Topic 4: eight questions. Topic 5: one question.
// Topic 6: five questions. Topic 7: a four-option question (cevap "2") and one
// whose B and D read the same (cevap "4"). Topic 9: none. Topic 1: the
// questions between.
inline std::vector<FixtureQuestion> UnitThree() {
    std::vector<FixtureQuestion> q = {
        {3, 1, "1", ""}, {3, 2, "3", "q/sekil.png"}, {3, 1, "2", ""}, {3, 2, "", ""}, {4, 2, "1", ""},
        {3, 1, "1", ""}, {3, 2, "5", ""}, {3, 5, "2", ""},
    };
    for (int i = 0; i < 8; ++i) q.push_back({3, 4, std::to_string(i % 5 + 1), ""});
    for (int i = 0; i < 5; ++i) q.push_back({3, 6, std::to_string(5 - i), ""});
    q.push_back({3, 7, "2", "", {"dört", "iki", "üç", "beş", ""}});
    q.push_back({3, 7, "4", "", {"bir", "aynı", "üç", "aynı", "beş"}});
    return q;
}

inline std::string QuestionXml(int index, const FixtureQuestion& f) {
    std::string x = "<question><unite>" + std::to_string(f.unite) + "</unite><konu>" + std::to_string(f.konu) +
                    "</konu><soru>Soru " + std::to_string(index) + "[br]ikinci satır</soru>";
    for (int o = 0; o < 5; ++o) {
        const std::string letter(1, "ABCDE"[o]);
        const std::string text = f.options.empty() ? std::to_string(index) + letter : f.options[size_t(o)];
        x += "<cevap" + letter + ">" + text + "</cevap" + letter + ">";
    }
    return x + "<cevap>" + f.cevap + "</cevap><image>" + f.image + "</image></question>\n";
}

inline void WriteQuestions(const std::filesystem::path& file, const std::vector<FixtureQuestion>& qs) {
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions>\n";
    for (size_t i = 0; i < qs.size(); ++i) out << QuestionXml(int(i), qs[i]);
    out << "</questions>\n";
}

// Writes the bank into `dir` (created); `hepsi` questions in the all-questions file.
inline void WriteBank(const std::filesystem::path& dir, int hepsi) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "pictures" / "q");
    fs::copy_file(fs::path(OVELTA_DEFAULT_ASSETS) / "pictures" / "444.png", dir / "pictures" / "q" / "sekil.png",
                  fs::copy_options::overwrite_existing);
    for (int u = 1; u <= 10; ++u)
        WriteQuestions(dir / ("unite" + std::to_string(u) + ".xml"),
                       u == 3 ? UnitThree() : std::vector<FixtureQuestion>{});
    std::vector<FixtureQuestion> all;
    for (int i = 0; i < hepsi; ++i) all.push_back({1 + i % 10, 1, std::to_string(i % 5 + 1), ""});
    WriteQuestions(dir / "hepsi.xml", all);
}

}  // namespace exam_test
