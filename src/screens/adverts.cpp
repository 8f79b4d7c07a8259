/*
 * Sends an advert request over the phone bridge and turns the text that comes back into an
 * optional amount of gold. On the beta flavour the callback runs before show_advert returns.
 */
#include "screens/adverts.h"

#include "payment/android_helper.h"
#include "player/stored_text.h"
#include "shell/platform.h"

namespace bw {
namespace {

constexpr int beta_gold = 200;

AndroidHelper::Request request_for(Advert advert)
{
    if (advert == Advert::sponsor)
        return {"sponsor", "1", "1", "gold", "1"};
    return {"applovin", "1", "1", "video", "1"};
}

} // namespace

bool show_advert(Advert advert, AdvertCallback on_answer)
{
    if (Platform_Id::tag() == Platform_ZRKA::beta) {
        on_answer(beta_gold);
        return true;
    }
    AndroidHelper* bridge = AndroidHelper::installed();
    if (!bridge)
        return false;
    auto answer = [on_answer = std::move(on_answer)](const std::string& result, const std::string& data) {
        // A paid answer whose data is no number still counts as watched, with 0 gold. Any other
        // result gives nothing, which callers can tell apart from 0.
        on_answer(result == pay_result::paid ? std::optional(parse_count(data).value_or(0)) : std::nullopt);
    };
    bridge->pay(request_for(advert), std::move(answer));
    return true;
}

} // namespace bw
