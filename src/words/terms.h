// The app's own words: one word for each idea that recurs on its screens, so
// that every screen names a place or an action the same way, in the "siz" tone
// and Title Case of the app's buttons and titles. Texts the system fixes (the
// summary, the toasts' ad notice, the rate prompt's question, the mail) are not
// here: they stay as written.
//
// Scene files carry these words literally (a screen file is read as it is
// drawn); code that writes a label takes the word from here. The scene test
// (tests/scenes/terms_test.cpp) checks every label of every screen against
// kRetired, the words these replaced, so a retired word cannot come back.
#pragma once
#include <string_view>

namespace ovelta::words {

// Places and modes.
inline constexpr std::string_view kHome = "Ana Menü";           // the main menu, and every way to it
inline constexpr std::string_view kBackToMainMenu = "Ana Menüye Dön";   // ends what the main menu started
inline constexpr std::string_view kPractice = "Test";           // the question-by-question test
inline constexpr std::string_view kExam = "Sınav";              // the exam with free navigation
inline constexpr std::string_view kUnit = "Ünite";              // "Ünite 3"
inline constexpr std::string_view kTopic = "Konu";              // "Konu 2"
inline constexpr std::string_view kStatistics = "İstatistikler";
inline constexpr std::string_view kQuickTest = "Hızlı Test";   // a mixed test over every unit
inline constexpr std::string_view kMockExam = "Deneme Sınavı";  // a mixed exam over every unit
inline constexpr std::string_view kMistakes = "Yanlışlarım";    // the drill of the questions missed
inline constexpr std::string_view kReview = "Günün Tekrarı";    // the session of the questions due for review
inline constexpr std::string_view kTytDeneme = "TYT Denemesi";  // the 40-question mock exam by the exam's weights
inline constexpr std::string_view kTytDenemeShort = "Deneme";   // its name in the exam screen's title bar

// Actions.
inline constexpr std::string_view kCancel = "Vazgeç";           // closes a dialog, changes nothing
inline constexpr std::string_view kBack = "Geri";
inline constexpr std::string_view kQuit = "Çıkış";              // only where the app really ends
inline constexpr std::string_view kShowAnswer = "Doğru Cevabı Göster";   // only the right option is shown
inline constexpr std::string_view kSeeAnswers = "Cevapları Gör";          // the exam's review
inline constexpr std::string_view kShowDetails = "Ayrıntıları Göster";
inline constexpr std::string_view kRate = "Bizi Değerlendirin"; // the store's rating page, from any control
inline constexpr std::string_view kClearAll = "Tümünü Sil";

// Result figures, named as the practice summary names them (the exam's result
// card uses the same words; table headers and markers keep their short forms).
inline constexpr std::string_view kCorrect = "Doğru Cevap";
inline constexpr std::string_view kWrong = "Yanlış Cevap";
inline constexpr std::string_view kRate100 = "Başarı Oranı";
inline constexpr std::string_view kPerQuestion = "Soru Başına";

// A topic's progress figures, as its row in the topic panel names them
// ("Görülen 3/10 · Doğru 2 · En İyi %80 · Tamamlandı"); "Doğru" there is the
// short form of kCorrect: the questions answered right at least once.
inline constexpr std::string_view kSeen = "Görülen";
inline constexpr std::string_view kRightOnce = "Doğru";
inline constexpr std::string_view kBest = "En İyi";
inline constexpr std::string_view kCompleted = "Tamamlandı";

// The statistics screen's history: where a mixed test or the drill came from,
// and the progress chart's words.
inline constexpr std::string_view kAllUnitsMixed = "Tüm ünitelerden karışık";
inline constexpr std::string_view kMistakesPlace = "Yanlış cevapladığınız sorular";
inline constexpr std::string_view kReviewPlace = "Tekrar zamanı gelen sorular";
inline constexpr std::string_view kDenemePlace = "Tüm ünitelerden, sınavdaki ağırlıklarıyla";
inline constexpr std::string_view kOldestFirst = "Eskiden yeniye";
inline constexpr std::string_view kAverage = "Ortalama";

// Notices written by code.
inline constexpr std::string_view kLinkFailed = "Bağlantı açılamadı.";
// The report of a faulty question when no mail program takes it.
inline constexpr std::string_view kReportTitle = "Hata Bildirimi";
inline constexpr std::string_view kReportTo = "Alıcı";
// The last line of a report sent from an open worked solution.
inline constexpr std::string_view kSolutionFault = "Çözümde hata";
inline constexpr std::string_view kAdReady = "Reklam hazır.";
inline constexpr std::string_view kAdLoading = "Reklam yükleniyor…";
inline constexpr std::string_view kAdNone = "Şu an gösterilecek reklam yok.";

// Labels a review retired, each with the word that replaced it. A whole label
// equal to a retired word is a fault on any screen.
struct Retired {
    std::string_view retired;
    std::string_view term;
};
inline constexpr Retired kRetired[] = {
    {"Ana Sayfa", kHome},
    {"İptal", kCancel},
    {"Çözümü Göster", kShowAnswer},
    {"Soruları İncele", kSeeAnswers},
    {"Ayrıntılı Görünüm", kShowDetails},
    {"Şimdi Değerlendir", kRate},
    {"Sıfırla", kClearAll},
    {"Yanlış cevap", "Yanlış Cevap"},
    {"Reklam durumu", "Reklam Durumu"},
    {"Test bitti", "Test Bitti"},
    {"No", "Sıra"},
    {"Soru Başına Süre", kPerQuestion},
};

}  // namespace ovelta::words
