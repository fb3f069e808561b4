// The sharing and feedback components: share and rate, the sibling game's
// share, the two error-report mails and the toast manager.
#include "social/register.h"

#include "platform/engine/reflection.h"
#include "social/eposta.h"
#include "social/paylasim.h"
#include "social/report_script.h"
#include "social/social_share.h"
#include "social/toast_manager.h"

void RegisterSocialComponents() {
    ov::Reflection::Register<Paylasim>("Paylasim");
    ov::Reflection::Register<SocialShare>("SocialShare");
    ov::Reflection::Register<ReportScript>("ReportScript");
    ov::Reflection::Register<Eposta>("Eposta");
    ov::Reflection::Register<ToastManager>("ToastManager");
}
