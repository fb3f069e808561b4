// The bank check over small broken banks: each fixture under tests/tools/fixtures/
// breaks one rule of the base bank and must be reported at its file and line,
// with the right severity; the base bank itself passes clean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "bank/bank_check.h"
#include "bank/picture_descriptions.h"
#include "png_bytes.h"

namespace ov::bank {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(OVELTA_TEST_DATA) / "tools" / "fixtures";

// The questions of `folder`'s unit files as an all-questions file of `count`
// entries: each once, then those without a picture over and over (a picture's
// findings are then reported once in each file).
std::string AllQuestionsFile(int count, const fs::path& folder = kFixtures / "base") {
    std::vector<std::string> questions, repeated;
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        std::ifstream in(folder / ("unite" + std::to_string(unit) + ".xml"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t at = text.find("<question>"); at != std::string::npos; at = text.find("<question>", at + 1)) {
            questions.push_back(text.substr(at, text.find("</question>", at) + 11 - at));
            if (questions.back().find("<image></image>") != std::string::npos) repeated.push_back(questions.back());
        }
    }
    for (std::size_t i = 0; questions.size() < static_cast<std::size_t>(count); ++i) {
        questions.push_back(repeated[i % repeated.size()]);
    }
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions>\n";
    for (const std::string& q : questions) text += "  " + q + "\n";
    return text + "</questions>\n";
}

// The base bank with a generated hepsi.xml, the fixture's files laid over it and
// `removed` taken out.
fs::path MakeBank(const std::string& fixture, const std::string& removed = {}) {
    // One folder per process: CTest runs the cases of this file side by side.
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_bank_" + fixture + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::copy(kFixtures / "base", dir, fs::copy_options::recursive);
    std::ofstream(dir / "hepsi.xml") << AllQuestionsFile(kMinAllQuestions);
    if (fixture != "base") {
        for (const fs::directory_entry& entry : fs::directory_iterator(kFixtures / fixture)) {
            if (entry.path().extension() == ".xml") {
                fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
            }
        }
    }
    if (!removed.empty()) fs::remove(dir / removed);
    return dir;
}

std::string Dump(const CheckReport& report) {
    std::string out;
    for (const Finding& f : report.findings) out += FormatFinding(f) + "\n";
    return out;
}

TEST(BankCheck, TheBaseBankPassesClean) {
    const CheckReport report = CheckBank(MakeBank("base"));
    EXPECT_TRUE(report.findings.empty()) << Dump(report);
}

// hepsi.xml against the unit files: a copy that differs is reported at both
// lines, a question only one side holds at its own.
TEST(BankCheck, ComparesTheAllQuestionsFileWithTheUnitFiles) {
    const fs::path dir = MakeBank("base");
    std::string all = AllQuestionsFile(kMinAllQuestions);
    all.replace(all.find("<cevap>2</cevap>"), 16, "<cevap>3</cevap>");
    const std::string addedLine = std::to_string(std::count(all.begin(), all.begin() + all.rfind("</questions>"), '\n') + 1);
    all.insert(all.rfind("</questions>"),
               "  <question><unite>2</unite><konu>1</konu><soru>Yalnız burada?</soru><cevapA>1</cevapA><cevapB>2</cevapB>"
               "<cevapC></cevapC><cevapD></cevapD><cevapE></cevapE><cevap>1</cevap><image></image></question>\n");
    std::ofstream(dir / "hepsi.xml") << all;
    std::ifstream unitIn(dir / "unite1.xml");
    std::string unit((std::istreambuf_iterator<char>(unitIn)), std::istreambuf_iterator<char>());
    unit.insert(unit.rfind("</questions>"),
                "  <question><unite>1</unite><konu>1</konu><soru>Hepsinde yok?</soru><cevapA>1</cevapA><cevapB>2</cevapB>"
                "<cevapC></cevapC><cevapD></cevapD><cevapE></cevapE><cevap>1</cevap><image></image></question>\n");
    std::ofstream(dir / "unite1.xml") << unit;
    // A unit file may hold one question twice; hepsi.xml repeats it too, so both pair.
    std::ifstream twiceIn(dir / "unite2.xml");
    std::string twice((std::istreambuf_iterator<char>(twiceIn)), std::istreambuf_iterator<char>());
    const std::size_t first = twice.find("  <question>");
    twice.insert(twice.rfind("</questions>"), twice.substr(first, twice.find("</question>", first) + 12 - first));
    std::ofstream(dir / "unite2.xml") << twice;
    const CheckReport report = CheckBank(dir);
    const std::string dump = Dump(report);
    const std::string at = dir.string() + "/";
    for (const std::string expected : {
             at + "unite1.xml:3: warning: question 1: its copy at hepsi.xml:3 differs in the answer <cevap>; the practice "
                  "test and the mixed tests would show different questions",
             at + "hepsi.xml:3: warning: question 1: its copy at unite1.xml:3 differs in the answer <cevap>",
             at + "unite1.xml:27: warning: question 3: is not in hepsi.xml; the mixed tests never show it",
             at + "hepsi.xml:" + addedLine + ": warning: question 1001: is in no unit file; its unit's and topic's tests never show "
                  "it — copy it into unite2.xml"}) {
        EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
    }
    EXPECT_EQ(report.Warnings(), 4) << dump;
    EXPECT_EQ(report.Errors(), 0) << dump;
    fs::remove_all(dir);
}

struct Case {
    const char* fixture;
    const char* file;
    int line;
    Severity severity;
    const char* reason;   // a part of the reason
    int errors;           // all errors the fixture causes
    const char* removed = "";
};

class BrokenFixture : public ::testing::TestWithParam<Case> {};

TEST_P(BrokenFixture, IsReportedAtItsLine) {
    const Case& c = GetParam();
    const fs::path dir = MakeBank(c.fixture, c.removed);
    const CheckReport report = CheckBank(dir);
    const std::string expectedFile = (dir / c.file).string();
    bool found = false;
    for (const Finding& f : report.findings) {
        found = found || (f.file == expectedFile && f.line == c.line && f.severity == c.severity &&
                          f.reason.find(c.reason) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << c.file << ":" << c.line << " " << c.reason << "\n" << Dump(report);
    EXPECT_EQ(report.Errors(), c.errors) << Dump(report);
}

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenFixture,
    ::testing::Values(
        Case{"root_wrong", "unite1.xml", 2, E, "the outermost element is <sorular>; this file must wrap everything in <questions>", 1},
        Case{"second_root", "unite1.xml", 15, E, "a second <questions> element", 2},
        Case{"question_outside_root", "unite1.xml", 16, E, "<question> is not directly inside <questions>", 1},
        Case{"comment_between_children", "unite1.xml", 18, E, "question 2: a comment <!-- .. --> stands before <soru>", 1},
        Case{"text_between_children", "unite1.xml", 19, E, "the text \"yazı\" stands before <cevapA>", 1},
        Case{"child_missing", "unite1.xml", 15, E, "<image> is missing (the question has 9 of its ten elements)", 1},
        Case{"child_misplaced", "unite1.xml", 19, E, "element 4 is <cevapB>, but <cevapA> belongs here", 1},
        Case{"child_extra", "unite1.xml", 26, E, "an extra element <not> after <image>", 1},
        Case{"not_an_integer", "unite1.xml", 17, E, "<konu> must be a whole number, not \"2a\"", 1},
        Case{"cevap_malformed", "unite1.xml", 24, E, "<cevap> must be 1, 2, 3, 4 or 5", 1},
        Case{"cdata", "unite1.xml", 18, E, "a CDATA section", 1},
        Case{"option_ampersand", "unite1.xml", 20, W, "option B holds &amp;, &lt; or &gt;", 0},
        Case{"option_marker", "unite1.xml", 20, E, "option B holds {C}", 1},
        Case{"answer_names_empty_option", "unite1.xml", 24, W, "<cevap> names option E, which is empty", 0},
        Case{"options_repeat", "unite1.xml", 21, W, "option C repeats an earlier option", 0},
        Case{"picture_missing", "unite1.xml", 25, W, "picture \"geo/yok.png\" not found: the app looks for \"geo/yok.png\"", 0},
        Case{"picture_outside_root", "unite1.xml", 25, E, "cannot be used: it has an empty, \".\" or \"..\" part", 1},
        Case{"question_text_element", "unite1.xml", 18, W, "the question text holds the tag <br>", 0},
        Case{"not_utf8", "unite1.xml", 18, E, "not UTF-8 text", 1},
        Case{"not_xml", "unite1.xml", 18, E, "the XML is broken here (Start-end tags mismatch, column 26)", 1},
        Case{"all_questions_too_few", "hepsi.xml", 2, W, "holds 2 questions; the mixed tests draw from the 2 questions it holds", 0},
        Case{"all_questions_empty_answer", "hepsi.xml", 24, E, "question 2: empty <cevap>; every question of hepsi.xml needs its answer", 1},
        Case{"unit_file_other_unit", "unite2.xml", 15, W, "question 2: a question of unit 3 in the file of unit 2", 0},
        Case{"unit_file_without_its_unit", "unite4.xml", 2, W, "holds no question of unit 4", 0},
        Case{"topic_without_button", "unite1.xml", 15, W, "question 2: topic 3 of unit 1 has no topic button", 0},
        Case{"topic_without_questions", "konular.xml", 103, W, "has no question with an answer in unite1.xml", 0},
        Case{"topic_first_child_text", "konular.xml", 8, E, "topic 2 starts with the text \"1\"", 1},
        Case{"topic_without_child", "konular.xml", 8, E, "topic 2 is empty", 1},
        Case{"topic_unit_not_integer", "konular.xml", 9, E, "the unit number <unite> must be a whole number, not \"bir\"", 1},
        Case{"topic_number_out_of_order", "konular.xml", 11, W, "topic 2: <no> is 5, but its place in the list makes it 2", 0},
        Case{"too_many_topics", "konular.xml", 43, E, "topic 9 is topic 9 of unit 1; the topic screen has only 8 buttons", 1},
        Case{"unit_entry_without_child", "uniteler.xml", 3, E, "unit 1 is empty", 1},
        Case{"unit_list_short", "uniteler.xml", 2, W, "lists 9 units", 0},
        Case{"file_missing", "unite7.xml", 1, E, "file is missing", 1, "unite7.xml"},
        Case{"unit_without_topics", "konular.xml", 1, W, "no topic in konular.xml for unit(s) 10; their buttons are hidden", 0},
        // Mistakes that showed raw on screen.
        Case{"text_entity", "unite1.xml", 18, W, "question 2: the question text holds &lt;, which the app shows as it is written; for < write [", 0},
        Case{"text_comment", "unite1.xml", 18, W, "question 2: the question text holds a comment", 0},
        Case{"option_comment", "unite1.xml", 20, W, "question 2: option B holds a comment", 0},
        Case{"unknown_markup", "unite1.xml", 18, W, "[i] is not bank markup (only [br], [b] and [/b] are)", 0},
        Case{"bold_unclosed", "unite1.xml", 18, W, "[b] is not closed; write [/b]", 0},
        Case{"picture_jpg", "unite1.xml", 25, W, "\"geo/kare.jpg\" does not end in .png; the app shows PNG pictures only and looks for \"geo/kare.png\"", 0},
        Case{"option_gap", "unite1.xml", 21, W, "option C is empty but a later option is filled", 0},
        Case{"unit_empty_answer", "unite1.xml", 24, W, "question 2: empty <cevap>; this question never comes in a practice test", 0},
        // Hostile texts.
        Case{"integer_out_of_range", "unite1.xml", 17, E, "<konu> is out of range: \"2147483648\"", 1},
        Case{"reference_nul", "unite1.xml", 18, E, "the character reference &#0; (column 14)", 1},
        Case{"reference_control", "unite1.xml", 18, E, "the character reference &#27;", 1},
        Case{"reference_surrogate", "unite1.xml", 18, E, "the character reference &#xD800;", 1},
        Case{"nul_first", "unite1.xml", 1, E, "a NUL character (byte 0), column 1", 1},
        Case{"control_character", "unite1.xml", 18, E, "a control character (U+001B), column 14; a bank file holds no control character but tab", 1},
        Case{"text_too_long", "unite1.xml", 18, E, "the question text has 2001 characters; no screen shows more than 2000", 1},
        Case{"text_nested", "unite1.xml", 18, E, "the question text has 7001 characters; no screen shows more than 2000", 1},
        Case{"option_too_long", "unite1.xml", 22, E, "option D has 501 characters; no screen shows more than 500", 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.fixture); });

// A picture without a description is a note, counted neither as an error nor
// as a warning, and gone once the picture is described.
TEST(BankCheck, APictureWithoutADescriptionIsANoteNotAWarning) {
    const fs::path dir = MakeBank("base");   // unite1.xml shows geo/kare.png; the base bank describes it
    fs::remove(dir / "resim_aciklamalari.xml");
    const CheckReport bare = CheckBank(dir);
    EXPECT_EQ(bare.Errors() + bare.Warnings(), 0) << Dump(bare);
    ASSERT_EQ(bare.Notes(), 1) << Dump(bare);
    const std::string note = FormatFinding(bare.findings[0]);
    EXPECT_EQ(note.rfind((dir / "resim_aciklamalari.xml").string() + ":1: note: 1 picture(s) have no description", 0), 0u)
        << note;
    EXPECT_NE(note.find("geo/kare.png"), std::string::npos) << note;

    std::ofstream(dir / "resim_aciklamalari.xml") << WritePictureDescriptions({{"geo/baska.png", "Başka."}});
    EXPECT_EQ(CheckBank(dir).Notes(), 1) << "a description of another picture does not count";
    std::ofstream(dir / "resim_aciklamalari.xml") << WritePictureDescriptions({{"geo/kare.png", "Bir kare."}});
    EXPECT_TRUE(CheckBank(dir).findings.empty()) << Dump(CheckBank(dir));
}

TEST(BankCheck, TopicButtonsAreAnOption) {
    const fs::path dir = MakeBank("base");
    CheckOptions options;
    options.topicButtons = 1;
    const CheckReport report = CheckBank(dir, options);
    EXPECT_EQ(report.Errors(), 10) << Dump(report);   // topic 2 of every unit
}

TEST(BankCheck, PicturesAreLookedUpInTheBankFirstThenInTheGivenRoots) {
    const fs::path dir = MakeBank("picture_missing");
    std::ofstream(dir / "hepsi.xml") << AllQuestionsFile(kMinAllQuestions, dir);
    const fs::path root = fs::path(::testing::TempDir()) / ("ovelta_bank_pictures_" + std::to_string(getpid()));
    fs::create_directories(root / "geo");
    fs::copy_file(kFixtures / "base" / "pictures" / "geo" / "kare.png", root / "geo" / "yok.png",
                  fs::copy_options::overwrite_existing);
    CheckOptions options;
    options.pictureRoots = {root};
    EXPECT_TRUE(CheckBank(dir, options).findings.empty()) << Dump(CheckBank(dir, options));
    fs::remove_all(dir / "pictures");
    EXPECT_EQ(CheckBank(dir, options).Warnings(), 2);   // geo/kare.png of unit 10 is gone, in both its files
}

using test::PngHeaderOnly;

// The picture of unit 10's question (geo/kare.png) replaced by `make`.
CheckReport CheckWithPicture(const std::function<void(const fs::path&)>& make) {
    const fs::path dir = MakeBank("base");
    const fs::path picture = dir / "pictures" / "geo" / "kare.png";
    fs::remove(picture);
    make(picture);
    return CheckBank(dir);
}

TEST(BankCheck, PicturesTheLoaderRefusesAreErrors) {
    struct PictureCase {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const std::vector<PictureCase> cases = {
        {"bomb", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << PngHeaderOnly(60000, 60000); },
         "picture \"geo/kare.png\" is 60000 × 60000 pixels; at most 4096 × 4096 are shown"},
        {"wide", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << PngHeaderOnly(4097, 1); },
         "is 4097 × 1 pixels"},
        // One pixel whose image data inflates to 64 MiB: the loader would unpack it all.
        {"image_data_bomb",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << test::PngWithImageData(1, 1, test::Zlib(std::uint64_t{64} << 20));
         },
         "picture \"geo/kare.png\" cannot be read as PNG (its image data unpacks to more than its size in pixels holds)"},
        {"not_png", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "GIF89a"; },
         "picture \"geo/kare.png\" is not a PNG file (it does not start as a PNG file does)"},
        {"truncated", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << PngHeaderOnly(10, 10); },
         "cannot be read as PNG (the file is cut short)"},
        {"link_out", [](const fs::path& p) { fs::create_symlink("/etc/passwd", p); },
         "picture \"geo/kare.png\" leads outside the pictures folder (to /etc/passwd)"},
        {"folder_link_out",
         [](const fs::path& p) {
             const fs::path outside = p.parent_path().parent_path().parent_path() / "outside";
             fs::create_directories(outside);
             fs::copy_file(kFixtures / "base" / "pictures" / "geo" / "kare.png", outside / "kare.png",
                           fs::copy_options::overwrite_existing);
             fs::remove_all(p.parent_path());
             fs::create_directory_symlink(outside, p.parent_path());
         },
         "leads outside the pictures folder"},
        {"pictures_folder_link_out",
         [](const fs::path& p) {
             const fs::path pictures = p.parent_path().parent_path();
             const fs::path outside = pictures.parent_path().parent_path() / "outside_pictures";
             fs::remove_all(outside);
             fs::copy(kFixtures / "base" / "pictures", outside, fs::copy_options::recursive);
             fs::remove_all(pictures);
             fs::create_directory_symlink(outside, pictures);
         },
         "leads outside the pictures folder (to "},
    };
    for (const PictureCase& c : cases) {
        const CheckReport report = CheckWithPicture(c.make);
        EXPECT_EQ(report.Errors(), 2) << c.name << "\n" << Dump(report);   // unite10.xml and hepsi.xml
        bool found = false;
        for (const Finding& f : report.findings) {
            found = found || (f.severity == Severity::Error && f.line == 25 && f.reason.find(c.reason) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.name << "\n" << Dump(report);
    }
}

TEST(BankCheck, ABankFileIsARegularFileInsideTheBankFolder) {
    const fs::path dir = MakeBank("base");
    const fs::path outside = dir.string() + "_outside.xml";
    fs::copy_file(dir / "unite2.xml", outside, fs::copy_options::overwrite_existing);
    fs::remove(dir / "unite2.xml");
    fs::create_symlink(outside, dir / "unite2.xml");
    fs::remove(dir / "unite3.xml");
    fs::create_symlink("unite4.xml", dir / "unite3.xml");   // a link inside the bank is its own file
    fs::remove(dir / "unite5.xml");
    fs::create_directory(dir / "unite5.xml");
    const CheckReport report = CheckBank(dir);
    std::vector<std::string> errors;
    for (const Finding& f : report.findings) {
        if (f.severity == Severity::Error) errors.push_back(FormatFinding(f));
    }
    EXPECT_EQ(errors, (std::vector<std::string>{
                          (dir / "unite2.xml").string() + ":1: error: the file leads outside the bank folder (to " +
                              outside.string() + "); copy the file into the bank folder instead of linking it",
                          (dir / "unite5.xml").string() + ":1: error: not a regular file (a folder, a device or a "
                                                          "pipe); a bank file is a text file — put the file itself here"}))
        << Dump(report);
    fs::remove(outside);
}

TEST(BankCheck, AFileOverTheSizeLimitIsRefusedUnread) {
    const fs::path dir = MakeBank("base");
    {
        std::ofstream big(dir / "unite2.xml", std::ios::binary);
        big << "<questions>";
        big.seekp(static_cast<std::streamoff>(kMaxBankFileBytes));
        big << "</questions>";
    }
    const CheckReport report = CheckBank(dir);
    ASSERT_EQ(report.Errors(), 1) << Dump(report);
    EXPECT_EQ(FormatFinding(report.findings[0]),
              (dir / "unite2.xml").string() + ":1: error: file is 32.0 MiB; a bank file may be at most 32 MiB"
              " (the app's own bank is under 1 MiB), so it is not read — split the questions or remove what is not a"
              " question");
}

TEST(BankCheck, FindingsComeInFileOrderThenLineOrderWithTheirFormat) {
    const fs::path other = MakeBank("unit_file_other_unit");
    std::ofstream(other / "hepsi.xml") << AllQuestionsFile(kMinAllQuestions, other);
    const CheckReport report = CheckBank(other);
    ASSERT_EQ(report.findings.size(), 1u);
    const std::string line = FormatFinding(report.findings[0]);
    EXPECT_NE(line.find("unite2.xml:15: warning: question 2: a question of unit 3"), std::string::npos) << line;

    BankTexts texts;
    texts.topicList = "<konular><konu/></konular>";
    const CheckReport many = CheckBankTexts(texts, "b", {}, {});
    ASSERT_GE(many.findings.size(), 13u);
    EXPECT_EQ(many.findings.front().file, (fs::path("b") / "unite1.xml").string());
    EXPECT_EQ(many.findings.back().file, (fs::path("b") / "konular.xml").string());
}

TEST(BankCheck, MessagesFollowTheLocaleInTurkishOrEnglish) {
    EXPECT_EQ(LanguageFromLocale("", "", "tr_TR.UTF-8"), Language::Turkish);
    EXPECT_EQ(LanguageFromLocale("", "tr_TR.UTF-8", "en_US.UTF-8"), Language::Turkish);
    EXPECT_EQ(LanguageFromLocale("C", "tr_TR.UTF-8", "tr_TR.UTF-8"), Language::English);
    EXPECT_EQ(LanguageFromLocale("", "", ""), Language::English);

    struct Pinned {
        const char* fixture;
        const char* english;
        const char* turkish;
    };
    const Pinned pinned[] = {
        // The reader's reason in the message's language, and the fix for a stray '<'.
        {"text_stray_angle",
         "the XML is broken here (Could not determine tag type, column 14): a < that starts no tag; in a question text "
         "write [ and a space for < and ] for >, in an option the word (\"küçüktür\", \"büyüktür\")",
         "XML burada bozuk (etiketin türü anlaşılamadı, 14. sütun): hiçbir etiketi başlatmayan bir <; soru metninde < "
         "için [ ve bir boşluk, > için ] yazın, şıkta sözcüğü yazın (\"küçüktür\", \"büyüktür\")"},
        {"child_misplaced",
         "question 2: element 4 is <cevapB>, but <cevapA> belongs here; the order is unite, konu, soru, cevapA .. "
         "cevapE, cevap, image",
         "2. soru: 4. öğe <cevapB>, oysa burada <cevapA> olmalı; sıra: unite, konu, soru, cevapA .. cevapE, cevap, "
         "image"},
        {"unit_empty_answer",
         "question 2: empty <cevap>; this question never comes in a practice test and can never be answered right in "
         "an exam — write its answer, 1 to 5",
         "2. soru: boş <cevap>; bu soru alıştırma testinde hiç çıkmaz, sınavda da hiçbir zaman doğru cevaplanamaz — "
         "cevabını 1'den 5'e yazın"},
        {"all_questions_too_few",
         "holds 2 questions; the mixed tests draw from the 2 questions it holds (a full bank holds 1000 or more)",
         "2 soru içeriyor; karışık testler içindeki 2 sorudan çekilir (tam bir banka 1000 ya da daha fazla soru "
         "içerir)"},
        {"text_entity",
         "question 2: the question text holds &lt;, which the app shows as it is written; for < write [ and for > "
         "write ] with a space after it (x [ 3 shows x < 3); & cannot be shown — write \"ve\"",
         "2. soru: soru metninde &lt; var, uygulama onu yazıldığı gibi gösterir; < için [ , > için ] yazın ve ardından "
         "boşluk bırakın (x [ 3, x < 3 olarak görünür); & gösterilemez — \"ve\" yazın"},
    };
    for (const Pinned& p : pinned) {
        const fs::path dir = MakeBank(p.fixture);
        for (const Language language : {Language::English, Language::Turkish}) {
            CheckOptions options;
            options.language = language;
            const CheckReport report = CheckBank(dir, options);
            const std::string expected = language == Language::English ? p.english : p.turkish;
            bool found = false;
            for (const Finding& f : report.findings) found = found || f.reason == expected;
            EXPECT_TRUE(found) << p.fixture << "\nexpected: " << expected << "\n" << Dump(report);
        }
    }
}

TEST(BankCheck, APrintedFindingIsOneLineWithoutControlBytes) {
    // A cevap holding a line break and a line in the checker's form, in a folder
    // whose name would set the terminal's title.
    const fs::path fixture = MakeBank("forged_output_line");
    const fs::path dir = fixture.string() + "\x1b]0;ovelta\x07";
    fs::remove_all(dir);
    fs::rename(fixture, dir);
    const CheckReport report = CheckBank(dir);
    ASSERT_EQ(report.Errors(), 1) << Dump(report);
    const auto error = std::find_if(report.findings.begin(), report.findings.end(),
                                    [](const Finding& f) { return f.severity == Severity::Error; });
    const std::string line = FormatFinding(*error);
    EXPECT_EQ(line, Printable(dir.string()) + "/unite1.xml:24: error: question 2: <cevap> must be 1, 2, 3, 4 or 5 "
                    "(1 = cevapA .. 5 = cevapE), not \"2\\x0Ahepsi.xml:1: error: forged\"");
    EXPECT_NE(line.find("\\x1B]0;ovelta\\x07/unite1.xml"), std::string::npos) << line;

    struct Escape {
        std::string text;
        std::string printed;
    };
    const Escape escapes[] = {
        {"a\tb\rc\nd", "a\\x09b\\x0Dc\\x0Ad"},
        {"\x1b[2J\x7f", "\\x1B[2J\\x7F"},
        {"\xc2\x9b" "31m", "\\u009B31m"},              // C1 CSI
        {"\xff\xc3", "\\xFF\\xC3"},                   // not UTF-8, a cut sequence
        {"çözüm ≤ 3 \xc2\xa0😀", "çözüm ≤ 3 \xc2\xa0😀"},   // printable text is kept
    };
    for (const Escape& e : escapes) EXPECT_EQ(Printable(e.text), e.printed) << e.printed;
}

TEST(BankCheck, AMissingFolderIsOneError) {
    const CheckReport report = CheckBank("/nonexistent/ovelta/bank");
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].reason.rfind("bank folder not found", 0), 0u) << report.findings[0].reason;
}

}  // namespace
}  // namespace ov::bank
