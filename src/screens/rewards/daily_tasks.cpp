/*
 * Shows a fixed table of tasks as rows copied from "Panel_Item", and builds the list again on each
 * show.
 */
#include "screens/rewards/daily_tasks.h"

#include "screens/common_texts.h"
#include "screens/numbered_widgets.h"

namespace bw {
namespace {

constexpr int title_text = 245;
constexpr int endless_task_text = 246;

// The entry {2, 199, 799, ...} shows "img_2", with 199 in "word_3" and 799 in "word_4". Pictures
// repeat, so they do not identify a task.
constexpr DailyTask tasks[] = {
    {1, 99, 99, endless_task_text},   {2, 199, 799, endless_task_text}, {3, 199, 799, endless_task_text},
    {4, 199, 799, endless_task_text}, {5, 199, 799, endless_task_text}, {2, 199, 799, endless_task_text},
    {1, 199, 799, endless_task_text},
};

} // namespace

yq_EveryTask::yq_EveryTask() : Dlgbase("CUI/yq_EveryTask.json")
{
    add_label("heading", title_text);
    // This label is part of the model that setdata copies, so its text is set here once and not
    // for each row.
    add_label("Panel_Item/claim_label", common_text::claim);
    add_button("backItem", [this] { backFunc(); });
}

void yq_EveryTask::show()
{
    Dlgbase::show();
    setdata(tasks);
}

void yq_EveryTask::setdata(std::span<const DailyTask> rows)
{
    if (rows.empty())
        return;
    const auto list = get<ListView>("ScrollView_9096");
    list->clear();
    for (const DailyTask& task : rows) {
        const NodePtr row = add_numbered_row(*list, *get("Panel_Item"));
        text_row(task.text_id).show_on(*row->get<Label>("word_2"));
        row->get<Label>("word_3")->set_number(task.first_number);
        row->get<Label>("word_4")->set_number(task.second_number);
        show_only(*row->get("Panel_9097"), "img_", task.picture);
        // Captures the task by value, so the button does not depend on the caller's span.
        row->get<Button>("get_Item")->on_tap([task] { getItemFunc(task); });
    }
}

} // namespace bw
