// Goods for watching an advert. The beta flavour skips the advert; any other needs the phone bridge to show it.
#pragma once

#include <functional>
#include <optional>

namespace bw {

enum class Advert { sponsor, video };

// Given the gold that the advertiser names, or nothing if the advert was not watched.
using AdvertCallback = std::function<void(std::optional<int> gold)>;

// False when there is no way to show it, and so no answer will come.
bool show_advert(Advert advert, AdvertCallback on_answer);

} // namespace bw
