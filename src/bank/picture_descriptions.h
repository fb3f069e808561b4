// Pictures described: resim_aciklamalari.xml beside a bank's question files holds
// each picture's alternative text, keyed by the picture's name as the questions'
// <image> writes it. A description belongs to the picture, not to a question: it
// holds whatever question shows the picture, and a changed question keeps it.
// The screen reader's mirror reads it and the picture's large view shows it; a
// bank without the file works as before, its pictures undescribed.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ov::bank {

inline constexpr std::string_view kPictureDescriptionsFile = "resim_aciklamalari.xml";
inline constexpr std::string_view kPictureDescriptionsRoot = "resim_aciklamalari";
inline constexpr std::string_view kPictureDescriptionElement = "resim";

struct PictureDescription {
    std::string image;   // <image>: the picture as a question's <image> names it ("geo/ucgen_12.png")
    std::string text;    // <aciklama>: the alternative text, plain words
    bool operator==(const PictureDescription&) const = default;
};

// The entries of a descriptions text, in file order. An entry whose <image> is not
// a picture name the bank accepts, or whose <aciklama> is empty, is skipped with a
// warning naming the file and the entry; a text that does not parse gives none.
std::vector<PictureDescription> ReadPictureDescriptions(std::string_view text,
                                                        std::string_view file = kPictureDescriptionsFile);

// The file's text for `entries`, in their order, every value XML-escaped.
std::string WritePictureDescriptions(const std::vector<PictureDescription>& entries);

// The descriptions a screen looks its picture up in, by picture name (the image
// text without its extension, as the loader takes it).
class PictureDescriptionIndex {
public:
    PictureDescriptionIndex() = default;
    explicit PictureDescriptionIndex(const std::vector<PictureDescription>& entries);

    bool empty() const { return byName_.empty(); }
    // The description of the picture a question's <image> text names, "" for none.
    std::string Find(std::string_view image) const;
    // The description of a loaded picture by its resource name ("geo/ucgen_12").
    std::string FindName(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> byName_;   // the first entry of each picture
};

// The current bank folder's descriptions, read again only when the file changed.
const PictureDescriptionIndex& BankPictureDescriptions();

}  // namespace ov::bank
