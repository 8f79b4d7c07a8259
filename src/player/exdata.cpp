/*
 * Holds a constant price table and, for each run, a pointer to the selected row. The pointer
 * starts at "DEFAULT" and init moves it to "US", which has the same prices.
 */
#include "player/exdata.h"

#include "engine/core/run_state.h"

#include <fmt/core.h>

#include <algorithm>

namespace bw {
namespace {

struct Row {
    std::string_view key;
    PriceRecord prices;
};

// Values follow the order of PriceRecord's fields. All are string_views, so a misplaced price
// still compiles.
constexpr PriceRecord dollars{"US",   "USD",  "0.49", "1.29", "2.99", "4.99", "1.29",
                              "4.99", "2.99", "1.99", "0.49", "0.49", "0.49", "0.49"};

constexpr Row table[] = {
    {"DEFAULT", dollars},
    {"US", dollars},
    {"CN",
     {"CN", "CNY", "2.94", "7.74", "17.94", "29.94", "7.74", "29.94", "17.94", "11.94", "2.94", "2.94", "2.94",
      "2.94"}},
    {"AE",
     {"AE", "AED", "5.00", "20.00", "30.00", "30.00", "20.00", "30.00", "30.00", "20.00", "5.00", "5.00", "5.00",
      "5.00"}},
    {"AU",
     {"AU", "AUD", "0.56", "1.47", "3.41", "5.69", "1.47", "5.69", "3.41", "2.27", "0.56", "0.56", "0.56", "0.56"}},
    {"BD",
     {"BD", "BDT", "37.90", "99.78", "231.28", "385.98", "99.78", "385.98", "231.28", "153.93", "37.90", "39.90",
      "37.90", "37.90"}},
};

struct State {
    const Row* selected = table;
};

} // namespace

void Exdata::init()
{
    // The result is used without a test for the table's end, so the "US" row must stay.
    engine::run_state<State>().selected = std::ranges::find(table, std::string_view("US"), &Row::key);
}

const PriceRecord& Exdata::getData()
{
    return engine::run_state<State>().selected->prices;
}

std::string_view Exdata::getID()
{
    return engine::run_state<State>().selected->key;
}

std::string Exdata::price_label(PriceItem item, std::string_view gap)
{
    // The member pointer picks the column: &PriceRecord::vip_1 on the "US" row gives "USD", the
    // gap and "4.99".
    return fmt::format("{}{}{}", getData().mtype, gap, getData().*item);
}

} // namespace bw
