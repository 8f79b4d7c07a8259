// The call service's test script against the host in the settings, with the end of the log on the screen.
#include "engine/core/lifetime.h"
#include "engine/core/run_state.h"
#include "engine/core/runtime.h"
#include "engine/scene/color_layer.h"
#include "engine/storage/folders.h"
#include "engine/widget/label.h"
#include "online/rpc/rpctest.h"
#include "scenes/scenes.h"
#include "shell/layer_manager.h"
#include "shell/settings.h"

#include <deque>

namespace bw {
namespace {

class LogView {
public:
    LogView()
    {
        constexpr Color cream{255, 246, 228};
        constexpr Color plum{74, 37, 69};
        constexpr float margin = 24;
        LayerManager::get_layer_ui()->add_child(std::make_shared<engine::ColorLayer>(cream));
        label_->set_box({screen_size.width - 2 * margin, screen_size.height - 2 * margin});
        label_->set_align(engine::Align::left);
        label_->set_vertical_align(engine::VerticalAlign::top);
        label_->set_tint(plum);
        label_->set_position(screen_centre);
        LayerManager::get_layer_ui()->add_child(label_);

        engine::runtime().set_log_sink(
            [write = engine::runtime().log_sink(),
             show = lifetime_.guard([this](std::string_view line) { add(line); })](std::string_view line) mutable {
                write(line);
                show(line);
            });
    }

private:
    void add(std::string_view line)
    {
        constexpr std::size_t most_lines = 28;
        if (lines_.size() == most_lines)
            lines_.pop_front();
        lines_.emplace_back(line);
        std::string text;
        for (const std::string& kept : lines_)
            text += kept + '\n';
        // The script logs only ASCII; anything else could make the font report a glyph, and so log again.
        std::replace_if(
            text.begin(), text.end(), [](char letter) { return letter != '\n' && (letter < ' ' || letter > '~'); },
            ' ');
        label_->set_text(std::move(text));
    }

    engine::LabelPtr label_ = std::make_shared<engine::Label>("", 24);
    std::deque<std::string> lines_;
    engine::Lifetime lifetime_;
};

} // namespace

void open_rpctest(const SceneArguments&)
{
    engine::run_state<LogView>();
    // The scene's own data folder is a throw-away, and the developer's settings lie in the real one.
    rpctest::run(read_settings(engine::user_data_dir("bubblewick")));
}

} // namespace bw
