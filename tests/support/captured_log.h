// Keeps a run's log for a test to search.
#pragma once

#include "engine/core/log.h"

#include <string>
#include <string_view>

class CapturedLog {
public:
    // The sink points at this object, so the log must stay in place and outlive the run that
    // writes to it.
    engine::LogSink sink()
    {
        return [this](std::string_view line) { text_.append(line).push_back('\n'); };
    }

    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }
    bool contains(std::string_view part) const { return count(part) > 0; }

    int count(std::string_view part) const
    {
        int found = 0;
        // The search resumes behind each match, so overlapping ones count once: "aa" is found once
        // in "aaa".
        for (auto at = text_.find(part); at != std::string::npos; at = text_.find(part, at + part.size()))
            ++found;
        return found;
    }

private:
    std::string text_;
};
