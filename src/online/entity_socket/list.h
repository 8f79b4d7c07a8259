// The double-ended queue of the socket clients.
#pragma once

#include "engine/core/fault.h"

#include <deque>

namespace bw {

template <class Value>
class List {
public:
    bool isEmpty() const { return values_.empty(); }
    void pushFront(Value value) { values_.push_front(std::move(value)); }
    void pushBack(Value value) { values_.push_back(std::move(value)); }

    // Null when it is empty.
    const Value* front() const { return isEmpty() ? nullptr : &values_.front(); }
    const Value* back() const { return isEmpty() ? nullptr : &values_.back(); }

    Value popFront() { return take(0); }
    // On an empty list the index wraps round to a huge value, but take checks for emptiness before
    // it uses it.
    Value popBack() { return take(values_.size() - 1); }

private:
    // The value is moved out before its slot is erased. A pointer that front or back gave to the
    // taken value is invalid afterwards.
    Value take(std::size_t index)
    {
        engine::require(!isEmpty(), "the list is empty");
        Value value = std::move(values_[index]);
        values_.erase(values_.begin() + index);
        return value;
    }

    std::deque<Value> values_;
};

} // namespace bw
