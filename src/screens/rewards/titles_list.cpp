/*
 * Lists the titles with the stars that each needs and how far the player has come. Each show reads
 * the current title and the star total anew and rebuilds the rows, so changes since the last
 * opening appear. Rows and the final count both go by is_reached, so they agree on which titles
 * are earned. The share button stands apart: it adds gold and changes no title.
 */
#include "screens/rewards/titles_list.h"

#include "player/util_data.h"
#include "screens/common_texts.h"
#include "screens/gains.h"
#include "screens/numbered_widgets.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {
namespace {

constexpr int heading_text = 35;
constexpr int current_title_text = 26;
constexpr int count_text = 27;
constexpr int condition_text = 28;
constexpr int finished_text = 29;
constexpr int share_bonus_text = 243;
constexpr Size share_button_size{230, 90};
constexpr Size finished_size{94, 37};
constexpr double progress_delay = 0.1;
constexpr int share_gold = 20;

bool is_reached(const TitleRecord& title, int stars)
{
    // Here msg_info is the number of stars needed, and having exactly that many is enough.
    return stars >= title.msg_info;
}

void show_medal(const Node& holder, int title)
{
    // A title without a record gets the first title's medal, so the path below is not built from
    // an unknown id.
    const int known = get_award_title_data(title) ? title : first_title;
    holder.get<Widget>("medal")->set_picture(fmt::format("CUI/yq_resouces/titles/medal_{}.png", known));
}

void mark_finished(const Node& row)
{
    // The wrapper serves for its caption, so it gets an empty callback.
    const auto marker = ComponentUtil::createScale9GUIbutton(row.get<Button>("gotLabel"), {}, finished_text);
    marker->setButtonSize(finished_size);
    // A button's usual margins would leave the word unreadable in so small a one.
    marker->title->set_box({finished_size.width, finished_size.height});
    marker->title->set_position(finished_size.centre());
}

void fill_row(const Node& row, const TitleRecord& title, int stars)
{
    const bool reached = is_reached(title, stars);
    show_medal(row, title.title);
    row.get("reached")->set_visible(reached);
    text_row(title.title).show_on(*row.get<Label>("NameLabel"));
    row.get<Label>("fontLabel")->set_text(text_row(condition_text).filled({title.msg_info}).string);
    row.get<Label>("awardLabel")->set_text(text_row(common_text::reward).string);
    row.get<Label>("tools_count")->set_number(title.awrad_nums);
    // The series counts from 1, so 0 hides all the tool pictures.
    show_only_tool(*row.get("Panel_tools"), 0);
    row.get("gotLabel")->set_visible(reached);
    if (reached)
        mark_finished(row);
    row.get<Label>("totoalStarLabel")->set_text(fmt::format("{}/{}", stars, title.msg_info));

    LoadingBar* bar = row.get<LoadingBar>("progress").get();
    // With 50 of 60 stars this is 5000 / 60, so 83. A title that needs 0 stars gives 100 before
    // any division.
    const auto percent = static_cast<float>(title_progress(stars, title.msg_info));
    // The action runs on the bar itself, so it captures a bare pointer; an owning one would let
    // the bar keep itself alive while the action is pending.
    bar->run(act::after(progress_delay, [bar, percent] { bar->set_percent(percent); }));
}

} // namespace

yq_Title::yq_Title()
    : SlidingDialog("CUI/yq_Title.json", "panel_runview"), scorllview(get<ListView>("scrollView1")),
      CurrentName(add_label("CurrentName", UtilData::get_title()))
{
    add_label("titleLabel", heading_text);
    add_text("CurrentNameTips", current_title_text);
    add_text("limitLable", count_text);
    add_label("Label_share", common_text::share_hint);
    add_button("backItem", [this] { backFunc(); });
    add_titled_button("shareItem", common_text::share, [this] { getFunc(); }).setButtonSize(share_button_size);
}

void yq_Title::show()
{
    SlidingDialog::show();
    // A title's id is also the text id of its name. It is read again here because the
    // constructor's reading may be out of date.
    CurrentName.show_text(UtilData::get_title());
    show_medal(*get("current"), UtilData::get_title());
    get<Label>("CurstarLabel")->set_number(UtilData::get_totals_statrs());
    text_row(share_bonus_text).filled({share_gold}).show_on(*get<Label>("share_bonus"));
    setdata(data_awardConfig);
}

void yq_Title::setdata(std::span<const TitleRecord> rows)
{
    if (rows.empty())
        return;
    // Read once, so that all rows and the count below use the same total.
    const int stars = UtilData::get_totals_statrs();
    // Has to come before the loop, because add_numbered_row names each row by the current length
    // of the list.
    scorllview->clear();
    for (const TitleRecord& title : rows)
        fill_row(*add_numbered_row(*scorllview, *get("Panel_Item")), title, stars);
    const auto reached = std::ranges::count_if(rows, [stars](const auto& title) { return is_reached(title, stars); });
    // The second number is the size of the whole table, whichever rows were passed; show passes
    // the whole table.
    get<Label>("totoalStar")->set_text(fmt::format("{}/{}", reached, data_awardConfig.size()));
}

void yq_Title::getFunc()
{
    // The daily limit rests on this call: on false there is neither gold nor celebration.
    if (!UtilData::get_is_share_data())
        return;
    UtilData::add_gold(share_gold);
    celebrate(*get("shareItem"));
}

void yq_Title::on_closed()
{
    GameUIManager::show_window("home");
}

} // namespace bw
