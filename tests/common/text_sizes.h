// Runs a layout check at each text size the student can choose: the size is
// set for the guard's scope and Normal again after it.
#pragma once
#include <string>

#include "platform/engine/text_size.h"

struct AtTextSize {
    explicit AtTextSize(ov::TextSize size) { ov::UseTextSize(size); }
    ~AtTextSize() { ov::UseTextSize(ov::TextSize::Normal); }
    AtTextSize(const AtTextSize&) = delete;
    AtTextSize& operator=(const AtTextSize&) = delete;
    std::string name() const { return "text size " + std::string(ov::TextSizeName(ov::ActiveTextSize())); }
};
