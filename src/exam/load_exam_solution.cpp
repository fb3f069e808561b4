// LoadExam's worked solution: shown only in review, for the question on screen,
// its answer line naming the right option by the letter the review shows.
#include <string>

#include "bank/question_ref.h"
#include "bank/solutions.h"
#include "exam/load_exam.h"
#include "practice/solution_panel.h"

void LoadExam::prepareSolution(const ov::xml::Node& question, const std::vector<std::string>& options) {
    SolutionPanel* panel = cozumPanel ? cozumPanel->GetComponent<SolutionPanel>() : nullptr;
    if (!panel) return;
    const ov::bank::Solution* solution = nullptr;
    char letter = 'A';
    std::string right;
    if (question) {
        // The letters run over the options shown, an empty one taking none.
        int slot = 0;
        for (const std::string& option : options) {
            if (option.empty() || option == kCorrectMarker) continue;
            const std::size_t marker = option.find(kCorrectMarker);
            if (marker != std::string::npos) {
                letter = "ABCDE"[slot];
                right = option.substr(0, marker) + option.substr(marker + std::string(kCorrectMarker).size());
                solution = ov::bank::BankSolutions().Find(
                    ov::bank::RefOf(bankFileName(), soruIndexList[std::size_t(soruIndex)], question));
                break;
            }
            if (++slot == 5) break;
        }
    }
    panel->Prepare(solution, letter, right);
    if (cozumGosterButton) cozumGosterButton->SetActive(controlMode && panel->HasSolution());
}

void LoadExam::CozumAc() {
    SolutionPanel* panel = cozumPanel ? cozumPanel->GetComponent<SolutionPanel>() : nullptr;
    if (controlMode && panel) panel->Open();
}
