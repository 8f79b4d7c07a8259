#include "bake/ledger.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace bw::bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, files, listings, outputs)

namespace {

constexpr const char* ledger_name = ".ledger.json";

std::string bakery_fingerprint()
{
    return file_fingerprint("/proc/self/exe");
}

} // namespace

bool has_ledger(const std::filesystem::path& output_root)
{
    return std::filesystem::exists(output_root / ledger_name);
}

Ledger load_ledger(const std::filesystem::path& output_root)
{
    try {
        const auto stored = nlohmann::json::parse(std::ifstream(output_root / ledger_name));
        return stored.at("bakery") == bakery_fingerprint() ? stored.at("receipts").get<Ledger>() : Ledger();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void save_ledger(const std::filesystem::path& output_root, const Ledger& ledger)
{
    std::ofstream(output_root / ledger_name) << nlohmann::json{{"bakery", bakery_fingerprint()}, {"receipts", ledger}};
}

} // namespace bw::bake
