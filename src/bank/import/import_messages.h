// Every message of the import, in English and Turkish, in one table: what was
// skipped or changed in the source and, where it is plain, what to do. The
// language follows the locale like the bank check's messages. {1}..{9} take the
// arguments in order.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "bank/check_messages.h"

namespace ov::bank::import {

// X(id, english, turkish)
#define OV_IMPORT_MESSAGES(X)                                                                                        \
    /* What a question is called in the other messages. */                                                          \
    X(QuestionNamed, "question \"{1}\"", "\"{1}\" sorusu")                                                          \
    X(QuestionUnnamed, "question", "soru")                                                                          \
    /* Skipped items. */                                                                                            \
    X(SkippedType, "skipped the {1} {2}: the bank takes multiple-choice questions only",                            \
      "atlandı: {2} ({1} türünde); banka yalnızca çoktan seçmeli soruları alır")                                    \
    X(SkippedDescription, "skipped the description {1}: it has no answers between { and }",                         \
      "atlandı: {1} bir açıklama, { ile } arasında cevabı yok")                                                     \
    X(GiftUnclosedBrace, "skipped {1}: the { at line {2} is never closed by }; end its answers with } (the "      \
                         "question may be cut short)",                                                              \
      "atlandı: {1}: {2}. satırdaki { hiç } ile kapanmıyor; cevaplarını } ile bitirin (soru yarıda kesilmiş "        \
      "olabilir)")                                                                                                  \
    X(GiftStrayBrace, "skipped {1}: the } at line {2} closes no {; start its answers with {",                    \
      "atlandı: {1}: {2}. satırdaki } hiçbir { açmıyor; cevaplarını { ile başlatın")                                \
    X(SeveralAnswersAllowed, "skipped {1}: it allows several answers and has no single answer worth full marks "    \
                             "with the others worth nothing; the bank takes one correct answer",                   \
      "atlandı: {1} birden çok cevaba izin veriyor, tam puanlı tek bir cevabı ve puansız öteki cevapları yok; banka " \
      "tek doğru cevap alır")                                    \
    X(FullMarks, "skipped {1}: it has {2} answer(s) worth full marks; the bank takes exactly one correct answer",    \
      "atlandı: {1} içinde tam puanlı {2} cevap var; banka tam olarak bir doğru cevap alır")                        \
    X(FullMarksAndPart, "skipped {1}: it has {2} answer(s) worth full marks and answers worth part marks; the bank " \
                        "takes exactly one correct answer",                                                         \
      "atlandı: {1} içinde tam puanlı {2} cevap ve kısmi puanlı cevaplar var; banka tam olarak bir doğru cevap alır") \
    X(CorrectCount, "skipped {1}: it has {2} correct answer(s); the bank takes exactly one correct answer",          \
      "atlandı: {1} içinde {2} doğru cevap var; banka tam olarak bir doğru cevap alır")                             \
    X(CorrectCountAndPart, "skipped {1}: it has {2} correct answer(s) and answers worth part marks; the bank takes " \
                           "exactly one correct answer",                                                            \
      "atlandı: {1} içinde {2} doğru cevap ve kısmi puanlı cevaplar var; banka tam olarak bir doğru cevap alır")    \
    X(NoOptions, "skipped the question: it has no options A., B., ...",                                              \
      "atlandı: sorunun A., B., ... şıkları yok")                                                                    \
    X(TooManyOptions, "skipped the question: it has {1} options; the bank holds at most five (A to E)",              \
      "atlandı: sorunun {1} şıkkı var; bankada en çok beş şık (A'dan E'ye) olur")                                   \
    X(AnswerNotAnOption, "skipped the question: ANSWER names \"{1}\", which is not one of its options",              \
      "atlandı: ANSWER \"{1}\" diyor, bu sorunun şıklarından biri değil")                                           \
    X(NoAnswerLine, "skipped the question: it ends without an ANSWER: line",                                         \
      "atlandı: soru ANSWER: satırı olmadan bitiyor")                                                               \
    X(StrayAnswerLine, "skipped an ANSWER: line that follows no question",                                           \
      "atlandı: hiçbir soruya ait olmayan bir ANSWER: satırı")                                                      \
    X(OptionOutOfOrder, "skipped the question: option {1} at line {2} is out of letter order",                       \
      "atlandı: {2}. satırdaki {1} şıkkı harf sırasında değil")                                                     \
    X(LineAfterOptions, "skipped the question: the line {1} after its options is neither an option nor ANSWER:",     \
      "atlandı: şıklardan sonraki {1}. satır ne şık ne ANSWER:")                                                    \
    X(BadCevap, "skipped the row: cevap is \"{1}\"; write the letter A to E, the number 1 to 5 or the text of the " \
                "correct option",                                                                                    \
      "atlandı: satırın cevap hücresi \"{1}\"; doğru şıkkın harfini (A-E), numarasını (1-5) ya da metnini yazın")  \
    X(AmbiguousCevap, "skipped the row: cevap \"{1}\" reads both as option {2} (by its letter or number) and as "   \
                      "option {3} (whose text it is); write the letter of the correct option",                     \
      "atlandı: cevap \"{1}\" hem harfi ya da numarasıyla {2} şıkkı hem metniyle {3} şıkkı olarak okunuyor; doğru " \
      "şıkkın harfini yazın")                                                                                       \
    X(NoText, "the question has no text", "atlandı: sorunun metni yok")                                             \
    X(AnswerNamesNoOption, "the correct answer names no filled option",                                              \
      "atlandı: doğru cevap dolu bir şıkkı göstermiyor")                                                            \
    X(TooFewOptions, "a question needs at least two filled options", "atlandı: bir soruda en az iki dolu şık olmalı") \
    X(TextTooLong, "the question text has {1} characters; the bank allows {2}",                                      \
      "atlandı: soru metni {1} karakter; bankada en çok {2} olur")                                                  \
    X(OptionTooLong, "option {1} has {2} characters; the bank allows {3}",                                           \
      "atlandı: {1} şıkkı {2} karakter; bankada en çok {3} olur")                                                   \
    X(TooManyUnits, "unit \"{1}\" is unit {2}; the bank holds ten units",                                            \
      "atlandı: \"{1}\" {2}. ünite olurdu; bankada on ünite olur")                                                  \
    X(TooManyTopics, "topic \"{1}\" is topic {2} of unit \"{3}\"; the topic page has {4} buttons",                   \
      "atlandı: \"{1}\", \"{3}\" ünitesinin {2}. konusu olurdu; konu ekranında {4} düğme var")                      \
    /* Changed items: one note per item, its changes joined by "; ". */                                            \
    X(ChangedQuestion, "changed {1}: {2}", "değiştirildi: {1}: {2}")                                                \
    X(ChangedTheQuestion, "changed the question: {1}", "değiştirildi: soru: {1}")                                   \
    X(ChangedRow, "changed the row: {1}", "değiştirildi: satır: {1}")                                               \
    X(OptionsMovedUp, "moved the options after an empty one up (an empty option hides its button)",                  \
      "değiştirildi: boş şıktan sonraki şıklar yukarı kaydırıldı (boş şıkkın düğmesi gizlenir)")                    \
    X(IgnoredColumn, "ignored the column \"{1}\"", "\"{1}\" sütunu yok sayıldı")                                    \
    X(UnclosedQuote, "a quote opened here is never closed; the rest of the file was read as one cell",              \
      "burada açılan tırnak hiç kapanmıyor; dosyanın geri kalanı tek hücre olarak okundu")                          \
    X(TableFlattened, "a table became plain text", "tablo düz metne çevrildi")                                      \
    X(FormattingDropped, "dropped the formatting <{1}>", "<{1}> biçimi atıldı")                                     \
    X(RaisedLettersDropped, "dropped <sup>/<sub> around letters", "harflerin çevresindeki <sup>/<sub> atıldı")      \
    X(AngleInText, "wrote '<' as \"[ \" and '>' as \"]\" (the way a question text shows them)",                     \
      "'<' yerine \"[ \", '>' yerine \"]\" yazıldı (soru metni onları böyle gösterir)")                              \
    X(TexWritten, "wrote the mathematics (TeX) as text", "matematik (TeX) metin olarak yazıldı")                \
    X(TexKept, "kept the formula {2} as it is written: the app's text can not show {1} — write it as text",        \
      "{2} formülü yazıldığı gibi bırakıldı: uygulamanın metni {1} gösteremez — onu metin olarak yazın")           \
    X(AngleInOption, "wrote '<' and '>' as '˂' and '˃' (an option can not show them)",                              \
      "şıkta gösterilemeyen '<' ve '>' yerine '˂' ve '˃' yazıldı")                                                  \
    X(Ampersand, "wrote '&' as \"{1}\" (no screen of the app can show '&')",                                      \
      "uygulamanın hiçbir ekranının gösteremediği '&' yerine \"{1}\" yazıldı")                                      \
    X(SquareBrackets, "wrote square brackets as '⁅' and '⁆' (a question text uses them for markup)",                \
      "soru metni köşeli ayracı işaret için kullandığından '⁅' ve '⁆' yazıldı")                                     \
    X(ExamMarker, "wrote {C} or {|} with round brackets (the exam uses them as markers)",                           \
      "sınavın işaretleri olan {C} ya da {|} yuvarlak ayraçla yazıldı")                                             \
    X(OptionOneLine, "an option is one line: its line break became a space",                                         \
      "şık tek satırdır: satır sonu boşluk oldu")                                                                   \
    X(OptionBoldDropped, "an option is plain text: its bold was dropped", "şık düz metindir: kalın yazı atıldı")     \
    X(OptionPictureDropped, "an option can not hold a picture: dropped it", "şıkta resim olamaz: resim atıldı")      \
    X(AnswerGap, "the answer gap in the text became \"_____\"", "metindeki cevap boşluğu \"_____\" oldu")            \
    X(SolutionBrought, "kept the feedback as its worked solution", "geri bildirimi çözümü olarak alındı")          \
    X(SolutionPictureDropped, "a worked solution holds no picture here: dropped the feedback's <img>",             \
      "çözüm burada resim tutmaz: geri bildirimdeki <img> atıldı")                                                 \
    X(WrongAnswerFeedbackDropped, "the feedback of a wrong answer was not brought (a question keeps one worked "    \
                                  "solution: the general feedback and the right answer's)",                        \
      "yanlış bir cevabın geri bildirimi alınmadı (bir soru tek çözüm tutar: genel geri bildirim ve doğru cevabınki)") \
    X(OnePicture, "a question holds one picture: kept the first", "bir soruda tek resim olur: ilki alındı")          \
    X(AikenNoPictures, "Aiken carries no pictures: dropped the <img>", "Aiken resim taşımaz: <img> atıldı")          \
    X(ExtraCells, "ignored the cells past the header's columns", "başlığın sütunlarından sonraki hücreler yok sayıldı") \
    /* Pictures: a question is never taken without its picture. */                                                \
    X(PictureNotConverted, "skipped: picture \"{1}\" is a {2} file that could not be converted to PNG ({3}); save " \
                           "it as PNG",                                                                             \
      "atlandı: \"{1}\" resmi PNG'ye çevrilemeyen bir {2} dosyası ({3}); resmi PNG olarak kaydedin")                \
    X(PictureTooManyPixels, "skipped: picture \"{1}\" is {2} × {3} pixels; the app shows at most {4} × {4} — scale " \
                            "it down",                                                                              \
      "atlandı: \"{1}\" resmi {2} × {3} piksel; uygulama en çok {4} × {4} gösterir — resmi küçültün")              \
    X(PictureUnknown, "skipped: picture \"{1}\" is not a picture the import knows (PNG, JPEG, GIF, BMP, WebP or "  \
                      "SVG); save it as PNG",                                                                       \
      "atlandı: \"{1}\" içe aktarmanın tanıdığı bir resim değil (PNG, JPEG, GIF, BMP, WebP ya da SVG); resmi PNG "  \
      "olarak kaydedin")                                                                                            \
    X(PictureDataBroken, "skipped: the picture data \"{1}\" is not base64 or URL-encoded data",                   \
      "atlandı: \"{1}\" resim verisi base64 ya da URL kodlu veri değil")                                           \
    X(PictureNotEmbedded, "skipped: picture \"{1}\" is not embedded in the file; export the questions again with "  \
                          "their files",                                                                            \
      "atlandı: \"{1}\" resmi dosyaya gömülü değil; soruları dosyalarıyla birlikte yeniden dışa aktarın")          \
    X(PictureInMoodle, "skipped: picture \"{1}\" lives in Moodle, not beside the file; save it beside the file and " \
                       "name it in the <img>",                                                                      \
      "atlandı: \"{1}\" resmi Moodle'da duruyor, dosyanın yanında değil; resmi dosyanın yanına kaydedip <img> "     \
      "içinde adını yazın")                                                                                          \
    X(PictureWebAddress, "skipped: picture \"{1}\" is a web address, which the import does not read; save the "    \
                         "picture beside the source and name it",                                                   \
      "atlandı: \"{1}\" resmi bir web adresi, içe aktarma web adresi okumaz; resmi kaynak dosyanın yanına kaydedip " \
      "adını yazın")                                                                                                 \
    X(PictureNotInside, "skipped: picture \"{1}\" must be named relative to the source file's folder, inside it",  \
      "atlandı: \"{1}\" resmi kaynak dosyanın klasörüne göre, o klasörün içinde adlandırılmalı")                   \
    X(PictureNotFound, "skipped: picture \"{1}\" was not found in {2}; put it there or correct its name",          \
      "atlandı: \"{1}\" resmi {2} içinde bulunamadı; resmi oraya koyun ya da adını düzeltin")                      \
    X(PictureNotAFile, "skipped: picture \"{1}\" is not a regular file (a folder, a device or a pipe)",            \
      "atlandı: \"{1}\" resmi sıradan bir dosya değil (klasör, aygıt ya da boru)")                                 \
    X(PictureFileTooLarge, "skipped: picture \"{1}\" is over {2} MiB, more than the app shows, so it was not read; " \
                           "scale it down",                                                                         \
      "atlandı: \"{1}\" resmi {2} MiB'tan büyük, uygulamanın gösterebileceğinden fazla, okunmadı; resmi küçültün")  \
    X(PictureConverted, "converted the picture \"{1}\" from {2} to PNG", "\"{1}\" resmi {2} biçiminden PNG'ye çevrildi") \
    /* The source or the folder as a whole. */                                                                      \
    X(NotUtf8, "not UTF-8 text; save the file as UTF-8 (in Excel: \"CSV UTF-8\"; in other programs: \"Save as\", "  \
               "encoding UTF-8)",                                                                                   \
      "UTF-8 metin değil; dosyayı UTF-8 olarak kaydedin (Excel'de: \"CSV UTF-8\"; başka programlarda: \"Farklı "    \
      "kaydet\", kodlama UTF-8)")                                                                                   \
    X(NotXml, "not well-formed XML: {1}", "XML bozuk: {1}")                                                         \
    X(ControlCharacter, "a control character ({1}), column {2}, which XML does not allow; remove it",              \
      "XML'in izin vermediği bir denetim karakteri ({1}), {2}. sütun; silin")                                        \
    X(RootNotQuiz, "the root element is <{1}>; Moodle XML has <quiz>", "en dıştaki öğe <{1}>; Moodle XML'de <quiz> olur") \
    X(CsvEmpty, "the file is empty; it needs the header row soru,A,B,C,D,E,cevap,unite,konu,resim",                  \
      "dosya boş; başlık satırı soru,A,B,C,D,E,cevap,unite,konu,resim olmalı")                                      \
    X(CsvColumnMissing, "the header row has no column \"{1}\" (nor {2}); write the header "                        \
                        "soru,A,B,C,D,E,cevap,unite,konu,resim",                                                    \
      "başlık satırında \"{1}\" sütunu yok ({2} da yok); başlığı soru,A,B,C,D,E,cevap,unite,konu,resim olarak "     \
      "yazın")                                                                                                      \
    X(CannotOpen, "can not open the file: {1}", "dosya açılamıyor: {1}")                                            \
    X(SourceNotAFile, "not a regular file (a folder, a device or a pipe); name the question file itself",          \
      "sıradan bir dosya değil (klasör, aygıt ya da boru); soru dosyasının kendisini verin")                        \
    X(SourceTooLarge, "the file is over {1} MiB, more than the import reads, so it was not read; split the "       \
                      "questions into several files",                                                               \
      "dosya {1} MiB'tan büyük, içe aktarmanın okuduğundan fazla, okunmadı; soruları birkaç dosyaya bölün")          \
    X(BankFileTooLarge, "the bank's {1} would pass {2} MiB, more than a bank file may hold, so nothing was "       \
                        "written; the first {3} questions fit — split the source into files of at most that many",  \
      "bankanın {1} dosyası {2} MiB'ı aşardı, bir banka dosyasının alabileceğinden fazla, bu yüzden hiçbir şey "     \
      "yazılmadı; ilk {3} soru sığıyor — kaynağı en çok bu kadar soruluk dosyalara bölün")                          \
    X(LinkInTarget, "will not write into {1}: {2} is a link (to {3}) or not a regular file; the import writes "     \
                    "only files of its own — remove it or name a new folder",                                       \
      "{1} içine yazılmaz: {2} bir bağlantı ({3}) ya da sıradan bir dosya değil; içe aktarma yalnızca kendi "        \
      "dosyalarını yazar — onu silin ya da yeni bir klasör verin")                                                  \
    X(WillNotWrite, "will not write into {1}: it is not a folder, or it holds files that no import wrote (it has "  \
                    "no {2}); name a new or empty folder, or add --replace to keep it as {1}.eski-YYYYMMDD-HHMMSS " \
                    "and write the bank anew",                                                                      \
      "{1} içine yazılmaz: bir klasör değil ya da içe aktarmanın yazmadığı dosyalar içeriyor ({2} yok); yeni ya da "   \
      "boş bir klasör verin ya da eskisini {1}.eski-YYYYMMDD-HHMMSS olarak saklayıp bankayı yeniden yazmak için "    \
      "--replace ekleyin")                                                                                          \
    X(KeptOld, "{1}: kept the old folder as {2}; the bank is written anew in {1}",                                 \
      "{1}: eski klasör {2} olarak saklandı; banka {1} içine yeniden yazılıyor")                                    \
    X(CannotKeepOld, "can not move the old folder to {1}: {2}", "eski klasör {1} olarak taşınamıyor: {2}")         \
    X(NothingImported, "no question could be imported; the bank folder was not written",                            \
      "hiçbir soru alınamadı; banka klasörü yazılmadı")                                                             \
    X(CannotCreateFolder, "can not create the folder: {1}", "klasör oluşturulamıyor: {1}")                          \
    X(CannotWriteFile, "can not write the file", "dosya yazılamıyor")                                               \
    X(Summary, "{1} ({2}): {3} written to {4} in {5} and {6}, {7} skipped; the check found {8} error(s), {9} "     \
               "warning(s)",                                                                                         \
      "{1} ({2}): {3} {4} içine {5} ve {6} olarak yazıldı, {7} atlandı; denetim {8} hata, {9} uyarı buldu")          \
    /* Counts in the summary: English singular and plural, Turkish one form. */                                  \
    X(CountQuestion, "{1} question", "{1} soru")                                                                    \
    X(CountQuestions, "{1} questions", "{1} soru")                                                                  \
    X(CountUnit, "{1} unit", "{1} ünite")                                                                           \
    X(CountUnits, "{1} units", "{1} ünite")                                                                         \
    X(CountTopic, "{1} topic", "{1} konu")                                                                          \
    X(CountTopics, "{1} topics", "{1} konu")                                                                        \
    X(CountItem, "{1} item", "{1} öğe")                                                                             \
    X(CountItems, "{1} items", "{1} öğe")

enum class ImportMessage {
#define OV_IMPORT_MESSAGE_ID(id, en, tr) id,
    OV_IMPORT_MESSAGES(OV_IMPORT_MESSAGE_ID)
#undef OV_IMPORT_MESSAGE_ID
};

// The message in `language` with {1}.. replaced by `args` in order.
std::string Say(Language language, ImportMessage message, std::initializer_list<std::string_view> args = {});

// How the other messages name a question: `question "Soru 3"`, or `question`.
std::string QuestionCalled(Language language, std::string_view name);

}  // namespace ov::bank::import
