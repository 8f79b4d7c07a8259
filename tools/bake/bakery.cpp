/*
 * Rebakes only the sources whose last receipt no longer holds, then deletes the output files that
 * no receipt claims. A run copies the fresh receipts into a new ledger, bakes the rest on threads
 * that share one counter, and reads from the ledger which files may stay. A source that fails gets
 * no receipt, so the next run tries it again.
 */
#include "bake/bakery.h"

#include "bake/job.h"
#include "bake/ledger.h"
#include "bake/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace bw::bake {

namespace fs = std::filesystem;

namespace {

// All files but the shared ones. A folder that has a rule stands for the files in it.
std::set<std::string> sources_in(const Pantry& pantry)
{
    std::set<std::string> sources;
    for (const std::string& file : pantry.files()) {
        // Leaves out names with a leading underscore at any depth: "_a.svg" as well as
        // "a/_b/c.svg".
        if (file.starts_with('_') || file.find("/_") != std::string::npos)
            continue;
        const std::string folder = fs::path(file).parent_path().generic_string();
        sources.insert(rule_for(folder) ? folder : file);
    }
    return sources;
}

class Bakery {
public:
    Bakery(const fs::path& source_root, fs::path output_root)
        : pantry_(source_root), output_root_(std::move(output_root))
    {
    }

    Outcome run(unsigned threads)
    {
        const auto pending = keep_fresh_receipts(load_ledger(output_root_));
        // Saved now, so that an interrupted run leaves no receipt for a half-written file.
        save_ledger(output_root_, ledger_);
        // The bakers are joined when this returns, so the steps after it use the ledger without
        // the lock.
        bake_in_parallel(pending, threads);
        remove_all_but(claim_outputs());
        save_ledger(output_root_, ledger_);
        // Bakers finish in no fixed order.
        std::ranges::sort(outcome_.failures);
        return outcome_;
    }

private:
    // Gives the sources that need baking.
    std::vector<std::string> keep_fresh_receipts(const Ledger& last)
    {
        std::vector<std::string> pending;
        for (const std::string& source : sources_in(pantry_)) {
            if (const auto entry = last.find(source); entry != last.end() && is_fresh(entry->second))
                ledger_.insert(*entry);
            else
                pending.push_back(source);
        }
        outcome_.up_to_date = static_cast<int>(ledger_.size());
        return pending;
    }

    bool is_fresh(const Receipt& receipt) const
    {
        const auto exists = [&](const std::string& output) { return fs::exists(output_root_ / output); };
        return pantry_.unchanged_since(receipt) && std::ranges::all_of(receipt.outputs, exists);
    }

    void bake_in_parallel(const std::vector<std::string>& sources, unsigned threads)
    {
        std::atomic<std::size_t> next = 0;
        // Declared after the counter, so that its destructor joins the threads before the counter
        // goes.
        std::vector<std::jthread> bakers(threads);
        for (auto& baker : bakers) {
            baker = std::jthread([&] {
                for (auto index = next++; index < sources.size(); index = next++)
                    bake(sources[index]);
            });
        }
    }

    void bake(const std::string& source)
    {
        try {
            const Rule* rule = rule_for(source);
            if (!rule)
                throw std::runtime_error("no rule bakes a file of this kind");
            Job job(pantry_, output_root_, source, rule->suffix);
            rule->bake(job);
            // Baking itself runs unlocked; the lock guards the ledger and the outcome. An
            // exception frees it before the handler takes it again.
            const std::scoped_lock lock(mutex_);
            ledger_[source] = job.receipt();
            ++outcome_.baked;
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex_);
            fail(source, error.what());
        }
    }

    // Needs the mutex held while bakers run.
    void fail(const std::string& source, std::string_view reason)
    {
        outcome_.failures.push_back(fmt::format("{}: {}", (pantry_.root() / source).string(), reason));
    }

    // Gives every baked file. Two sources that bake to the same file both lose their receipts.
    std::set<std::string> claim_outputs()
    {
        std::map<std::string, std::string> source_of;
        std::set<std::string> outputs;
        // Walks a copy, since a clash erases entries from the ledger itself.
        for (const auto& [source, receipt] : Ledger(ledger_)) {
            for (const std::string& output : receipt.outputs) {
                outputs.insert(output);
                // The first source keeps the claim: if a, b and c all bake to x, then b and c are
                // each reported against a, and all three lose their receipts. The file stays in
                // the set and so on disk, but the next run bakes all three again.
                if (const auto [owner, is_first] = source_of.emplace(output, source); !is_first) {
                    fail(source, fmt::format("{} bakes to {} too", owner->second, output));
                    ledger_.erase(source);
                    ledger_.erase(owner->second);
                }
            }
        }
        return outputs;
    }

    void remove_all_but(const std::set<std::string>& outputs) const
    {
        const Pantry baked(output_root_);
        for (const std::string& file : baked.files()) {
            if (!outputs.contains(file))
                fs::remove(output_root_ / file);
        }
    }

    Pantry pantry_;
    fs::path output_root_;
    std::mutex mutex_;
    Ledger ledger_;
    Outcome outcome_;
};

} // namespace

Outcome bake_all(const fs::path& source_root, const fs::path& output_root, unsigned threads)
{
    fs::create_directories(output_root);
    // The run deletes whatever no receipt claims, so a folder named by mistake must be refused
    // here.
    if (!fs::is_empty(output_root) && !has_ledger(output_root))
        throw std::runtime_error(fmt::format("{} holds files that were not baked", output_root.string()));
    // Zero threads would leave the pending sources unbaked and unreported.
    return Bakery(source_root, output_root).run(std::max(threads, 1u));
}

} // namespace bw::bake
