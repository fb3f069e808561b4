// The readers and the bank writer on small sources: the spreadsheet's quoting and
// separators, Moodle's types and embedded pictures, GIFT's escapes and answer
// kinds, Aiken's broken items, and how the writer numbers units and topics and
// what it skips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "bank/import/bank_writer.h"
#include "bank/import/source_formats.h"
#include "bank/import/source_pictures.h"
#include "bank/picture_descriptions.h"
#include "bank/solutions.h"

namespace ov::bank::import {
namespace {

namespace fs = std::filesystem;

std::string NotesOf(const ImportedBank& bank) {
    std::string out;
    for (const ImportNote& n : bank.notes) out += std::to_string(n.line) + (n.skipped ? " skip: " : " change: ") + n.reason + "\n";
    return out;
}

const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";

TEST(SpreadsheetCsv, ReadsSemicolonsQuotesAndLineBreaksInCells) {
    const std::string csv =
        "\xEF\xBB\xBFSoru;A;B;C;D;E;Cevap;Ünite;Konu;Resim\r\n"
        "\"İlk satır\r\nikinci; satır\";\"1\";\"\"\"2\"\"\";3;;;b;Sayılar;Toplama;\r\n"
        ";;;;;;;;;\r\n"
        "Üçüncü satırdaki soru;x;y;;;;2;Sayılar;Çıkarma;\r\n";
    const ImportedBank bank = ReadSource(SourceFormat::Csv, csv, ".");
    ASSERT_FALSE(bank.failure);
    ASSERT_EQ(bank.questions.size(), 2u) << NotesOf(bank);
    EXPECT_EQ(bank.questions[0].text, "İlk satır[br]ikinci; satır");
    EXPECT_EQ(bank.questions[0].options[1], "\"2\"");
    EXPECT_EQ(bank.questions[0].answer, 2);
    EXPECT_EQ(bank.questions[0].topic, "Toplama");
    EXPECT_EQ(bank.questions[1].line, 5);   // the quoted line break counts
    EXPECT_EQ(bank.questions[1].unit, "Sayılar");
}

// The files teachers have: other separators and header names, the answer as the
// option's own text; a value naming one option by number and another by text is
// refused at its line with both readings.
TEST(SpreadsheetCsv, ReadsTheCommonHeadersSeparatorsAndAnswers) {
    const struct {
        const char* name;
        std::string csv;
        std::vector<int> answers;
    } cases[] = {
        {"tabs", "soru\tA\tB\tC\tcevap\nBir?\tx\ty\tz\tC\nİki?\tx\ty\tz\t2\n", {3, 2}},
        {"english", "question,option_a,option_b,option_c,answer,unit,topic\nBir?,x,y,z,y,U,T\nİki?,10,20,30,20,U,T\n", {2, 2}},
        {"turkish", "Soru;Seçenek A;Seçenek B;Seçenek C;Doğru;ÜNİTE\nBir?;Paris;Roma;Oslo;Oslo;Coğrafya\n"
                    "İki?;2;3;4;b;Coğrafya\n",
         {3, 2}},
    };
    for (const auto& c : cases) {
        const ImportedBank bank = ReadSpreadsheetCsv(c.csv, ".");
        ASSERT_FALSE(bank.failure) << c.name << ": " << bank.failure->reason;
        ASSERT_EQ(bank.questions.size(), c.answers.size()) << c.name << "\n" << NotesOf(bank);
        for (std::size_t k = 0; k < c.answers.size(); ++k) EXPECT_EQ(bank.questions[k].answer, c.answers[k]) << c.name;
        EXPECT_EQ(NotesOf(bank), "") << c.name;
    }
    EXPECT_EQ(ReadSpreadsheetCsv("question,A,B,answer,unit\nx,1,2,1,Sayılar\n", ".").questions.at(0).unit, "Sayılar");

    const ImportedBank bank = ReadSpreadsheetCsv("soru,A,B,C,D,cevap\nHangisi dört?,2,3,4,5,4\nYok?,1,2,3,4,yedi\n", ".");
    EXPECT_TRUE(bank.questions.empty());
    EXPECT_EQ(NotesOf(bank),
              "2 skip: skipped the row: cevap \"4\" reads both as option D (by its letter or number) and as option C "
              "(whose text it is); write the letter of the correct option\n"
              "3 skip: skipped the row: cevap is \"yedi\"; write the letter A to E, the number 1 to 5 or the text of the "
              "correct option\n");
}

TEST(SpreadsheetCsv, RefusesAFileSavedAsAnsi) {
    // "Çarpma" in Windows-1254 on the third line.
    const ImportedBank bank = ReadSource(SourceFormat::Csv, "soru,A,B,cevap\nx,1,2,A\n\xC7" "arpma,1,2,B\n", ".");
    ASSERT_TRUE(bank.failure);
    EXPECT_EQ(bank.failure->line, 3);
    EXPECT_NE(bank.failure->reason.find("CSV UTF-8"), std::string::npos);
}

TEST(SpreadsheetCsv, RefusesAHeaderWithoutTheAnswerColumn) {
    const ImportedBank bank = ReadSpreadsheetCsv("soru,A,B\nx,1,2\n", ".");
    ASSERT_TRUE(bank.failure);
    EXPECT_NE(bank.failure->reason.find("no column \"cevap\" (nor answer, doğru)"), std::string::npos)
        << bank.failure->reason;
}

const fs::path kPictureFixtures = fs::path(OVELTA_TEST_DATA) / "bank" / "import" / "fixtures" / "resimler";

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::string& png) {
    const auto at = [&](std::size_t k) {
        return static_cast<int>(static_cast<unsigned char>(png[k]) << 24 | static_cast<unsigned char>(png[k + 1]) << 16 |
                                static_cast<unsigned char>(png[k + 2]) << 8 | static_cast<unsigned char>(png[k + 3]));
    };
    return png.size() < 24 ? std::pair<int, int>{0, 0} : std::pair<int, int>{at(16), at(20)};
}

std::string Base64(const std::string& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[n >> 18 & 63];
        out += kDigits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// Every kind of picture comes in as PNG of its own size, from a file beside the
// source or a data: address, and a question whose picture can not be brought is
// refused with the reason, never kept without it.
TEST(Pictures, ComeWithTheirQuestionOrTheQuestionIsSkipped) {
    const std::string jpeg = FileBytes(kPictureFixtures / "kare.jpg");
    const std::string csv = "soru,A,B,cevap,resim\n"
                            "Jpeg?,1,2,A,kare.jpg\nGif?,1,2,A,kare.gif\nBmp?,1,2,A,kare.bmp\nWebp?,1,2,A,kare.webp\n"
                            "Svg?,1,2,A,kare.svg\nVeri?,1,2,A,\"data:image/jpeg;base64," + Base64(jpeg) + "\"\n";
    const ImportedBank bank = ReadSpreadsheetCsv(csv, kPictureFixtures);
    ASSERT_EQ(bank.questions.size(), 6u) << NotesOf(bank);
    ASSERT_EQ(bank.pictures.size(), 6u) << NotesOf(bank);
    for (std::size_t k = 0; k < bank.pictures.size(); ++k) {
        EXPECT_EQ(bank.questions[k].refusal, "") << k;
        EXPECT_EQ(bank.questions[k].picture, bank.pictures[k].name);
        EXPECT_EQ(PictureKind(bank.pictures[k].bytes), "PNG") << bank.pictures[k].name;
        EXPECT_EQ(PngSize(bank.pictures[k].bytes), (std::pair<int, int>{40, 30})) << bank.pictures[k].name;
    }
    EXPECT_NE(NotesOf(bank).find("2 change: converted the picture \"kare.jpg\" from JPEG to PNG"), std::string::npos)
        << NotesOf(bank);
    EXPECT_NE(NotesOf(bank).find("7 change: converted the picture \"data:image/jpeg;base64,…\" from JPEG to PNG"), std::string::npos)
        << NotesOf(bank);

    // GIFT and Moodle: a data: address in the <img>, and Moodle 1.9's <image_base64>.
    const std::string png = FileBytes(fs::path(OVELTA_TEST_DATA) / "tools" / "fixtures" / "base" / "pictures" / "geo" / "kare.png");
    const ImportedBank gift = ReadGift("::Başkent:: [html]<img src=\"data:image/png;base64," + Base64(png) +
                                           "\"> Hangi şehir? {=Ankara ~İzmir}\n", ".");
    ASSERT_EQ(gift.questions.size(), 1u) << NotesOf(gift);
    EXPECT_EQ(gift.questions[0].refusal, "");
    EXPECT_EQ(gift.pictures.size(), 1u);
    const ImportedBank moodle = ReadMoodleXml(
        "<quiz><question type=\"multichoice\"><name><text>Eski</text></name><questiontext format=\"html\"><text>Kaç "
        "kenar?</text></questiontext><image>kare.gif</image><image_base64>" + Base64(FileBytes(kPictureFixtures / "kare.gif")) +
        "</image_base64><single>true</single><answer fraction=\"100\"><text>4</text></answer><answer fraction=\"0\">"
        "<text>3</text></answer></question></quiz>");
    ASSERT_EQ(moodle.questions.size(), 1u) << NotesOf(moodle);
    EXPECT_EQ(moodle.questions[0].picture, "kare.gif");
    ASSERT_EQ(moodle.pictures.size(), 1u);
    EXPECT_EQ(PictureKind(moodle.pictures[0].bytes), "PNG");

    // What can not be brought: each question refused with its reason.
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_pictures_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "bozuk.jpg", std::ios::binary) << "\xFF\xD8\xFF\xE0 jpeg";
    std::string huge = FileBytes(kPictureFixtures / "kare.gif");
    huge[6] = huge[7] = huge[8] = huge[9] = '\xEA';   // 60138 × 60138 in the header: refused before decoding
    std::ofstream(dir / "dev.gif", std::ios::binary) << huge;
    const std::string longData = "data:image/png;base64," + std::string(3000, 'A');
    const ImportedBank refused = ReadSpreadsheetCsv("soru,A,B,cevap,resim\nBozuk?,1,2,A,bozuk.jpg\nDev?,1,2,A,dev.gif\n"
                                                    "Dış?,1,2,A,../dis.png\nYok?,1,2,A,yok.png\nWeb?,1,2,A,http://x.org/a.png\n"
                                                    "Uzun?,1,2,A,\"" + longData + "\"\n", dir);
    ASSERT_EQ(refused.questions.size(), 6u);
    const char* const reasons[] = {
        "skipped: picture \"bozuk.jpg\" is a JPEG file that could not be converted to PNG",
        "skipped: picture \"dev.gif\" is 60138 × 60138 pixels; the app shows at most 4096 × 4096",
        "skipped: picture \"../dis.png\" must be named relative to the source file's folder",
        "skipped: picture \"yok.png\" was not found in ",
        "skipped: picture \"http://x.org/a.png\" is a web address",
        "skipped: picture \"data:image/png;base64,…\" is not a picture the import knows",
    };
    for (std::size_t k = 0; k < refused.questions.size(); ++k) {
        EXPECT_NE(refused.questions[k].refusal.find(reasons[k]), std::string::npos) << refused.questions[k].refusal;
        EXPECT_LT(refused.questions[k].refusal.size(), 300u) << refused.questions[k].refusal;
    }
    EXPECT_NE(refused.questions[3].refusal.find(dir.lexically_normal().string() + ";"), std::string::npos);
    ImportedBank laidOut = refused;
    EXPECT_EQ(LayOutBank(laidOut).questionCount, 0);
    EXPECT_NE(NotesOf(laidOut).find("2 skip: skipped: picture \"bozuk.jpg\""), std::string::npos) << NotesOf(laidOut);
    fs::remove_all(dir);

    // A source named without a folder: its folder is the current one, named in full.
    const ImportedBank here = ReadSpreadsheetCsv("soru,A,B,cevap,resim\nYok?,1,2,A,yok_burada.png\n", "");
    EXPECT_NE(here.questions.at(0).refusal.find("was not found in " + fs::current_path().lexically_normal().string() + ";"),
              std::string::npos)
        << here.questions.at(0).refusal;
}

// A picture's alt text comes in as its description (resim_aciklamalari.xml), for
// the picture under its final name; a picture without one has none, and a folder
// an earlier import described loses the file with them.
TEST(Pictures, AnAltTextBecomesThePicturesDescription) {
    const std::string png = FileBytes(fs::path(OVELTA_TEST_DATA) / "tools" / "fixtures" / "base" / "pictures" / "geo" / "kare.png");
    const ImportedBank gift = ReadGift("::Kare:: [html]<img alt=\"Kenarı 4 birim olan\n bir kare\" src=\"data:image/png;base64," +
                                       Base64(png) + "\"> Çevresi kaç birim? {=16 ~8}\n", ".");
    const ImportedBank moodle = ReadMoodleXml(
        "<quiz><question type=\"multichoice\"><name><text>Daire</text></name><questiontext format=\"html\"><text>"
        "<![CDATA[<img src=\"data:image/png;base64," + Base64(png) + "\" alt=\"O merkezli daire &amp; AB &#231;ap&#305;\">"
        "Alan?]]></text></questiontext><single>true</single><answer fraction=\"100\"><text>1</text></answer>"
        "<answer fraction=\"0\"><text>2</text></answer></question>"
        "<question type=\"multichoice\"><name><text>Adsız</text></name><questiontext format=\"html\"><text>"
        "<![CDATA[<img src=\"data:image/png;base64," + Base64(png) + "\">Kaç?]]></text></questiontext><single>true</single>"
        "<answer fraction=\"100\"><text>1</text></answer><answer fraction=\"0\"><text>2</text></answer></question></quiz>");
    ASSERT_EQ(gift.questions.size(), 1u) << NotesOf(gift);
    ASSERT_EQ(moodle.questions.size(), 2u) << NotesOf(moodle);
    EXPECT_EQ(gift.questions[0].pictureText, "Kenarı 4 birim olan bir kare");
    EXPECT_EQ(moodle.questions[0].pictureText, "O merkezli daire & AB çapı");
    EXPECT_EQ(moodle.questions[1].pictureText, "");

    // One bank of both sources' questions; the GIFT picture under a name of its own.
    ImportedBank both = moodle;
    both.questions.push_back(gift.questions[0]);
    both.questions.back().picture = "gift_kare.png";
    both.pictures.push_back({"gift_kare.png", gift.pictures.at(0).bytes});
    both.pictureNames.insert("gift_kare.png");
    const BankLayout layout = LayOutBank(both);
    const PictureDescriptionIndex index(ReadPictureDescriptions(layout.pictureDescriptions));
    xml::Document unit;
    ASSERT_TRUE(unit.Parse(layout.units[0]));
    const xml::NodeList questions = unit.Select("//questions/question");
    ASSERT_EQ(questions.Count(), 3u) << layout.units[0];
    const auto described = [&](std::size_t k) { return index.Find(questions.At(k).Child("image").TextContent()); };
    EXPECT_EQ(described(0), "O merkezli daire & AB çapı");
    EXPECT_EQ(described(1), "");
    EXPECT_EQ(described(2), "Kenarı 4 birim olan bir kare");

    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_alt_texts_" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::string error;
    ASSERT_TRUE(WriteBankFolder(layout, dir, Language::English, error)) << error;
    EXPECT_TRUE(fs::exists(dir / kPictureDescriptionsFile));
    ImportedBank plain = moodle;
    plain.questions.erase(plain.questions.begin());
    ASSERT_TRUE(WriteBankFolder(LayOutBank(plain), dir, Language::English, error)) << error;
    EXPECT_FALSE(fs::exists(dir / kPictureDescriptionsFile));
    fs::remove_all(dir);
}

TEST(MoodleXml, SkipsOtherTypesByNameAndTakesEmbeddedPictures) {
    const std::string png(kPng, sizeof kPng - 1);
    std::string base64;
    {
        // The fixture's bytes, base64-encoded by hand for this small case.
        static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        unsigned value = 0;
        int bits = 0;
        for (unsigned char c : png) {
            value = (value << 8) | c;
            bits += 8;
            while (bits >= 6) base64 += kAlphabet[(value >> (bits -= 6)) & 63];
        }
        if (bits > 0) base64 += kAlphabet[(value << (6 - bits)) & 63];
    }
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<quiz>\n"
        "<question type=\"category\"><category><text>$course$/top/Ünite A/Konu B/Alt</text></category></question>\n"
        "<question type=\"matching\"><name><text>Eşleştir</text></name></question>\n"
        "<question type=\"multichoice\"><name><text>Resimli</text></name>\n"
        "<questiontext format=\"html\"><text><![CDATA[<p><img src=\"@@PLUGINFILE@@/%C5%9Fekil.png\">Şekle göre?</p>]]></text>\n"
        "<file name=\"şekil.png\" encoding=\"base64\">" + base64 + "</file></questiontext>\n"
        "<answer fraction=\"100\"><text>1</text></answer><answer fraction=\"0\"><text>2</text></answer></question>\n"
        "<question type=\"multichoice\"><name><text>Kısmi</text></name><questiontext><text>?</text></questiontext>\n"
        "<answer fraction=\"100\"><text>1</text></answer><answer fraction=\"33.3\"><text>2</text></answer></question>\n"
        "</quiz>\n";
    const ImportedBank bank = ReadMoodleXml(xml);
    ASSERT_FALSE(bank.failure);
    ASSERT_EQ(bank.questions.size(), 1u) << NotesOf(bank);
    EXPECT_EQ(bank.questions[0].unit, "Ünite A");
    EXPECT_EQ(bank.questions[0].topic, "Konu B / Alt");
    EXPECT_EQ(bank.questions[0].text, "Şekle göre?");
    EXPECT_EQ(bank.questions[0].picture, "şekil.png");
    ASSERT_EQ(bank.pictures.size(), 1u);
    EXPECT_EQ(bank.pictures[0].bytes, png);
    const std::string notes = NotesOf(bank);
    EXPECT_NE(notes.find("4 skip: skipped the matching question \"Eşleştir\""), std::string::npos) << notes;
    EXPECT_NE(notes.find("9 skip: skipped question \"Kısmi\": it has 1 answer(s) worth full marks and answers worth part"),
              std::string::npos)
        << notes;
}

TEST(MoodleXml, ReportsABrokenFileAtItsLine) {
    const ImportedBank bank = ReadMoodleXml("<quiz>\n<question>\n</quiz>\n");
    ASSERT_TRUE(bank.failure);
    EXPECT_EQ(bank.failure->line, 3);

    const ImportedBank control = ReadMoodleXml("<quiz>\n<question type=\"category\">\x1b]0;x\x07</question>\n</quiz>\n");
    ASSERT_TRUE(control.failure);
    EXPECT_EQ(control.failure->line, 2);
    EXPECT_EQ(control.failure->reason, "a control character (U+001B), column 27, which XML does not allow; remove it");
}

TEST(Gift, ReadsEscapesFeedbackWeightsAndTheAnswerGap) {
    const std::string gift =
        "// yorum\n"
        "$CATEGORY: $course$/Sayılar/Kesirler\n\n"
        "::Eşit:: 1/2 \\= ? { =0,5 # doğru ~0,2 # yanlış ~%0%0,25 }\n\n"
        "Ankara Türkiye'nin {~İstanbul =başkentidir ~limanıdır} ve büyük bir şehirdir.\n\n"
        "Sayılar {=1 -> bir =2 -> iki}\n\n"
        "İki doğru {~%50%a ~%50%b ~%-100%c}\n\n"
        "Kaç? {#5:1}\n";
    const ImportedBank bank = ReadGift(gift, ".");
    ASSERT_EQ(bank.questions.size(), 2u) << NotesOf(bank);
    EXPECT_EQ(bank.questions[0].text, "1/2 = ?");
    EXPECT_EQ(bank.questions[0].options, (std::vector<std::string>{"0,5", "0,2", "0,25"}));
    EXPECT_EQ(bank.questions[0].answer, 1);
    EXPECT_EQ(bank.questions[0].unit, "Sayılar");
    EXPECT_EQ(bank.questions[1].text, "Ankara Türkiye'nin _____ ve büyük bir şehirdir.");
    EXPECT_EQ(bank.questions[1].answer, 2);
    const std::string notes = NotesOf(bank);
    EXPECT_NE(notes.find("6 change: changed question: the answer gap"), std::string::npos) << notes;
    EXPECT_NE(notes.find("8 skip: skipped the matching question"), std::string::npos) << notes;
    EXPECT_NE(notes.find("10 skip: skipped question: it has 0 correct answer(s) and answers worth part"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("12 skip: skipped the numerical question"), std::string::npos) << notes;
}

// True/false becomes two options; a multiple-answer question with one answer
// worth everything and the rest nothing is a single-answer one; the kinds the
// bank can not take are skipped by their own names.
TEST(QuestionKinds, TrueFalseAndOneRightAnswerComeInOthersAreNamed) {
    const std::string xml =
        "<quiz>\n"
        "<question type=\"truefalse\"><name><text>DY</text></name><questiontext><text>0 doğal mı?</text></questiontext>\n"
        "<answer fraction=\"0\"><text>true</text></answer><answer fraction=\"100\"><text>false</text></answer></question>\n"
        "<question type=\"truefalse\"><name><text>Vrai</text></name><questiontext><text>Paris?</text></questiontext>\n"
        "<answer fraction=\"100\"><text>Vrai</text></answer><answer fraction=\"0\"><text>Faux</text></answer></question>\n"
        "<question type=\"multichoice\"><name><text>Tek</text></name><questiontext><text>Çift?</text></questiontext>\n"
        "<single>false</single><answer fraction=\"0\"><text>3</text></answer><answer fraction=\"100\"><text>4</text></answer>"
        "</question>\n"
        "<question type=\"multichoice\"><name><text>Ceza</text></name><questiontext><text>Çift?</text></questiontext>\n"
        "<single>false</single><answer fraction=\"-50\"><text>3</text></answer><answer fraction=\"100\"><text>4</text></answer>"
        "</question>\n"
        "</quiz>\n";
    const ImportedBank moodle = ReadMoodleXml(xml);
    ASSERT_EQ(moodle.questions.size(), 3u) << NotesOf(moodle);
    EXPECT_EQ(moodle.questions[0].options, (std::vector<std::string>{"Doğru", "Yanlış"}));
    EXPECT_EQ(moodle.questions[0].answer, 2);
    EXPECT_EQ(moodle.questions[1].options, (std::vector<std::string>{"Vrai", "Faux"}));
    EXPECT_EQ(moodle.questions[1].answer, 1);
    EXPECT_EQ(moodle.questions[2].answer, 2);
    EXPECT_EQ(NotesOf(moodle), "8 skip: skipped question \"Ceza\": it allows several answers and has no single answer "
                               "worth full marks with the others worth nothing; the bank takes one correct answer\n");

    const std::string gift =
        "::T:: 0 bir doğal sayıdır. {T}\n\n"
        "::F:: 1 çifttir. {FALSE#Hayır, 1 tektir.#Doğru}\n\n"
        "::Essay 2:: Anlatın. {####İyi bir cevap örnek verir.}\n\n"
        "::Sayı:: Kaç? {#5:1####Beş.}\n";
    const ImportedBank fromGift = ReadGift(gift, ".");
    ASSERT_EQ(fromGift.questions.size(), 2u) << NotesOf(fromGift);
    EXPECT_EQ(fromGift.questions[0].options, (std::vector<std::string>{"Doğru", "Yanlış"}));
    EXPECT_EQ(fromGift.questions[0].answer, 1);
    EXPECT_EQ(fromGift.questions[1].answer, 2);
    EXPECT_EQ(NotesOf(fromGift), "5 skip: skipped the essay question \"Essay 2\": the bank takes multiple-choice questions only\n"
                                 "7 skip: skipped the numerical question \"Sayı\": the bank takes multiple-choice questions only\n");
}

// A brace without its pair names the brace and its line; a text with no braces is a description.
TEST(Gift, NamesABraceWithoutItsPair) {
    const ImportedBank bank = ReadGift("::Kesik:: 2 + 2\n// yorum\nkaçtır? {=4 ~5\n\n::Ters:: 3 + 3 =6 ~7}\n\n::Bilgi:: Yalnız metin.\n", ".");
    EXPECT_TRUE(bank.questions.empty());
    EXPECT_EQ(NotesOf(bank),
              "1 skip: skipped question \"Kesik\": the { at line 3 is never closed by }; end its answers with } (the "
              "question may be cut short)\n"
              "5 skip: skipped question \"Ters\": the } at line 5 closes no {; start its answers with {\n"
              "7 skip: skipped the description question \"Bilgi\": it has no answers between { and }\n");
}

TEST(Aiken, SkipsBrokenQuestionsAndReadsTheRest) {
    const std::string aiken =
        "Birinci?\nA. 1\nB) 2\nANSWER: B\n\n"
        "Sırası bozuk?\nA. 1\nC. 3\nANSWER: A\n\n"
        "Cevabı olmayan harf?\nA. 1\nB. 2\nANSWER: D\n\n"
        "ANSWER: A\n\n"
        "İki satırlı\nbir soru?\nA. evet\nB. hayır\nANSWER: A\n";
    const ImportedBank bank = ReadAiken(aiken);
    ASSERT_EQ(bank.questions.size(), 2u) << NotesOf(bank);
    EXPECT_EQ(bank.questions[0].answer, 2);
    EXPECT_EQ(bank.questions[1].text, "İki satırlı[br]bir soru?");
    const std::string notes = NotesOf(bank);
    EXPECT_NE(notes.find("6 skip: skipped the question: option C at line 8 is out of letter order"), std::string::npos) << notes;
    EXPECT_NE(notes.find("11 skip: skipped the question: ANSWER names \"D\""), std::string::npos) << notes;
    EXPECT_NE(notes.find("16 skip: skipped an ANSWER: line that follows no question"), std::string::npos) << notes;
}

ImportedQuestion Question(int line, std::string unit, std::string topic, std::vector<std::string> options = {"1", "2"},
                          int answer = 1) {
    return {line, std::move(unit), std::move(topic), "Soru " + std::to_string(line), std::move(options), answer, ""};
}

TEST(BankWriter, NumbersUnitsAndTopicsAndSkipsWhatDoesNotFit) {
    ImportedBank bank;
    for (int u = 1; u <= 11; ++u) bank.questions.push_back(Question(u, "Ünite " + std::to_string(u), "Konu"));
    for (int t = 1; t <= 9; ++t) bank.questions.push_back(Question(100 + t, "Ünite 1", "K" + std::to_string(t)));
    bank.questions.push_back(Question(200, "Ünite 2", "Konu", {"1", "", "3"}, 3));
    bank.questions.push_back(Question(201, "Ünite 2", "Konu", {"1", "", "3"}, 2));
    bank.questions.push_back(Question(202, "Ünite 2", "Konu", {"1", "", ""}, 1));
    bank.questions.push_back(Question(203, "Ünite 2", "Konu"));
    bank.questions.back().text = std::string(kMaxQuestionTextChars + 1, 'x');
    const BankLayout layout = LayOutBank(bank);
    const std::string notes = NotesOf(bank);
    EXPECT_NE(notes.find("203 skip: the question text has " + std::to_string(kMaxQuestionTextChars + 1) + " characters"),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("11 skip: unit \"Ünite 11\" is unit 11; the bank holds ten units"), std::string::npos) << notes;
    EXPECT_NE(notes.find("108 skip: topic \"K8\" is topic 9 of unit \"Ünite 1\"; the topic page has 8 buttons"),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("200 change: moved the options after an empty one up"), std::string::npos) << notes;
    EXPECT_NE(notes.find("201 skip: the correct answer names no filled option"), std::string::npos) << notes;
    EXPECT_NE(notes.find("202 skip: a question needs at least two filled options"), std::string::npos) << notes;
    EXPECT_EQ(layout.unitCount, 10);
    EXPECT_NE(notes.find("109 skip: topic \"K9\" is topic 10"), std::string::npos) << notes;
    EXPECT_EQ(layout.questionCount, 10 + 7 + 1);
    EXPECT_NE(layout.units[1].find("<cevapB>3</cevapB>\n    <cevapC></cevapC>"), std::string::npos);
    EXPECT_NE(layout.units[1].find("<cevap>2</cevap>"), std::string::npos);
}

TEST(BankWriter, OrdersNumberedUnitsByTheirNumber) {
    ImportedBank bank;
    bank.questions = {Question(1, "3", "2"), Question(2, "1", "1"), Question(3, "3", "1"), Question(4, "", "")};
    BankLayout layout = LayOutBank(bank);
    // "Genel" is no number, so first appearance decides.
    EXPECT_NE(layout.unitList.find("<ad>3</ad>"), std::string::npos);
    bank.questions.pop_back();
    layout = LayOutBank(bank);
    EXPECT_LT(layout.unitList.find("<ad>Ünite 1</ad>"), layout.unitList.find("<ad>Ünite 3</ad>"));
    EXPECT_LT(layout.topicList.find("<ad>Konu 1</ad>"), layout.topicList.find("<ad>Konu 2</ad>"));
    EXPECT_NE(layout.units[1].find("<unite>2</unite>\n    <konu>2</konu>\n    <soru>Soru 1</soru>"), std::string::npos)
        << layout.units[1];
}

TEST(BankWriter, NamesPicturesSafelyAndOnce) {
    ImportedBank bank;
    const std::vector<std::string> names{"şekil.png", "resimler/Şekil 2.PNG", "başka/şekil.png", "şekil.png"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        bank.questions.push_back(Question(static_cast<int>(k) + 1, "", ""));
        bank.questions.back().picture = names[k];
        if (k < 3) bank.pictures.push_back({names[k], "png " + std::to_string(k)});
    }
    const BankLayout layout = LayOutBank(bank);
    ASSERT_EQ(layout.pictures.size(), 3u);
    EXPECT_EQ(layout.pictures[0].name, "sekil.png");
    EXPECT_EQ(layout.pictures[1].name, "sekil_2.png");
    EXPECT_EQ(layout.pictures[2].name, "sekil_3.png");
    EXPECT_EQ(layout.pictures[2].bytes, "png 2");
    // The fourth question shows the first picture again.
    EXPECT_NE(layout.allQuestions.rfind("<image>sekil.png</image>"), layout.allQuestions.find("<image>sekil.png</image>"));
}

TEST(SourceFormats, GuessesFromTheFile) {
    EXPECT_EQ(GuessFormat("a.XML", ""), SourceFormat::MoodleXml);
    EXPECT_EQ(GuessFormat("a.csv", ""), SourceFormat::Csv);
    EXPECT_EQ(GuessFormat("a.txt", "Soru?\nA. 1\nANSWER: A\n"), SourceFormat::Aiken);
    EXPECT_EQ(GuessFormat("a.txt", "Soru? {=1 ~2}\n"), SourceFormat::Gift);
    EXPECT_EQ(GuessFormat("a.txt", "{1, 2} kümesinin eleman sayısı?\nA. 1\nB. 2\nANSWER: B\n"), SourceFormat::Aiken);
    EXPECT_EQ(GuessFormat("a.txt", "$CATEGORY: A\nSoru {=1 ~2}\n"), SourceFormat::Gift);
    EXPECT_EQ(SplitCategory("$course$/top/A//B/C").unit, "A/B");
    EXPECT_EQ(SplitCategory("").topic, "");
}

}  // namespace
}  // namespace ov::bank::import

namespace ov::bank::import {
namespace {

// Feedback becomes the worked solution: Moodle's general feedback and the right
// answer's, GIFT's #### and the right answer's #; a wrong answer's is named as
// not brought. The solutions file is keyed to the unit files as written.
TEST(Feedback, BecomesTheWorkedSolution) {
    const ImportedBank moodle = ReadMoodleXml(
        "<quiz><question type=\"multichoice\"><name><text>Alan</text></name><questiontext format=\"html\"><text>"
        "Yarıçapı 2 olan dairenin alanı?</text></questiontext><generalfeedback format=\"html\"><text>"
        "&lt;p&gt;Alan = \\(\\pi r^2\\)&lt;/p&gt;&lt;p&gt;= 4π&lt;/p&gt;</text></generalfeedback><single>true</single>"
        "<answer fraction=\"100\"><text>4π</text><feedback><text>Doğru: r² = 4.</text></feedback></answer>"
        "<answer fraction=\"0\"><text>2π</text><feedback><text>Bu çevre.</text></feedback></answer></question>"
        "<question type=\"multichoice\"><name><text>Yok</text></name><questiontext><text>Geri bildirimsiz?</text>"
        "</questiontext><single>true</single><answer fraction=\"100\"><text>a</text></answer>"
        "<answer fraction=\"0\"><text>b</text></answer></question></quiz>");
    ASSERT_EQ(moodle.questions.size(), 2u) << NotesOf(moodle);
    EXPECT_EQ(moodle.questions[0].solution, "Alan = πr²[br]= 4π[br]Doğru: r² = 4.");
    EXPECT_EQ(moodle.questions[1].solution, "");
    EXPECT_NE(NotesOf(moodle).find("kept the feedback as its worked solution; the feedback of a wrong answer was not brought"),
              std::string::npos)
        << NotesOf(moodle);

    const ImportedBank gift = ReadGift("::Kök:: √16 kaçtır? {=4 #16 \\= 4 · 4 ~8 #Yarısı değil ####Karekök: 4² \\= 16.}\n", ".");
    ASSERT_EQ(gift.questions.size(), 1u) << NotesOf(gift);
    EXPECT_EQ(gift.questions[0].solution, "Karekök: 4² = 16.[br]16 = 4 · 4");
    EXPECT_EQ(gift.questions[0].options, (std::vector<std::string>{"4", "8"}));

    // Laid out: one entry, keyed to the unit file's question by its fingerprint.
    ImportedBank both = moodle;
    both.questions.push_back(gift.questions[0]);
    const BankLayout layout = LayOutBank(both);
    const std::vector<SolutionEntry> entries = ReadSolutions(layout.solutions);
    ASSERT_EQ(entries.size(), 2u) << layout.solutions;
    EXPECT_EQ(entries[0].question.file, "unite1.xml");
    EXPECT_EQ(entries[0].question.index, 0);
    EXPECT_EQ(entries[1].question.index, 2);
    EXPECT_EQ(entries[1].solution.text, "Karekök: 4² = 16.[br]16 = 4 · 4");
    xml::Document unit;
    ASSERT_TRUE(unit.Parse(layout.units[0]));
    const SolutionIndex index(entries);
    EXPECT_NE(index.Find(RefOf("unite1.xml", 0, unit.Select("//questions/question").At(0))), nullptr);
    EXPECT_EQ(index.Find(RefOf("unite1.xml", 1, unit.Select("//questions/question").At(1))), nullptr);

    // No feedback, no file; a folder an earlier import gave one loses it.
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_feedback_" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::string error;
    ASSERT_TRUE(WriteBankFolder(layout, dir, Language::English, error)) << error;
    EXPECT_TRUE(fs::exists(dir / kSolutionsFile));
    ImportedBank plain = moodle;
    plain.questions.erase(plain.questions.begin());
    ASSERT_TRUE(WriteBankFolder(LayOutBank(plain), dir, Language::English, error)) << error;
    EXPECT_FALSE(fs::exists(dir / kSolutionsFile));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ov::bank::import
