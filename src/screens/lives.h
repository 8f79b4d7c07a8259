// The rule of every control that costs a life: without one it opens the lives purchase and does nothing else.
#pragma once

namespace bw {

bool has_life_or_offer_more();
bool spend_life_or_offer_more();

} // namespace bw
