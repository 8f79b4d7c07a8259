// The base of every window: it owns a view, puts it on the UI layer and keeps its texts in the stored language.
#pragma once

#include "ui/component/component_util.h"

#include <optional>
#include <vector>

namespace bw {

class Dlgbase {
public:
    static constexpr int usual_z_order = 10;

    Dlgbase() = default;
    // With the layout as its view.
    explicit Dlgbase(const std::string& layout_path, int z_order = usual_z_order);
    virtual ~Dlgbase() = default;
    Dlgbase(const Dlgbase&) = delete;
    Dlgbase& operator=(const Dlgbase&) = delete;

    // What the window registry holds: Dlgbase::create<yq_Pause>.
    template <class Dialog = Dlgbase>
    static std::unique_ptr<Dlgbase> create()
    {
        return std::make_unique<Dialog>();
    }

    void setPosition(Vec2 position);
    std::optional<Vec2> getPosition() const;
    void setAnchorPoint(Vec2 anchor);
    void onshow(Node& parent);

    // Attaches the view unless it is showing, and lets every held component refresh itself.
    virtual void show();
    virtual void setshow(int value);
    // Detaches the view at once and never calls the callback. The view's waits and layout animations end; the
    // actions of its widgets go on at the next show.
    virtual void onhide(Callback on_hidden);
    virtual void distroy();
    bool isBeShowing() const { return isShowing; }

    // Hides this window through the manager.
    void close(Callback then = {});

    // A widget of the view that must be there, by its name or by a path such as "topbar/score_fnt".
    template <class Kind = Widget>
    std::shared_ptr<Kind> get(std::string_view name) const
    {
        return view->get<Kind>(name);
    }

    OwnedNode<> view;
    std::optional<int> data;

protected:
    // These wrap a widget of the view and hold the wrapper.
    ExtLabelFont& add_label(std::string_view name, int text_id);
    LabelText& add_text(std::string_view name, int text_id);
    GUIbutton& add_button(std::string_view name, Callback on_tap);
    // The button takes the width of its title, until it is given a size.
    Scale9GUIbutton& add_titled_button(std::string_view name, int text_id, Callback on_tap);
    // A titled button that keeps the size which the layout gives it.
    Scale9GUIbutton& add_fixed_button(std::string_view name, int text_id, Callback on_tap);

    // Keeps a component for as long as the dialog lives and calls its onEnter, if it has one, at every show.
    template <class Component>
    Component& hold(std::shared_ptr<Component> component)
    {
        Callback on_enter;
        if constexpr (requires { component->onEnter(); })
            on_enter = [held = component.get()] { held->onEnter(); };
        components_.push_back({component, std::move(on_enter)});
        return *component;
    }

    // Takes a step after a wait, unless the dialog has left the screen by then.
    void after(double seconds, Callback step);
    // Gives the back key to this window.
    void attach_back_key(Callback on_back);
    // The tree that was loaded at construction, for its animations.
    Layout& layout() const;

    bool isShowing = false;

private:
    friend class GameUIManager;

    struct Held {
        std::shared_ptr<void> component;
        Callback on_enter;
    };

    void detach_view();

    std::string key_;
    int z_order_ = usual_z_order;
    LayoutPtr layout_;
    std::vector<Held> components_;
};

} // namespace bw
