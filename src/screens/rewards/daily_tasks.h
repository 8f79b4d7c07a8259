// The list of daily tasks. It only shows them: nothing counts towards a task, and a claim grants nothing.
#pragma once

#include "ui/window/dlgbase.h"

#include <span>

namespace bw {

struct DailyTask {
    int picture;
    int first_number;
    int second_number;
    int text_id;
};

class yq_EveryTask final : public Dlgbase {
public:
    yq_EveryTask();

    void show() override;
    // Rebuilds the list, unless there are no rows.
    void setdata(std::span<const DailyTask> rows);

private:
    void backFunc() { close(); }
    static void getItemFunc(const DailyTask&) {}
};

} // namespace bw
