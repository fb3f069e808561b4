// ReportScript and Eposta: the mail link of an error report, its escaping
// checked against Python's standard URL parser, and where the unit and topic
// come from.
#include <cstdio>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "exam/load_exam.h"
#include "practice/load_question.h"
#include "platform/engine/application.h"
#include "platform/engine/builtin_components.h"
#include "platform/share/share.h"
#include "social_fixture.h"

namespace social_test {
namespace {

struct Decoded {
    std::string scheme, to, subject, body;
    std::vector<std::string> keys;
    bool single = false;   // each field once
};

// Splits the link with urllib.parse (urlsplit + parse_qs, strict): what a
// mail app's standard parser makes of it.
Decoded DecodeWithPython(const std::string& link) {
    // One file per process: the test cases run in parallel.
    std::string file = ::testing::TempDir() + "/ovelta_mail_link_" + std::to_string(::getpid()) + ".txt";
    std::ofstream(file, std::ios::binary) << link;
    std::string command =
        "python3 -c 'import sys, json, urllib.parse as u\n"
        "r = u.urlsplit(open(sys.argv[1], encoding=\"utf-8\").read())\n"
        "q = u.parse_qs(r.query, keep_blank_values=True, strict_parsing=True)\n"
        "print(json.dumps({\"scheme\": r.scheme, \"to\": r.path, \"q\": q}))' " + file;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run python3");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    int status = pclose(pipe);
    std::remove(file.c_str());
    if (status != 0) throw std::runtime_error("python3 failed on the link (status " + std::to_string(status) + ")");
    auto j = nlohmann::json::parse(out);
    Decoded d;
    d.scheme = j["scheme"];
    d.to = j["to"];
    d.single = true;
    for (auto& [key, values] : j["q"].items()) {
        d.keys.push_back(key);
        if (values.size() != 1) d.single = false;
    }
    if (j["q"].contains("subject")) d.subject = j["q"]["subject"][0];
    if (j["q"].contains("body")) d.body = j["q"]["body"][0];
    return d;
}

class ReportTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        LoadExam::instance.reset();
        LoadQuestion::instance.reset();
        host->Load(kMenu);
    }
    void TearDown() override {
        LoadExam::instance.reset();
        SocialTest::TearDown();
    }
    std::string Send(const std::string& component, const std::string& question) {
        host->Resolve("/Canvas/Question").GetComponent<ov::Text>()->text = question;
        host->Call(component + ".sendEMailToSingleRecipient", std::nullopt);
        auto urls = ov::Application::TakeOpenedUrls();
        if (urls.size() != 1) throw std::runtime_error("expected one link, got " + std::to_string(urls.size()));
        return urls[0];
    }
    // An exam screen's component that woke with unit 3 and topic 7.
    std::shared_ptr<ov::GameObject> WakeExam(int unite, int konu) {
        auto object = std::make_shared<ov::GameObject>("Exam");
        LoadExam* exam = object->AddComponent<LoadExam>();
        exam->uniteNo = unite;
        exam->konuNo = konu;
        LoadExam::instance = exam->self<LoadExam>();
        return object;
    }
};

TEST_F(ReportTest, ReportScriptEscapesTurkishLettersLineFeedsAndSpaces) {
    auto exam = WakeExam(3, 7);
    std::string link = Send("ReportScript", "Üçgen");
    EXPECT_EQ(link,
              "mailto:destek@tarnwick.com"
              "?subject=Morrest%20Uygulamas%c4%b1%2c%20Hata%20Bildirimi"
              "&body=%c3%9cnite%3a%203%0aKonu%3a%207%0a%c3%9c%c3%a7gen");
    Decoded d = DecodeWithPython(link);
    EXPECT_EQ(d.scheme, "mailto");
    EXPECT_EQ(d.to, "destek@tarnwick.com");
    EXPECT_EQ(d.subject, "Morrest Uygulaması, Hata Bildirimi");
    EXPECT_EQ(d.body, "Ünite: 3\nKonu: 7\nÜçgen");
}

// Texts that would cut a raw link or add header fields arrive exactly as
// written, through both components.
TEST_F(ReportTest, BothComponentsDeliverAnyQuestionTextExactly) {
    auto exam = WakeExam(3, 7);
    const std::vector<std::string> questions = {
        "2+2", "a & b = c?", "100% #1", "x\r\ncc=spy@example.com&subject=Hi", "İğdır'da ş/ç \"ü\" `ö` @ ; : < > [ ] { } | ^ \\ $ !",
        ""};
    for (const std::string& q : questions) {
        for (std::string component : {"ReportScript", "Eposta"}) {
            std::string link = Send(component, q);
            EXPECT_EQ(link.find(' '), std::string::npos) << component << ": " << link;
            EXPECT_EQ(link.find('+'), std::string::npos) << component << ": " << link;
            Decoded d = DecodeWithPython(link);
            EXPECT_EQ(d.keys, (std::vector<std::string>{"body", "subject"})) << component << ": " << link;
            EXPECT_TRUE(d.single) << component << ": " << link;
            EXPECT_EQ(d.to, "destek@tarnwick.com");
            if (component == "ReportScript") {
                EXPECT_EQ(d.subject, "Morrest Uygulaması, Hata Bildirimi");
                EXPECT_EQ(d.body, "Ünite: 3\nKonu: 7\n" + q);
            } else {
                EXPECT_EQ(d.subject, "Ovelta Uygulaması, Hata Bildirimi");
                EXPECT_EQ(d.body, "\nUnite: 3\nKonu: 7\n" + q);
            }
        }
    }
    EXPECT_NE(Send("ReportScript", "2+2").find("2%2b2"), std::string::npos);
    EXPECT_NE(Send("Eposta", "2+2").find("2%2b2"), std::string::npos);
}

// Without a mail program the report is not lost: its address and text come up
// in the sheet, whose copy button puts them on the clipboard.
TEST_F(ReportTest, WithoutAMailProgramTheReportComesUpToCopy) {
    auto exam = WakeExam(3, 7);
    ov::ShareSheet::SetPresentsSheet(true);
    ov::Application::SetUrlOpener([](const std::string&) { return false; });
    for (std::string component : {"ReportScript", "Eposta"}) {
        SCOPED_TRACE(component);
        Send(component, "Üçgen");
        host->Frames(2);
        ASSERT_TRUE(ov::ShareSheet::IsOpen());
        const ov::ShareRecord shown = ov::ShareSheet::Shown();
        EXPECT_EQ(shown.title, "Hata Bildirimi");
        EXPECT_NE(shown.text.find("Alıcı: destek@tarnwick.com"), std::string::npos) << shown.text;
        EXPECT_NE(shown.text.find("Konu: 7\nÜçgen"), std::string::npos) << shown.text;
        ov::ShareSheet::Close();
    }
    ov::Application::SetUrlOpener(nullptr);
    Send("Eposta", "Üçgen");   // a mail program took it: no sheet
    host->Wait(3.2);
    EXPECT_FALSE(ov::ShareSheet::IsOpen());
    ov::ShareSheet::SetPresentsSheet(false);
}

TEST_F(ReportTest, EpostaKeepsItsSubjectAndFirstLine) {
    auto exam = WakeExam(3, 7);
    EXPECT_EQ(Send("Eposta", "Üçgen"),
              "mailto:destek@tarnwick.com"
              "?subject=Ovelta%20Uygulamas%c4%b1%2c%20Hata%20Bildirimi"
              "&body=%0aUnite%3a%203%0aKonu%3a%207%0a%c3%9c%c3%a7gen");
}

// The exam's numbers while its screen is loaded; the preferences the current
// screen's test started with otherwise (never the numbers of an exam left).
TEST_F(ReportTest, UnitAndTopicComeFromTheLiveExamElseFromThePreferences) {
    ov::Prefs().SetInt("Unite", 5);
    ov::Prefs().SetInt("Konu", 2);
    EXPECT_NE(DecodeWithPython(Send("ReportScript", "Soru")).body.find("Ünite: 5\nKonu: 2\n"), std::string::npos);
    {
        auto exam = WakeExam(3, 7);
        EXPECT_EQ(DecodeWithPython(Send("ReportScript", "Soru")).body, "Ünite: 3\nKonu: 7\nSoru");
        EXPECT_EQ(DecodeWithPython(Send("Eposta", "Soru")).body, "\nUnite: 3\nKonu: 7\nSoru");
        exam->Destroy();   // its screen was left; the registered instance stays set
    }
    ASSERT_TRUE(LoadExam::instance);
    EXPECT_EQ(DecodeWithPython(Send("ReportScript", "Soru")).body, "Ünite: 5\nKonu: 2\nSoru");
    EXPECT_EQ(DecodeWithPython(Send("Eposta", "Soru")).body, "\nUnite: 5\nKonu: 2\nSoru");
}

}  // namespace
}  // namespace social_test
