// The practice tests' question bank (see practice_bank.h).
#include "practice_bank.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace practice_test {
namespace {

void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("practice_bank.cpp: cannot write " + file.string());
}

std::vector<FixtureQuestion> Unit1() {
    std::vector<FixtureQuestion> q;
    const std::string texts[10] = {
        "a tek sayı, b çift sayıdır.[br]Buna göre aşağıdakilerden hangisi [b]daima[/b] tek sayıdır?",
        "12 · 3 − 18 : 6 işleminin sonucu kaçtır?",
        "Şekildeki karenin bir kenarı 6 cm'dir.[br]Karenin çevresi kaç cm'dir?",
        "(−3) · (−4) + 5 işleminin sonucu kaçtır?",
        "Bir termometre sabah −4 °C gösteriyor. Öğlene kadar sıcaklık 11 °C artıyor.[br]Öğlen kaç °C gösterir?",
        "48 sayısının asal çarpanlarının toplamı kaçtır?",
        "3² + 4² işleminin sonucu kaçtır?",
        "En küçük iki basamaklı asal sayı kaçtır?",
        "x + 7 = 15 ise x kaçtır?",
        "100 − 37 işleminin sonucu kaçtır?",
    };
    const std::vector<std::string> five = {"a + b", "a · b", "2a + b", "a + b + 1", "b + 3"};
    for (int i = 0; i < 10; ++i) {
        FixtureQuestion f{1, 1, texts[i], {"10", "20", "30", "40", "50"}, std::to_string(kTopic1Answers[i]), ""};
        if (i == 0) f.options = five;
        if (i == 1 || i == 8) f.options[4] = "";                 // four-option questions
        if (i == 2) f.image = "ui/picture.png";
        q.push_back(f);
    }
    for (int i = 0; i < 8; ++i)
        q.push_back({1, 2, "Konu 2, soru " + std::to_string(i + 1) + ": doğru cevap A'dır.", {"A", "B", "C", "D", "E"}, "1", ""});
    return q;
}

std::vector<FixtureQuestion> Unit3() {
    std::vector<FixtureQuestion> q;
    for (int i = 0; i < 20; ++i) {
        FixtureQuestion f{3, 1, "Ünite 3 sorusu " + std::to_string(i), {"1", "2", "3", "4", "5"}, "2", ""};
        if ((i >= 5 && i <= 8) || i >= 18) f.unite = 5, f.konu = 2;   // another unit's questions, same topic
        if (i == 4 || i == 9 || i == 17) f.konu = 2;
        if (i == 9) f.cevap = "";
        q.push_back(f);
    }
    return q;
}

}  // namespace

std::string QuestionsXml(const std::vector<FixtureQuestion>& questions) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions>\n";
    for (const FixtureQuestion& f : questions) {
        xml += "  <question>\n    <unite>" + std::to_string(f.unite) + "</unite>\n    <konu>" + std::to_string(f.konu) +
               "</konu>\n    <soru>" + f.soru + "</soru>\n";
        const char* names[5] = {"cevapA", "cevapB", "cevapC", "cevapD", "cevapE"};
        for (int o = 0; o < 5; ++o)
            xml += std::string("    <") + names[o] + ">" + f.options[size_t(o)] + "</" + names[o] + ">\n";
        xml += "    <cevap>" + f.cevap + "</cevap>\n    <image>" + f.image + "</image>\n  </question>\n";
    }
    return xml + "</questions>\n";
}

PracticeBank::PracticeBank(int allQuestions) {
    std::string tmpl = (fs::temp_directory_path() / "ovelta-practice-bank-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("practice_bank.cpp: cannot make a temporary folder");
    dir_ = tmpl;
    const fs::path dir(dir_);
    Write(dir / "unite1.xml", QuestionsXml(Unit1()));
    Write(dir / "unite3.xml", QuestionsXml(Unit3()));
    for (int unit : {2, 4, 5, 6, 7, 8, 9, 10})
        Write(dir / ("unite" + std::to_string(unit) + ".xml"),
              QuestionsXml({{unit, 1, "Ünite " + std::to_string(unit) + " sorusu", {"1", "2", "3", "4", "5"}, "1", ""}}));
    // The lists the unit screen reads, so leaving for it works over this bank too.
    std::string units = "<uniteler>", topics = "<konular>";
    for (int unit = 1; unit <= 10; ++unit) {
        const std::string n = std::to_string(unit);
        units += "<unite><ad>Ünite " + n + "</ad><no>" + n + "</no></unite>";
        for (int topic = 1; topic <= 3; ++topic)
            topics += "<konu><unite>" + n + "</unite><ad>Konu " + std::to_string(topic) + "</ad><no>" +
                      std::to_string(topic) + "</no></konu>";
    }
    Write(dir / "uniteler.xml", units + "</uniteler>\n");
    Write(dir / "konular.xml", topics + "</konular>\n");
    std::vector<FixtureQuestion> all;
    for (int i = 0; i < allQuestions; ++i)
        all.push_back({1 + i % 10, 1, "Karışık soru " + std::to_string(i), {"1", "2", "3", "4", "5"}, "3", ""});
    Write(dir / "hepsi.xml", QuestionsXml(all));
}

PracticeBank::~PracticeBank() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

}  // namespace practice_test
