// The app's close guard: the test or exam on the loaded screens decides.
#include "close_guard.h"

#include "exam/load_exam.h"
#include "platform/engine/application.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/engine.h"
#include "practice/load_question.h"

namespace ovelta {

namespace {
bool askBeforeClosing() {
    bool asked = false;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (asked) return;
        if (auto* exam = o.GetComponent<LoadExam>()) asked = exam->askBeforeClosing();
        else if (auto* test = o.GetComponent<LoadQuestion>()) asked = test->askBeforeClosing();
    });
    return asked;
}
}  // namespace

void InstallCloseGuard() {
    ov::Application::SetCloseGuard(askBeforeClosing);
}

}  // namespace ovelta
