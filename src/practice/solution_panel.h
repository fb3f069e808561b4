// SolutionPanel: the worked solution of the question on screen, in a panel over
// it. A screen prepares it with the question's solution and its right option as
// that screen shows it (letter and text), then shows its "Çözüm" controls only
// while HasSolution(); the panel draws the steps and after them the answer line
// "Cevap: C) 108 cm²", so the letter is always the one on that screen (the exam
// deals options in its own order). The body scrolls inside the card, which
// stretches with the screen, so every layout holds it.
#pragma once
#include <optional>
#include <string>

#include "bank/solutions.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class SolutionPanel : public ov::Behaviour {
public:
    ov::Ref<ov::Text> body;           // the steps and the answer line
    ov::Ref<ov::ScrollView> scroll;   // the body's view; back at the top at each opening
    ov::Ref<ov::GameObject> card;     // stretched over the panel, its height fitted to the body
    float chrome = 320;               // the card's height beside the body (title, close control)
    float margin = 336;               // the least room left above and below the card, together

    // The solution of the shown question (null: none, and no control for it),
    // with its right option's letter and markup as this screen shows them.
    // Closes the panel when it was open for another question.
    void Prepare(const ov::bank::Solution* solution, char letter, const std::string& optionMarkup);
    bool HasSolution() const { return solution_.has_value(); }
    bool IsOpen() const { return gameObject().activeSelf(); }
    void Open();    // the "Çözüm" controls and S; nothing without a solution
    void Close();   // its "Kapat" control and Esc

    // The tallest body the card shows without scrolling, in layout units (the
    // screen's height less the margins and the card's chrome), and whether the
    // open panel's body is within it.
    float BodyRoom() const;
    bool FitsWithoutScrolling() const;

    // The body's text: the steps, then the answer line in bold, in the question
    // text's display form.
    static std::string BodyText(const ov::bank::Solution& solution, char letter, const std::string& optionMarkup);

    static void Describe(ov::ClassBuilder<SolutionPanel>& c);

private:
    static constexpr float kBodyPadding = 24;   // below the body's last line
    float ScreenHeight() const;                 // the panel's, in layout units; 0 before a layout
    std::optional<ov::bank::Solution> solution_;
    char letter_ = 'A';
    std::string option_;
};
