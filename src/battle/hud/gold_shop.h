// What the booster shop needs of the window "shop", which sells gold.
#pragma once

namespace bw {

class GoldShop {
public:
    virtual ~GoldShop() = default;

    // Shows or hides the notice that gold is short. Every show hides it, so this comes after the show.
    virtual void set_show_tips(bool visible) = 0;
};

} // namespace bw
