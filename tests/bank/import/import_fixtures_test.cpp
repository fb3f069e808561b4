// The four fixtures are the example bank (examples/ornek-banka) as a teacher's
// Moodle, GIFT, Aiken and spreadsheet files, each with items the bank can not
// take. Each import must pass the check and report every skipped item at its
// source line; Moodle, GIFT and CSV carry units and topics, so their bank must be
// the example bank byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "bank/import/bank_import.h"
#include "bank/import/bank_writer.h"
#include "bank/import/bank_text.h"

namespace ov::bank::import {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(OVELTA_TEST_DATA) / "bank" / "import" / "fixtures";
const fs::path kExample = fs::path(OVELTA_EXAMPLES_DIR) / "ornek-banka";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_import_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    return dir;
}

struct FixtureCase {
    std::string file;
    bool sameAsExample;                 // units and topics come with the source
    std::vector<std::string> skipped;   // ":LINE: warning: skipped ..." heads, in order
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class ImportFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ImportFixture, PassesTheCheckAndReportsEverySkippedItem) {
    const FixtureCase& c = GetParam();
    const fs::path out = FreshDir(c.file);
    std::ostringstream printed;
    ImportRequest request{kFixtures / c.file, out, std::nullopt, {}};
    const int status = RunImport(request, printed);
    const std::string text = printed.str();
    EXPECT_EQ(status, 0) << text;
    EXPECT_EQ(text.find(": error: "), std::string::npos) << text;
    EXPECT_NE(text.find("40 questions written"), std::string::npos) << text;

    std::vector<std::string> skipped;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(": warning: skipped");
        if (at == std::string::npos) continue;
        EXPECT_EQ(line.rfind((kFixtures / c.file).string(), 0), 0u) << line;
        const std::size_t colon = line.rfind(':', at - 1);
        skipped.push_back(line.substr(colon, line.find(':', at + 11) - colon));
    }
    EXPECT_EQ(skipped, c.skipped) << text;

    if (c.sameAsExample) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kExample)) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = fs::relative(entry.path(), kExample);
            EXPECT_EQ(ReadAll(out / relative), ReadAll(entry.path())) << relative;
        }
    }
    fs::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ImportFixture,
    ::testing::Values(
        FixtureCase{"ornek.xml", true,
                    {":164: warning: skipped the essay question \"Kompozisyon\"",
                     ":343: warning: skipped question \"İki doğru cevap\"",
                     ":551: warning: skipped the shortanswer question \"Kısa cevap\""}},
        FixtureCase{"ornek.gift", true,
                    {":45: warning: skipped the essay question \"Kompozisyon 2\"",
                     ":168: warning: skipped the short-answer question \"Kısa cevap\"",
                     ":276: warning: skipped the description question \"Açıklama\""}},
        FixtureCase{"ornek.txt", false,
                    {":65: warning: skipped the question", ":253: warning: skipped the question"}},
        FixtureCase{"ornek.csv", true,
                    {":5: warning: skipped the row", ":46: warning: skipped the row"}}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
        std::string name = info.param.file;
        for (char& ch : name) if (ch == '.') ch = '_';
        return name;
    });

// Aiken has no categories: the one unit and topic are "Genel".
TEST(ImportAiken, PutsEveryQuestionIntoOneUnitAndTopic) {
    const fs::path out = FreshDir("aiken_units");
    std::ostringstream printed;
    ASSERT_EQ(RunImport({kFixtures / "ornek.txt", out, std::nullopt, {}}, printed), 0) << printed.str();
    EXPECT_NE(ReadAll(out / "uniteler.xml").find("<ad>Genel</ad>"), std::string::npos);
    EXPECT_EQ(ReadAll(out / "konular.xml").find("<unite>2</unite>"), std::string::npos);
    EXPECT_EQ(ReadAll(out / "unite1.xml"), ReadAll(out / "hepsi.xml"));
    fs::remove_all(out);
}

// With a Turkish locale the import's own notes and summary are Turkish too.
TEST(ImportLanguage, SpeaksTurkishWhenAsked) {
    const fs::path out = FreshDir("turkish");
    ImportRequest request{kFixtures / "ornek.xml", out, std::nullopt, {}};
    request.check.language = Language::Turkish;
    std::ostringstream printed;
    ASSERT_EQ(RunImport(request, printed), 0) << printed.str();
    const std::string text = printed.str();
    for (const char* expected :
         {"ornek.xml:164: warning: atlandı: \"Kompozisyon\" sorusu (essay türünde); banka yalnızca çoktan "
          "seçmeli soruları alır",
          "ornek.xml:343: warning: atlandı: \"İki doğru cevap\" sorusu birden çok cevaba izin veriyor",
          "(moodle): 40 soru " , "3 ünite ve 6 konu olarak yazıldı, 3 öğe atlandı; denetim 0 hata"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(ToQuestionText("Ali &amp; Ayşe", SourceKind::Html, Language::Turkish).changes,
              std::vector<std::string>{"uygulamanın hiçbir ekranının gösteremediği '&' yerine \"ve\" yazıldı"});
    fs::remove_all(out);
}

TEST(ImportTarget, RefusesAFolderHoldingOtherFiles) {
    const fs::path out = FreshDir("busy");
    fs::create_directories(out);
    std::ofstream(out / "notlar.txt") << "kişisel notlar\n";
    std::ostringstream printed;
    EXPECT_EQ(RunImport({kFixtures / "ornek.csv", out, std::nullopt, {}}, printed), 1);
    EXPECT_NE(printed.str().find(": error: will not write into"), std::string::npos) << printed.str();
    EXPECT_FALSE(fs::exists(out / "hepsi.xml"));
    fs::remove_all(out);
}

// A target whose files are links: the import replaces nothing through them and
// writes nothing; whatever they point to stays as it was.
TEST(ImportTarget, WritesNothingThroughALink) {
    const fs::path victims = FreshDir("victims");
    fs::create_directories(victims / "folder");
    std::ofstream(victims / "kept.txt") << "kept\n";
    std::ofstream(victims / "picture.txt") << "kept too\n";
    struct Target {
        const char* name;
        std::function<void(const fs::path&)> lay;   // the links laid into a folder holding a bank
        const char* link;                           // the path named in the refusal
    };
    const Target targets[] = {
        {"file_link",
         [&](const fs::path& out) {
             fs::create_symlink(victims / "kept.txt", out / "unite1.xml");
             fs::create_directories(out / "pictures");
             fs::create_symlink(victims / "picture.txt", out / "pictures" / "ucgen_aci.png");
         },
         "unite1.xml"},
        {"picture_link",
         [&](const fs::path& out) {
             fs::create_directories(out / "pictures");
             fs::create_symlink(victims / "picture.txt", out / "pictures" / "ucgen_aci.png");
         },
         "ucgen_aci.png"},
        {"pictures_folder_link", [&](const fs::path& out) { fs::create_directory_symlink(victims / "folder", out / "pictures"); },
         "pictures"},
    };
    for (const Target& t : targets) {
        const fs::path out = FreshDir(t.name);
        fs::create_directories(out);
        std::ofstream(out / "hepsi.xml") << "<questions/>\n";
        std::ofstream(out / std::string(kImportMarker)) << "source: ornek.csv\n";   // an earlier import's folder
        t.lay(out);
        std::ostringstream printed;
        EXPECT_EQ(RunImport({kFixtures / "ornek.csv", out, std::nullopt, {}}, printed), 1) << t.name;
        const std::string text = printed.str();
        EXPECT_NE(text.find(std::string(t.link) + " is a link (to " + victims.string()), std::string::npos)
            << t.name << "\n" << text;
        EXPECT_EQ(ReadAll(victims / "kept.txt"), "kept\n") << t.name;
        EXPECT_EQ(ReadAll(victims / "picture.txt"), "kept too\n") << t.name;
        EXPECT_TRUE(fs::is_empty(victims / "folder")) << t.name;
        EXPECT_EQ(ReadAll(out / "hepsi.xml"), "<questions/>\n") << t.name;   // nothing written
        fs::remove_all(out);
    }
    fs::remove_all(victims);
}

// A bank written again over its own files: each is replaced by a new file.
TEST(ImportTarget, ReplacesTheFilesOfABankItWroteBefore) {
    const fs::path out = FreshDir("again");
    std::ostringstream first, second;
    ASSERT_EQ(RunImport({kFixtures / "ornek.csv", out, std::nullopt, {}}, first), 0) << first.str();
    const std::string unit = ReadAll(out / "unite1.xml");
    ASSERT_EQ(RunImport({kFixtures / "ornek.csv", out, std::nullopt, {}}, second), 0) << second.str();
    EXPECT_EQ(ReadAll(out / "unite1.xml"), unit);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
        if (entry.path().filename() == kImportMarker) continue;
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();   // no temporary file left
    }
    fs::remove_all(out);
}

// A teacher's own folder (a hand-written bank, other files, a file) is never
// written over: refused, or with --replace kept aside under a dated name.
TEST(ImportTarget, KeepsATeachersOwnFolder) {
    const fs::path out = FreshDir("own");
    const auto lay = [&] {
        fs::create_directories(out);
        std::ofstream(out / "hepsi.xml") << "<questions>elle yazılmış</questions>\n";
        std::ofstream(out / "unite1.xml") << "<questions/>\n";
    };
    lay();
    std::ostringstream refused;
    EXPECT_EQ(RunImport({kFixtures / "ornek.csv", out, std::nullopt, {}}, refused), 1);
    EXPECT_NE(refused.str().find(": error: will not write into " + out.string() + ": it is not a folder, or it holds "
                                 "files that no import wrote (it has no .ovelta-aktarim); name a new or empty folder, or "
                                 "add --replace"),
              std::string::npos)
        << refused.str();
    EXPECT_EQ(ReadAll(out / "hepsi.xml"), "<questions>elle yazılmış</questions>\n");

    ImportRequest request{kFixtures / "ornek.csv", out, std::nullopt, {}};
    request.replace = true;
    std::ostringstream replaced;
    ASSERT_EQ(RunImport(request, replaced), 0) << replaced.str();
    std::vector<fs::path> kept;
    for (const fs::directory_entry& e : fs::directory_iterator(out.parent_path())) {
        if (e.path().filename().string().rfind(out.filename().string() + ".eski-", 0) == 0) kept.push_back(e.path());
    }
    ASSERT_EQ(kept.size(), 1u) << replaced.str();
    EXPECT_EQ(kept[0].filename().string().size(), out.filename().string().size() + std::string(".eski-20270101-030000").size());
    EXPECT_NE(replaced.str().find(out.string() + ": kept the old folder as " + kept[0].string()), std::string::npos)
        << replaced.str();
    EXPECT_EQ(ReadAll(kept[0] / "hepsi.xml"), "<questions>elle yazılmış</questions>\n");
    EXPECT_NE(ReadAll(out / std::string(kImportMarker)).find("source: " + (kFixtures / "ornek.csv").lexically_normal().string()),
              std::string::npos);

    // The bank it wrote may be written again, with no copy kept.
    std::ostringstream again;
    EXPECT_EQ(RunImport({kFixtures / "ornek.txt", out, std::nullopt, {}}, again), 0) << again.str();
    EXPECT_EQ(again.str().find("kept the old folder"), std::string::npos) << again.str();
    fs::remove_all(out);
    fs::remove_all(kept[0]);
}

// Sources and pictures are read as the check reads a bank: regular files within its limits.
TEST(ImportSource, ReadsOnlyRegularFilesWithinTheLimits) {
    const fs::path dir = FreshDir("sources");
    fs::create_directories(dir);
    {
        std::ofstream big(dir / "buyuk.csv", std::ios::binary);
        big << "soru,A,B,cevap\n";
        big.seekp(static_cast<std::streamoff>(kMaxSourceBytes));
        big << "\n";
    }
    ASSERT_EQ(mkfifo((dir / "boru.csv").c_str(), 0600), 0);   // a pipe nobody writes: opening it must not wait
    const struct {
        fs::path source;
        const char* error;
    } refused[] = {
        {"/dev/zero", ":1: error: not a regular file (a folder, a device or a pipe)"},
        {dir, ":1: error: not a regular file"},
        {dir / "boru.csv", ":1: error: not a regular file"},
        {dir / "buyuk.csv", ":1: error: the file is over 256 MiB, more than the import reads, so it was not read"},
    };
    for (const auto& r : refused) {
        std::ostringstream printed;
        EXPECT_EQ(RunImport({r.source, dir / "out", std::nullopt, {}}, printed), 1) << r.source;
        EXPECT_NE(printed.str().find(r.error), std::string::npos) << printed.str();
    }

    // A picture that is a device is not read: its questions are skipped.
    std::ofstream(dir / "sorular.csv") << "soru,A,B,cevap,resim\nBir?,1,2,A,sifir.png\nİki?,1,2,B,sifir.png\nÜç?,1,2,B,\n";
    fs::create_symlink("/dev/zero", dir / "sifir.png");
    std::ostringstream printed;
    EXPECT_EQ(RunImport({dir / "sorular.csv", dir / "out", std::nullopt, {}}, printed), 0) << printed.str();
    EXPECT_NE(printed.str().find("sorular.csv:3: warning: skipped: picture \"sifir.png\" is not a regular file"),
              std::string::npos)
        << printed.str();
    fs::remove_all(dir);
}

// A small source whose bank would pass a bank file's limit: short rows make long
// questions in the bank. Refused before anything is written, with the count that fits.
TEST(ImportSource, RefusesUpFrontABankFileOverTheLimit) {
    const fs::path dir = FreshDir("over_limit");
    fs::create_directories(dir);
    {
        std::ofstream csv(dir / "cok.csv", std::ios::binary);
        csv << "soru,A,B,cevap\n";
        for (int k = 0; k < 200000; ++k) csv << "S" << k << ",1,2,A\n";
    }
    ASSERT_LT(fs::file_size(dir / "cok.csv"), kMaxBankFileBytes / 8);
    std::ostringstream printed;
    EXPECT_EQ(RunImport({dir / "cok.csv", dir / "out", std::nullopt, {}}, printed), 1);
    const std::string text = printed.str();
    const std::size_t at = text.find("cok.csv:1: error: the bank's unite1.xml would pass 32 MiB, more than a bank file may "
                                     "hold, so nothing was written; the first ");
    ASSERT_NE(at, std::string::npos) << text.substr(0, 2000);
    // The count that fits does fit: that many questions make a hepsi.xml within the limit.
    const int fit = std::stoi(text.substr(text.find("the first ", at) + 10));
    EXPECT_GT(fit, 100000);
    EXPECT_LT(fit, 200000);
    std::ifstream in(dir / "cok.csv");
    std::string kept, line;
    for (int k = 0; k <= fit && std::getline(in, line); ++k) kept += line + "\n";
    std::ofstream(dir / "sigan.csv") << kept;
    std::ostringstream fits;
    EXPECT_EQ(RunImport({dir / "sigan.csv", dir / "out", std::nullopt, {}}, fits), 0) << fits.str().substr(0, 2000);
    EXPECT_LE(fs::file_size(dir / "out" / "unite1.xml"), kMaxBankFileBytes);
    EXPECT_LE(fs::file_size(dir / "out" / "hepsi.xml"), kMaxBankFileBytes);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ov::bank::import
