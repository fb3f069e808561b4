// The unit and topic of an error report, and the mailto link.
#include "social/report_mail.h"

#include "bank/bank_read.h"
#include "bank/test_choice.h"
#include "exam/load_exam.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/share/share.h"
#include "practice/load_question.h"
#include "words/terms.h"

namespace ovelta::social {

namespace {

template <class Component>
bool alive(const std::shared_ptr<Component>& c) {
    return c && !c->isDestroyed();
}

// The `unite` and `konu` of question `index` in a bank text; `chosen` where
// either cannot be read (the reader has logged why).
ReportNumbers questionNumbers(const std::string& xmlText, int index, ReportNumbers chosen) {
    using ov::bank::QuestionChild;
    const std::string file = "the report's question";
    ov::xml::Document doc = ov::bank::ParseBankText(xmlText, file);
    const ov::bank::ReadPlace place{file, index};
    ov::xml::Node question = ov::bank::EntryAt(ov::bank::IndexQuestions(doc), index, place);
    if (!question) return chosen;
    auto read = [&](QuestionChild child) -> std::optional<int32_t> {
        ov::xml::Node node = ov::bank::ChildByName(question, child, place);
        if (!node) return std::nullopt;
        return ov::bank::ReadInt(node.TextContent(), ov::bank::ChildName(child), place);
    };
    const std::optional<int32_t> unite = read(QuestionChild::Unite), konu = read(QuestionChild::Konu);
    if (!unite || !konu) return chosen;
    return {*unite, *konu};
}

}  // namespace

ov::Routine SendReport(std::string address, std::string subject, std::string body, std::string link) {
    constexpr double kWaitForTheMailProgram = 3;   // a system opener reports its failure within this
    const unsigned failuresBefore = ov::Application::LinkFailureCount();
    ov::Application::OpenURL(link);
    const double until = ov::Time::realtimeSinceStartup() + kWaitForTheMailProgram;
    while (ov::Time::realtimeSinceStartup() <= until) {
        if (ov::Application::LinkFailureCount() != failuresBefore) {
            ov::NativeShare()
                .SetTitle(std::string(ovelta::words::kReportTitle))
                .SetSubject(subject)
                .SetText(std::string(ovelta::words::kReportTo) + ": " + address + "\n" + subject + "\n" + body)
                .Share();
            co_return;
        }
        co_await ov::WaitForSecondsRealtime{0.1};
    }
}

ReportNumbers CurrentReportNumbers() {
    if (alive(LoadExam::instance)) {
        const LoadExam& exam = *LoadExam::instance;
        const ReportNumbers chosen{exam.uniteNo, exam.konuNo};
        if (exam.soruIndex < 0 || exam.soruIndex >= int(exam.soruIndexList.size())) return chosen;
        return questionNumbers(exam.xmlData, exam.soruIndexList[size_t(exam.soruIndex)], chosen);
    }
    if (alive(LoadQuestion::instance)) {
        const LoadQuestion& test = *LoadQuestion::instance;
        const ReportNumbers chosen{test.uniteNo, test.konuNo};
        if (test.ListSorular.empty()) return chosen;
        return questionNumbers(test.data, test.soruindex, chosen);
    }
    const ov::bank::TestChoice chosen = ov::bank::ReadChoice();
    return {chosen.unite, chosen.konu};
}

std::string WithSolutionFault(std::string body) {
    const ov::GameObject* panel = alive(LoadExam::instance)       ? LoadExam::instance->cozumPanel.get()
                                  : alive(LoadQuestion::instance) ? LoadQuestion::instance->cozumPanel.get()
                                                                  : nullptr;
    if (panel && panel->activeSelf()) body += "\n" + std::string(ovelta::words::kSolutionFault);
    return body;
}

std::string MailLink(const std::string& address, const std::string& escapedSubject,
                     const std::string& escapedBody) {
    return "mailto:" + address + "?subject=" + escapedSubject + "&body=" + escapedBody;
}

}  // namespace ovelta::social
