/*
 * Builds a label with its outline as two children of one view. The stroke goes in first so that it
 * lies under the label, and it is painted once, at creation, by stamping a recoloured clone of the
 * label around a small circle into a render texture.
 */
#include "ui/script_widgets/ext_label_ttf.h"

#include "engine/scene/render_texture.h"
#include "ui/component/buttons.h"

#include <cmath>

namespace bw {
namespace {

constexpr float outline_width = 1;
constexpr Color outline_color{0, 0, 0};
constexpr int degrees_between_draws = 15;

} // namespace

std::shared_ptr<ExtLabelTTF> ExtLabelTTF::create(std::string text, const std::string& /*font*/, float size, Color color,
                                                 Size /*dimensions*/)
{
    auto widget = std::make_shared<ExtLabelTTF>();
    widget->labelTTF = std::make_shared<Label>(std::move(text), size);
    widget->labelTTF->set_tint(color);
    widget->labelTTF->set_align(engine::Align::left);
    widget->view = std::make_shared<Node>();
    widget->view->add_child(createStroke(*widget->labelTTF, outline_width, outline_color));
    widget->view->add_child(widget->labelTTF);
    return widget;
}

NodePtr ExtLabelTTF::createStroke(const Label& label, float size, Color color)
{
    // The texture is wider by the outline on both sides, so that a shifted copy is not cut off: a
    // label of 100 by 20 with size 1 gets 102 by 22.
    auto stroke =
        std::make_shared<engine::RenderTexture>(Size{label.size().width + 2 * size, label.size().height + 2 * size});
    const NodePtr pen = label.clone();
    pen->set_tint(color);
    pen->set_position(stroke->size().centre());

    std::vector<Vec2> ring;
    // Steps of 15 degrees from 0 to 360 give 25 offsets, the last falling on the first again.
    for (int degrees = 0; degrees <= 360; degrees += degrees_between_draws) {
        const float angle = numeric_config::degrees_to_radians(static_cast<float>(degrees));
        ring.emplace_back(std::sin(angle) * size, std::cos(angle) * size);
    }
    stroke->stamp(*pen, std::move(ring), engine::Blend::additive);
    stroke->set_position(label.position());
    return stroke;
}

} // namespace bw
