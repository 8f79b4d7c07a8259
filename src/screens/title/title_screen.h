// The title screen: the way to the map, and by the back key out of the game.
#pragma once

#include "engine/core/lifetime.h"
#include "ui/window/dlgbase.h"

namespace bw {

class yq_Loading final : public Dlgbase {
public:
    yq_Loading();

    void show() override;
    // Takes the back key.
    void reset();

private:
    SpritePtr add_logo(std::string_view file);
    void getFunc();
    void exitFunc();

    SpritePtr logo1;
    SpritePtr logo2;
    // Ends with the tap on start, after which an answer to an exit request is too late.
    engine::Lifetime visit_;
};

} // namespace bw
