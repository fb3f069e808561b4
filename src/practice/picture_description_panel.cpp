// PictureDescriptionPanel: finding the shown picture's description and showing it.
#include "practice/picture_description_panel.h"

#include "bank/picture_descriptions.h"
#include "platform/engine/engine.h"
#include "practice/text_card.h"

std::string PictureDescriptionPanel::Description() const {
    const ov::Image* image = picture.get();
    // The sprite's name is the picture name the question's <image> gave the loader.
    return image && image->sprite ? ov::bank::BankPictureDescriptions().FindName(image->sprite->name) : std::string();
}

void PictureDescriptionPanel::Open() {
    std::string text = Description();
    if (text.empty()) return;
    ovelta::OpenTextCard({&gameObject(), body.get(), scroll.get(), card.get(), chrome, margin}, std::move(text));
}

void PictureDescriptionPanel::Close() { gameObject().SetActive(false); }

PictureDescriptionPanel* PictureDescriptionPanel::OnScreen() {
    PictureDescriptionPanel* found = nullptr;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Alive, [&](ov::GameObject& o) {
        if (auto* panel = o.GetComponent<PictureDescriptionPanel>(); panel && !panel->Description().empty())
            found = panel;
        return found == nullptr;
    });
    return found;
}

void PictureDescriptionPanel::Describe(ov::ClassBuilder<PictureDescriptionPanel>& c) {
    c.field("picture", &PictureDescriptionPanel::picture)
        .field("body", &PictureDescriptionPanel::body)
        .field("scroll", &PictureDescriptionPanel::scroll)
        .optionalField("card", &PictureDescriptionPanel::card)
        .field("chrome", &PictureDescriptionPanel::chrome)
        .field("margin", &PictureDescriptionPanel::margin);
    c.state("open", [](const PictureDescriptionPanel& p) { return std::string(p.IsOpen() ? "true" : "false"); })
        .state("description", [](const PictureDescriptionPanel& p) { return p.Description(); });
    c.op("Open", &PictureDescriptionPanel::Open).op("Close", &PictureDescriptionPanel::Close);
}
