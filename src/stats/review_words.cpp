// The review's and the study plan's sentences.
#include "stats/review_words.h"

#include "stats/review_day.h"
#include "stats/review_schedule.h"

namespace ovelta::review {

std::string EntryLabel(int due) {
    return due > 0 ? "Günün Tekrarı (" + std::to_string(due) + ")" : "Bugün tekrar yok";
}

std::string PlanLine(int today, int examDay, int solved, int goal) {
    const int left = examDay - today;
    const std::string exam = left > 0    ? "Sınava " + std::to_string(left) + " gün"
                             : left == 0 ? std::string("Sınav bugün")
                                         : std::string("Sınav tarihi geçti");
    return exam + " · Bugün " + std::to_string(solved) + "/" + std::to_string(goal) + " soru";
}

std::string NextReviewLine(int today) {
    if (const int due = DueCount(today); due > 0)
        return "Bugün tekrar bekleyen " + std::to_string(due) + " soru daha var";
    const auto next = NextAfter(today);
    if (!next) return "Planlanmış tekrar yok";
    const int days = next->day - today;
    const std::string when =
        days == 1 ? std::string("yarın") : std::to_string(days) + " gün sonra, " + DayMonth(next->day);
    return "Sonraki tekrar " + when + ": " + std::to_string(next->count) + " soru";
}

std::string StreakLine(int streak, int goal) {
    const std::string run = streak > 0 ? std::to_string(streak) + " gün" : std::string("henüz yok");
    return "Hedef serisi: " + run + " · günde " + std::to_string(goal) + " soru";
}

std::string ExamDateLine(int examDay) {
    return "Sınav Tarihi: " + LongDate(examDay);
}

std::string GoalLine(int goal) {
    return "Günlük Hedef: " + std::to_string(goal) + " soru";
}

}  // namespace ovelta::review
