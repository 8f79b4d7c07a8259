// The receipts of the last run, kept in the output folder.
#pragma once

#include "bake/job.h"

namespace bw::bake {

// Source -> what baking it read and wrote.
using Ledger = std::map<std::string, Receipt>;

bool has_ledger(const std::filesystem::path& output_root);
// Empty if there is none, if it is damaged, or if another build of the bakery wrote it.
Ledger load_ledger(const std::filesystem::path& output_root);
void save_ledger(const std::filesystem::path& output_root, const Ledger& ledger);

} // namespace bw::bake
