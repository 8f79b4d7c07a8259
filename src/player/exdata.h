// The prices that paid buttons show, by country. They only label: a purchase sends a pay code, never a price.
#pragma once

#include <string>
#include <string_view>

namespace bw {

struct PriceRecord {
    // The country and its currency.
    std::string_view type, mtype;
    // The gold packs, smallest first.
    std::string_view gold_1, gold_2, gold_3, gold_4;
    // Five lives.
    std::string_view alife;
    // The diamond, golden and silver cards.
    std::string_view vip_1, vip_2, vip_3;
    // Within a level: more seconds, more shots, a wave.
    std::string_view add_1, add_2, add_3;
    // Going on after a lost level.
    std::string_view rlive;
};

// A column of the table, such as &PriceRecord::vip_1.
using PriceItem = std::string_view PriceRecord::*;

class Exdata {
public:
    // Selects the country.
    static void init();

    static const PriceRecord& getData();
    static std::string_view getID();

    // "USD 4.99", or "USD4.99" with an empty gap.
    static std::string price_label(PriceItem item, std::string_view gap = " ");
};

} // namespace bw
