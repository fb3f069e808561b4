// A headless host of each layout the bank check measures on.
#include "app/check_layouts.h"

#include "bank/test_choice.h"
#include "platform/engine/log.h"

namespace ovelta {

void ForEachCheckLayout(const std::function<void(ov::HeadlessHost&, const CheckLayout&)>& visit) {
    for (const CheckLayout& layout : kCheckLayouts) {
        ov::HeadlessHost host(ov::HostOptions{.width = layout.width, .height = layout.height, .seed = 1});
        ov::bank::WriteChoice(ov::bank::TestChoice::OfTopic(1, 1));
        visit(host, layout);
    }
    ov::Log::TakeRecorded();
}

}  // namespace ovelta
