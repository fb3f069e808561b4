// QuestionCardLayout: lays out the question card of both question screens (the
// practice test and the exam). The card holds the question label at its top, an
// optional row of controls along its bottom, and the question picture between
// them. The picture keeps the rectangle size its screen gives it (the small and
// the enlarged size); the layout only places it and scales it uniformly so that
// it fits the room the question text leaves, up to a readable scale for each
// size. The question text keeps the largest font, down to the smallest, at
// which the picture still reaches its target scale; the text always fits its
// label (the font fitting of fit_text.h has the last word). Nothing else moves,
// so the options below the card stay where they are and stay tappable.
//
// It sits on the card and arranges it every frame (only when something it
// depends on changed), so whichever step shows, hides or resizes the picture
// needs to know nothing about the layout.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class QuestionCardLayout : public ov::Behaviour {
public:
    ov::Ref<ov::GameObject> text;              // the question label, anchored to the card's top edge
    ov::Ref<ov::GameObject> picture;           // the question picture, a child of the card
    ov::Ref<ov::GameObject> frame;             // optional: drawn behind a shown picture down to the row
    std::vector<ov::Ref<ov::GameObject>> row;  // controls along the card's bottom (any shown: the row is in use)
    float gap = 16;                            // between the label, the picture and the row
    float rowHeight = 160;                     // the bottom row with its margin, from the card's bottom edge
    float rowSide = 0;                         // width each end of the row takes; 0: the row spans the card
    // Controls shown in the row between its ends, on the card or over it (the
    // solution control): while one shows, the row is in use and the picture
    // keeps above it.
    std::vector<ov::Ref<ov::GameObject>> middle;
    float padding = 24;                        // below the label when the row is not in use
    float largestFont = 48, smallestFont = 32;
    float smallTarget = 2.0f;                  // scale the small picture size is shown at when room allows
    float largeTarget = 1.0f;                  // the same for the enlarged size
    float smallLimit = 400;                    // a picture width up to this is the small size

    void Start() override { Arrange(); }
    void Update() override { Arrange(); }
    void Arrange();

    static void Describe(ov::ClassBuilder<QuestionCardLayout>& c);

private:
    std::string arrangedFor_;   // what the last arrangement was computed from
};
