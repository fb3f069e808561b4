// Pictures described: reading and writing resim_aciklamalari.xml, and finding a picture's text.
#include "bank/picture_descriptions.h"

#include "bank/bank_read.h"
#include "bank/companion_file.h"
#include "bank/question_text.h"

namespace ov::bank {
namespace {

constexpr std::string_view kPictureElement = "image";
constexpr std::string_view kDescriptionTextElement = "aciklama";

}  // namespace

std::vector<PictureDescription> ReadPictureDescriptions(std::string_view text, std::string_view file) {
    std::vector<PictureDescription> out;
    const xml::Document doc = ParseBankText(text, file);
    const xml::NodeList entries =
        doc.Select("/" + std::string(kPictureDescriptionsRoot) + "/" + std::string(kPictureDescriptionElement));
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        const ReadPlace place{std::string(file), int(i), "picture description"};
        PictureDescription e{CompanionChildText(entries.At(i), kPictureElement),
                             CompanionChildText(entries.At(i), kDescriptionTextElement)};
        if (!PictureName(e.image)) {
            WarnBadInput(place, kPictureElement,
                         e.image.empty() ? "missing or empty; the description is skipped"
                                         : "\"" + e.image + "\" " + PictureNameProblem(e.image) +
                                               "; the description is skipped");
            continue;
        }
        if (e.text.empty()) {
            WarnBadInput(place, kDescriptionTextElement, "missing or empty; the description is skipped");
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::string WritePictureDescriptions(const std::vector<PictureDescription>& entries) {
    std::string out = CompanionHeader(kPictureDescriptionsRoot);
    for (const PictureDescription& e : entries) {
        out += "  <";
        out += kPictureDescriptionElement;
        out += ">\n";
        AppendCompanionElement(out, kPictureElement, e.image);
        AppendCompanionElement(out, kDescriptionTextElement, e.text);
        out += "  </";
        out += kPictureDescriptionElement;
        out += ">\n";
    }
    return out + CompanionFooter(kPictureDescriptionsRoot);
}

PictureDescriptionIndex::PictureDescriptionIndex(const std::vector<PictureDescription>& entries) {
    for (const PictureDescription& e : entries)
        if (const auto name = PictureName(e.image)) byName_.try_emplace(*name, e.text);
}

std::string PictureDescriptionIndex::Find(std::string_view image) const {
    const auto name = PictureName(image);
    return name ? FindName(*name) : std::string();
}

std::string PictureDescriptionIndex::FindName(std::string_view name) const {
    const auto at = byName_.find(name);
    return at == byName_.end() ? std::string() : at->second;
}

const PictureDescriptionIndex& BankPictureDescriptions() {
    return CurrentCompanion<PictureDescriptionIndex>(kPictureDescriptionsFile, [](const std::string& text) {
        return PictureDescriptionIndex(ReadPictureDescriptions(text));
    });
}

}  // namespace ov::bank
