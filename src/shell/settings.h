// What a build or a developer may change without touching the code: servers and test accounts.
#pragma once

#include <filesystem>
#include <string>

namespace bw {

struct Settings {
    // The schemes and hosts of the HTTP services, as "https://accounts.example.com".
    std::string account_host;
    std::string game_host;
    std::string update_host;

    // The entity-socket login server and an account on it, for an owner of those clients.
    std::string config_host;
    int config_port = 0;
    std::string config_account;
    std::string config_passwd;

    // The call service that the test script logs in to.
    std::string test_host;
    int test_port = 0;
    std::string test_key;

    std::string social_page;
};

// "data/settings.json" of the assets, overridden key by key by "settings.json" in the folder if there is one.
Settings read_settings(const std::filesystem::path& data_dir);

// Those of the run's data folder, read on first use.
Settings& settings();

} // namespace bw
