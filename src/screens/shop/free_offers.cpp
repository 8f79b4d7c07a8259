/*
 * Both offers share one path: the beta flavour grants at once, and any other asks the installed
 * bridge for an advert and grants only on a paid answer. With no bridge, nothing happens.
 */
#include "screens/shop/free_offers.h"

#include "payment/android_helper.h"
#include "player/stored_text.h"
#include "player/util_data.h"
#include "screens/shop/goods.h"
#include "shell/platform.h"

namespace bw {
namespace {

constexpr int beta_free_gold = 200;

// The grant is given the amount that the advertiser names, or `beta_amount`.
void request(const AndroidHelper::Request& advert, int beta_amount, void (*grant)(int amount))
{
    if (Platform_Id::tag() == Platform_ZRKA::beta) {
        grant(beta_amount);
    } else if (AndroidHelper* bridge = AndroidHelper::installed()) {
        bridge->pay(advert, [grant](const std::string& result, const std::string& data) {
            // Data that does not parse as a count grants 0.
            if (result == pay_result::paid)
                grant(parse_count(data).value_or(0));
        });
    }
}

} // namespace

void request_free_gold()
{
    request({"sponsor", "1", "1", "gold", "1"}, beta_free_gold, UtilData::add_gold);
}

void request_free_lives()
{
    // The grant ignores its amount and gives a fixed 5 lives, so the 0 has no effect.
    request({"applovin", "1", "1", "video", "1"}, 0, [](int) { UtilData::add_life(lives_per_purchase); });
}

} // namespace bw
