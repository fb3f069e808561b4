// LoadExam setup: the bank file of the chosen exam, the question selection and
// the one shuffle of every selected question's options.
#include <algorithm>
#include <string>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/test_choice.h"
#include "exam/load_exam.h"
#include "platform/engine/log.h"
#include "words/terms.h"

std::shared_ptr<LoadExam> LoadExam::instance;

void LoadExam::Awake() {
    instance = self<LoadExam>();
}

void LoadExam::Start() {
    const ov::bank::TestChoice choice = ov::bank::ReadChoice();
    uniteNo = choice.unite;
    soruIndex = 0;
    deneme_ = choice.isDeneme();
    const ov::TextAsset* file = nullptr;
    if (choice.aboveUnits())
        file = &xmlHepsiFile;
    else if (uniteNo >= 1 && uniteNo <= int(xmlUniteFiles.size()))
        file = &xmlUniteFiles[size_t(uniteNo - 1)];

    if (file) {
        bankAsset_ = file->path;
        xmlData = file->text;
        soruFiltre(xmlData);
    } else {
        konuNo = choice.konu;
        toplamSoruText->text = "0";
        ov::Log::Warning("load_exam_setup.cpp: Start: Unite " + std::to_string(uniteNo) +
                         " names no unit file (the screen has " + std::to_string(xmlUniteFiles.size()) + ")");
    }
    // The deneme is named; the Parts' exams keep their "Test - " and topic number.
    testText->text = deneme_ ? std::string(ovelta::words::kTytDenemeShort) : "Test - " + std::to_string(konuNo);

    if (!hasQuestions()) {
        // Nothing to show: the message and its way back replace the exam, the
        // clock stands still and nothing is ever recorded.
        countTimer = 0;
        examPanel->SetActive(false);
        counterPanel->SetActive(false);
        clockPanel->SetActive(false);
        noQuestionsPanel->SetActive(true);
        ov::Log::Info("load_exam_setup.cpp: Start: no question for Unite " + std::to_string(uniteNo) + ", Konu " +
                      std::to_string(konuNo));
        return;
    }
    soruGetir(xmlData, soruIndex);
    afterQuestionChange();
    if (deneme_) showDenemeStart();
}

std::string LoadExam::bankFileName() const {
    size_t slash = bankAsset_.find_last_of('/');
    return slash == std::string::npos ? bankAsset_ : bankAsset_.substr(slash + 1);
}

void LoadExam::soruFiltre(const std::string& xmlData) {
    const ov::bank::TestChoice choice = ov::bank::ReadChoice();
    uniteNo = choice.unite;
    konuNo = choice.konu;
    ov::xml::Document doc = ov::bank::ParseBankText(xmlData, bankFileName());
    const int available = int(ov::bank::CountQuestions(doc));
    const ov::xml::NodeList questions = ov::bank::IndexQuestions(doc);

    if (choice.aboveUnits()) {
        if (choice.isMixed()) drawMixed(available, choice.mixedQuestions());
        if (choice.isDeneme()) drawDeneme(questions, available);
        for (int r : RndTest) prepareQuestions(questions, r);
    } else {
        for (int i = 0; i < available; ++i) {
            ov::bank::ReadPlace place{bankFileName(), i};
            ov::xml::Node e = ov::bank::EntryAt(questions, i, place);
            if (!e) continue;
            using ov::bank::QuestionChild;
            auto u = ov::bank::ReadInt(ov::bank::ChildByName(e, QuestionChild::Unite, place).TextContent(), "unite", place);
            auto k = ov::bank::ReadInt(ov::bank::ChildByName(e, QuestionChild::Konu, place).TextContent(), "konu", place);
            if (u && k && *u == uniteNo && *k == konuNo) prepareQuestions(questions, i);
        }
    }
    toplamSoru = int(soruIndexList.size());
    toplamSoruText->text = std::to_string(toplamSoru);
}

void LoadExam::drawMixed(int available, int target) {
    // A file smaller than the target would make the no-repeat draw run forever.
    if (available < target) {
        ov::Log::Warning("load_exam_setup.cpp: soruFiltre: " + bankFileName() + " holds " + std::to_string(available) +
                         " questions, fewer than the " + std::to_string(target) + " of the exam; all are drawn");
        target = available;
    }
    while (int(RndTest.size()) < target) {
        int r = ov::EngineRandom::Range(0, available);
        if (std::find(RndTest.begin(), RndTest.end(), r) == RndTest.end()) RndTest.push_back(r);
    }
}

void LoadExam::prepareQuestions(const ov::xml::NodeList& myNodeList, int i) {
    using ov::bank::QuestionChild;
    ov::bank::ReadPlace place{bankFileName(), i};
    ov::xml::Node e = ov::bank::EntryAt(myNodeList, i, place);
    if (!e) return;   // keeps the four lists the same length

    const std::string cevap = ov::bank::ChildByName(e, QuestionChild::Cevap, place).TextContent();
    std::vector<std::string> options;
    for (int option = 1; option <= 5; ++option)
        options.push_back(ov::bank::ChildByName(e, ov::bank::OptionChild(option), place).TextContent());
    for (int option = 1; option <= 5; ++option)
        if (cevap == std::to_string(option)) options[size_t(option - 1)] += kCorrectMarker;

    soruIndexList.push_back(i);

    mixAnswers.clear();
    mixAnswers = options;
    mixAnswers = Randomize(mixAnswers);

    std::string correct = cevap;
    std::string joined;
    for (size_t p = 0; p < mixAnswers.size(); ++p) {
        if (mixAnswers[p].find(kCorrectMarker) != std::string::npos) correct = std::to_string(p + 1);
        if (p) joined += kOptionSeparator;
        joined += mixAnswers[p];
    }
    allAnswers.push_back(joined);
    answersList.push_back(correct);
    givenAnswersList.push_back("0");
}
