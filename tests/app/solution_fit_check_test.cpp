// The check of worked solutions on their panel, on the real practice scenes: a
// short solution passes, one that outgrows the panel at the larger text sizes
// only and one that outgrows it at every size are counted and listed at their
// entries' lines as notes, and a solution whose question changed is not measured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/app_setup.h"
#include "app/solution_fit_check.h"
#include "bank/solutions.h"

namespace {

namespace fs = std::filesystem;

std::string Steps(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += (i > 1 ? "[br]" : "") + std::to_string(i) + ". adımda 12 + 30 = 42 bulunur.";
    return text;
}

std::string QuestionFile(int count) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions>\n";
    for (int i = 0; i < count; ++i)
        text += "  <question><unite>1</unite><konu>1</konu><soru>Soru " + std::to_string(i + 1) +
                "</soru><cevapA>1</cevapA><cevapB>2</cevapB><cevapC>3</cevapC><cevapD>4</cevapD><cevapE>5</cevapE>"
                "<cevap>2</cevap><image></image></question>\n";
    return text + "</questions>\n";
}

TEST(SolutionFitCheck, SolutionsTallerThanThePanelAreNotesCountedPerTextSize) {
    ovelta::InstallApp();
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_solution_fit_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string unit = QuestionFile(4);
    std::ofstream(dir / "unite1.xml") << unit;
    std::vector<ov::bank::SolutionEntry> entries =
        ov::bank::EntriesFor("unite1.xml", unit,
                             {{0, {Steps(2), ""}}, {1, {Steps(14), ""}}, {2, {Steps(60), ""}}, {3, {Steps(60), ""}}});
    entries[3].question.fingerprint = "0123456789abcdef";   // its question changed since
    std::ofstream(dir / "cozumler.xml") << ov::bank::WriteSolutions(entries);

    ov::bank::CheckReport report;
    ovelta::CheckSolutionsFitPanel(dir, {}, report);
    std::string dump;
    for (const ov::bank::Finding& f : report.findings) dump += ov::bank::FormatFinding(f) + "\n";
    ASSERT_EQ(report.findings.size(), 3u) << dump;
    EXPECT_EQ(report.Notes(), 3) << dump;
    const std::string file = (dir / "cozumler.xml").string();
    EXPECT_EQ(report.findings[0].file, file);
    EXPECT_NE(report.findings[0].reason.find("2 of the 3 solutions are taller than the solution panel on the tightest "
                                             "layout"),
              std::string::npos)
        << dump;
    EXPECT_NE(report.findings[0].reason.find("(1 at Normal, "), std::string::npos) << dump;
    EXPECT_NE(report.findings[0].reason.find(", 2 at En Büyük)"), std::string::npos) << dump;
    // WriteSolutions puts one element a line: entry k opens at line 3 + 7 (k - 1).
    EXPECT_EQ(report.findings[1].line, 10);
    EXPECT_EQ(report.findings[1].reason.substr(0, 32), "solution 2 (unite1.xml, sira 1) ");
    EXPECT_EQ(report.findings[2].line, 17);
    EXPECT_EQ(report.findings[2].reason.substr(0, 32), "solution 3 (unite1.xml, sira 2) ");
    fs::remove_all(dir);
}

}  // namespace
