// SinavGiris: the main menu's way into the exam screens "1" .. "5". A mixed
// exam of 10, 20 or 30 questions writes `Unite` 11, 12 or 13 with `Konu` 1; a
// topic exam writes the chosen topic under `Konu` (the unit choice already wrote
// `Unite`); the mock exam ("TYT Denemesi") writes `Unite` 15 with `Konu` 1.
// Each then takes the banner down and asks the ratio selector for
// the exam screen of the display.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class SinavGiris : public ov::Behaviour {
public:
    void DenemeSinavi(int soruSayisi);   // 10, 20 or 30 questions
    void KonuSinavi(int konuID);         // the chosen unit's topic konuID
    void startMockExam();                // "TYT Denemesi": 40 questions by the exam's weights

    static void Describe(ov::ClassBuilder<SinavGiris>& c);

private:
    void openExamScreen();
};
