// Every message of the bank check, in English and Turkish, in one table: what is
// wrong in a teacher's words and, where it is plain, how to fix it. The language
// follows the locale the way command-line programs choose it (LC_ALL, then
// LC_MESSAGES, then LANG; "tr..." is Turkish, anything else English).
// Placeholders {1}..{9} take the arguments in order.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ov::bank {

enum class Language { English, Turkish };

// The language of the environment's locale.
Language LanguageFromEnvironment();
// The same rule over given values (empty = unset), for tests.
// The XML reader's reason for a broken file in `language`: its English reasons
// each have a Turkish one (an unknown reason stays as it is).
std::string ParserReason(std::string_view reason, Language language);
// Whether the reader's reason is a '<' that starts no tag.
bool IsStrayAngleReason(std::string_view reason);

Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

// X(id, english, turkish)
#define OV_BANK_MESSAGES(X)                                                                                          \
    X(FolderMissing, "bank folder not found; give the folder that holds unite1.xml .. unite10.xml, hepsi.xml, "     \
                     "uniteler.xml and konular.xml",                                                                \
      "soru bankası klasörü bulunamadı; unite1.xml .. unite10.xml, hepsi.xml, uniteler.xml ve konular.xml "         \
      "dosyalarının bulunduğu klasörü verin")                                                                       \
    X(FileMissing, "file is missing; every bank needs unite1.xml .. unite10.xml, hepsi.xml, uniteler.xml and "      \
                   "konular.xml (a file may hold no question)",                                                     \
      "dosya yok; her bankada unite1.xml .. unite10.xml, hepsi.xml, uniteler.xml ve konular.xml bulunmalı "          \
      "(soru içermeyen dosya da olur)")                                                                             \
    X(FileUnreadable, "file cannot be read: {1}", "dosya okunamıyor: {1}")                                          \
    X(FileOutside, "the file leads outside the bank folder (to {1}); copy the file into the bank folder instead " \
                   "of linking it",                                                                                 \
      "dosya banka klasörünün dışına çıkıyor ({1}); bağlantı yerine dosyayı banka klasörüne kopyalayın")             \
    X(FileNotRegular, "not a regular file (a folder, a device or a pipe); a bank file is a text file — put the "    \
                      "file itself here",                                                                           \
      "sıradan bir dosya değil (klasör, aygıt ya da boru); banka dosyası bir metin dosyasıdır — dosyanın kendisini " \
      "buraya koyun")                                                                                               \
    X(FileTooLarge, "file is {1} MiB; a bank file may be at most {2} MiB (the app's own bank is under 1 MiB), "     \
                    "so it is not read — split the questions or remove what is not a question",                    \
      "dosya {1} MiB; bir banka dosyası en çok {2} MiB olabilir (uygulamanın kendi bankası 1 MiB'tan küçük), "       \
      "bu yüzden okunmadı — soruları bölün ya da soru olmayan içeriği çıkarın")                                     \
    X(NotUtf8, "not UTF-8 text; save the file with the encoding UTF-8 (\"Save as\" in most editors)",             \
      "UTF-8 metin değil; dosyayı UTF-8 kodlamasıyla kaydedin (çoğu düzenleyicide \"Farklı kaydet\")")              \
    X(NulCharacter, "a NUL character (byte 0), column {1}; a bank file holds text only — remove it",              \
      "NUL karakteri (0 baytı), {1}. sütun; banka dosyaları yalnızca metin içerir — silin")                        \
    X(ControlCharacter, "a control character ({1}), column {2}; a bank file holds no control character but tab " \
                        "and line breaks — remove it",                                                              \
      "denetim karakteri ({1}), {2}. sütun; banka dosyalarında sekme ve satır sonu dışında denetim karakteri "      \
      "bulunmaz — silin")                                                                                           \
    X(NotXml, "the XML is broken here ({1}, column {2}); check that every <tag> is closed by its </tag>; a lone "  \
              "& can not be shown — write \"ve\" instead",                                                          \
      "XML burada bozuk ({1}, {2}. sütun); her <etiket> kendi </etiket> ile kapanmalı; tek başına & gösterilemez — "  \
      "yerine \"ve\" yazın")                                                                                        \
    X(NotXmlAngle, "the XML is broken here ({1}, column {2}): a < that starts no tag; in a question text write [ "  \
                   "and a space for < and ] for >, in an option the word (\"küçüktür\", \"büyüktür\")",              \
      "XML burada bozuk ({1}, {2}. sütun): hiçbir etiketi başlatmayan bir <; soru metninde < için [ ve bir boşluk, " \
      "> için ] yazın, şıkta sözcüğü yazın (\"küçüktür\", \"büyüktür\")")                                         \
    X(BadCharacterReference, "the character reference {1} (column {2}) stands for a character XML does not "      \
                             "allow (a control character or U+D800..U+DFFF); remove it",                           \
      "{1} karakter başvurusu ({2}. sütun) XML'in izin vermediği bir karakteri gösteriyor (denetim karakteri ya "   \
      "da U+D800..U+DFFF); silin")                                                                                  \
    X(RootWrong, "the outermost element is <{1}>; this file must wrap everything in <{2}> .. </{2}>",               \
      "en dıştaki öğe <{1}>; bu dosyada her şey <{2}> .. </{2}> içinde olmalı")                                     \
    X(SecondRoot, "a second <{1}> element; put every entry inside the first one",                                  \
      "ikinci bir <{1}> öğesi; bütün kayıtları ilkinin içine koyun")                                                \
    X(EntryOutsideRoot, "<{1}> is not directly inside <{2}>, so the app would miss it; move it inside <{2}>",      \
      "<{1}> doğrudan <{2}> içinde değil, uygulama onu bulamaz; <{2}> içine taşıyın")                               \
    X(QuestionPrefix, "question {1}: ", "{1}. soru: ")                                                              \
    X(TopicPrefix, "topic {1}", "{1}. konu")                                                                        \
    X(UnitEntryPrefix, "unit {1}", "{1}. ünite")                                                                    \
    X(KindText, "the text {1}", "{1} metni")                                                                        \
    X(KindCdata, "a CDATA section", "bir CDATA bölümü")                                                             \
    X(KindComment, "a comment <!-- .. -->", "bir açıklama <!-- .. -->")                                            \
    X(KindPi, "a processing instruction <? .. ?>", "bir işleme yönergesi <? .. ?>")                                 \
    X(KindElement, "the element <{1}>", "<{1}> öğesi")                                                              \
    X(KindNode, "a node", "bir düğüm")                                                                              \
    X(StrayBeforeChild, "{1} stands before <{2}>; a question holds only its ten elements, one after the other — "  \
                        "remove it",                                                                                \
      "<{2}> öğesinden önce {1} var; bir soru yalnızca on öğesini art arda içerir — bunu silin")                    \
    X(StrayAfterImage, "{1} after <image> is ignored; remove it", "<image> sonrasındaki {1} yok sayılır; silin")    \
    X(ChildMisplaced, "element {1} is <{2}>, but <{3}> belongs here; the order is unite, konu, soru, cevapA .. "    \
                      "cevapE, cevap, image",                                                                       \
      "{1}. öğe <{2}>, oysa burada <{3}> olmalı; sıra: unite, konu, soru, cevapA .. cevapE, cevap, image")          \
    X(ChildMissing, "<{1}> is missing (the question has {2} of its ten elements); add it, empty if unused",         \
      "<{1}> eksik (sorunun on öğesinden {2} tanesi var); kullanılmıyorsa boş olarak ekleyin")                      \
    X(ChildExtra, "an extra element <{1}> after <image>; remove it", "<image> sonrasında fazladan <{1}> öğesi; silin") \
    X(NotInteger, "<{1}> must be a whole number, not {2}", "<{1}> bir tam sayı olmalı, {2} değil")                \
    X(OutOfRange, "<{1}> is out of range: {2}; write the unit or topic number as the lists count it",              \
      "<{1}> aralık dışında: {2}; ünite ya da konu numarasını listelerin saydığı gibi yazın")                       \
    X(CevapMalformed, "<cevap> must be 1, 2, 3, 4 or 5 (1 = cevapA .. 5 = cevapE), not {1}",                         \
      "<cevap> 1, 2, 3, 4 ya da 5 olmalı (1 = cevapA .. 5 = cevapE), {1} değil")                                    \
    X(CevapEmptyAll, "empty <cevap>; every question of hepsi.xml needs its answer, 1 to 5",                         \
      "boş <cevap>; hepsi.xml içindeki her sorunun cevabı olmalı, 1'den 5'e")                                       \
    X(CevapEmptyUnit, "empty <cevap>; this question never comes in a practice test and can never be answered "     \
                      "right in an exam — write its answer, 1 to 5",                                                \
      "boş <cevap>; bu soru alıştırma testinde hiç çıkmaz, sınavda da hiçbir zaman doğru cevaplanamaz — cevabını "   \
      "1'den 5'e yazın")                                                                                            \
    X(Cdata, "a CDATA section <![CDATA[ .. ]]>; the app would show its brackets with the text — write the text "  \
             "without it",                                                                                          \
      "bir CDATA bölümü <![CDATA[ .. ]]>; uygulama köşeli ayraçlarını da metinle gösterir — metni onsuz yazın")     \
    X(OptionMarker, "option {1} holds {2}, which the exam screen keeps for itself; remove it",                     \
      "{1} şıkkında {2} var, sınav ekranı bunu kendine ayırır; silin")                                              \
    X(OptionElement, "option {1} holds the tag {2}; options are plain text with no tags",                          \
      "{1} şıkkında {2} etiketi var; şıklar etiketsiz düz metindir")                                               \
    X(OptionComment, "option {1} holds a comment <!-- .. -->; the practice test would show it — remove it",        \
      "{1} şıkkında açıklama <!-- .. --> var; alıştırma testi onu gösterir — silin")                                \
    X(OptionEscaped, "option {1} holds &amp;, &lt; or &gt;; the practice test would show them as written — write "  \
                     "the words (\"ve\", \"küçüktür\", \"büyüktür\") instead",                                      \
      "{1} şıkkında &amp;, &lt; ya da &gt; var; alıştırma testi bunları yazıldığı gibi gösterir — yerine sözcükleri " \
      "(\"ve\", \"küçüktür\", \"büyüktür\") yazın")                                                                 \
    X(OptionRepeats, "option {1} repeats an earlier option: {2}", "{1} şıkkı önceki bir şıkkı tekrarlıyor: {2}")    \
    X(OptionGap, "option {1} is empty but a later option is filled; fill it or move the options up (empty "         \
                 "options go last)",                                                                               \
      "{1} şıkkı boş ama sonraki bir şık dolu; onu doldurun ya da şıkları yukarı kaydırın (boş şıklar sona)")       \
    X(AnswerNamesEmptyOption, "<cevap> names option {1}, which is empty; no button can be right",                  \
      "<cevap> boş olan {1} şıkkını gösteriyor; hiçbir düğme doğru olamaz")                                         \
    X(TextEmpty, "empty question text <soru>", "boş soru metni <soru>")                                             \
    X(TextElement, "the question text holds the tag {1}, which the app shows as it is; write [br] for a new line " \
                   "and [b]..[/b] for bold",                                                                        \
      "soru metninde {1} etiketi var, uygulama onu olduğu gibi gösterir; yeni satır için [br], kalın için "        \
      "[b]..[/b] yazın")                                                                                            \
    X(TextComment, "the question text holds a comment <!-- .. -->, which the app shows as it is; remove it",       \
      "soru metninde açıklama <!-- .. --> var, uygulama onu olduğu gibi gösterir; silin")                           \
    X(TextEscaped, "the question text holds {1}, which the app shows as it is written; for < write [ and for > "   \
                   "write ] with a space after it (x [ 3 shows x < 3); & cannot be shown — write \"ve\"",            \
      "soru metninde {1} var, uygulama onu yazıldığı gibi gösterir; < için [ , > için ] yazın ve ardından boşluk "  \
      "bırakın (x [ 3, x < 3 olarak görünür); & gösterilemez — \"ve\" yazın")                                     \
    X(UnknownMarkup, "[{1}] is not bank markup (only [br], [b] and [/b] are); the app would show it as <{1}> or "  \
                     "change the text's look — remove it",                                                          \
      "[{1}] banka işaretlemesi değil (yalnızca [br], [b] ve [/b]); uygulama onu <{1}> olarak gösterir ya da "      \
      "metnin görünüşünü değiştirir — silin")                                                                       \
    X(UnclosedBold, "[b] is not closed; write [/b] after the bold words",                                          \
      "[b] kapanmamış; kalın sözcüklerin ardından [/b] yazın")                                                      \
    X(StrayBoldEnd, "[/b] closes no [b]; the app would show it as </b> — remove it or add [b] before the bold "    \
                    "words",                                                                                        \
      "[/b] hiçbir [b] kapatmıyor; uygulama onu </b> olarak gösterir — silin ya da kalın sözcüklerden önce [b] "     \
      "yazın")                                                                                                      \
    X(TextTooLong, "the question text has {1} characters; no screen shows more than {2} — shorten it or split the " \
                   "question",                                                                                      \
      "soru metni {1} karakter; hiçbir ekran {2} karakterden fazlasını gösteremez — kısaltın ya da soruyu bölün")   \
    X(OptionTooLong, "option {1} has {2} characters; no screen shows more than {3} — shorten it",                  \
      "{1} şıkkı {2} karakter; hiçbir ekran {3} karakterden fazlasını gösteremez — kısaltın")                       \
    X(TextDoesNotFit, "the question text does not fit its box on the {1} even at the smallest font size ({2}); "    \
                      "shorten it or split the question",                                                           \
      "soru metni {1} en küçük yazı boyutunda ({2}) bile kutusuna sığmıyor; kısaltın ya da soruyu bölün")           \
    X(OptionDoesNotFit, "option {1} does not fit its button on the {2}; shorten it",                               \
      "{1} şıkkı {2} düğmesine sığmıyor; kısaltın")                                                                 \
    X(MisfitsOne, "{1}: 1 question does not fit the screen: shorten its text or options (each place below)",        \
      "{1}: 1 soru ekrana sığmıyor: metnini ya da şıklarını kısaltın (yerleri aşağıda)")                             \
    X(MisfitsMany, "{1}: {2} questions do not fit the screen: shorten their texts or options (each place below)",  \
      "{1}: {2} soru ekrana sığmıyor: metinlerini ya da şıklarını kısaltın (yerleri aşağıda)")                       \
    X(ScreenLayouts, "{1} screen ({2})", "{1} ekranında ({2})")                                                     \
    X(ExamScreen, "exam", "sınav")                                                                                  \
    X(PracticeScreen, "practice test", "alıştırma testi")                                                           \
    X(EveryLayout, "every layout", "her düzende")                                                                   \
    X(And, " and ", " ve ")                                                                                         \
    X(PictureNameRefused, "the picture name {1} cannot be used: {2}", "{1} resim adı kullanılamaz: {2}")           \
    X(PictureNameShort, "it is too short (the app removes the last four characters, the extension)",               \
      "çok kısa (uygulama son dört karakteri, uzantıyı, atar)")                                                     \
    X(PictureNameNotRelative, "write it as a path inside pictures/, such as geo/ucgen.png",                        \
      "pictures/ içinde bir yol olarak yazın, örneğin geo/ucgen.png")                                               \
    X(PictureNameBadPart, "it has an empty, \".\" or \"..\" part; write it as a path inside pictures/",            \
      "boş, \".\" ya da \"..\" bölümü var; pictures/ içinde bir yol olarak yazın")                                  \
    X(PictureNotPngName, "the picture name {1} does not end in .png; the app shows PNG pictures only and looks "  \
                         "for {2} — save the picture as PNG and write {2}",                                          \
      "{1} resim adı .png ile bitmiyor; uygulama yalnızca PNG resim gösterir ve {2} dosyasını arar — resmi PNG "      \
      "olarak kaydedip {2} yazın")                                                                                  \
    X(PictureMissing, "picture {1} not found: the app looks for {2} in the bank's pictures/ folder, then in its "   \
                      "own pictures",                                                                               \
      "{1} resmi bulunamadı: uygulama {2} dosyasını önce bankanın pictures/ klasöründe, sonra kendi resimlerinde "   \
      "arar")                                                                                                       \
    X(PictureOutside, "picture {1} leads outside the pictures folder (to {2}); copy the file into pictures/ "      \
                      "instead of linking it (and pictures/ itself into the bank)",                                 \
      "{1} resmi pictures klasörünün dışına çıkıyor ({2}); bağlantı yerine dosyayı pictures/ içine (pictures/ "     \
      "klasörünü de bankanın içine) kopyalayın")                                                                    \
    X(PictureNotPng, "picture {1} is not a PNG file ({2}); save it as PNG",                                        \
      "{1} resmi bir PNG dosyası değil ({2}); PNG olarak kaydedin")                                                 \
    X(PictureBroken, "picture {1} cannot be read as PNG ({2}); save it again as PNG",                              \
      "{1} resmi PNG olarak okunamıyor ({2}); yeniden PNG olarak kaydedin")                                         \
    X(PictureTooLarge, "picture {1} is {2} × {3} pixels; at most {4} × {5} are shown — scale it down",              \
      "{1} resmi {2} × {3} piksel; en çok {4} × {5} gösterilir — küçültün")                                         \
    X(PngCannotRead, "the file cannot be read", "dosya okunamıyor")                                                 \
    X(PngFileTooLarge, "the file is over 16 MiB", "dosya 16 MiB'tan büyük")                                         \
    X(PngNoSignature, "it does not start as a PNG file does", "bir PNG dosyası gibi başlamıyor")                   \
    X(PngNoHeader, "it has no PNG header", "PNG başlığı yok")                                                       \
    X(PngHeaderChecksum, "its header is damaged", "başlığı bozuk")                                                  \
    X(PngBadSize, "its header gives no valid size", "başlığı geçerli bir boyut vermiyor")                           \
    X(PngBadFormat, "its header gives an unknown pixel format", "başlığı bilinmeyen bir piksel biçimi veriyor")      \
    X(PngEndsEarly, "the file is cut short", "dosya yarıda kesilmiş")                                               \
    X(PngChunkLength, "a part of it claims an impossible length", "bir bölümü olanaksız bir uzunluk bildiriyor")    \
    X(PngChunkChecksum, "a part of it is damaged", "bir bölümü bozuk")                                              \
    X(PngNoImageData, "it holds no image data", "resim verisi yok")                                                 \
    X(PngImageDataBroken, "its image data is damaged", "resim verisi bozuk")                                      \
    X(PngImageDataShort, "its image data ends before the last row", "resim verisi son satırdan önce bitiyor")      \
    X(PngImageDataTooLong, "its image data unpacks to more than its size in pixels holds",                         \
      "resim verisi piksel boyutunun alabileceğinden fazlasına açılıyor")                                           \
    X(OtherUnit, "a question of unit {1} in the file of unit {2}; it never comes on screen — move it to "          \
                 "unite{1}.xml",                                                                                    \
      "{2}. ünitenin dosyasında {1}. üniteye ait bir soru; ekrana hiç gelmez — unite{1}.xml dosyasına taşıyın")     \
    X(TopicWithoutButton, "topic {1} of unit {2} has no topic button (konular.xml gives unit {2} {3} topics); "     \
                          "write a topic from 1 to {3} or add the topic to konular.xml",                            \
      "{2}. ünitenin {1}. konusunun düğmesi yok (konular.xml bu üniteye {3} konu veriyor); 1 ile {3} arasında bir "   \
      "konu yazın ya da konuyu konular.xml dosyasına ekleyin")                                                      \
    X(UnitWithoutQuestions, "holds no question of unit {1}; its practice tests would be empty",                    \
      "{1}. üniteye ait hiç soru yok; alıştırma testleri boş kalır")                                                \
    X(TopicWithoutQuestions, "{1} (topic {2} of unit {3}) has no question with an answer in {4}; its practice "    \
                             "test would be empty",                                                                 \
      "{1} ({3}. ünitenin {2}. konusu) için {4} içinde cevaplı soru yok; alıştırma testi boş kalır")               \
    X(AllQuestionsFew, "holds {1} questions; the mixed tests draw from the {1} questions it holds (a full bank "    \
                       "holds 1000 or more)",                                                                       \
      "{1} soru içeriyor; karışık testler içindeki {1} sorudan çekilir (tam bir banka 1000 ya da daha fazla soru "   \
      "içerir)")                                                                                                    \
    X(CopyDiffers, "its copy at {1} differs in {2}; the practice test and the mixed tests would show different "   \
                   "questions — make the two the same",                                                              \
      "{1} konumundaki kopyası {2} bakımından farklı; alıştırma testi ile karışık testler farklı sorular gösterir — " \
      "ikisini aynı yapın")                                                                                         \
    X(CopyPartText, "the text", "metin")                                                                            \
    X(CopyPartOption, "option {1}", "{1} şıkkı")                                                                    \
    X(CopyPartAnswer, "the answer <cevap>", "cevap <cevap>")                                                        \
    X(CopyPartPicture, "the picture <image>", "resim <image>")                                                      \
    X(CopyMissingFromAll, "is not in {1}; the mixed tests never show it — copy it into {1}",                        \
      "{1} içinde yok; karışık testler onu hiç göstermez — {1} dosyasına kopyalayın")                               \
    X(CopyMissingFromUnits, "is in no unit file; its unit's and topic's tests never show it — copy it into "        \
                            "unite{1}.xml",                                                                         \
      "hiçbir ünite dosyasında yok; ünitesinin ve konusunun testleri onu hiç göstermez — unite{1}.xml dosyasına "    \
      "kopyalayın")                                                                                                 \
    X(UnitWithoutTopics, "no topic in konular.xml for unit(s) {1}; their buttons are hidden on the unit screen",   \
      "konular.xml içinde şu ünitelerin konusu yok: {1}; düğmeleri ünite ekranında gizlenir")                        \
    X(TopicWithoutChild, "{1} is empty; its first element must be the unit number, such as <unite>1</unite>",      \
      "{1} boş; ilk öğesi ünite numarası olmalı, örneğin <unite>1</unite>")                                         \
    X(TopicFirstNotElement, "{1} starts with {2}; its first element must be the unit number, such as "            \
                            "<unite>1</unite>",                                                                     \
      "{1} {2} ile başlıyor; ilk öğesi ünite numarası olmalı, örneğin <unite>1</unite>")                            \
    X(TopicUnitNotInteger, "{1}: the unit number <{2}> must be a whole number, not {3}",                           \
      "{1}: ünite numarası <{2}> bir tam sayı olmalı, {3} değil")                                                   \
    X(TopicUnitNoButton, "{1} belongs to unit {2}, but the unit screen has units 1 to {3} only",                    \
      "{1} {2}. üniteye ait, oysa ünite ekranında yalnızca 1'den {3}'a kadar ünite var")                           \
    X(TooManyTopics, "{1} is topic {2} of unit {3}; the topic screen has only {4} buttons per unit",                \
      "{1}, {3}. ünitenin {2}. konusu; konu ekranında bir ünite için yalnızca {4} düğme var")                      \
    X(NumberNotInteger, "{1}: <no> must be a whole number, not {2}", "{1}: <no> bir tam sayı olmalı, {2} değil")   \
    X(NumberOutOfOrder, "{1}: <no> is {2}, but its place in the list makes it {3}; the app numbers by place",      \
      "{1}: <no> {2}, oysa listedeki yeri onu {3} yapıyor; uygulama yere göre numaralar")                           \
    X(NoName, "{1} has no <ad>; its button would have no label", "{1} için <ad> yok; düğmesinde yazı olmaz")       \
    X(UnitEntryEmpty, "{1} is empty; write its <ad>name</ad> and <no> inside it",                                  \
      "{1} boş; içine <ad>adı</ad> ve <no> yazın")                                                                  \
    X(UnitListCountOne, "lists 1 unit; the unit screen has {2} buttons",                                           \
      "1 ünite listeliyor; ünite ekranında {2} düğme var")                                                         \
    X(UnitListCount, "lists {1} units; the unit screen has {2} buttons",                                           \
      "{1} ünite listeliyor; ünite ekranında {2} düğme var")                                                        \
    X(SolutionNamesNoQuestion,                                                                                     \
      "solution {1} names question {3} of {2}, which is not there or has changed (fingerprint {4}); the app does "  \
      "not show it",                                                                                               \
      "{1}. çözüm {2} dosyasının {3}. sorusunu gösteriyor; o soru yok ya da değişmiş (iz {4}); uygulama bu "         \
      "çözümü göstermez")                                                                                          \
    X(DenemeRootWrong, "the root element is <{1}>, not <{2}>", "kök öğe <{1}>; <{2}> olmalı")                        \
    X(DenemeEntryWithout, "unit entry {1} has no <{2}>", "{1}. <unite> kaydında <{2}> yok")                         \
    X(DenemeNotInteger, "unit entry {1}: <{2}> must be a whole number, not \"{3}\"",                              \
      "{1}. <unite> kaydı: <{2}> bir tam sayı olmalı, \"{3}\" değil")                                              \
    X(DenemeUnitOutOfRange, "unit entry {1} names unit {2}; a bank has units 1 to {3}",                            \
      "{1}. <unite> kaydı {2}. üniteyi gösteriyor; bir bankada 1'den {3}'a kadar ünite olur")                      \
    X(DenemeShareBelowZero, "unit entry {1}: the share <soruSayisi> is {2}; it must be 0 or more",                 \
      "{1}. <unite> kaydı: <soruSayisi> payı {2}; 0 ya da daha büyük olmalı")                                      \
    X(DenemeUnitTwice, "unit entry {1} names unit {2} again; a unit has one share",                                \
      "{1}. <unite> kaydı {2}. üniteyi yeniden gösteriyor; bir ünitenin tek payı olur")                            \
    X(DenemeNoShare, "no unit has a share above 0", "hiçbir ünitenin payı 0'dan büyük değil")                        \
    X(DenemeFallsBack, "; the mock exam draws evenly over the bank's topics instead",                              \
      "; TYT Denemesi bunun yerine her konudan eşit sayıda soru çeker")                                            \
    X(DenemeUnitEmpty,                                                                                             \
      "unit {1} is given {2} of the mock exam's {3} questions, but hepsi.xml holds no question of unit {1} the "   \
      "exam can take (one with <unite>, <konu> and a <cevap> of 1 to 5); they come from the other units",          \
      "{1}. üniteye denemenin {3} sorusundan {2} tanesi veriliyor, ama hepsi.xml içinde denemenin alabileceği "     \
      "(<unite>, <konu> ve 1-5 arası <cevap> taşıyan) {1}. ünite sorusu yok; bu sorular öteki ünitelerden gelir")  \
    X(DenemeUnitShort,                                                                                             \
      "unit {1} is given {2} of the mock exam's {3} questions, but hepsi.xml holds only {4} of its questions of "  \
      "distinct shapes (questions that differ only in their numbers and names count once); the other {5} come "    \
      "from the other units",                                                                                      \
      "{1}. üniteye denemenin {3} sorusundan {2} tanesi veriliyor, ama hepsi.xml içinde bu ünitenin ayrı "          \
      "kalıpta yalnızca {4} sorusu var (yalnızca sayıları ve adları farklı sorular bir sayılır); kalan {5} soru "   \
      "öteki ünitelerden gelir")                                                                                   \
    X(DenemeCounts, "the shares add up to {1}, not {2}; the mock exam divides its {2} questions in proportion: {3}", \
      "payların toplamı {1}, {2} değil; TYT Denemesi {2} sorusunu paylara orantılı böler: {3}")                     \
    X(DenemeUnitCount, "unit {1}: {2}", "{1}. ünite: {2}")                                                          \
    X(SolutionSkipped,                                                                                             \
      "solution {1}: its <{2}> is missing or not valid (\"{3}\"); the app skips this solution (<dosya> names a "    \
      "unit file, <sira> the question's place in it from 0, <iz> its 16-digit fingerprint, <metin> the steps)",    \
      "{1}. çözüm: <{2}> öğesi yok ya da geçersiz (\"{3}\"); uygulama bu çözümü atlar (<dosya> ünite dosyasını, "    \
      "<sira> sorunun o dosyada 0'dan başlayan sırasını, <iz> 16 haneli parmak izini, <metin> adımları verir)")     \
    X(SolutionsScroll,                                                                                             \
      "{1} of the {2} solutions are taller than the solution panel on the tightest layout ({3}) at some text size "\
      "and scroll there ({4} at Normal, {5} at Büyük, {6} at En Büyük); the panel scrolls, so they are read whole; "\
      "the {7} tallest follow",                                                                                    \
      "{2} çözümden {1} tanesi en dar düzende ({3}) bazı yazı boyutlarında çözüm panelinden uzun ve orada kayar "     \
      "(Normal'de {4}, Büyük'te {5}, En Büyük'te {6}); panel kaydığı için öğrenci onları bütün okur; en uzun {7} "   \
      "tanesi aşağıda")                                                                                            \
    X(SolutionScrolls,                                                                                             \
      "solution {1} ({2}, sira {3}) is {4} times the panel's visible height at {5} text size and {6} times at {7}", \
      "{1}. çözüm ({2}, sira {3}) {5} yazı boyutunda panelin görünen yüksekliğinin {4} katı, {7} boyutunda {6} "   \
      "katı")                                                                                                      \
    X(PicturesUndescribed,                                                                                         \
      "{1} picture(s) have no description here ({2}), so a screen reader cannot tell what they show; add a "        \
      "<resim> with the picture's <image> and its <aciklama> for each (see the teacher's guide)",                  \
      "{1} resmin burada açıklaması yok ({2}), ekran okuyucu ne gösterdiklerini söyleyemez; her biri için "          \
      "resmin <image> adıyla ve <aciklama> metniyle bir <resim> ekleyin (öğretmen rehberine bakın)")               \
    X(Summary, "{1}: {2} error(s), {3} warning(s)", "{1}: {2} hata, {3} uyarı")                                     \
    X(SummaryWithNotes, "{1}: {2} error(s), {3} warning(s), {4} note(s)", "{1}: {2} hata, {3} uyarı, {4} bilgi")    \
    X(RefusedAtStart, "the question bank in {1} has {2} error(s); the app does not start on it",                   \
      "{1} içindeki soru bankasında {2} hata var; uygulama onunla açılmaz")

enum class Message {
#define OV_BANK_MESSAGE_ID(id, en, tr) id,
    OV_BANK_MESSAGES(OV_BANK_MESSAGE_ID)
#undef OV_BANK_MESSAGE_ID
};

// `pattern` with {1}..{9} replaced by `args` in order (a missing argument gives "").
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args);

// The message in `language` with {1}.. replaced by `args` in order.
std::string Say(Language language, Message message, std::initializer_list<std::string_view> args = {});

struct MessageEntry {
    std::string_view name;   // the identifier, e.g. "FileMissing"
    std::string_view english;
    std::string_view turkish;
};
// Every message in table order.
const std::vector<MessageEntry>& AllMessages();

}  // namespace ov::bank
