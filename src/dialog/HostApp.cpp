#include "dialog/HostApp.h"

#include "services/JavaMethodCall.h"
#include "services/PF.h"
#include "services/PFJava.h"
#include "services/bridge/BrixTolva.h"

namespace host_app {

namespace {

constexpr const char* kHelperClass = "com/vemborak/pub/PubFun";
constexpr const char* kActivityClass = "org/tolvanix/cpp/AppActivity";

}  // namespace

void ask_for_rating() {
    PFJava::of_static_call_void(kHelperClass, "of_rate");
}

void ask_for_suggestion() {
    PFJava::of_static_call_void(kHelperClass, "of_mail");
}

void call_activity(const char* method) {
    JavaMethodCall::CallStaticVoidMethod(kActivityClass, method);
}

bool is_logged_in() {
    return BrixTolva::getInstance()->invokeBrix(plat_is_logged_in, "") == "true";
}

bool is_login_rewarded() {
    return PF::read_string("facebook_login_award_50") == "true";
}

}  // namespace host_app
