// The bank check's note on pictures without a description: neither an error nor
// a warning (the app shows them all the same), but a screen reader says nothing
// of them.
#include <set>

#include "bank/bank_check.h"
#include "bank/bank_read.h"
#include "bank/check_internal.h"
#include "bank/picture_descriptions.h"
#include "bank/question_text.h"

namespace ov::bank::check {
namespace {

constexpr std::size_t kNamedPictures = 5;   // the note names the first few

// The image texts of a question file's questions that name a picture, in file order.
void CollectPictures(const std::optional<std::string>& text, std::string_view file, std::vector<std::string>& out) {
    if (!text) return;
    const xml::Document doc = ParseBankText(*text, file);
    const xml::NodeList questions = IndexQuestions(doc);
    for (std::size_t i = 0; i < questions.Count(); ++i)
        if (const xml::Node image = questions.At(i).Child("image"); image && PictureName(image.TextContent()))
            out.push_back(image.TextContent());
}

}  // namespace

void NoteUndescribedPictures(const BankTexts& texts, const std::string& file, Sink& sink) {
    std::vector<std::string> pictures;
    for (int unit = 1; unit <= kUnitCount; ++unit)
        CollectPictures(texts.units[unit - 1], FileName(BankFile::Unit, unit), pictures);
    CollectPictures(texts.allQuestions, FileName(BankFile::AllQuestions), pictures);
    if (pictures.empty()) return;
    const PictureDescriptionIndex descriptions(
        texts.pictureDescriptions ? ReadPictureDescriptions(*texts.pictureDescriptions, file)
                                  : std::vector<PictureDescription>{});
    std::set<std::string> seen;
    std::vector<std::string> undescribed;
    for (const std::string& picture : pictures)
        if (seen.insert(*PictureName(picture)).second && descriptions.Find(picture).empty())
            undescribed.push_back(picture);
    if (undescribed.empty()) return;
    std::string named;
    for (std::size_t i = 0; i < undescribed.size() && i < kNamedPictures; ++i)
        named += (i ? ", " : "") + undescribed[i];
    if (undescribed.size() > kNamedPictures) named += ", …";
    sink.Note(file, 1, sink.Say(Message::PicturesUndescribed, {std::to_string(undescribed.size()), named}));
}

}  // namespace ov::bank::check
