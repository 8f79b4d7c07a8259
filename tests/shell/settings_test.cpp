/*
 * Writes a settings file into the run's throw-away folder, reads it back and checks what it
 * overrides.
 */
#include "shell/settings.h"

#include "support/run_test.h"

#include <fstream>

namespace bw {
namespace {

class SettingsTest : public RunTest {
protected:
    Settings with_own_file(std::string_view content)
    {
        // The unnamed stream closes at the end of this statement, so the content is on file before
        // it is read.
        std::ofstream(data_dir.path() / "settings.json") << content;
        return read_settings(data_dir.path());
    }
};

TEST_F(SettingsTest, TheUsersFileOverridesKeyByKey)
{
    // If "7" were the default already, the checks below would prove nothing.
    EXPECT_NE(settings().config_account, "7");
    const Settings own = with_own_file(R"({"_CONFIG_ACCOUNT": "7", "test_host": "calls.example.com"})");
    EXPECT_EQ(own.config_account, "7");
    EXPECT_EQ(own.test_host, "calls.example.com");
    EXPECT_EQ(own.config_port, 6666);
}

TEST_F(SettingsTest, ABrokenFileIsReportedWithoutItsContentAndChangesNothing)
{
    // JSON cut short, a text as the port and an unknown key: each file also has a good account,
    // which must be dropped with the rest.
    for (const char* content :
         {R"({"_CONFIG_ACCOUNT": "7", "test_key": "secret)", //
          R"({"_CONFIG_ACCOUNT": "7", "test_port": "secret"})", R"({"_CONFIG_ACCOUNT": "7", "test_kee": "secret"})"}) {
        EXPECT_NE(with_own_file(content).config_account, "7") << content;
        EXPECT_EQ(take_faults(), 1) << content;
    }
    EXPECT_FALSE(log.contains("secret"));
}

} // namespace
} // namespace bw
