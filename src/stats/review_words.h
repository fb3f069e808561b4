// The review's and the study plan's sentences, as the main menu, the test's end
// panel, the settings and the statistics screen show them: one home for their
// words and number forms.
#pragma once
#include <string>

namespace ovelta::review {

// "Günün Tekrarı (14)", or "Bugün tekrar yok" with nothing due.
std::string EntryLabel(int due);
// "Sınava 165 gün · Bugün 12/20 soru" (the exam day itself: "Sınav bugün", after
// it: "Sınav tarihi geçti").
std::string PlanLine(int today, int examDay, int solved, int goal);
// After a review session: what is still due today, else when the next ones are
// ("Sonraki tekrar yarın: 5 soru", "Sonraki tekrar 3 gün sonra, 7 Ocak: 12 soru").
std::string NextReviewLine(int today);
// "Hedef serisi: 3 gün · günde 20 soru", or "Hedef serisi: henüz yok · günde 20 soru".
std::string StreakLine(int streak, int goal);
// The settings' rows: "Sınav Tarihi: 15 Haziran 2027", "Günlük Hedef: 20 soru".
std::string ExamDateLine(int examDay);
std::string GoalLine(int goal);

}  // namespace ovelta::review
