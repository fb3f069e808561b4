// The memory model behind the review schedule: FSRS-4.5 (Free Spaced Repetition
// Scheduler, J. Ye and the open-spaced-repetition project), with its published
// default parameters, as described in "The Algorithm" of
// github.com/open-spaced-repetition/fsrs4anki/wiki (FSRS-4.5 section) and in
// Ye, Su, Cao, "A Stochastic Shortest Path Algorithm for Optimizing Spaced
// Repetition Scheduling", KDD 2022. Written here from those formulas:
//
//   retrievability   R(t, S) = (1 + F·t/S)^C,  C = −0.5, F = 19/81 (so R(S, S) = 0.9)
//   interval         I(r, S) = S/F · (r^(1/C) − 1)  (= S at the retention 0.9 used here)
//   first stability  S0(G) = w[G−1]
//   first difficulty D0(G) = w4 − (G−3)·w5, kept in [1, 10]
//   next difficulty  D' = w7·D0(3) + (1−w7)·(D − w6·(G−3)), kept in [1, 10]
//   after a recall   S' = S·(e^w8 · (11−D) · S^−w9 · (e^(w10·(1−R)) − 1) · h · b + 1),
//                    h = w15 for Hard, b = w16 for Easy, else 1
//   after a lapse    S' = w11 · D^−w12 · ((S+1)^w13 − 1) · e^(w14·(1−R))
//
// Grades G: 1 Again, 2 Hard, 3 Good, 4 Easy. The app judges answers only right or
// wrong, so it gives Good for a right answer and Again for a wrong or blank one.
// Times are whole days; an interval is S rounded, at least 1 day, at most 36 500.
#pragma once

namespace ovelta::review {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory {
    double stability = 0;    // days until recall falls to 90 %
    double difficulty = 0;   // 1 (easy) .. 10 (hard)
};

// The memory after a first answer of `grade`.
Memory FirstReview(Grade grade);
// The memory after an answer of `grade` given `elapsedDays` after the last one.
Memory NextReview(const Memory& memory, int elapsedDays, Grade grade);
// The chance of recall `elapsedDays` after the last answer.
double Retrievability(const Memory& memory, int elapsedDays);
// Days from this answer to the next review, at 90 % retention.
int IntervalDays(const Memory& memory);

}  // namespace ovelta::review
