// The question picture's description on the exam screen: R opens it in its
// panel (Esc closes it) for a described picture only, never over a dialog; the
// screen's mirror reads the open picture as its description; a bank without
// descriptions works as before.
#include <fstream>

#include "app/keyboard_map.h"
#include "app/screen_mirror.h"
#include "bank/picture_descriptions.h"
#include "exam_test_support.h"

namespace {

using exam_test::ExamScreen;

constexpr const char* kDescriptionPanel = "/Canvas/ResimAciklamaPanel";
constexpr const char* kDescriptionWords = "Çapı AB olan, O merkezli bir daire; |AB| = 12.";

class ExamPictureDescription : public ExamScreen {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ovelta-exam-descriptions-" + std::to_string(::getpid()));
        exam_test::WriteBank(dir, 40);
    }
    void TearDown() override {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Describe(const std::string& image, const std::string& words) {
        std::ofstream(dir / std::string(ov::bank::kPictureDescriptionsFile), std::ios::binary)
            << ov::bank::WritePictureDescriptions({{image, words}});
    }
    // Question 1 (index 1) of the fixture's topic 3.2 has the picture q/sekil.png.
    void OpenPictured() {
        Open(3, 2, dir.string());
        ovelta::InstallKeyboardMap();
    }
    // The mirror's picture items, in order.
    static std::vector<std::string> MirroredPictures() {
        std::vector<std::string> out;
        for (const ovelta::MirrorItem& i : ovelta::DescribeScreen().items)
            if (i.kind == ovelta::MirrorItem::Kind::Picture) out.push_back(i.text);
        return out;
    }
    std::filesystem::path dir;
};

TEST_F(ExamPictureDescription, RReadsTheDescribedPictureAndEscClosesIt) {
    Describe("q/sekil.png", kDescriptionWords);
    OpenPictured();
    EXPECT_TRUE(ovelta::HasControlForKey({ov::Key::R}));
    EXPECT_TRUE(MirroredPictures().empty()) << "the closed picture is not read";
    host->Key("R");
    ASSERT_TRUE(host->Shown(kDescriptionPanel));
    EXPECT_EQ(host->Text(std::string(kDescriptionPanel) + "/Card/Body/Text"), kDescriptionWords);
    EXPECT_EQ(ovelta::DescribeScreen().dialog, "Resmin Açıklaması");
    host->Key("Escape");
    EXPECT_FALSE(host->Shown(kDescriptionPanel));
    EXPECT_EQ(host->Scene(), "1") << "Esc closed the panel, not the exam";

    host->Tap("LoadExam.imageButton");
    EXPECT_EQ(MirroredPictures(), std::vector<std::string>{kDescriptionWords});
    host->Tap("LoadExam.closeImageButton");

    host->Tap("/Canvas/ExamPanel/BottomBar/Finish");   // a dialog over the question
    EXPECT_FALSE(ovelta::HasControlForKey({ov::Key::R}));
    host->Key("R");
    EXPECT_FALSE(host->Shown(kDescriptionPanel));
}

TEST_F(ExamPictureDescription, AnUndescribedPictureOrABankWithoutTheFileOpensNothing) {
    for (const bool otherPicture : {true, false}) {
        if (otherPicture) Describe("q/baska.png", kDescriptionWords);
        else std::filesystem::remove(dir / std::string(ov::bank::kPictureDescriptionsFile));
        OpenPictured();
        EXPECT_FALSE(ovelta::HasControlForKey({ov::Key::R})) << otherPicture;
        host->Key("R");
        EXPECT_FALSE(host->Shown(kDescriptionPanel)) << otherPicture;
        host->Tap("LoadExam.imageButton");
        EXPECT_TRUE(host->Shown("LoadExam.questionImage"));
        EXPECT_TRUE(MirroredPictures().empty()) << otherPicture;
    }
}

}  // namespace
