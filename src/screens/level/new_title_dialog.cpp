/*
 * Announces the player's title and pays its reward when a button is pressed. show reads the stored
 * title and passes it to setshow, which fills in the name, the amount and the tool picture. The
 * reward is looked up again on the press, and the dialog then closes.
 */
#include "screens/level/new_title_dialog.h"

#include "player/util_data.h"
#include "screens/common_texts.h"
#include "screens/numbered_widgets.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int heading_text = 51;
constexpr int congratulation_text = 34;
constexpr int prize_text = 36;
constexpr int first_name_text = 1007;

} // namespace

yq_NewTitle::yq_NewTitle()
    : SlidingDialog("CUI/yq_NewTitle.json", "Panel_9796", {.back_key = false}),
      nameTitle(add_label("nameTitle", first_name_text))
{
    add_label("titleLable", heading_text);
    add_label("npcLable", congratulation_text);
    add_label("awrdLable", prize_text);
    add_label("shardLable", common_text::share_hint);
    add_fixed_button("getItem", common_text::claim, [this] { getFunc(); });
    add_fixed_button("shaderItem", common_text::share, [this] { shardeFunc(); });
}

void yq_NewTitle::show()
{
    SlidingDialog::show();
    setshow(UtilData::get_title());
}

void yq_NewTitle::setshow(int title)
{
    // A title's number is used directly as the id of its name text.
    nameTitle.show_text(title);
    const TitleRecord* record = get_award_title_data(title);
    // A title without a record shows x0 and the gold picture, so the popup still has something to
    // display.
    get<Label>("label_tools_count")->set_text(fmt::format("x{}", record ? record->awrad_nums : 0));
    show_only_tool(*get("Panel_tools"), static_cast<int>(record ? record->award_type : AwardType::gold));
}

void yq_NewTitle::getFunc()
{
    // Pays for the title in the player record, not for the number last given to setshow. Without a
    // record nothing is paid, but the popup still closes.
    if (const TitleRecord* record = get_award_title_data(UtilData::get_title()))
        UtilData::add_tools_of_type(record->award_type, record->awrad_nums);
    close();
}

} // namespace bw
