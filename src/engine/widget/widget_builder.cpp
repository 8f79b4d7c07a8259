/*
 * Builds a tree of widgets from recipes, from the top down. make_widget picks the class and sets
 * what only that class knows; build_widget then gives it the look, the place and the children, in
 * this order. The place may need the size of the picture that the look has set, and the children
 * are measured against the size that the place has set. add_children calls build_widget again for
 * each child.
 */
#include "engine/widget/widget_builder.h"

#include "engine/widget/button.h"
#include "engine/widget/label.h"
#include "engine/widget/loading_bar.h"
#include "engine/widget/scroll_view.h"

namespace engine {
namespace {

// Compares in the order given and fails at the position of the name in the layout if no choice
// matches.
template <class Value>
Value choose(const Json& name, std::initializer_list<std::pair<std::string_view, Value>> choices)
{
    const auto wanted = name.as<std::string>();
    for (const auto& [candidate, value] : choices) {
        if (candidate == wanted)
            return value;
    }
    name.fail("\"" + wanted + "\" is not one of the choices");
}

// In fractions of a box.
Vec2 point_of(const WidgetRecipe& recipe, std::string_view key)
{
    const auto point = recipe.find(key);
    // A missing key gives the centre, and a list is read as two numbers. Only a single word goes
    // on to the names below, where y grows upwards.
    if (!point || point->is_list())
        return recipe.get(key, anchor_centre);
    return choose<Vec2>(*point, {{"top_left", {0, 1}},
                                 {"top", {0.5, 1}},
                                 {"top_right", {1, 1}},
                                 {"left", {0, 0.5}},
                                 {"centre", anchor_centre},
                                 {"right", {1, 0.5}},
                                 {"bottom_left", {0, 0}},
                                 {"bottom", {0.5, 0}},
                                 {"bottom_right", {1, 0}}});
}

Picture picture_of(const WidgetRecipe& recipe, std::string_view key)
{
    // An empty path counts as no picture, so a widget can blank the dim picture or mark that a
    // style gives it.
    const std::string path = recipe.path(key, "picture");
    return path.empty() ? Picture{} : Picture(path);
}

WidgetPtr make_panel(const WidgetRecipe&)
{
    return std::make_shared<Widget>();
}

WidgetPtr make_label(const WidgetRecipe& recipe)
{
    const auto text = recipe.get<std::string>("text", "");
    const auto font_size = recipe.find("font_size");
    // font_size wins over font when both are found, whichever layer each comes from.
    const auto label = font_size ? std::make_shared<Label>(text, font_size->as<float>())
                                 : std::make_shared<Label>(text, recipe.path("font", "font"));
    label->set_text_scale(recipe.get("text_scale", 1.f));
    // Without the key the label keeps the alignment it was made with; the same goes for valign.
    if (const auto align = recipe.find("align")) {
        using enum Align;
        label->set_align(choose<Align>(*align, {{"left", left}, {"centre", centre}, {"right", right}}));
    }
    if (const auto align = recipe.find("valign")) {
        using enum VerticalAlign;
        label->set_vertical_align(
            choose<VerticalAlign>(*align, {{"top", top}, {"middle", middle}, {"bottom", bottom}}));
    }
    return label;
}

// Holds the settings that buttons and check boxes share; each maker adds its own afterwards.
template <class Kind>
std::shared_ptr<Kind> make_pressable(const WidgetRecipe& recipe)
{
    auto button = std::make_shared<Kind>();
    button->set_pressed_zoom(recipe.get("zoom", true));
    button->set_dim_picture(picture_of(recipe, "dim_picture"));
    return button;
}

WidgetPtr make_button(const WidgetRecipe& recipe)
{
    return make_pressable<Button>(recipe);
}

WidgetPtr make_check_box(const WidgetRecipe& recipe)
{
    const auto box = make_pressable<CheckBox>(recipe);
    box->set_mark(picture_of(recipe, "mark"));
    box->set_selected(recipe.get("selected", false));
    return box;
}

WidgetPtr make_bar(const WidgetRecipe& recipe)
{
    const auto bar = std::make_shared<LoadingBar>();
    bar->set_percent(recipe.get("percent", 100.f));
    return bar;
}

ScrollView::Direction direction_of(const WidgetRecipe& recipe)
{
    return recipe.get("horizontal", false) ? ScrollView::Direction::horizontal : ScrollView::Direction::vertical;
}

WidgetPtr make_scroll_view(const WidgetRecipe& recipe)
{
    const auto view = std::make_shared<ScrollView>(direction_of(recipe));
    view->set_content_size(recipe.get("content_size", Size{}));
    return view;
}

WidgetPtr make_list(const WidgetRecipe& recipe)
{
    const auto list = std::make_shared<ListView>(direction_of(recipe));
    list->set_gap(recipe.get("gap", 0.f));
    return list;
}

WidgetPtr make_widget(const WidgetRecipe& recipe)
{
    const auto kind = recipe.find("kind");
    // Without a kind, a font or a font size makes it a label. Text alone does not: such a recipe
    // gives a panel, which ignores the text.
    if (!kind)
        return recipe.find("font") || recipe.find("font_size") ? make_label(recipe) : make_panel(recipe);
    // The choices are functions, so only the chosen maker runs, called by the last brackets.
    return choose<WidgetPtr (*)(const WidgetRecipe&)>(*kind, {{"panel", make_panel},
                                                              {"label", make_label},
                                                              {"button", make_button},
                                                              {"check_box", make_check_box},
                                                              {"bar", make_bar},
                                                              {"scroll", make_scroll_view},
                                                              {"list", make_list}})(recipe);
}

// Opacity and clipping fall back to what the widget already has. Rotation, tint, flip, blend and
// visibility fall back to fixed values, so a recipe that leaves them out resets them on a widget
// that had others.
void apply_look(Widget& widget, const WidgetRecipe& recipe)
{
    if (const auto insets = recipe.find("insets")) {
        // The Rect only carries four numbers here, taken in the order left, top, right, bottom.
        const auto [left, top, right, bottom] = insets->as<Rect>();
        widget.set_insets({left, top, right, bottom});
    } else if (recipe.find("size")) {
        // Slices without borders: any picture is stretched to the box.
        widget.set_insets({});
    }
    // Without a picture in the recipe, the widget keeps the one it has.
    if (Picture picture = picture_of(recipe, "picture"))
        widget.set_picture(std::move(picture));
    if (const auto color = recipe.find("color"))
        widget.set_background(color->as<Color>());
    if (const auto scale = recipe.find("scale"))
        widget.set_scale(read_scale(*scale));
    widget.set_rotation(recipe.get("rotation", 0.f));
    widget.set_opacity(recipe.get("opacity", widget.opacity()));
    widget.set_tint(recipe.get("tint", Color{}));
    widget.set_flipped_x(recipe.get("flip", false));
    widget.set_blend(recipe.get("additive", false) ? Blend::additive : Blend::normal);
    widget.set_visible(recipe.get("visible", true));
    widget.set_clips_children(recipe.get("clip", widget.clips_children()));
}

void apply_place(Widget& widget, const WidgetRecipe& recipe, Size parent)
{
    std::optional<Size> size;
    if (const auto given = recipe.find("size")) {
        // A side above 0 is taken as it is; otherwise it is added to the parent's side. In a
        // parent 300 wide, -20 gives 280, 0 gives 300 and -400 gives 0 rather than a negative
        // width.
        const auto side = [](float own, float outer) { return own > 0 ? own : std::max(0.f, outer + own); };
        const auto [width, height] = given->as<Size>();
        size = Size{side(width, parent.width), side(height, parent.height)};
    }
    // A label gets its size as a box to lay its text out in. Other widgets without a size take
    // that of their picture, or else fill the parent.
    if (auto* label = dynamic_cast<Label*>(&widget))
        label->set_box(size.value_or(Size{}));
    else
        widget.set_size(size.value_or(widget.picture() ? widget.picture().size() : parent));
    widget.set_anchor(point_of(recipe, "anchor"));
    // The fraction of the parent comes first, then the offset: in a parent of 400 by 300, from
    // "top_right" with at [-10, -20] gives (390, 280).
    widget.set_position(point_of(recipe, "from") * Vec2{parent.width, parent.height} + recipe.get("at", Vec2{0, 0}));
    widget.set_z_order(recipe.get("z", 0));
}

void add_children(Widget& widget, const WidgetRecipe& recipe)
{
    auto* scroll_view = dynamic_cast<ScrollView*>(&widget);
    auto* list = dynamic_cast<ListView*>(&widget);
    // The children of a scroll view belong to its content, so their sizes and places are reckoned
    // from the content and not from the visible box.
    Node& holder = scroll_view ? scroll_view->content() : widget;
    for (const WidgetRecipe& child_recipe : recipe.children()) {
        const WidgetPtr child = make_widget(child_recipe);
        // A child is complete, with its own descendants, before it is attached, so a list receives
        // rows whose size is already set.
        build_widget(*child, child_recipe, holder.size());
        if (list)
            list->add_row(child);
        else
            holder.add_child(child);
    }
}

} // namespace

void build_widget(Widget& widget, const WidgetRecipe& recipe, Size parent_size)
{
    widget.set_name(recipe.get("name", widget.name()));
    widget.set_tag(recipe.get("tag", 0));
    // Falls back to the present value, so a class that turns touches on for itself stays touchable
    // without the key.
    widget.set_touch_enabled(recipe.get("touch", widget.touch_enabled()));
    apply_look(widget, recipe);
    apply_place(widget, recipe, parent_size);
    add_children(widget, recipe);
}

Vec2 read_scale(const Json& value)
{
    // A single number s gives (s, s).
    return value.is_list() ? value.as<Vec2>() : Vec2(value.as<float>());
}

} // namespace engine
