// The engine's widgets, for use without their namespace.
#pragma once

#include "engine/widget/button.h"
#include "engine/widget/label.h"
#include "engine/widget/layout.h"
#include "engine/widget/loading_bar.h"
#include "engine/widget/scroll_view.h"
#include "shell/engine_names.h"

namespace bw {

using engine::Button;
using engine::ButtonPtr;
using engine::CheckBox;
using engine::CheckBoxPtr;
using engine::Label;
using engine::LabelPtr;
using engine::Layout;
using engine::LayoutPtr;
using engine::ListView;
using engine::ListViewPtr;
using engine::LoadingBar;
using engine::LoadingBarPtr;
using engine::ScrollView;
using engine::ScrollViewPtr;
using engine::Widget;
using engine::WidgetPtr;

} // namespace bw
