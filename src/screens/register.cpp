// Registers the screen and navigation components with reflection.
#include "screens/register.h"

#include "platform/engine/reflection.h"
#include "screens/bank_brand.h"
#include "screens/control_ratio.h"
#include "screens/istatistik_giris.h"
#include "screens/kapak.h"
#include "screens/kendi_sorularim.h"
#include "screens/load_giris.h"
#include "screens/load_hazirlik.h"
#include "screens/load_uniteler.h"
#include "screens/look_settings.h"
#include "screens/menu.h"
#include "screens/mistakes_entry.h"
#include "screens/refused_bank_screen.h"
#include "screens/review_entry.h"
#include "screens/screen_ratio_selector.h"
#include "screens/sinav_giris.h"
#include "screens/study_plan_settings.h"
#include "screens/test_compression.h"
#include "screens/topic_progress_rows.h"
#include "screens/tutorial_script.h"

void RegisterScreensComponents() {
    ov::Reflection::Register<ScreenRatioSelector>("ScreenRatioSelector");
    ov::Reflection::Register<Kapak>("Kapak");
    ov::Reflection::Register<ControlRatio>("ControlRatio");
    ov::Reflection::Register<LoadGiris>("LoadGiris");
    ov::Reflection::Register<LoadUniteler>("LoadUniteler");
    ov::Reflection::Register<LoadHazirlik>("LoadHazirlik");
    ov::Reflection::Register<TutorialScript>("TutorialScript");
    ov::Reflection::Register<Menu>("Menu");
    ov::Reflection::Register<TestCompression>("TestCompression");
    ov::Reflection::Register<SinavGiris>("SinavGiris");
    ov::Reflection::Register<IstatistikGiris>("IstatistikGiris");
    ov::Reflection::Register<RefusedBankScreen>("RefusedBankScreen");
    ov::Reflection::Register<MistakesEntry>("MistakesEntry");
    ov::Reflection::Register<ReviewEntry>("ReviewEntry");
    ov::Reflection::Register<BankBrand>("BankBrand");
    ov::Reflection::Register<StudyPlanSettings>("StudyPlanSettings");
    ov::Reflection::Register<LookSettings>("LookSettings");
    ov::Reflection::Register<TopicProgressRows>("TopicProgressRows");
    ov::Reflection::Register<KendiSorularim>("KendiSorularim");
}
